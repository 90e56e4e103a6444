/*
 * Warms up the theme groups behind a cover and then starts the game. OnFrame waits for the
 * frame-rate samples and starts ShowEachGroup once; that routine ends by calling StartPost1 for
 * the handover, and the scheduled StartPost2 removes the cover.
 */
#include "core/startup/theme_merges.h"

#include "core/game_manager.h"
#include "engine/render/mesh_merger.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "hero/camera/cam_follow.h"

namespace dravik {
namespace {

/// The first sample ends with the first frame.
constexpr int kSamples = 2;
constexpr float kCoverSeconds = 1;

}  // namespace

void ThemeMerges::Describe(Type<ThemeMerges>& type) {
  type.Field("hideCanvas", &ThemeMerges::hideCanvas).Required();
  type.Method("StartPost2", &ThemeMerges::StartPost2);
}

void ThemeMerges::OnCreated() { hideCanvas->SetActive(true); }

void ThemeMerges::OnFrame() {
  // Only a completed sample is counted. The first brings countSteps to 1 and returns, the second
  // brings it to 2 and starts the routine, and from then on the first test returns.
  if (countSteps == kSamples || !frameRate.Sample() || ++countSteps < kSamples) return;
  renAsyncEnum = Start(ShowEachGroup());
}

Routine ThemeMerges::ShowEachGroup() {
  mergeStartTime = Time::RealNow();
  // Detached, so that a cover placed below this object is neither treated as a group nor hidden
  // when StartPost1 switches the object off.
  hideCanvas->SetParent(nullptr);
  for (const Ref<SceneObject>& group : Object().Children()) {
    if (!group->IsActive()) continue;
    for (const Ref<SceneObject>& piece : group->Children()) piece->SetActive(true);
    co_await NextFrame();
    group->SetActive(false);
  }
  co_await NextFrame();
  Schedule("StartPost2", kCoverSeconds);
  StartPost1();
}

void ThemeMerges::StartPost1() {
  const Ref<SceneObject> gameStart = Scene::Find("/GameStart");
  // The children have to leave GameStart before it is destroyed, or they would go with it.
  for (const Ref<SceneObject>& child : gameStart->Find("GS")->Children()) child->SetParent(nullptr);
  gameStart->Destroy();
  Scene::Find("/GvrMainX/Head/Main Camera")->Get<CamFollow>()->SetEnabled(true);
  Object().SetActive(false);
}

void ThemeMerges::StartPost2() {
  GameManager::ShowCountdown("", 0.1f, 0);
  Stop(renAsyncEnum);
  Object().SetActive(false);
  hideCanvas->Destroy();
  if (const Ref<Label> text = GameManager::instance->textMergeTime) {
    text->SetText(fmt::format("Merge {}. Time Taken = {:.2f}", MeshMerger::willMerge ? "ON" : "OFF",
                              Time::RealNow() - mergeStartTime));
  }
}

}  // namespace dravik
