#pragma once

#include <mutex>

#include "device/java/java_object.h"

namespace device {

/// The static side of a class: its methods, its fields, and its constructor as the method "new".
class JavaClassBody final : public JavaObject {
 public:
  using JavaObject::JavaObject;

  std::map<std::string, std::function<JavaValue()>, std::less<>> fields;
};

/// The classes that the device has, for as long as it lives. They are all added at the launch; after that any thread
/// may use them.
class JavaMachine {
 public:
  JavaMachine();
  JavaMachine(const JavaMachine&) = delete;
  ~JavaMachine();

  /// Finds the class if it has been added before.
  JavaClassBody& AddClass(std::string_view name);
  /// How often methods of this name, static or not, have been called.
  int CallCount(std::string_view method) const;

 private:
  friend class JavaClass;
  friend class JavaObject;

  static void CountCall(std::string_view method);

  static inline JavaMachine* current = nullptr;

  std::map<std::string, JavaClassBody, std::less<>> classes;
  mutable std::mutex countsLock;
  std::map<std::string, int, std::less<>> callCounts;
};

/// A handle to a class by its full name. Using one whose class is missing is a JavaError.
class JavaClass {
 public:
  /// `name` must outlive the handle.
  constexpr explicit JavaClass(std::string_view name) : name(name) {}

  bool Exists() const;
  JavaValue CallStatic(std::string_view method, const JavaArguments& arguments = {}) const;
  JavaValue StaticField(std::string_view field) const;
  JavaRef New(const JavaArguments& arguments = {}) const;

 private:
  const JavaClassBody& Body() const;

  std::string_view name;
};

}  // namespace device
