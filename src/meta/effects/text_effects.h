#pragma once

#include "core/prelude.h"

namespace dravik {

/// Types a sentence into its label, word by word.
class WordAnimation final : public Component {
 public:
  static void Describe(Type<WordAnimation>& type);

 private:
  void OnEnabled() override { Restart(typing, AnimateWord()); }
  Routine AnimateWord();

  std::string word;
  float duration = 5;
  RoutineHandle typing;
};

/// Shows a slider's value with its unit.
class SliderWithValue final : public Component {
 public:
  static void Describe(Type<SliderWithValue>& type);

  void ChangeValue(float value);

 private:
  void OnEnabled() override;

  Ref<Slider> slider;
  Ref<Label> text;
  std::string unit;
};

}  // namespace dravik
