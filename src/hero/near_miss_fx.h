#pragma once

#include "core/prelude.h"

namespace dravik {

/// Shows a gust on that side of the hero on which an obstacle has just gone by.
class NearMissFx final : public Component {
 public:
  static void Describe(Type<NearMissFx>& type);

 private:
  void OnContactEnter(SceneObject& other) override;

  Ref<ParticleEmitter> left, right;
};

}  // namespace dravik
