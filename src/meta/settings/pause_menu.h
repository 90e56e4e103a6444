#pragma once

#include "core/prelude.h"

namespace dravik {

/// The pause screen's readout of the distance, the record and the run's coins.
class PauseMenuDistance final : public Component {
 public:
  static void Describe(Type<PauseMenuDistance>& type);

  void ShowDistance();

 private:
  void OnEnabled() override { ShowDistance(); }

  Ref<Label> distanceText;
  Ref<Label> recordText;
  Ref<Label> textCurrentCoinAmount;
};

/// A running sound that rests during a pause and its countdown, and ends with a crash.
class PauseSoundControl final : public Component {
 public:
  static void Describe(Type<PauseSoundControl>& type);

 private:
  void OnEnabled() override;
  void PauseSound();
  void ResumeSound();

  Ref<AudioSource> sound;
};

}  // namespace dravik
