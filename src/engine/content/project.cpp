/*
 * Looks up scenes, tags and layers in project.yaml and among the scene files. An unknown name
 * fails at the node that gave it, so the error points to the mistake, and its message is built
 * from the names that are known.
 */
#include "engine/content/project.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/content/content.h"

namespace engine {

Node Project::File() { return Content::File("project.yaml"); }

Node Project::SceneAt(int buildIndex) {
  const Node scenes = File().Require("scenes");
  // The index comes from a caller and not from a node, so the list of scenes takes the blame. With
  // three scenes, 0 to 2 pass and 3 fails.
  if (buildIndex < 0 || buildIndex >= std::ssize(scenes.Items())) scenes.Fail(fmt::format("no scene {}", buildIndex));
  return SceneNamed(scenes.Items()[buildIndex]);
}

Node Project::SceneNamed(const Node& name) {
  const std::vector<std::string> known = Content::FileNames("scenes");
  if (std::find(known.begin(), known.end(), name.Text()) == known.end())
    name.Fail(UnknownName("scene", name.Text(), known));
  return Content::File(fmt::format("scenes/{}.yaml", name.Text()));
}

// The result refers to the caller's node, not to the list read here, which is gone on return.
const std::string& Project::CheckedTag(const Node& tag) {
  const Node tags = File()["tags"];
  std::vector<std::string> known;
  for (const Node& item : tags.Items()) {
    if (item.Text() == tag.Text()) return tag.Text();
    known.push_back(item.Text());
  }
  tag.Fail(UnknownName("tag", tag.Text(), known));
}

int Layers::Index(const Node& name) {
  const Node layers = Project::File()["layers"];
  const Node index = layers[name.Text()];
  if (!index) name.Fail(UnknownName("layer", name.Text(), layers.Keys()));
  return index.As<int>();
}

int Layers::Index(std::string_view name) { return Index(Node().WithText(std::string(name))); }

}  // namespace engine
