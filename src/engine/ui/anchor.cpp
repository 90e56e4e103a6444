/*
 * Turns an anchor from content into the part of a parent's rectangle that it stands for, as
 * fractions from 0 to 1. The y axis points up, so 1 is the top edge.
 */
#include "engine/ui/anchor.h"

namespace engine {

Rect AnchorFractions(Anchor anchor) {
  // A point is a rectangle whose two corners coincide, so it has no size of its own.
  const auto point = [](float x, float y) { return Rect{{x, y}, {x, y}}; };
  switch (anchor) {
    case Anchor::Center: return point(0.5f, 0.5f);
    case Anchor::Top: return point(0.5f, 1);
    case Anchor::Bottom: return point(0.5f, 0);
    case Anchor::Left: return point(0, 0.5f);
    case Anchor::Right: return point(1, 0.5f);
    case Anchor::TopLeft: return point(0, 1);
    case Anchor::TopRight: return point(1, 1);
    case Anchor::BottomLeft: return point(0, 0);
    case Anchor::BottomRight: return point(1, 0);
    case Anchor::FillTop: return {{0, 1}, {1, 1}};
    case Anchor::FillBottom: return {{0, 0}, {1, 0}};
    case Anchor::FillLeft: return {{0, 0}, {0, 1}};
    case Anchor::FillRight: return {{1, 0}, {1, 1}};
    case Anchor::FillWidth: return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::FillHeight: return {{0.5f, 0}, {0.5f, 1}};
    case Anchor::Fill: break;
  }
  return {{0, 0}, {1, 1}};
}

AnchorRect AnchorRect::FromNode(const Node& node) {
  // Anything but a list is read as an anchor's name. The list [0, 0.5, 1, 1] gives the corners (0,
  // 0.5) and (1, 1), the upper half.
  if (!node.IsList()) return {AnchorFractions(node.As<Anchor>())};
  const auto fractions = node.As<Vec4>();
  return {{{fractions[0], fractions[1]}, {fractions[2], fractions[3]}}};
}

}  // namespace engine
