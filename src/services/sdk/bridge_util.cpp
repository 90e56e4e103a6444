#include "services/sdk/bridge_util.h"

#include "device/java/java_library.h"
#include "device/java/java_machine.h"

namespace dravik {
namespace {

using device::JavaClass;

/// The boxing class of each kind of value, in the order of JavaValue's kinds. An object has none.
constexpr std::string_view kAndroidClassTable[] = {
    "",
    "java.lang.Boolean",
    "java.lang.Integer",
    "java.lang.Long",
    "java.lang.Float",
    "java.lang.Double",
    "java.lang.String",
};
static_assert(std::size(kAndroidClassTable) == std::variant_size_v<JavaValue::Variant>);

template <class Map>
JavaRef ToHashMap(const Map& map) {
  JavaRef hashMap = JavaClass("java.util.HashMap").New();
  for (const auto& [key, value] : map) {
    hashMap->Call("put", {BridgeUtil::GenerateObjectForAndroid(key), BridgeUtil::GenerateObjectForAndroid(value)});
  }
  return hashMap;
}

}  // namespace

JavaRef BridgeUtil::getHashMapFromDictionary(const TextMap& map) { return ToHashMap(map); }

JavaRef BridgeUtil::getHashMapFromDictionaryObject(const ValueMap& map) { return ToHashMap(map); }

JavaRef BridgeUtil::GenerateObjectForAndroid(const JavaValue& value) {
  const std::string_view boxingClass = kAndroidClassTable[value.Unboxed().index()];
  if (boxingClass.empty()) throw device::JavaError("only a text, a number or a flag can be boxed");
  return JavaClass(boxingClass).New({value});
}

JavaRef BridgeUtil::getArrayListFromList(const std::optional<std::vector<std::string>>& list) {
  if (!list) return {};
  JavaRef arrayList = JavaClass("java.util.ArrayList").New();
  for (const std::string& item : *list) arrayList->Call("add", {item});
  return arrayList;
}

TextMap BridgeUtil::getDictionaryFromHashMap(const JavaRef& map) {
  TextMap dictionary;
  if (!map) return dictionary;
  const auto keys = map->Call("keySet").As<JavaRef>()->Call("iterator").As<JavaRef>();
  while (keys->Call("hasNext").As<bool>()) {
    const JavaValue key = keys->Call("next");
    dictionary.emplace_back(key.ToText(), map->Call("get", {key}).ToText());
  }
  return dictionary;
}

JavaRef BridgeUtil::javaArrayFromCS(std::span<const std::string> values) {
  const JavaClass arrays("java.lang.reflect.Array");
  const auto length = static_cast<std::int32_t>(values.size());
  auto array = arrays.CallStatic("newInstance", {"java.lang.String", length}).As<JavaRef>();
  for (std::int32_t i = 0; i < length; ++i) arrays.CallStatic("set", {array, i, GenerateObjectForAndroid(values[i])});
  return array;
}

JavaRef BridgeUtil::ConvertToStringJNIArray(std::span<const std::string> values) {
  return std::make_shared<device::JavaList>("java.lang.String[]", std::vector<JavaValue>(values.begin(), values.end()));
}

}  // namespace dravik
