#pragma once

#include "core/prelude.h"

// These take objects away that a platform or a device has no use for. The game counts as running on Android.
namespace dravik {

/// Keeps its object only if `android` is set.
class OSControl final : public Component {
 public:
  static void Describe(Type<OSControl>& type);

 private:
  void OnCreated() override;

  bool android = false;
  bool destroyMe = false;
};

class HideInAndroid final : public Component {
 public:
  static void Describe(Type<HideInAndroid>& type);

 private:
  void OnCreated() override;

  bool willDestroy = true;
};

/// Keeps its object only on a device that has been measured to draw fast.
class HighFPS final : public Component {
 private:
  void OnEnabled() override;
};

// Marks for platforms and views that this game does not run on: they have no effect.
class HideInTV final : public Component {};
class HideInIpad final : public Component {};
class HideInStandalone final : public Component {};
class HideLayoutOnTV final : public Component {};
class HidePumoPowerUp final : public Component {};
class HideStandaloneInput final : public Component {};
class MonoStereoSwitch final : public Component {};
class WorldCurver final : public Component {};

}  // namespace dravik
