/*
 * Removes objects as they are created or enabled, according to their settings or the device's
 * frame rate.
 */
#include "meta/remote/platform_filters.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"

namespace dravik {
namespace {

constexpr float kHighFrameRate = 50;

// A deactivated object can be activated again later, while a destroyed one is gone for good.
void Remove(SceneObject& object, bool destroy) {
  if (destroy) {
    object.Destroy();
  } else {
    object.SetActive(false);
  }
}

}  // namespace

void OSControl::Describe(Type<OSControl>& type) {
  type.Field("android", &OSControl::android).Field("destroyMe", &OSControl::destroyMe);
}

void OSControl::OnCreated() {
  if (!android) Remove(Object(), destroyMe);
}

void HideInAndroid::Describe(Type<HideInAndroid>& type) { type.Field("willDestroy", &HideInAndroid::willDestroy); }

void HideInAndroid::OnCreated() { Remove(Object(), willDestroy); }

void HighFPS::OnEnabled() {
  // A rate of exactly 50 counts as slow. The test runs on each enabling, so activating the object
  // again does not get round it.
  if (GameManager::deviceFPS <= kHighFrameRate) Object().SetActive(false);
}

}  // namespace dravik
