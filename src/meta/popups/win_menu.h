#pragma once

#include "core/prelude.h"

namespace dravik {

enum class MenuType { BEAT_BOSS, MISSION_COMPLETE };

/// The short banner that celebrates a beaten boss or a completed mission, over whatever is on view.
class WinMenu final : public Component {
 public:
  static void Describe(Type<WinMenu>& type);

  void Show(MenuType menuType);

 private:
  void FadeOut(MenuType menuType);
  Animator& Banner(MenuType menuType) const;

  Ref<OpacityGroup> canvasGroup;
  Ref<Animator> menuBeatBoss;
  Ref<Animator> menuMissionComplete;
};

}  // namespace dravik
