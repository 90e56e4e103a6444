#pragma once

#include "app/component_types.h"
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "device/device.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/prefs.h"
#include "hero/player_control.h"
#include "support/scene_test.h"

namespace dravik {

/// The game's scene in mid-run, with the road cleared and standing still, so that a test lays out its own.
class RoadTest : public SceneTest {
 protected:
  RoadTest() {
    Prefs::Load();
    Prefs::SetBool("ShowTutorial", false);
    Random::Seed(1);
    Runtime::Prepare();
    RegisterComponentTypes();
  }
  ~RoadTest() override {
    Runtime::Reset();
    Prefs::Load();
  }

  /// `objects` are laid over those of the game's scene.
  static void LoadMain(const std::string& objects = "{}") {
    SceneLoader::LoadNow(Node::Parse("{extends: main, objects: " + objects + "}"));
  }

  static void BeginRun(const std::string& objects = "{}") {
    LoadMain(objects);
    Play(0.1f);
    GameManager::LevelManager()->SetEnabled(false);
    GameManager::LevelManager()->ResetBlocks();
    GameManager::SetGameState(GAMESTATE::Playing);
    GameManager::Player()->isInvincible = true;
  }

  static void Play(float seconds) {
    for (long i = std::lround(seconds / kFrameSeconds); i > 0; --i) Runtime::Frame(kFrameSeconds);
  }

  /// The first object with that name or path's tail, active or not.
  static SceneObject& Named(std::string_view tail) {
    Ref<SceneObject> found;
    Scene::Top().Search(Include::Inactive, [&](SceneObject& object) {
      if (object.PathEndsWith(tail)) found = object;
      return static_cast<bool>(found);
    });
    return *found;
  }

  /// Takes a parked object out onto the road.
  static SceneObject& PutOut(std::string_view tail, Vec3 position) {
    SceneObject& object = Named(tail);
    object.SetPosition(position);
    object.SetParent(nullptr);
    return object;
  }

  static bool IsPooled(const SceneObject& object) { return object.IsWithin(At("SceneObstacles")); }

 private:
  device::Device phone;
};

}  // namespace dravik
