#pragma once

#include "core/prelude.h"

namespace dravik {

/// Shakes the camera rig when the hero is hit. Its object rests at its parent's origin.
class HeadShaker final : public Component {
 public:
  static void Describe(Type<HeadShaker>& type);

  static void ObstacleHit();

 private:
  void OnCreated() override { instance = this; }

  static inline Ref<HeadShaker> instance;
};

}  // namespace dravik
