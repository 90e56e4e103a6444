#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "score.h"

namespace bake {

/// Plays notes on the instruments of a General MIDI sound font, which it loads when it is first needed.
class Band {
 public:
  explicit Band(std::filesystem::path soundFont);
  ~Band();

  /// `instrument` is a program number from 0, or "drums".
  Samples Play(const Node& instrument, const std::vector<Note>& notes);

 private:
  struct Synthesiser;

  std::filesystem::path soundFont;
  std::unique_ptr<Synthesiser> synthesiser;
};

}  // namespace bake
