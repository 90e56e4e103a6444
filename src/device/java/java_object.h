#pragma once

#include <functional>
#include <map>
#include <utility>

#include "device/java/java_value.h"

namespace device {

/// An object whose methods are called by name. A class's static side is one of these too, and so is a proxy: an object
/// of the game that Java takes for an implementation of the interface it is named after.
class JavaObject : public std::enable_shared_from_this<JavaObject> {
 public:
  using Method = std::function<JavaValue(const JavaArguments&)>;

  explicit JavaObject(std::string_view className) : className(className) {}
  JavaObject(const JavaObject&) = delete;
  virtual ~JavaObject() = default;

  const std::string& ClassName() const { return className; }
  JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) const;

  /// Gives it a method that takes its arguments as they come.
  JavaObject& DefineVariadic(std::string_view name, Method method);
  /// Gives it a method whose arguments are converted to the types of the function's parameters.
  template <class Function>
  JavaObject& Define(std::string_view name, Function function) {
    return DefineVariadic(name, Converting(std::function(std::move(function))));
  }

 private:
  template <class Result, class... Parameters>
  static Method Converting(std::function<Result(Parameters...)> function) {
    return [function](const JavaArguments& arguments) -> JavaValue {
      if (arguments.size() != sizeof...(Parameters)) throw JavaError("a Java method got the wrong number of arguments");
      const auto call = [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
        return function(arguments[kIndex].template As<std::remove_cvref_t<Parameters>>()...);
      };
      if constexpr (std::is_void_v<Result>) {
        call(std::index_sequence_for<Parameters...>());
        return {};
      } else {
        return call(std::index_sequence_for<Parameters...>());
      }
    };
  }

  std::string className;
  std::map<std::string, Method, std::less<>> methods;
};

/// The object as the class that implements it here. Null or another class is a JavaError.
template <class T>
T& JavaCast(const JavaRef& object) {
  if (T* found = dynamic_cast<T*>(object.get())) return *found;
  throw JavaError("a Java object is not of the expected class");
}

}  // namespace device
