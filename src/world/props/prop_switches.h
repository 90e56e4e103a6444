#pragma once

#include <vector>

#include "core/prelude.h"

namespace dravik {

/// Shows one of several looks, drawn anew each time it is enabled.
class RandomObjects final : public Component {
 public:
  static void Describe(Type<RandomObjects>& type);

  void OnRand();

 private:
  void OnEnabled() override { OnRand(); }
  void OnStarted() override { OnRand(); }

  std::vector<Ref<SceneObject>> randomOneActive;
};

/// Shows several looks one after the other, in real time.
class SwitchObjects final : public Component {
 public:
  static void Describe(Type<SwitchObjects>& type);

  void OnRand();

 private:
  void OnEnabled() override { OnRand(); }
  Routine Cycle();

  float duration = 0;
  bool loop = false;
  bool isRandom = false;
  std::vector<Ref<SceneObject>> orderByActive;
  RoutineHandle OnRandomEnum;
};

/// Switches other objects on or off whenever it is enabled.
class LinkBtns final : public Component {
 public:
  static void Describe(Type<LinkBtns>& type);

 private:
  void OnEnabled() override;

  std::vector<Ref<SceneObject>> btn;
  bool isOn = false;
};

/// Keeps its object in the scene for the first frame only.
class LoadOff final : public Component {
 private:
  void OnStarted() override { Start(LeaveAfterAFrame()); }
  Routine LeaveAfterAFrame();
};

}  // namespace dravik
