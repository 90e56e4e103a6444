/*
 * Reads typed values out of nodes and reports a mismatch together with the place where the node
 * was written. Conversions go through Text, Items or Entries, which check the kind before casting
 * the untyped value. The With methods build new nodes around a new value and leave the existing
 * node as it was, so copies can share one value.
 */
#include "engine/content/node.h"

#include <fmt/core.h>

#include "engine/base/text.h"

namespace engine {
namespace {

template <class T>
T Checked(const Node& node, std::optional<T> value, std::string_view expected) {
  if (!value) node.Fail(fmt::format("expected {}, not \"{}\"", expected, node.Text()));
  return *value;
}

template <class Vector>
Vector AsVector(const Node& node) {
  if (node.IsScalar()) return Vector(node.As<float>());
  // Nothing also reads as an empty list, so the kind is tested here to give a missing vector the
  // same message as a wrong length.
  if (!node.IsList() || std::ssize(node.Items()) != Vector::length()) {
    node.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
  }
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = node.Items()[i].As<float>();
  return vector;
}

}  // namespace

Node Node::operator[](std::string_view key) const {
  for (const Entry& entry : Entries()) {
    if (entry.key == key) return entry.value;
  }
  // Since nothing has no entries, lookups can be chained: node["a"]["b"] is simply nothing when
  // "a" is missing. On a scalar or a list, Entries has failed before this point.
  return With(Kind::Nothing, nullptr);
}

Node Node::Require(std::string_view key) const {
  Node found = (*this)[key];
  if (!found) Fail(fmt::format("\"{}\" is missing", key));
  return found;
}

// The reference points into the shared value, or to a static empty list for nothing. It must not
// outlive the last node that holds the value.
const std::vector<Node>& Node::Items() const {
  static const std::vector<Node> kNone;
  if (!*this) return kNone;
  if (!IsList()) Fail("expected a list");
  return *static_cast<const std::vector<Node>*>(value.get());
}

const std::vector<Node::Entry>& Node::Entries() const {
  static const std::vector<Entry> kNone;
  if (!*this) return kNone;
  if (!IsMap()) Fail("expected keys with values");
  return *static_cast<const std::vector<Entry>*>(value.get());
}

std::vector<std::string> Node::Keys() const {
  std::vector<std::string> keys;
  for (const Entry& entry : Entries()) keys.push_back(entry.key);
  return keys;
}

void Node::AllowKeys(const std::vector<std::string_view>& allowed) const {
  for (const auto& [key, child] : Entries()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
      // Failing on the child and not on the map makes the message point at the offending entry.
      child.Fail(UnknownName("key", key, {allowed.begin(), allowed.end()}));
    }
  }
}

const std::string& Node::Text() const {
  if (!IsScalar()) Fail(*this ? "expected a single value" : "a value is missing");
  return *static_cast<const std::string*>(value.get());
}

// As turns the index into the enumerator with that number, so the order of the names matters: the
// third name gives 2. An empty text is refused even where a name in the table is empty.
int Node::AsChoice(const std::string_view* names, std::size_t count) const {
  const std::string_view* found = std::find(names, names + count, Text());
  if (found == names + count || Text().empty()) {
    std::vector<std::string> known(names, names + count);
    std::erase(known, "");
    Fail(UnknownName("choice", Text(), known));
  }
  return static_cast<int>(found - names);
}

template <>
bool Node::As<bool>() const {
  return Checked(*this, ParseBool(Text()), "true or false");
}

template <>
int Node::As<int>() const {
  return Checked(*this, ParseInt(Text()), "a whole number");
}

template <>
float Node::As<float>() const {
  return Checked(*this, ParseFloat(Text()), "a number");
}

template <>
std::string Node::As<std::string>() const {
  return Text();
}

template <>
Vec2 Node::As<Vec2>() const {
  return AsVector<Vec2>(*this);
}

template <>
Vec3 Node::As<Vec3>() const {
  return AsVector<Vec3>(*this);
}

template <>
Vec4 Node::As<Vec4>() const {
  return AsVector<Vec4>(*this);
}

template <>
Color Node::As<Color>() const {
  return Checked(*this, Color::Parse(Text()), "a colour like \"#FFAA00\"");
}

// A node built from a default one has no file, as in Asset::Named, and its errors begin with
// "content".
std::string Node::Place() const { return file ? fmt::format("{}:{}", *file, line) : "content"; }

void Node::Fail(std::string_view problem) const { throw ContentError(fmt::format("{}: {}", Place(), problem)); }

Node Node::WithText(std::string text) const {
  return With(Kind::Scalar, std::make_shared<std::string>(std::move(text)));
}

Node Node::WithItems(std::vector<Node> items) const {
  return With(Kind::List, std::make_shared<std::vector<Node>>(std::move(items)));
}

Node Node::WithEntries(std::vector<Entry> entries) const {
  return With(Kind::Map, std::make_shared<std::vector<Entry>>(std::move(entries)));
}

// The cast in Text, Items and Entries relies on the kind matching the type behind the pointer: a
// string for Scalar, a vector of nodes for List, a vector of entries for Map.
Node Node::With(Kind newKind, std::shared_ptr<const void> newValue) const {
  Node node;
  node.value = std::move(newValue);
  node.file = file;
  node.line = line;
  node.kind = newKind;
  return node;
}

}  // namespace engine
