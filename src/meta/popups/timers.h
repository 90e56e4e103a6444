#pragma once

#include "core/prelude.h"
#include "engine/tween/tweens.h"

namespace dravik {

/// Counts down to 0 in ten seconds, then sends a message.
class ClockTimer final : public Component {
 public:
  static void Describe(Type<ClockTimer>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  bool clockOn = true;
  int count = 10;
  Ref<Label> textCount;
  Ref<SceneObject> targetObject;
  std::string method;
  TweenHandle counting;
};

/// Keeps a button from being pressed during its first seconds on screen.
class ForcedAdToRestart final : public Component {
 public:
  static void Describe(Type<ForcedAdToRestart>& type);

 private:
  void OnEnabled() override { Restart(buttonEnum, HoldBack()); }
  Routine HoldBack();

  Ref<Button> forcedAdButton;
  RoutineHandle buttonEnum;
};

/// Counts five seconds down, then presses a window's close button.
class GameModeButton final : public Component {
 public:
  static void Describe(Type<GameModeButton>& type);

 private:
  void OnEnabled() override { Restart(timerEnum, RunClock()); }
  void OnDisabled() override { Stop(timerEnum); }
  Routine RunClock();

  Ref<Label> textTimer;
  Ref<SceneObject> winCloseBtn;
  RoutineHandle timerEnum;
};

}  // namespace dravik
