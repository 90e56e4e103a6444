#pragma once

#include <string>
#include <vector>

#include "sound.h"

namespace bake {

struct Note {
  double start, length;  // in seconds
  int key;               // a MIDI note number
  float strength;        // 0 to 1
};

/// The tempo and the sections of a clip, against which its layers' notes are read. Every bar has four beats.
class Score {
 public:
  explicit Score(const Node& clip);

  /// How long all the sections last.
  double Seconds() const;
  /// What a layer's `notes`, or its `parts` for the sections, say.
  std::vector<Note> Read(const Node& layer) const;

  struct Chord {
    double startBar;
    int root;                    // 0 is C
    std::vector<int> intervals;  // in semitones: the root, the third, the fifth and any more
  };

 private:
  struct Section {
    std::string name;
    int startBar, bars;
  };

  float tempo;
  int bars = 0;
  std::vector<Section> sections;
  std::vector<Chord> chords;
};

}  // namespace bake
