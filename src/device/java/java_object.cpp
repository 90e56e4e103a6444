/*
 * Dispatches calls by method name to the stored functions, which check and convert the arguments
 * themselves.
 */
#include "device/java/java_object.h"

#include <fmt/core.h>

#include "device/java/java_machine.h"

namespace device {

JavaValue JavaObject::Call(std::string_view method, const JavaArguments& arguments) const {
  // Counted before the lookup, so a call of a missing method counts too.
  JavaMachine::CountCall(method);
  const auto found = methods.find(method);
  if (found == methods.end()) throw JavaError(fmt::format("{} has no method {}", className, method));
  return found->second(arguments);
}

JavaObject& JavaObject::DefineVariadic(std::string_view name, Method method) {
  // Defining a name again replaces the earlier method; there are no overloads.
  methods.insert_or_assign(std::string(name), std::move(method));
  return *this;
}

}  // namespace device
