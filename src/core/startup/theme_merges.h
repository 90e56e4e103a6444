#pragma once

#include "core/helpers/frame_rate_meter.h"
#include "core/prelude.h"

namespace dravik {

/// The warm-up. Behind a cover it shows each of its children, the theme groups, for one frame, so that nothing has to
/// be built in mid-play; then it hands the scene over to the game.
class ThemeMerges final : public Component {
 public:
  static void Describe(Type<ThemeMerges>& type);

 private:
  void OnCreated() override;
  void OnFrame() override;
  Routine ShowEachGroup();
  void StartPost1();
  void StartPost2();

  Ref<SceneObject> hideCanvas;

  // The frame rate is sampled first, which gives the scene's own start-up time to settle.
  FrameRateMeter frameRate;
  int countSteps = 0;

  RoutineHandle renAsyncEnum;
  double mergeStartTime = 0;
};

}  // namespace dravik
