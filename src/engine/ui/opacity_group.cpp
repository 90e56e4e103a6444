#include "engine/ui/opacity_group.h"

#include "engine/scene/type.h"
#include "engine/time/time.h"

namespace engine {

void OpacityGroup::Describe(Type<OpacityGroup>& type) {
  type.Shorthand("alpha")
      .Field("alpha", &OpacityGroup::Alpha, &OpacityGroup::SetAlpha)
      .Field("interactable", &OpacityGroup::interactable);
}

void OpacityGroup::SetAlpha(float value) {
  value = Clamp01(value);
  // Input is read at the start of the frame after the one that changes the value.
  if (value != alpha) fadesOutUntilFrame = value < alpha ? Time::Frame() + 1 : -1;
  alpha = value;
}

void OpacityGroup::Adjust(Placement& own) {
  own.opacity *= alpha;
  if (!interactable || alpha == 0 || Time::Frame() <= fadesOutUntilFrame) own.takesInput = false;
}

}  // namespace engine
