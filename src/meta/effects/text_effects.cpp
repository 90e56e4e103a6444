/*
 * Writes text that changes over time into labels. WordAnimation adds words as the elapsed time
 * makes them due. SliderWithValue rewrites its label whenever the slider changes, and once on
 * enabling, so that the label is right before the first change.
 */
#include "meta/effects/text_effects.h"

#include "engine/base/text.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace dravik {
namespace {

/// "-1,234.50"
std::string GroupedNumber(float value) {
  constexpr std::size_t kGroup = 3;
  // The sign is left out while grouping and put back at the end; counted as a digit, it would turn
  // -123.00 into -,123.00.
  std::string digits = fmt::format("{:.2f}", std::abs(value));
  // Moves left from the decimal point and stops at three digits or fewer, so no comma leads. For
  // 1234567.00, end goes 7, 4, 1 and the result is 1,234,567.00.
  for (std::size_t end = std::min(digits.find('.'), digits.size()); end > kGroup; end -= kGroup) {
    digits.insert(end - kGroup, ",");
  }
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

void WordAnimation::Describe(Type<WordAnimation>& type) {
  type.Field("word", &WordAnimation::word).Field("duration", &WordAnimation::duration);
}

Routine WordAnimation::AnimateWord() {
  const Ref<Label> wordText = Get<Label>();
  // The views in words point into this copy, which lives as long as the routine and is unaffected
  // if word changes between frames.
  const std::string sentence = word;
  const std::vector<std::string_view> words = Split(sentence, ' ');
  std::string typed;
  std::size_t typedWords = 0;
  for (float t = 0; t < duration;) {
    // Ten words in 5 seconds make two a second: at t = 1.2, 2.4 rounds to 2 words; at 1.3, 2.6
    // rounds to 3.
    const auto due = static_cast<std::size_t>(std::nearbyint(static_cast<float>(words.size()) / duration * t));
    while (typedWords < std::min(due, words.size())) typed.append(words[typedWords++]).push_back(' ');
    wordText->SetText(typed);
    t += Time::Delta();
    co_await NextFrame();
  }
}

void SliderWithValue::Describe(Type<SliderWithValue>& type) {
  type.Field("slider", &SliderWithValue::slider)
      .Field("text", &SliderWithValue::text)
      .Field("unit", &SliderWithValue::unit)
      .Method("ChangeValue", &SliderWithValue::ChangeValue);
}

void SliderWithValue::OnEnabled() {
  ListenWhileEnabled(slider->changed, &SliderWithValue::ChangeValue);
  ChangeValue(slider->Value());
}

void SliderWithValue::ChangeValue(float value) { text->SetText(GroupedNumber(value) + " " + unit); }

}  // namespace dravik
