#pragma once

#include "core/prelude.h"

namespace dravik {

/// The results' button for the fight with Vexor, which opens when its bar is full.
class VexorFightButtonStatus final : public Component {
 public:
  static void Describe(Type<VexorFightButtonStatus>& type);

  void SetButtonStatus(float percentCompleted);

 private:
  Ref<Button> button;
  Ref<Slider> slider;
};

}  // namespace dravik
