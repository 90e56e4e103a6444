/*
 * Loads the main scene in the background while the splash and the progress bar are shown. Load
 * opens the permission panel or asks through AdmobObject, then reports progress frame by frame;
 * MakeMainActive lets the loaded scene take over.
 */
#include "core/startup/level_autoload.h"

#include "engine/content/scene_loader.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "services/admob_object.h"
#include "services/vsdk.h"

namespace dravik {
namespace {

constexpr int kMainScene = 1;

}  // namespace

void LevelAutoload::Describe(Type<LevelAutoload>& type) {
  type.Field("progress", &LevelAutoload::progress).Required();
  type.Field("progressText", &LevelAutoload::progressText).Required();
  type.Field("companyCanvas", &LevelAutoload::companyCanvas).Required();
  type.Field("permissionsGo", &LevelAutoload::permissionsGo).Required();
  type.Method("MakeMainActive", &LevelAutoload::MakeMainActive);
}

void LevelAutoload::OnStarted() {
  instance = this;
  Start(Load(kMainScene));
}

Routine LevelAutoload::Load(int buildIndex) {
  companyCanvas->Find("splash")->SetActive(true);
  progress->Object().SetActive(true);
  // Gives the splash and the bar a frame to appear before loading begins.
  co_await NextFrame();

  async = SceneLoader::LoadInBackground(buildIndex);
  // Must come before the permissions are asked for, because MakeMainActive sets it to true and a
  // later assignment would hold the scene back again.
  async->allowActivation = false;
  if (VSDK::instance->IsPermissionRequired()) {
    permissionsGo->SetActive(true);
  } else {
    AdmobObject::instance->AskPermission();
  }

  while (!async->isDone) {
    progress->SetValue(async->progress);
    // Rounded up, so a progress of 0.412 reads 42%.
    progressText->SetText(fmt::format("{}%", std::ceil(async->progress * 100)));
    co_await NextFrame();
  }
}

void LevelAutoload::MakeMainActive() {
  Log::Info("===== MakeMainActive");
  if (async) async->allowActivation = true;
  permissionsGo->SetActive(false);
}

}  // namespace dravik
