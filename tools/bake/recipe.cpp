/*
 * Renders a clip from its recipe. Each layer is generated as speech, an instrument or a tone, then
 * treated, brought to a common loudness and mixed into the clip at its time and pan. A share of it
 * goes to a common hall, which is reverberated once per channel after the last layer. Finish then
 * loops or trims the whole and sets its level, so it must come after every Add.
 */
#include "recipe.h"

#include <algorithm>
#include <cmath>

#include "filter.h"
#include "mastering.h"
#include "score.h"
#include "speech.h"
#include "tone.h"
#include "treatments.h"

namespace bake {
namespace {

/// Every layer is brought to this loudness first, so that its `level` means the same whatever made it.
constexpr float kLayerLoudness = -20;

bool HasNotes(const Node& layer) { return layer["notes"] || layer["parts"]; }

// Which keys are allowed depends on what makes the sound, tested in the same order as in Generate:
// "say", then "instrument", then a wave. A "wave" beside "say" is therefore refused instead of
// being ignored.
void CheckKeys(const Node& layer) {
  std::vector<std::string_view> keys = WithTreatmentKeys({"at", "level", "pan", "reverb"});
  if (HasNotes(layer)) keys.insert(keys.end(), {"notes", "parts", "tempo", "step", "gate", "transpose", "lowest"});
  if (layer["say"]) {
    keys.insert(keys.end(), {"say", "speaker"});
    layer.Require("speaker").AllowKeys(WithTreatmentKeys({"voice", "rate", "pitch", "range", "reverb"}));
  } else if (layer["instrument"]) {
    keys.push_back("instrument");
  } else {
    keys.insert(keys.end(), {"wave", "attack", "hold", "vibrato", "fm"});
    if (!HasNotes(layer)) keys.insert(keys.end(), {"pitch", "length", "repeat", "every", "rise"});
  }
  layer.AllowKeys(keys);
}

/// Builds one clip, layer by layer.
class Mix {
 public:
  Mix(const Node& recipe, Band& band) : band(band), score(recipe) {
    const Node loop = recipe["loop"];
    if (loop) loopSeconds = loop.Text() == "true" ? score.Seconds() : loop.As<float>();
    if (loop && loopSeconds <= 0) loop.Fail("expected the loop's seconds, or true for a piece with sections");
    const auto isPanned = [](const Node& layer) { return static_cast<bool>(layer["pan"]); };
    // One panned layer is enough to make the whole clip stereo.
    sound.resize(std::ranges::any_of(recipe["layers"].Items(), isPanned) ? 2 : 1);
  }

  void Add(const Node& layer) {
    CheckKeys(layer);
    Sound dry = {Generate(layer)};
    Treat(dry.front(), layer);
    // Checked before the loudness is set: bringing silence from -120 dB up to -20 would ask for a
    // gain of 100 dB.
    if (PeakOf(dry) < -100) layer.Fail("this layer is silent");
    SetLoudness(dry, kLayerLoudness + layer.Get("level", 0.0f));

    const std::size_t offset = SampleCount(Bounded(layer, "at", 0, 0, 60));
    // The angle runs from 0 to a quarter turn, which keeps the power equal at every pan: -1 gives
    // 1 and 0, the middle about 0.707 on both sides.
    const double angle = (Bounded(layer, "pan", 0, -1, 1) + 1) * kTurn / 8;
    MixInto(sound.front(), dry.front(), offset, sound.size() == 1 ? 1 : std::cos(angle));
    if (sound.size() == 2) MixInto(sound.back(), dry.front(), offset, std::sin(angle));
    const float reverb = Bounded(layer["speaker"] ? layer["speaker"] : layer, "reverb", 0, 0, 1);
    // Each channel gets the hall, so in stereo the share is divided by the root of 2 to keep the
    // power the same.
    if (reverb > 0) MixInto(hall, dry.front(), offset, reverb / std::sqrt(sound.size()));
  }

  Sound Finish(float loudness) {
    for (std::size_t ear = 0; ear < sound.size(); ++ear) {
      if (!hall.empty()) MixInto(sound[ear], Reverberate(hall, ear));
      // Drive and modulation leave an offset, which would click when the clip is cut off.
      Filter offset(25, Filter::kFlat);
      // The added tenth of a second gives the filter room to settle after the last sample.
      sound[ear].resize(sound[ear].size() + SampleCount(0.1));
      for (float& sample : sound[ear]) sample = offset.Step(sample).high;
    }
    const bool loops = loopSeconds > 0;
    // The order matters. Wrapping adds the tail to the start, so it comes before the loudness is
    // measured; the new gain can lift peaks, so the limiter follows. A loop is not trimmed, as
    // that would change its length.
    if (loops) WrapAround(sound, SampleCount(loopSeconds));
    SetLoudness(sound, loudness);
    Limit(sound, loops);
    if (!loops) TrimEnd(sound);
    // A member is not moved on return by itself. The mix is spent afterwards.
    return std::move(sound);
  }

 private:
  Samples Generate(const Node& layer) {
    if (const Node text = layer["say"]) {
      Samples speech = Speak(text.Text(), layer["speaker"]);
      // Speech is treated twice: here as its speaker asks, then in Add as the layer asks.
      Treat(speech, layer["speaker"]);
      return speech;
    }
    if (const Node instrument = layer["instrument"]) return band.Play(instrument, score.Read(layer));
    if (!layer["wave"]) layer.Fail("a layer needs a \"wave\", an \"instrument\" or something to \"say\"");
    const Tone tone(layer);
    if (HasNotes(layer)) return tone.Play(score.Read(layer));
    // In a looping clip, a tone without notes or a length of its own lasts for the whole loop.
    return loopSeconds > 0 && !layer["length"] ? tone.Sustain(loopSeconds) : tone.Strike();
  }

  Band& band;
  Score score;
  double loopSeconds = 0;
  Sound sound;
  Samples hall;
};

}  // namespace

Sound RenderClip(const Node& recipe, Band& band) {
  recipe.AllowKeys({"loudness", "tempo", "loop", "sections", "layers"});
  const Node layers = recipe.Require("layers");
  if (layers.Items().empty()) layers.Fail("a clip needs a layer");
  Mix mix(recipe, band);
  for (const Node& layer : layers.Items()) mix.Add(layer);
  return mix.Finish(Bounded(recipe, "loudness", -16, -40, -6));
}

}  // namespace bake
