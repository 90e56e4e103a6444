/*
 * Switches on the pieces of each active group below its object at the start, and two seconds later
 * switches the object itself off, enables the camera's CamFollow and switches on the children of
 * GameStart.
 */
#include "world/patterns/patterns_merges.h"

#include "engine/scene/type.h"
#include "hero/camera/cam_follow.h"

namespace dravik {
namespace {

constexpr float kShowTime = 2;

void ActivateChildren(const SceneObject& parent) {
  for (const Ref<SceneObject>& child : parent.Children()) child->SetActive(true);
}

}  // namespace

void PatternsMerges::Describe(Type<PatternsMerges>& type) { type.Method("StartPost1", &PatternsMerges::StartPost1); }

void PatternsMerges::OnStarted() {
  for (const Ref<SceneObject>& group : Object().Children()) {
    if (group->IsActive()) ActivateChildren(*group);
  }
  // Schedule gets the name under which Describe registers the method, so the two strings must
  // change together.
  Schedule("StartPost1", kShowTime);
}

void PatternsMerges::StartPost1() {
  Object().SetActive(false);
  if (const auto camera = Scene::Find("/GvrMainX/Head/Main Camera")) camera->Get<CamFollow>()->SetEnabled(true);
  // The other warm-up may have dissolved it already.
  if (const auto gameStart = Scene::Find("/GameStart")) ActivateChildren(*gameStart);
}

}  // namespace dravik
