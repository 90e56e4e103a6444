#pragma once

#include "core/prelude.h"

namespace dravik {

/// Raises the camera rig from its place part of the way with a jump, so that the second one stays in the picture.
class JumpFollow final : public Component {
 public:
  static void Describe(Type<JumpFollow>& type);

 private:
  void OnCreated() override;
  void OnLateFrame() override;

  float share = 0.65f;
  float rate = 11;
  Vec3 rest = kZero;
};

}  // namespace dravik
