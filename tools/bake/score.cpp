/*
 * Turns the text of a clip into timed notes. The constructor lays the sections end to end and
 * records the bar at which each chord starts; Read then walks a layer's phrases word by word and
 * turns bars into seconds only when it stores a note. The chords must be complete and in time
 * order before a layer is read, since degrees and "X" are looked up by bar. Mistakes are reported
 * through Fail on the node that holds the text.
 */
#include "score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "engine/base/text.h"

namespace bake {
namespace {

constexpr int kOctave = 12;
// Bars add up from steps such as 1/12, which have no exact binary form, so comparisons need this
// slack.
constexpr double kTolerance = 1e-4;

const std::map<std::string_view, int> kDrums = {
    {"kick", 36},       {"rim", 37},    {"snare", 38},  {"clap", 39},    {"hat", 42},      {"lowtom", 43},
    {"openhat", 46},    {"midtom", 47}, {"crash", 49},  {"hightom", 50}, {"ride", 51},     {"bongo", 60},
    {"tambourine", 54}, {"slap", 62},   {"shaker", 70}, {"conga", 63},   {"lowconga", 64},
};

// Keyed by what follows the root, so "" is major. KeysOf indexes the first three intervals, so
// each kind needs at least three.
const std::map<std::string_view, std::vector<int>> kChordKinds = {{"", {0, 4, 7}}, {"m", {0, 3, 7}}};

/// A degree as the tone of the chord that it stands for, and the octaves above that.
const std::map<std::string_view, std::pair<int, int>> kDegrees = {
    {"1", {0, 0}}, {"3", {1, 0}}, {"5", {2, 0}}, {"8", {0, 1}}, {"10", {1, 1}}, {"12", {2, 1}},
};

double SecondsPerBar(float tempo) { return 4 * 60.0 / tempo; }

bool IsWhole(double value) { return std::abs(value - std::round(value)) < kTolerance; }

std::vector<std::string> WordsOf(const Node& text) {
  std::istringstream stream(text.Text());
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

/// Takes a letter and its sharp or flat off the front of `text`; C gives 0.
std::optional<int> TakePitchClass(std::string_view& text) {
  // The index of a letter is its semitone: D stands at 2, F at 5, B at 11. An accidental may leave
  // the range 0 to 11: "Cb" gives -1 and "B#" gives 12.
  constexpr std::string_view kLetters = "C D EF G A B";
  const std::size_t letter = text.empty() ? kLetters.npos : kLetters.find(text.front());
  if (letter == kLetters.npos) return std::nullopt;
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') - text.starts_with('b');
  if (accidental != 0) text.remove_prefix(1);
  return static_cast<int>(letter) + accidental;
}

int KeyOf(std::string_view name, const Node& place) {
  std::string_view rest = name;
  const std::optional<int> pitchClass = TakePitchClass(rest);
  const std::optional<int> octave = engine::ParseInt(rest);
  if (!pitchClass || !octave) place.Fail(fmt::format("\"{}\" is not a note", name));
  // "A4" gives (4 + 1) * 12 + 9 = 69, and "Cb4" gives 59, the key just below "C4".
  return (*octave + 1) * kOctave + *pitchClass;
}

Score::Chord ChordOf(std::string_view name, double startBar, const Node& place) {
  std::string_view kind = name;
  const std::optional<int> root = TakePitchClass(kind);
  if (!root || !kChordKinds.contains(kind)) place.Fail(fmt::format("\"{}\" is not a chord", name));
  return {startBar, *root, kChordKinds.at(kind)};
}

/// Reads the phrases of one layer into notes.
class PhraseReader {
 public:
  PhraseReader(const Node& layer, float tempo, const std::vector<Score::Chord>& chords)
      : chords(chords),
        barSeconds(SecondsPerBar(Bounded(layer, "tempo", tempo, 20, 400))),
        barsPerStep(1.0 / Bounded(layer, "step", 8, 1, 64)),
        gate(Bounded(layer, "gate", 0.95f, 0.05f, 8)),
        transpose(layer.Get("transpose", 0)),
        lowest(KeyOf(layer.Get<std::string>("lowest", "C4"), layer)) {}

  /// Returns the bar at which the phrase ends.
  double Read(const Node& phrase, double bar) {
    for (const std::string& word : WordsOf(phrase)) {
      if (word != "|") {
        bar += ReadWord(word, bar, phrase);
      } else if (!IsWhole(bar)) {
        phrase.Fail(fmt::format("a bar line stands {:.4g} bars into the piece", bar));
      }
    }
    return bar;
  }

  std::vector<Note> notes;

 private:
  /// Returns the word's length in bars.
  double ReadWord(std::string_view word, double bar, const Node& phrase) {
    const std::size_t colon = word.find(':');
    // A length that cannot be parsed becomes 0, so it fails in the same way as a length of 0.
    const float steps = colon == word.npos ? 1 : engine::ParseFloat(word.substr(colon + 1)).value_or(0);
    if (steps <= 0) phrase.Fail(fmt::format("\"{}\" has no length", word));
    // At step 8, "E4:2" takes 2/8 = 0.25 bars; at tempo 120 with the default gate it sounds for
    // 0.25 * 0.95 * 2 = 0.475 seconds. The gate changes only how long a note sounds: the returned
    // length leaves it out, so the next word stays on the grid.
    const double length = steps * barsPerStep;

    std::string_view names = word.substr(0, colon);
    if (names == ".") return length;
    const float strength = names.ends_with('!') ? 0.97f : names.ends_with('~') ? 0.62f : 0.82f;
    names = names.substr(0, names.find_first_of("!~"));
    for (const std::string_view name : engine::Split(names, '+')) {
      for (const int key : KeysOf(name, bar, phrase)) {
        notes.push_back({bar * barSeconds, length * gate * barSeconds, key + transpose, strength});
      }
    }
    return length;
  }

  std::vector<int> KeysOf(std::string_view name, double bar, const Node& phrase) const {
    if (kDrums.contains(name)) return {kDrums.at(name)};
    if (name != "X" && !kDegrees.contains(name)) return {KeyOf(name, phrase)};

    // The chord in force is the last one that starts at or before `bar`; the slack keeps a sum
    // that falls just short of a change from picking the previous chord. `next` is the beginning
    // only when there are no chords, as the first starts at bar 0.
    const auto next = std::ranges::upper_bound(chords, bar + kTolerance, {}, &Score::Chord::startBar);
    if (next == chords.begin()) phrase.Fail(fmt::format("\"{}\" needs sections with chords", name));
    const Score::Chord& chord = *std::prev(next);
    if (name != "X") {
      const auto [tone, octaves] = kDegrees.at(name);
      return {FromLowest(chord.root) + chord.intervals[tone] + octaves * kOctave};
    }
    std::vector<int> keys;
    // Each tone is moved on its own, so the chord may come out inverted: G with a lowest of 60
    // gives 67, 71 and 62, whereas the degree "5" gives 67 + 7 = 74.
    for (const int interval : chord.intervals) keys.push_back(FromLowest(chord.root + interval));
    return keys;
  }

  /// The first key of a pitch class at or above the layer's lowest.
  int FromLowest(int pitchClass) const { return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave; }

  const std::vector<Score::Chord>& chords;
  double barSeconds, barsPerStep;
  float gate;
  int transpose, lowest;
};

}  // namespace

Score::Score(const Node& clip) : tempo(Bounded(clip, "tempo", 120, 20, 400)) {
  for (const auto& [name, harmony] : clip["sections"].Entries()) {
    const std::vector<std::string> barTexts = WordsOf(harmony);
    sections.push_back({name, bars, static_cast<int>(barTexts.size())});
    for (const std::string& barText : barTexts) {
      const std::vector<std::string_view> names = engine::Split(barText, ',');
      for (std::size_t i = 0; i < names.size(); ++i) {
        // In the first bar, "C,G" puts C at 0 and G at 0.5.
        chords.push_back(ChordOf(names[i], bars + static_cast<double>(i) / names.size(), harmony));
      }
      ++bars;
    }
  }
}

// Uses the clip's tempo, even if a layer sets its own.
double Score::Seconds() const { return bars * SecondsPerBar(tempo); }

std::vector<Note> Score::Read(const Node& layer) const {
  PhraseReader reader(layer, tempo, chords);
  if (const Node phrase = layer["notes"]) reader.Read(phrase, 0);

  const Node parts = layer["parts"];
  std::vector<std::string_view> sectionNames;
  for (const Section& section : sections) sectionNames.push_back(section.name);
  parts.AllowKeys(sectionNames);
  for (const Section& section : sections) {
    const Node phrase = parts[section.name];
    if (!phrase) continue;
    const double length = reader.Read(phrase, section.startBar) - section.startBar;
    // An empty phrase has length 0 and must fail before the division.
    if (length <= 0 || !IsWhole(section.bars / length)) {
      phrase.Fail(fmt::format("{:.4g} bars do not fill the {} of \"{}\" evenly", length, section.bars, section.name));
    }
    const long times = std::lround(section.bars / length);
    // The phrase is read again rather than copied, so that degrees follow the chords of the bars
    // they land on. A 2-bar phrase in an 8-bar section is read at offsets 0, 2, 4 and 6.
    for (long i = 1; i < times; ++i) reader.Read(phrase, section.startBar + i * length);
  }
  if (reader.notes.empty()) layer.Fail("this layer has no notes");
  return reader.notes;
}

}  // namespace bake
