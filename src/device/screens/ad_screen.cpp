#include "device/screens/ad_screen.h"

#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace device {
namespace {

constexpr float kZoomPerSecond = 0.04f;
constexpr float kDegreesPerSecond = -14;

}  // namespace

void AdScreen::Describe(Type<AdScreen>& type) {
  type.Field("seconds", &AdScreen::seconds);
  type.Field("countdown", &AdScreen::countdown).Required();
  type.Field("bar", &AdScreen::bar).Required();
  type.Field("zooming", &AdScreen::zooming).Field("turning", &AdScreen::turning).Method("Leave", &AdScreen::Leave);
}

void AdScreen::Show(const std::string& prefab, bool isLeftEarly, std::function<void(bool)> onEnd) {
  AdScreen& screen = Open<AdScreen>(prefab);
  screen.isLeftEarly = isLeftEarly;
  screen.onEnd = std::move(onEnd);
}

void AdScreen::OnOverlayFrame(float realSeconds) {
  elapsed += realSeconds;
  countdown->SetNumber(std::max(1.0f, std::ceil(seconds - elapsed)));
  bar->SetValue(elapsed / seconds);
  for (const Ref<SceneObject>& object : zooming) object->SetLocalScale(engine::Vec3(1 + kZoomPerSecond * elapsed));
  for (const Ref<SceneObject>& object : turning) object->SetLocalEulerAngles({0, 0, kDegreesPerSecond * elapsed});
  if (engine::HasReached(elapsed, isLeftEarly ? seconds / 2 : seconds)) End(!isLeftEarly);
}

void AdScreen::End(bool completed) {
  Close();
  onEnd(completed);
}

}  // namespace device
