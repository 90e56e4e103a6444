#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/content/scene_loader.h"
#include "engine/scene/scene.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"

namespace engine {

/// An empty scene with frames of its own. A logged error that the test does not take fails it.
class SceneTest : public testing::Test {
 protected:
  static constexpr float kFrameSeconds = 0.02f;

  SceneTest() {
    Time::Reset();
    Log::Observe([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }

  ~SceneTest() override {
    SceneLoader::Cancel();
    Scene::Clear();
    Log::Observe({});
    EXPECT_EQ(errors, std::vector<std::string>());
  }

  /// Replaces the scene with a map of objects by name.
  static void Load(const std::string& objects) {
    const Node node = Node::Parse(objects);
    SceneLoader::LoadNow(node.WithEntries({{"objects", node}}));
  }

  /// Finds inactive objects too.
  static SceneObject& At(std::string_view path) { return *Scene::Top().Find(path); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Time::Advance(kFrameSeconds);
      Scene::RunStarts();
      while (Time::TakePhysicsStep()) {
        Scene::RunPhysicsStep();
        StepPhysics();
        Scene::RunPhysicsRoutines();
      }
      Scene::RunFrame();
      Scene::RunScheduledCallsAndRoutines();
      StepSystems();
      Scene::RunLateFrame();
      Scene::EndFrame();
      SceneLoader::Advance();
    }
  }
  void Pass(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

 private:
  /// Where a test of another system takes that system's steps.
  virtual void StepPhysics() {}
  virtual void StepSystems() {}

  std::vector<std::string> errors;
};

}  // namespace engine
