/*
 * Builds a tree of objects from scene text in two passes: the constructor expands the prefabs and
 * makes the objects with their components, and ReadUpTo fills in the components' fields
 * afterwards. The order matters because a field may refer to an object anywhere in the tree, which
 * has to be in the index by then. The list of components joins the passes: AddComponents appends
 * to it, and readCount marks how far the reading has come. Finish reads what is left, runs the
 * checks and gives the holder away, so it has to be the last call.
 */
#include "engine/content/scene_builder.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/content/project.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// These keys describe the object itself. AddComponents takes any other key for the shorthand of a
// component.
constexpr std::array<std::string_view, 10> kObjectKeys = {"name",     "tag",   "layer",  "active",     "position",
                                                          "rotation", "scale", "repeat", "components", "children"};

/// What follows a "#" only tells keys of the same name apart.
std::string WithoutSuffix(const std::string& key) { return key.substr(0, key.find('#')); }

const TypeInfo& NamedType(const Node& place, std::string_view name) {
  const TypeInfo* type = Types::Find(name);
  if (!type) place.Fail(UnknownName("class", name, Types::Names()));
  return *type;
}

// A map is a template written out in place, and text like "<Ball>" names a prefab. Anything else
// is a path.
bool NamesTemplate(const Node& node) {
  return node.IsMap() || (node.Text().starts_with('<') && node.Text().ends_with('>'));
}

template <class Accepts>
Entity* FirstAccepted(SceneObject& object, Accepts accepts) {
  // The object is tried before its components, and of those the first that fits wins.
  if (accepts(object)) return &object;
  for (const auto& component : object.Components()) {
    if (accepts(*component)) return component.get();
  }
  return nullptr;
}

}  // namespace

SceneBuilder::SceneBuilder(const Node& scene) { BuildChildren(*holder, ExpandScene(scene)); }

// The limit is worked out anew on each turn from the present length. With 10 components and a
// share of 0.25 the loop runs while readCount is below 2.5, so it stops at 3. From a share of 1
// on, only the length counts, and rounding cannot leave a component out.
void SceneBuilder::ReadUpTo(float share) {
  // Reading a field may build a template, which makes the list longer.
  while (readCount < components.size() && (share >= 1 || readCount < share * components.size())) {
    // This has to be a copy: reading may append to the list and so move its elements.
    const Unread next = components[readCount++];
    // Resolve and ResolveClass search from this object, so it is set before the fields are read.
    reading = &next.component->Object();
    ReadFields(next.component->Class(), *next.component, next.fields);
  }
}

std::unique_ptr<SceneObject> SceneBuilder::Finish() {
  ReadUpTo(1);
  // The checks wait until all fields are read, so that a component can look at others it refers
  // to.
  for (const auto& [component, fields] : components) {
    try {
      component->CheckContent();
    } catch (const ContentError&) {
      throw;
    } catch (const std::exception& error) {
      // Any other exception is turned into a failure at the component's node, with the component's
      // name in front.
      fields.Fail(fmt::format("{}: {}", component->LogName(), error.what()));
    }
  }
  return std::move(holder);
}

Node SceneBuilder::ExpandScene(const Node& scene) {
  scene.AllowKeys({"extends", "prefabs", "objects"});
  prefabs.Add(scene["prefabs"]);
  // The base scene is expanded after this scene's prefabs have been added, and its result is what
  // this scene's objects are laid over. A scene without "extends" ends the recursion with an empty
  // node.
  const Node base = scene["extends"] ? ExpandScene(Project::SceneNamed(scene["extends"])) : Node();
  return prefabs.ExpandChildren(scene["objects"], base);
}

void SceneBuilder::BuildChildren(SceneObject& parent, const Node& children) {
  for (const auto& [key, child] : children.Entries()) {
    const Node repeat = child["repeat"];
    repeat.AllowKeys({"count", "move", "turn"});
    // With a count of 3, a move of (2, 0, 0) and a position of (1, 0, 0), the copies stand at x =
    // 1, 3 and 5. Copy 0 keeps its own place.
    for (int i = 0; i < repeat.Get("count", 1); ++i) {
      SceneObject& object = BuildObject(parent, WithoutSuffix(key), child);
      if (i == 0) continue;
      const Quat turn = FromEuler(repeat.Get("turn", kZero) * static_cast<float>(i));
      // The turn is applied to the position as well, so the copies swing around the parent's
      // origin and not just on the spot. The move is added after that and is not turned.
      object.SetLocalPosition(turn * object.LocalPosition() + repeat.Get("move", kZero) * static_cast<float>(i));
      object.SetLocalRotation(turn * object.LocalRotation());
    }
  }
}

SceneObject& SceneBuilder::BuildObject(SceneObject& parent, const std::string& name, const Node& object) {
  SceneObject& built = parent.AddChild(object.Get("name", name));
  if (const Node tag = object["tag"]) built.SetTag(Project::CheckedTag(tag));
  if (const Node layer = object["layer"]) built.SetLayer(Layers::Index(layer));
  built.SetActive(object.Get("active", true));
  built.SetLocalPosition(object.Get("position", kZero));
  built.SetLocalEulerAngles(object.Get("rotation", kZero));
  built.SetLocalScale(object.Get("scale", kOne));
  AddComponents(built, object);
  // By now the object has its name, its place below its parent and its components. The children
  // enter the index through their own calls.
  index.Add(built);
  BuildChildren(built, object["children"]);
  return built;
}

void SceneBuilder::AddComponents(SceneObject& object, const Node& definition) {
  const Node listed = definition["components"];
  for (const auto& [key, value] : definition.Entries()) {
    if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) != kObjectKeys.end()) continue;
    const TypeInfo* type = Types::FindByShorthand(key);
    if (!type) value.Fail(UnknownName("key", key, {kObjectKeys.begin(), kObjectKeys.end()}));
    // A shorthand without a value is checked but adds nothing. If the class has a field with the
    // same name as the key, the value goes to that field, so "key: 5" is read as "{key: 5}".
    // Otherwise the value is itself the map of fields.
    if (value)
      components.push_back({&object.Add(*type), type->FindField(key) ? value.WithEntries({{key, value}}) : value});
  }
  for (const auto& [key, fields] : listed.Entries()) {
    const TypeInfo& type = NamedType(fields, WithoutSuffix(key));
    if (!type.create) fields.Fail(fmt::format("{} is only a base for other classes", type.name));
    // Further fields of a component that a shorthand has added go to that same component.
    const auto own = components.end() - std::ssize(object.Components());
    // The object's own entries are the last in the list, so the search starts as many entries from
    // the end as it has components. This relies on each Add being paired with one push_back. The
    // iterators are fetched anew for each key because push_back may invalidate them.
    const auto same =
        std::find_if(own, components.end(), [&](const Unread& unread) { return &unread.component->Class() == &type; });
    // Only the bare class name joins a component that is already there. A key with a suffix, such
    // as "Light#2", makes another one.
    if (same == components.end() || key != type.name) {
      components.push_back({&object.Add(type), fields});
      continue;
    }
    std::vector<Node::Entry> entries = same->fields.Entries();
    entries.insert(entries.end(), fields.Entries().begin(), fields.Entries().end());
    same->fields = fields.WithEntries(std::move(entries));
  }
}

// A map builds a new template each time it is read, while a prefab's name builds one that later
// references share.
SceneObject& SceneBuilder::Template(const Node& node) {
  if (node.IsMap())
    return BuildObject(Scene::Templates(), node.Get<std::string>("prefab", "Template"), prefabs.Expand(node));
  const Node name = node.WithText(node.Text().substr(1, node.Text().size() - 2));
  SceneObject*& built = templates[name.Text()];
  // Building only queues the fields, so the entry is set before they are read. A prefab whose
  // fields name the prefab itself therefore gets this same object.
  if (!built) built = &BuildObject(Scene::Templates(), name.Text(), prefabs.Expand(name));
  return *built;
}

Entity& SceneBuilder::Resolve(const Node& path, const ValueType& type) {
  const auto pick = [&type](SceneObject& object) { return FirstAccepted(object, type.accepts); };
  if (!NamesTemplate(path)) return index.FindByPath(*reading, path, path.Text(), ClassName(*type.target), pick);
  SceneObject& object = Template(path);
  if (!pick(object)) path.Fail(fmt::format("the prefab {} has no {}", object.Name(), ClassName(*type.target)));
  return *pick(object);
}

Entity& SceneBuilder::ResolveClass(const Node& place, std::string_view path, std::string_view className) {
  // Called only for its failure: a misspelt class is reported as such, and not as an object that
  // cannot be found.
  if (className != "SceneObject") NamedType(place, className);
  const auto pick = [className](SceneObject& object) {
    return FirstAccepted(object, [className](const Entity& entity) { return entity.Class().IsA(className); });
  };
  return path.empty() ? index.FindByClass(*reading, place, className, pick)
                      : index.FindByPath(*reading, place, path, className, pick);
}

}  // namespace engine
