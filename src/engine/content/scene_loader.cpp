/*
 * Runs SceneBuilder either in one go or spread over calls to Advance, for one background load at a
 * time. The first call makes the objects, the next twelve read their fields, and a later one
 * finishes and replaces the scene once activation is allowed. The caller follows this through a
 * status that it shares with the load.
 */
#include "engine/content/scene_loader.h"

#include "engine/content/project.h"
#include "engine/content/scene_builder.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// A load takes the same number of frames on every machine, so that a playtest repeats exactly.
constexpr int kLoadSteps = 12;

struct BackgroundLoad {
  int buildIndex;
  std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
  std::optional<SceneBuilder> builder;
  int step = 0;
};

std::unique_ptr<BackgroundLoad> pending;

}  // namespace

void SceneLoader::LoadNow(const Node& scene) { Scene::Replace(*Build(scene)); }

std::shared_ptr<SceneLoad> SceneLoader::LoadInBackground(int buildIndex) {
  // A load still pending is dropped, and its status never becomes done.
  pending = std::make_unique<BackgroundLoad>();
  pending->buildIndex = buildIndex;
  return pending->status;
}

void SceneLoader::Advance() {
  if (!pending) return;
  if (!pending->builder) {
    pending->builder.emplace(Project::SceneAt(pending->buildIndex));
  } else if (pending->step < kLoadSteps) {
    // After step 3 the share is 0.25 and the progress 0.225; after step 12 the progress rests at
    // 0.9.
    const float share = static_cast<float>(++pending->step) / kLoadSteps;
    pending->builder->ReadUpTo(share);
    pending->status->progress = share * SceneLoad::kReady;
  } else if (pending->status->allowActivation) {
    // The load leaves `pending` first, so a load requested during the replacement is kept, and an
    // exception does not leave this one to be tried again.
    const std::unique_ptr<BackgroundLoad> load = std::move(pending);
    Scene::Replace(*load->builder->Finish());
    load->status->progress = 1;
    load->status->isDone = true;
  }
}

void SceneLoader::Cancel() { pending.reset(); }

std::unique_ptr<SceneObject> SceneLoader::Build(const Node& scene) { return SceneBuilder(scene).Finish(); }

std::unique_ptr<SceneObject> SceneLoader::BuildObject(const Node& object) {
  const std::string name = object.IsScalar() ? object.Text() : "Object";
  // Wraps the object in a scene of its own: the name "Ball" becomes "{objects: {Ball: Ball}}".
  return Build(object.WithEntries({{"objects", object.WithEntries({{name, object}})}}));
}

SceneObject& SceneLoader::Instantiate(const std::string& prefab) {
  const std::unique_ptr<SceneObject> holder = BuildObject(Node().WithText(prefab));
  SceneObject& object = *holder->Child(0);
  // The object has to leave the holder, which is destroyed on return.
  object.SetParent(nullptr, Keep::Local);
  return object;
}

}  // namespace engine
