/*
 * Looks through boxes, so that a plain number and a boxed one read and print alike.
 */
#include "device/java/java_value.h"

#include <fmt/core.h>

#include "device/java/java_library.h"

namespace device {

const JavaValue::Variant& JavaValue::Unboxed() const {
  const JavaRef* object = std::get_if<JavaRef>(&value);
  const auto* box = object ? dynamic_cast<const JavaBox*>(object->get()) : nullptr;
  // Recursion opens a box within a box. A null reference is no box and comes back as it is.
  return box ? box->content.Unboxed() : value;
}

std::string JavaValue::ToText() const {
  return std::visit(
      []<class T>(const T& plain) {
        if constexpr (std::is_same_v<T, JavaRef>) {
          // An object that is not a box is written as its class name only.
          return plain ? plain->ClassName() : std::string("null");
        } else {
          return fmt::format("{}", plain);
        }
      },
      Unboxed());
}

}  // namespace device
