#pragma once

#include "device/java/java_object.h"

namespace device {

class JavaMachine;

/// Adds the few classes of Java's own library that are used across the bridge.
void AddJavaLibrary(JavaMachine& machine);

/// A string, a number or a flag as an object.
class JavaBox final : public JavaObject {
 public:
  JavaBox(std::string_view className, JavaValue content) : JavaObject(className), content(std::move(content)) {}

  const JavaValue content;
};

/// An array, a list or a set.
class JavaList final : public JavaObject {
 public:
  JavaList(std::string_view className, std::vector<JavaValue> items);

  std::vector<JavaValue> items;
};

/// A map or a JSON object. Its keys are texts, and it keeps them in the order they were put.
class JavaMap final : public JavaObject {
 public:
  explicit JavaMap(std::string_view className = "java.util.HashMap");

  void Put(const std::string& key, JavaValue value);
  /// Null when the key is missing.
  JavaValue Get(std::string_view key) const;

  std::vector<std::pair<std::string, JavaValue>> entries;
};

}  // namespace device
