#pragma once

#include "core/prelude.h"

// Each of these sets a toggle from the preferences. If that changes the toggle, its bindings run.
namespace dravik {

/// On unless the flag `prefsKey` is stored as false.
class InitSoundToggle final : public Component {
 public:
  static void Describe(Type<InitSoundToggle>& type);

 private:
  void OnEnabled() override;

  Ref<Toggle> toggle;
  std::string prefsKey;
};

/// On when the flag `key` equals `onValue`; two with opposite values make a choice.
class InitToggle final : public Component {
 public:
  static void Describe(Type<InitToggle>& type);

 private:
  void OnEnabled() override;

  Ref<Toggle> toggle;
  std::string key;
  bool onValue = false;
};

/// Remembers its toggle as the chosen section of the store.
class InitItemToggle final : public Component {
 public:
  static void Describe(Type<InitItemToggle>& type);

  void SetInit() const;

 private:
  void OnEnabled() override;

  std::string itemName;
};

/// One of the two toggles that choose between the plain view and the headset's.
class InitToggleMonoVR final : public Component {
 public:
  enum class ViewSwitch { MONO, VR };

  static void Describe(Type<InitToggleMonoVR>& type);

 private:
  void OnStarted() override;

  ViewSwitch view = ViewSwitch::MONO;
};

/// On when the visual effects are.
class EffectsInit final : public Component {
 public:
  static void Describe(Type<EffectsInit>& type);

 private:
  void OnStarted() override;

  Ref<Toggle> effectsToggle;
};

}  // namespace dravik
