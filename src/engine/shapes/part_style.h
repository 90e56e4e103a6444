#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/node.h"

namespace engine::shapes {

/// What a part of a model inherits from the parts around it.
struct PartStyle {
  struct Swap {
    std::string name;
    Color color;
    bool used = false;
  };

  /// This style with the part's own glow, gloss, shading, detail and seed.
  PartStyle Within(const Node& part) const;
  /// The sides around a round shape that has one for each `detailPerSide` of detail, as scaled, but never fewer than 4
  /// unless it has fewer of its own.
  int Sides(int detailPerSide) const;
  /// Reads "teal", "teal-20", "teal+20" or "#RRGGBB".
  Color ReadColor(const Node& text) const;

  Color color;
  float glow = 0;
  float gloss = 0;
  bool flat = false;
  int detail = 12;
  /// What every detail within is multiplied by, as in a plainer far form (see Sides).
  float detailScale = 1;
  std::uint32_t seed = 0;
  std::string file;                          ///< The model file that the part is written in, as in "island/props".
  std::vector<std::shared_ptr<Swap>> swaps;  ///< The innermost comes last.
};

/// A whole number from `least` to `most`.
int ReadCount(const Node& node, int least, int most);
/// Reads "x", "-z" or three numbers, as a unit vector; `fallback` when there is nothing.
Vec3 ReadDirection(const Node& node, const Vec3& fallback);
/// The items of a list, or the node itself when it is a single value.
std::vector<Node> OneOrMore(const Node& node);

}  // namespace engine::shapes
