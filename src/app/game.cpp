/*
 * Takes one launch from the saved data to the first scene and back. The constructor opens storage,
 * Start brings up types, settings, device and scene in that order, and the destructor closes
 * things down.
 */
#include "app/game.h"

#include <malloc.h>

#include "app/component_types.h"
#include "device/device.h"
#include "device/settings.h"
#include "engine/audio/audio.h"
#include "engine/content/project.h"
#include "engine/content/scene_loader.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"

namespace dravik {

using namespace engine;

namespace {

/// A software renderer's buffers would otherwise make the heap shrink and grow again in every frame.
constexpr int kHeapKeptInHand = 256 << 20;

}  // namespace

Game::Game(const std::filesystem::path& dataFolder) {
  mallopt(M_TRIM_THRESHOLD, kHeapKeptInHand);
  DataFolder::Open(dataFolder);
  Prefs::Load();
}

// The member phone is destroyed after this body, so the device still exists during Runtime::Reset.
Game::~Game() {
  // Null when Start never ran, or threw before making the phone.
  if (phone) phone->publisher.AwaitListeners();
  Runtime::Reset();
  Audio::Close();
  DataFolder::Close();
}

void Game::Start(const std::filesystem::path& sceneFile, const DeviceSettings& deviceSettings) {
  Runtime::Prepare();
  RegisterComponentTypes();
  device::Settings::Current() = device::Settings::Load();
  // Laid over the loaded settings before the Device is made, so that it can start from the final
  // values.
  for (const auto& [key, value] : deviceSettings) device::Settings::Current().Set(key, value);
  phone = std::make_unique<device::Device>();
  SceneLoader::LoadNow(sceneFile.empty() ? Project::SceneAt(0) : Node::Load(sceneFile));
}

}  // namespace dravik
