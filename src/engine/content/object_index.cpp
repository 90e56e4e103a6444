/*
 * Resolves references by path or by class to one entity. Add files objects under their name and
 * under the classes of their components. Both searches try the direct answer first and then let
 * Nearest rank the filed candidates by Kinship. The index holds plain pointers, so the objects
 * must outlive its use.
 */
#include "engine/content/object_index.h"

#include <fmt/core.h>

#include <limits>

#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_info.h"

namespace engine {
namespace {

/// The steps up from `from` to the ancestor it shares with `to`, and from there down.
std::pair<int, int> Kinship(SceneObject& from, SceneObject& to) {
  // A child of `from` gives {0, 1} and a sibling {1, 1}. Without a shared ancestor both walks run
  // past the top, and the two numbers are the full depths.
  int up = 0, down = 0;
  Ref<SceneObject> shared = from;
  for (; shared && !to.IsWithin(*shared); shared = shared->Parent()) ++up;
  for (Ref<SceneObject> step = to; step != shared; step = step->Parent()) ++down;
  return {up, down};
}

Entity* Nearest(SceneObject& from, const Node& place, const std::vector<SceneObject*>& candidates,
                const ObjectIndex::Pick& pick) {
  SceneObject *best = nullptr, *rival = nullptr;
  std::pair bestKinship{std::numeric_limits<int>::max(), 0};
  for (SceneObject* candidate : candidates) {
    // What is inside a template is only seen from inside it.
    if (!pick(*candidate) || (candidate->IsWithin(Scene::Templates()) && &candidate->Root() != &from.Root())) continue;
    const std::pair kinship = Kinship(from, *candidate);
    // Pairs compare by the steps up first. Given {2, 1}, {2, 1} and {1, 3}, the second becomes a
    // rival of the first, then the third beats both and clears the rival. Only a tie for the best
    // place is thus reported.
    if (kinship == bestKinship) rival = candidate;
    if (kinship >= bestKinship) continue;
    bestKinship = kinship;
    best = candidate;
    rival = nullptr;
  }
  if (rival) place.Fail(fmt::format("\"{}\" could mean {} or {}", place.Text(), best->Path(), rival->Path()));
  return best ? pick(*best) : nullptr;
}

}  // namespace

void ObjectIndex::Add(SceneObject& object) {
  byName[object.Name()].push_back(&object);
  for (const auto& component : object.Components()) {
    // The loop stops at the type without a base, which is therefore not filed.
    for (const TypeInfo* type = &component->Class(); type->base; type = type->base) {
      Objects& objects = byClass[type->name];
      // Two components may share a base class. Filed twice, the object would tie with itself in
      // Nearest and count as ambiguous. Comparing with the last one is enough, as an object's
      // components are filed in one go.
      if (objects.empty() || objects.back() != &object) objects.push_back(&object);
    }
  }
}

Entity& ObjectIndex::FindByPath(SceneObject& from, const Node& place, std::string_view path, std::string_view wanted,
                                const Pick& pick) const {
  const Ref<SceneObject> direct = from.Find(path);
  if (Entity* found = direct ? pick(*direct) : nullptr) return *found;

  Objects atPath;
  // For "Arm/Hand" the lookup uses "Hand", and the whole path then filters the matches. Without a
  // slash, npos + 1 wraps to 0 and the whole path is the name.
  if (const auto named = byName.find(std::string(path.substr(path.rfind('/') + 1))); named != byName.end()) {
    atPath = named->second;
    std::erase_if(atPath, [path](const SceneObject* object) { return !object->PathEndsWith(path); });
  }
  if (Entity* found = Nearest(from, place, atPath, pick)) return *found;

  // Here the path does lead to an object, but none with the wanted entity, so suggesting other
  // names would mislead.
  if (direct || !atPath.empty()) place.Fail(fmt::format("there is no {} at \"{}\" for {}", wanted, path, from.Path()));
  std::vector<std::string> known;
  for (const auto& entry : byName) known.push_back(entry.first);
  place.Fail(UnknownName("object", path, known));
}

Entity& ObjectIndex::FindByClass(SceneObject& from, const Node& place, std::string_view className,
                                 const Pick& pick) const {
  if (Entity* own = pick(from)) return *own;
  const auto found = byClass.find(std::string(className));
  Entity* nearest = found == byClass.end() ? nullptr : Nearest(from, place, found->second, pick);
  if (!nearest) place.Fail(fmt::format("there is no {} in the scene", className));
  return *nearest;
}

}  // namespace engine
