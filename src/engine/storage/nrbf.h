#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/data_folder.h"
#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_writer.h"

/// Plain records as MS-NRBF streams. A record names its class and lists its members in stream order:
///
///     struct Score {
///       static constexpr std::string_view kClassName = "Score";
///       static void Members(auto&& member) { member("points", &Score::points); }
///       int points = 0;
///     };
///
/// A member is a bool, int, float, std::string (null reads as empty), another record, a std::vector of records (a list)
/// or a std::array of records (an array).
namespace engine::nrbf {
namespace detail {

template <typename T>
concept Record = requires {
  T::kClassName;
};

template <typename T>
constexpr bool kIsList = std::is_same_v<T, std::vector<typename T::value_type>>;

template <typename T>
Item ToItem(const T& value, std::string_view module) {
  Item item;
  if constexpr (std::is_arithmetic_v<T>) {
    item.value = value;
  } else if constexpr (std::is_same_v<T, std::string>) {
    item.value = std::string_view(value);
  } else if constexpr (Record<T>) {
    auto& record = item.value.emplace<Item::Record>();
    record.className = T::kClassName;
    T::Members([&](std::string_view name, auto member) {
      record.memberNames.push_back(name);
      record.members.push_back(ToItem(value.*member, module));
    });
  } else {
    Item::Array array;
    array.elementClass = T::value_type::kClassName;
    for (const auto& element : value) array.elements.push_back(ToItem(element, module));
    if constexpr (kIsList<T>) {
      item.value = MakeList(std::move(array), module);
    } else {
      item.value = std::move(array);
    }
  }
  return item;
}

template <typename T>
void Fill(T& target, Reader& reader, Reader::Value value) {
  if constexpr (std::is_arithmetic_v<T>) {
    if (!std::holds_alternative<T>(value)) throw DamagedFile("a member of the wrong type");
    target = std::get<T>(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    target = reader.Text(value);
  } else if constexpr (Record<T>) {
    reader.ExpectClass(value, T::kClassName);
    T::Members([&](std::string_view name, auto member) { Fill(target.*member, reader, reader.Member(value, name)); });
  } else if constexpr (kIsList<T>) {
    target.clear();
    for (const Reader::Value element : reader.ListElements(value)) Fill(target.emplace_back(), reader, element);
  } else {
    const std::vector<Reader::Value> elements = reader.ArrayElements(value);
    if (elements.size() != target.size()) throw DamagedFile("an array of the wrong length");
    for (size_t i = 0; i < target.size(); ++i) Fill(target[i], reader, elements[i]);
  }
}

}  // namespace detail

template <detail::Record T>
std::string Write(const T& root, std::string_view module) {
  return WriteStream(detail::ToItem(root, module), module);
}

/// Throws DamagedFile unless the bytes are a whole stream with a T for its root.
template <detail::Record T>
T Read(std::string_view bytes, std::string_view module) {
  Reader reader(bytes, module);
  T root;
  detail::Fill(root, reader, reader.Root());
  return root;
}

}  // namespace engine::nrbf
