#pragma once

#include <gtest/gtest.h>

#include <mutex>

#include "app/component_types.h"
#include "device/device.h"
#include "device/settings.h"
#include "engine/base/log.h"
#include "engine/content/scene_loader.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "support/temporary_data_folder.h"

namespace device {

/// A device on a fresh data folder, below the engine's real frame. A logged error fails the test.
class DeviceTest : public testing::Test {
 protected:
  DeviceTest() {
    engine::Log::Observe([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) ADD_FAILURE() << line;
      const std::lock_guard lock(logLock);
      log.append(line).append("\n");
    });
    engine::Runtime::Prepare();
    dravik::RegisterComponentTypes();
    Settings::Current() = Settings::Load();
    Relaunch();
  }

  ~DeviceTest() override {
    phone.reset();
    engine::Runtime::Reset();
    engine::Log::Observe({});
  }

  void Relaunch() {
    phone.reset();
    engine::Runtime::Reset();
    phone.emplace();
  }

  /// Replaces the scene with a map of objects by name.
  static void Load(const std::string& objects) {
    const engine::Node node = engine::Node::Parse(objects);
    engine::SceneLoader::LoadNow(node.WithEntries({{"objects", node}}));
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Runtime::Frame(0.1f);
  }

  std::string Logged() {
    const std::lock_guard lock(logLock);
    return log;
  }

  engine::TemporaryDataFolder folder;
  std::optional<Device> phone;

 private:
  std::mutex logLock;
  std::string log;
};

}  // namespace device
