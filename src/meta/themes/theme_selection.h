#pragma once

#include "core/prelude.h"

namespace dravik {

/// Pages through the worlds' sample pictures, which are in the order of the road's start points.
class ThemeSelection final : public Component {
 public:
  static inline Ref<ThemeSelection> instance;

  static void Describe(Type<ThemeSelection>& type);

  int Index() const { return index; }
  void Initialize() { ShowSample(0); }
  /// Each answers whether it has reached the end of the samples.
  bool SetNextTheme();
  bool SetPreviousTheme();

 private:
  void CheckContent() const override;
  void OnCreated() override { instance = this; }
  void OnEnabled() override { Initialize(); }

  int LastIndex() const { return static_cast<int>(themeSamples.size()) - 1; }
  void ShowSample(int sample);

  std::vector<Ref<SceneObject>> themeSamples;
  int index = 0;
};

/// The theme screen's arrows and buttons.
class UIThemes final : public Component {
 public:
  static inline Ref<UIThemes> instance;

  static void Describe(Type<UIThemes>& type);

  void NextTheme();
  void PreviousTheme();
  void PlayButtonInteractivity();
  /// Takes the road to the world on view, so that the run that starts next is played there.
  void EnterChosenTheme();
  void ButtonBackClicked();
  void PressBackButton();

 private:
  void OnEnabled() override;

  Ref<SceneObject> leftButton;
  Ref<SceneObject> rightButton;
  Ref<Button> buttonBack;
  Ref<Button> buttonPlay;
  /// Shown over a world that the player has yet to reach.
  Ref<SceneObject> lockedNote;
  /// From the play button until the screen closes.
  bool isEntering = false;
};

}  // namespace dravik
