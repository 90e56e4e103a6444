#pragma once

#include "engine/base/plane.h"
#include "engine/content/node.h"

namespace engine {

enum class Anchor {
  Center,
  Top,
  Bottom,
  Left,
  Right,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  Fill,
  FillTop,
  FillBottom,
  FillLeft,
  FillRight,
  FillWidth,
  FillHeight,
};

/// The fractions of a parent that an anchor stands for: a point, an edge, a line through the middle, or all of it.
Rect AnchorFractions(Anchor anchor);

/// Written as an anchor's name, or as the fractions [left, bottom, right, top].
struct AnchorRect : Rect {
  static AnchorRect FromNode(const Node& node);
};

}  // namespace engine
