/*
 * Registers the settings of both effects by name; FinishPass reads the same fields when it draws.
 */
#include "engine/render/camera_effects.h"

#include "engine/scene/type.h"

namespace engine {

void Bloom::Describe(Type<Bloom>& type) {
  type.Field("threshold", &Bloom::threshold).Field("intensity", &Bloom::intensity);
}

void Vignette::Describe(Type<Vignette>& type) {
  type.Field("color", &Vignette::color).Field("intensity", &Vignette::intensity);
}

}  // namespace engine
