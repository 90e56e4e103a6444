/*
 * Turns an object that names prefabs into one plain map. Expand asks Instantiate for the prefab's
 * content and lays the object's own keys over it. Instantiate fills in the parameters and calls
 * Expand on the body, so a prefab built on another is resolved by the same route. ExpandChildren
 * does this for the children, starting from those inherited. The results are new nodes, and the
 * definitions stay unchanged for the next use.
 */
#include "engine/content/prefabs.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/base/text.h"
#include "engine/content/content.h"

namespace engine {
namespace {

using Entries = std::vector<Node::Entry>;

// Instantiate takes deeper nesting as a prefab that contains itself, which also catches a loop
// through several prefabs.
constexpr int kDeepestNesting = 64;

// A missing key is appended with nothing as its value, so inherited keys keep their order. The
// reference holds only until the entries grow again.
Node& Slot(Entries& entries, const std::string& key) {
  for (Node::Entry& entry : entries) {
    if (entry.key == key) return entry.value;
  }
  return entries.emplace_back(Node::Entry{key, {}}).value;
}

/// Maps merge key by key; anything else replaces what was there.
Node Merge(const Node& base, const Node& over) {
  if (!over) return base ? base : over;
  if (!base.IsMap() || !over.IsMap()) return over;
  // With {a: {x: 1, y: 2}} below {a: {y: 3}} the result is {a: {x: 1, y: 3}}. A key without a
  // value leaves the inherited one in place.
  Entries entries = base.Entries();
  for (const auto& [key, value] : over.Entries()) {
    Node& slot = Slot(entries, key);
    slot = Merge(slot, value);
  }
  return over.WithEntries(std::move(entries));
}

/// Where the name after the "$" at `start` ends. A name begins with a letter.
std::size_t NameEnd(const std::string& text, std::size_t start) {
  std::size_t end = start + 1;
  // At the end of the text this reads the string's closing null character, which is no letter, so
  // a final "$" has no name.
  if (!std::isalpha(static_cast<unsigned char>(text[end]))) return end;
  while (std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
  return end;
}

Node Argument(const Node& place, const std::string& name, const Entries& arguments) {
  for (const auto& [key, value] : arguments) {
    if (key == name) return value;
  }
  place.Fail(UnknownName("parameter", name, place.WithEntries(arguments).Keys()));
}

std::string Interpolate(const Node& place, std::string text, const Entries& arguments) {
  for (std::size_t start = text.find('$'); start != std::string::npos; start = text.find('$', start)) {
    const std::size_t length = NameEnd(text, start) - start;
    // With side = Left, "$side_Arm" becomes "LeftArm". In "$5" no name follows, so the "$" is
    // replaced by itself and the text stays as it is.
    const std::string value = length > 1 ? Argument(place, text.substr(start + 1, length - 1), arguments).Text() : "$";
    // An underscore only serves to end the name.
    text.replace(start, length + (length > 1 && text[start + length] == '_' ? 1 : 0), value);
    // Going on behind the value keeps a "$" inside it from being read as another parameter, and a
    // bare "$" from being found forever.
    start += value.size();
  }
  return text;
}

Node Substitute(const Node& node, const Entries& arguments) {
  if (node.IsList()) {
    std::vector<Node> items;
    for (const Node& item : node.Items()) items.push_back(Substitute(item, arguments));
    return node.WithItems(std::move(items));
  }
  if (node.IsMap()) {
    Entries entries;
    for (const auto& [key, value] : node.Entries()) {
      entries.push_back({Interpolate(value, key, arguments), Substitute(value, arguments)});
    }
    return node.WithEntries(std::move(entries));
  }
  if (!node || node.Text().find('$') == std::string::npos) return node;
  const std::string& text = node.Text();
  const bool isWhole = text.size() > 1 && text[0] == '$' && NameEnd(text, 0) == text.size();
  // A text that is just "$name" becomes the argument node itself, so lists and maps can be passed.
  // Within a longer text the argument must be a scalar, or Text fails.
  return isWhole ? Argument(node, text.substr(1), arguments) : node.WithText(Interpolate(node, text, arguments));
}

}  // namespace

Prefabs::Prefabs() {
  for (const std::string& file : Content::FileNames("prefabs")) Add(Content::File("prefabs/" + file + ".yaml"));
}

void Prefabs::Add(const Node& definitions) {
  for (const auto& [name, definition] : definitions.Entries()) {
    const auto [place, isNew] = byName.emplace(name, definition);
    if (!isNew) definition.Fail(fmt::format("the prefab \"{}\" is also at {}", name, place->second.Place()));
  }
}

Node Prefabs::Expand(const Node& object, const Node& base) const {
  // A bare name is short for an object with that prefab and no arguments.
  if (object.IsScalar()) return Instantiate(object, {});
  const Node prefab = object["prefab"];
  if (!prefab && object["with"]) object["with"].Fail("\"with\" needs a \"prefab\" beside it");
  // A child that names its own prefab starts from that prefab and drops what it would have
  // inherited from `base`.
  Entries entries = (prefab ? Instantiate(prefab, object["with"]) : base).Entries();
  for (const auto& [key, value] : object.Entries()) {
    if (key == "prefab" || key == "with") continue;
    Node& slot = Slot(entries, key);
    // A plain merge would leave prefabs and slash keys among the children unresolved.
    slot = key == "children" ? ExpandChildren(value, slot) : Merge(slot, value);
  }
  return object.WithEntries(std::move(entries));
}

Node Prefabs::ExpandChildren(const Node& children, const Node& base) const {
  Entries entries = base.Entries();
  for (const auto& [key, child] : children.Entries()) {
    const std::size_t slash = key.find('/');
    const std::string name = key.substr(0, slash);
    const std::size_t known = entries.size();
    Node& slot = Slot(entries, name);
    if (slash == std::string::npos) {
      slot = Expand(child, slot);
      continue;
    }
    // "Arm/Hand: ..." is short for "Arm: {children: {Hand: ...}}".
    if (entries.size() > known) child.Fail(UnknownName("child", name, base.Keys()));
    // Longer paths unfold step by step: "Arm/Hand/Nail" becomes the child "Hand/Nail" of "Arm",
    // which the nested call splits again.
    slot = Expand(child.WithEntries({{"children", child.WithEntries({{key.substr(slash + 1), child}})}}), slot);
  }
  return children.WithEntries(std::move(entries));
}

Node Prefabs::Instantiate(const Node& name, const Node& arguments) const {
  const auto found = byName.find(name.Text());
  if (found == byName.end()) {
    std::vector<std::string> known;
    for (const auto& entry : byName) known.push_back(entry.first);
    name.Fail(UnknownName("prefab", name.Text(), known));
  }
  const Node& definition = found->second;
  if (++depth > kDeepestNesting) name.Fail(fmt::format("the prefab \"{}\" contains itself", name.Text()));

  const Node parameters = definition.IsMap() ? definition["params"] : Node();
  const std::vector<std::string> names = parameters.Keys();
  const bool hasBase = definition.IsMap() && definition["prefab"];
  // With a base prefab, an argument unknown here may be meant for the base, so the check is left
  // to the prefab at the bottom of the chain.
  if (!hasBase) arguments.AllowKeys({names.begin(), names.end()});
  Entries values;
  for (const auto& [key, fallback] : parameters.Entries()) {
    // Defaults see the parameters before them: after side = Left, a default of "$side_Arm" gives
    // "LeftArm". An argument without a value counts as not given.
    values.push_back({key, arguments[key] ? arguments[key] : Substitute(fallback, values)});
  }

  Node body = definition;
  if (parameters) {
    Entries entries = definition.Entries();
    // The parameter list must go, or Expand would carry it into the finished object as an ordinary
    // key.
    std::erase_if(entries, [](const Node::Entry& entry) { return entry.key == "params"; });
    body = Substitute(definition.WithEntries(std::move(entries)), values);
  }
  Entries passedOn = arguments.Entries();
  std::erase_if(passedOn, [&](const Node::Entry& entry) { return std::ranges::count(names, entry.key) > 0; });
  // If "side" is a parameter here and "size" is not, the arguments {side: Left, size: 2} leave
  // size: 2 for the base. Merged last, it overrides a "size" in the body's own "with".
  if (!passedOn.empty()) body = Merge(body, body.WithEntries({{"with", arguments.WithEntries(std::move(passedOn))}}));
  Node expanded = Expand(body);
  --depth;
  return expanded;
}

}  // namespace engine
