/*
 * Models the boxes, lists and maps of Java as objects whose methods are closures over C++
 * containers. AddJavaLibrary registers the classes with the machine, each with a "new" that builds
 * such an object. Native code may also use the containers directly, and both ways reach the same
 * items.
 */
#include "device/java/java_library.h"

#include <algorithm>

#include "device/java/java_machine.h"

namespace device {
namespace {

class JavaIterator final : public JavaObject {
 public:
  // It walks its own copy, so items added to the list after the iterator was made are not seen,
  // and it may outlive the list.
  explicit JavaIterator(std::vector<JavaValue> snapshot)
      : JavaObject("java.util.Iterator"), items(std::move(snapshot)) {
    Define("hasNext", [this] { return next < items.size(); });
    Define("next", [this] { return next < items.size() ? items[next++] : throw JavaError("no more elements"); });
  }

 private:
  std::vector<JavaValue> items;
  std::size_t next = 0;
};

// Returns a reference, so the array's "set" can assign through it. With three items, 0 to 2 are
// accepted and -1 or 3 throws.
JavaValue& ElementOf(JavaList& list, std::int32_t index) {
  if (index < 0 || index >= std::ssize(list.items)) throw JavaError("an index is out of bounds");
  return list.items[index];
}

template <class T>
void AddBox(JavaMachine& machine, std::string_view name) {
  // The parameter type makes Define convert the argument, so a box holds exactly the kind of its
  // class. The closure keeps only a view of the name, which must therefore outlive the machine, as
  // a literal does.
  machine.AddClass(name).Define("new", [name](const T& value) { return std::make_shared<JavaBox>(name, value); });
}

}  // namespace

JavaList::JavaList(std::string_view className, std::vector<JavaValue> initialItems)
    : JavaObject(className), items(std::move(initialItems)) {
  // The closures live in the object itself, so they hold a bare `this`; a shared pointer would
  // keep the list alive for ever.
  Define("add", [this](const JavaValue& item) { items.push_back(item); });
  Define("get", [this](std::int32_t index) { return ElementOf(*this, index); });
  Define("size", [this] { return static_cast<std::int32_t>(items.size()); });
  Define("iterator", [this] { return std::make_shared<JavaIterator>(items); });
}

JavaMap::JavaMap(std::string_view className) : JavaObject(className) {
  Define("put", [this](const std::string& key, const JavaValue& value) { Put(key, value); });
  Define("get", [this](const std::string& key) { return Get(key); });
  Define("keySet", [this] {
    std::vector<JavaValue> keys;
    for (const auto& [key, value] : entries) keys.emplace_back(key);
    return std::make_shared<JavaList>("java.util.Set", std::move(keys));
  });
}

// A key that is already there keeps its place: putting a, b and then a again leaves the order a, b
// with the new value for a.
void JavaMap::Put(const std::string& key, JavaValue value) {
  const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.first == key; });
  if (found == entries.end()) {
    entries.emplace_back(key, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

JavaValue JavaMap::Get(std::string_view key) const {
  const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.first == key; });
  return found == entries.end() ? JavaValue() : found->second;
}

void AddJavaLibrary(JavaMachine& machine) {
  AddBox<std::string>(machine, "java.lang.String");
  AddBox<std::int32_t>(machine, "java.lang.Integer");
  AddBox<std::int64_t>(machine, "java.lang.Long");
  AddBox<float>(machine, "java.lang.Float");
  AddBox<double>(machine, "java.lang.Double");
  AddBox<bool>(machine, "java.lang.Boolean");

  for (const std::string_view name : {"java.util.HashMap", "org.json.JSONObject"}) {
    machine.AddClass(name).Define("new", [name] { return std::make_shared<JavaMap>(name); });
  }
  machine.AddClass("java.util.ArrayList").Define("new", [] {
    return std::make_shared<JavaList>("java.util.ArrayList", std::vector<JavaValue>());
  });
  machine.AddClass("java.lang.reflect.Array")
      .Define("newInstance",
              [](const std::string& elementClass, std::int32_t length) {
                // The elements start as null. For "java.lang.String" and 2 this is a list of two
                // nulls with the class name "java.lang.String[]".
                return std::make_shared<JavaList>(elementClass + "[]", std::vector<JavaValue>(length));
              })
      .Define("set", [](const JavaRef& array, std::int32_t index, const JavaValue& item) {
        ElementOf(JavaCast<JavaList>(array), index) = item;
      });
}

}  // namespace device
