#pragma once

#include "engine/base/math.h"

namespace engine {

/// An upright rectangle; y points up.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  /// The point at these fractions of the width and the height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

  Rect Grown(Vec2 border) const { return {min - border, max + border}; }
  Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// Carries points from one plane into another: a scale and a turn, then a shift.
struct PlaneTransform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Apply(Vec2 point) const { return origin + Direction(point); }
  Vec2 Scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// Whether the plane is squeezed to nothing, so that there is no way back.
  bool IsFlat() const { return std::abs(Determinant()) < 1e-8f; }

  /// The point that `Apply` carries to `point`.
  Vec2 Revert(Vec2 point) const {
    const Vec2 p = point - origin;
    return IsFlat() ? Vec2(0) : Vec2(p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y) / Determinant();
  }

  /// The smallest upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(Apply(rect.Center()), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
  }

  /// `inner` first, then this one.
  PlaneTransform operator*(const PlaneTransform& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Apply(inner.origin)};
  }
};

}  // namespace engine
