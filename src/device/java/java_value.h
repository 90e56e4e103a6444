#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace device {

class JavaObject;
/// Empty for Java's null.
using JavaRef = std::shared_ptr<JavaObject>;

/// A failure on the Java side: a missing class or method, or a value of the wrong kind.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What crosses the bridge as an argument or a result: null, a flag, a number, a text or an object.
class JavaValue {
 public:
  using Variant = std::variant<JavaRef, bool, std::int32_t, std::int64_t, float, double, std::string>;

  JavaValue() = default;
  template <class T>
  requires std::is_constructible_v<Variant, T> JavaValue(T given) : value(std::move(given)) {}
  JavaValue(std::string_view text) : value(std::string(text)) {}

  bool IsNull() const { return std::holds_alternative<JavaRef>(value) && !std::get<JavaRef>(value); }
  /// The value itself, or what is in it if it is a box.
  const Variant& Unboxed() const;
  /// As Java would write it.
  std::string ToText() const;

  /// Null reads as the empty text. Any other value of the wrong kind is a JavaError.
  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, JavaValue>) {
      return *this;
    } else {
      if (std::is_same_v<T, std::string> && IsNull()) return {};
      if (const T* found = std::get_if<T>(std::is_same_v<T, JavaRef> ? &value : &Unboxed())) return *found;
      throw JavaError("a Java value is not of the expected kind");
    }
  }

 private:
  Variant value;
};

using JavaArguments = std::vector<JavaValue>;

}  // namespace device
