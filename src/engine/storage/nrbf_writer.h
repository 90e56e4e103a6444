#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::nrbf {

/// A value on its way into a stream.
struct Item {
  struct Record {
    std::string className;
    std::vector<std::string_view> memberNames;
    std::vector<Item> members;
    bool isSystemClass = false;
  };
  struct Array {
    std::string_view elementClass;
    std::vector<Item> elements;
    /// Null elements after the others.
    int32_t spare = 0;
  };

  std::variant<bool, int32_t, float, std::string_view, Record, Array> value;
};

/// The system library's generic list that holds these elements.
Item::Record MakeList(Item::Array array, std::string_view module);

/// A whole MS-NRBF stream, with the record classes declared against the library of `module`.
std::string WriteStream(const Item& root, std::string_view module);

}  // namespace engine::nrbf
