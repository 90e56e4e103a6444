#pragma once

namespace engine {

/// The shape of a change over time, for tweens and animation keys.
enum class Ease {
  Linear,
  Step,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

/// How much of the change is done at `progress`: exactly 0 up to 0, exactly 1 from 1 on.
float Eased(Ease ease, float progress);

}  // namespace engine
