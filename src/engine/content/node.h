#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"

namespace engine {

/// A mistake in the content. Its text reads "file:line: what is wrong".
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A piece of a content file that remembers where it was written: a scalar, a list, a map, or nothing. Cheap to copy.
/// Reading it as something it is not throws a ContentError.
class Node {
 public:
  struct Entry;

  Node() = default;
  static Node Load(const std::filesystem::path& file);
  static Node Parse(const std::string& yaml, std::string fileName = "text");

  /// False for a missing key and for a key without a value.
  explicit operator bool() const { return kind != Kind::Nothing; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  /// The value under `key`; nothing (which still knows the map's place) when it is missing.
  Node operator[](std::string_view key) const;
  Node Require(std::string_view key) const;
  /// In the order written. Nothing reads as an empty list or map.
  const std::vector<Node>& Items() const;
  const std::vector<Entry>& Entries() const;
  std::vector<std::string> Keys() const;
  /// Fails on any other key, naming the nearest allowed one.
  void AllowKeys(const std::vector<std::string_view>& allowed) const;

  /// As bool, int, float, std::string, an enumeration, Color ("#RRGGBB[AA]") or Vec2/3/4 (one number fills them).
  template <class T>
  T As() const {
    static_assert(std::is_enum_v<T>);
    return static_cast<T>(AsChoice(kEnumNames<T>.data(), kEnumNames<T>.size()));
  }
  /// The value under `key`, or `fallback` when it is missing.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const Node value = (*this)[key];
    return value ? value.As<T>() : fallback;
  }
  const std::string& Text() const;
  /// The index of this scalar among `names`.
  int AsChoice(const std::string_view* names, std::size_t count) const;

  /// "file:line"
  std::string Place() const;
  [[noreturn]] void Fail(std::string_view problem) const;

  /// New nodes that count as written where this one was.
  Node WithText(std::string text) const;
  Node WithItems(std::vector<Node> items) const;
  Node WithEntries(std::vector<Entry> entries) const;

 private:
  friend class NodeBuilder;
  enum class Kind : char { Nothing, Scalar, List, Map };

  Node With(Kind newKind, std::shared_ptr<const void> newValue) const;

  std::shared_ptr<const void> value;
  const std::string* file = nullptr;
  int line = 0;
  Kind kind = Kind::Nothing;
};

struct Node::Entry {
  std::string key;
  Node value;
};

template <>
bool Node::As<bool>() const;
template <>
int Node::As<int>() const;
template <>
float Node::As<float>() const;
template <>
std::string Node::As<std::string>() const;
template <>
Vec2 Node::As<Vec2>() const;
template <>
Vec3 Node::As<Vec3>() const;
template <>
Vec4 Node::As<Vec4>() const;
template <>
Color Node::As<Color>() const;

}  // namespace engine
