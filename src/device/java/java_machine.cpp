/*
 * Keeps the registry of classes and resolves the handles to them. A JavaClass holds only a name
 * and looks up its body through the current machine at each use, so one may be created before the
 * machine exists. Calls are counted by method name alone, under a lock of their own.
 */
#include "device/java/java_machine.h"

#include <fmt/core.h>

#include "device/java/java_library.h"

namespace device {

JavaMachine::JavaMachine() {
  current = this;
  AddJavaLibrary(*this);
}

JavaMachine::~JavaMachine() { current = nullptr; }

JavaClassBody& JavaMachine::AddClass(std::string_view name) {
  // The map never moves its elements, so the reference stays valid while further classes are
  // added.
  return classes.try_emplace(std::string(name), name).first->second;
}

void JavaMachine::CountCall(std::string_view method) {
  if (!current) return;
  const std::lock_guard lock(current->countsLock);
  ++current->callCounts[std::string(method)];
}

int JavaMachine::CallCount(std::string_view method) const {
  const std::lock_guard lock(countsLock);
  const auto found = callCounts.find(method);
  return found == callCounts.end() ? 0 : found->second;
}

bool JavaClass::Exists() const { return JavaMachine::current && JavaMachine::current->classes.contains(name); }

JavaValue JavaClass::CallStatic(std::string_view method, const JavaArguments& arguments) const {
  return Body().Call(method, arguments);
}

JavaValue JavaClass::StaticField(std::string_view field) const {
  const JavaClassBody& body = Body();
  const auto found = body.fields.find(field);
  if (found == body.fields.end()) throw JavaError(fmt::format("{} has no field {}", name, field));
  return found->second();
}

// Construction is an ordinary call of "new", so it is counted under that name, and a result that
// is not an object throws.
JavaRef JavaClass::New(const JavaArguments& arguments) const { return Body().Call("new", arguments).As<JavaRef>(); }

const JavaClassBody& JavaClass::Body() const {
  if (!Exists()) throw JavaError(fmt::format("there is no Java class {}", name));
  return JavaMachine::current->classes.find(name)->second;
}

}  // namespace device
