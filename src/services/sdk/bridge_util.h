#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "device/java/java_value.h"

namespace dravik {

using device::JavaRef;
using device::JavaValue;

/// Maps that keep their entries in the order they were added.
using TextMap = std::vector<std::pair<std::string, std::string>>;
using ValueMap = std::vector<std::pair<std::string, JavaValue>>;

/// Takes collections to Java and back.
struct BridgeUtil {
  static JavaRef getHashMapFromDictionary(const TextMap& map);
  static JavaRef getHashMapFromDictionaryObject(const ValueMap& map);
  /// Boxes a text, a number or a flag. Anything else is a JavaError.
  static JavaRef GenerateObjectForAndroid(const JavaValue& value);
  static JavaRef getArrayListFromList(const std::optional<std::vector<std::string>>& list);
  static TextMap getDictionaryFromHashMap(const JavaRef& map);
  static JavaRef javaArrayFromCS(std::span<const std::string> values);
  static JavaRef ConvertToStringJNIArray(std::span<const std::string> values);
};

}  // namespace dravik
