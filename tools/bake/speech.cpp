/*
 * Speaks a line through eSpeak NG and returns it at kSampleRate. The synthesiser is started once
 * and keeps its settings for the whole process, so Speak sets the voice and parameters before each
 * line, and calls must not overlap. Its callback appends blocks of sound to the buffer that Speak
 * passes as user data.
 */
#include "speech.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

constexpr float kFullScale = 32768;

int Collect(short* wave, int count, espeak_EVENT* events) {
  Samples& samples = *static_cast<Samples*>(events->user_data);
  for (int i = 0; i < count; ++i) samples.push_back(wave[i] / kFullScale);
  return 0;
}

/// Returns the synthesiser's sample rate.
int StartSynthesiser() {
  // Synchronous output makes espeak_Synth return only once Collect has had all the sound, so Speak
  // can use a local buffer and read it straight after.
  const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (rate <= 0) throw std::runtime_error("The speech synthesiser cannot be started.");
  espeak_SetSynthCallback(Collect);
  return rate;
}

}  // namespace

Samples Speak(const std::string& text, const Node& speaker) {
  static const int rate = StartSynthesiser();
  const Node voice = speaker.Require("voice");
  if (espeak_SetVoiceByName(voice.Text().c_str()) != EE_OK) voice.Fail("unknown voice");
  espeak_SetParameter(espeakRATE, Bounded(speaker, "rate", 160, espeakRATE_MINIMUM, espeakRATE_MAXIMUM), 0);
  espeak_SetParameter(espeakPITCH, Bounded(speaker, "pitch", 50, 0, 99), 0);
  espeak_SetParameter(espeakRANGE, Bounded(speaker, "range", 50, 0, 99), 0);
  // At its usual volume an exclamation overloads the synthesiser.
  espeak_SetParameter(espeakVOLUME, 50, 0);

  Samples samples;
  espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples);
  // A line must start on its cue.
  samples.erase(samples.begin(), std::ranges::find_if(samples, [](float sample) { return std::abs(sample) > 1e-3f; }));
  // A rate of half kSampleRate gives speed 0.5 and twice the samples, so pitch and pace stay as
  // spoken.
  return Resample(samples, static_cast<double>(rate) / kSampleRate);
}

}  // namespace bake
