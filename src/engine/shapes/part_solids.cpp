/*
 * Reads the value of a solid's key and its options, checks them, and hands plain numbers to the
 * functions that build meshes. SolidKinds ties each key to its option names and to one reader, and
 * the readers share a signature so that they fit in that table, even where they ignore the part or
 * the sides. Small helpers do the checking: sizes must be above zero, amounts must not be
 * negative, and lists must have the right length. Shapes given as points also pass through
 * Smoothed, which applies the "curve" option.
 */
#include <fmt/core.h>

#include "engine/shapes/part_steps.h"
#include "engine/shapes/solids.h"

namespace engine::shapes {
namespace {

template <class T>
T Size(const Node& node) {
  const T size = node.As<T>();
  if (glm::any(glm::lessThanEqual(size, T(0)))) node.Fail("a size must be above zero");
  return size;
}

float Amount(const Node& part, std::string_view key, float fallback = 0) {
  const float amount = part.Get(key, fallback);
  // The fallbacks in use are not negative, so a negative amount was written in the part and the
  // error can point at its key.
  if (amount < 0) part[key].Fail(fmt::format("\"{}\" cannot be negative", key));
  return amount;
}

/// A list of `least` to `most` numbers; those left out come from `rest`.
Vec4 Numbers(const Node& node, int least, int most, Vec4 rest = Vec4(0)) {
  const int count = node.IsList() ? static_cast<int>(node.Items().size()) : 0;
  if (count < least || count > most) {
    node.Fail(least == most ? fmt::format("expected a list of {} numbers", least)
                            : fmt::format("expected a list of {} or {} numbers", least, most));
  }
  for (int i = 0; i < count; ++i) rest[i] = node.Items()[i].As<float>();
  return rest;
}

// Hands out a reference, not a copy, so the node has to stay alive while the points are in use.
const std::vector<Node>& Points(const Node& node, size_t least) {
  if (node.Items().size() < least) node.Fail(fmt::format("expected {} points or more", least));
  return node.Items();
}

std::vector<Vec4> Smoothed(const std::vector<Vec4>& points, const Node& part, int usualSteps, bool loop) {
  return Curve(points, part["curve"] ? ReadCount(part["curve"], 1, 32) : usualSteps, loop);
}

std::vector<Vec2> Outline(const Node& value, const Node& part, bool loop) {
  std::vector<Vec4> points;
  // A closed outline needs three points to enclose an area, an open profile two to have a length.
  // The points are widened to Vec4 for Curve and narrowed again at the end.
  for (const Node& point : Points(value, loop ? 3 : 2)) points.push_back(Numbers(point, 2, 2));
  points = Smoothed(points, part, 1, loop);
  return {points.begin(), points.end()};
}

MeshData Extrude(const std::vector<Vec2>& outline, const Node& value, const Node& part) {
  MeshData mesh = Extrusion(outline, Amount(part, "depth"), Amount(part, "bevel"));
  if (mesh.indices.empty()) value.Fail("the outline crosses itself or has no area");
  return mesh;
}

MeshData ReadBox(const Node& value, const Node& part, int) {
  return Box(Size<Vec3>(value), Amount(part, "bevel"), part["steps"] ? ReadCount(part["steps"], 1, 8) : 1);
}

MeshData ReadPlane(const Node& value, const Node&, int) { return Plane(Size<Vec2>(value)); }

MeshData ReadDisc(const Node& value, const Node&, int sides) {
  // The profile runs from the rim to the centre, which makes Lathe's normal point up; the other
  // way round the disc would face down. Only x is used, as the radius.
  return Lathe({{Size<Vec2>(value).x, 0}, {0, 0}}, sides);
}

MeshData ReadSphere(const Node& value, const Node& part, int sides) {
  return Sphere(Size<Vec3>(value), Clamp01(Amount(part, "square")), sides);
}

MeshData ReadDome(const Node& value, const Node&, int sides) { return Dome(Size<Vec3>(value), sides); }

MeshData ReadCapsule(const Node& value, const Node&, int sides) {
  const Vec2 size = Size<Vec2>(value);
  return Capsule(size.x, size.y, sides);
}

MeshData ReadCylinder(const Node& value, const Node& part, int sides) {
  const Vec2 size = Size<Vec2>(value);
  return Drum(size.x, size.x, size.y, Amount(part, "bevel"), sides);
}

MeshData ReadCone(const Node& value, const Node& part, int sides) {
  const Vec4 size = Numbers(value, 2, 3);
  // The numbers are bottom radius, height and top radius, and a missing top is 0. One radius may
  // be 0 but not both: [1, 2] is a cone with its tip up, [0, 2, 1] one standing on its tip.
  if (size.y <= 0 || std::min(size.x, size.z) < 0 || size.x + size.z == 0) value.Fail("a size must be above zero");
  return Drum(size.x, size.z, size.y, Amount(part, "bevel"), sides);
}

MeshData ReadTorus(const Node& value, const Node& part, int sides) {
  const Vec2 size = Size<Vec2>(value);
  return Torus(size.x, size.y, std::min(Amount(part, "arc", 360), 360.0f), sides);
}

MeshData ReadLathe(const Node& value, const Node& part, int sides) {
  std::vector<Vec2> profile = Outline(value, part, false);
  // Clamped after smoothing, so no point of the final profile lies across the axis. Lathe finds
  // poles by an x of exactly 0.
  for (Vec2& point : profile) point.x = std::max(point.x, 0.0f);
  MeshData mesh = Lathe(profile, sides);
  if (mesh.indices.empty()) value.Fail("the profile has no surface");
  return mesh;
}

MeshData ReadExtrusion(const Node& value, const Node& part, int) {
  return Extrude(Outline(value, part, true), value, part);
}

MeshData ReadStar(const Node& value, const Node& part, int) {
  const Vec3 size = Size<Vec3>(value);
  // The first number is the count for the outline, so it must also be whole and from 2 to 64.
  return Extrude(StarOutline(ReadCount(OneOrMore(value).front(), 2, 64), size.y, size.z), value, part);
}

MeshData ReadTube(const Node& value, const Node& part, int sides) {
  static constexpr std::string_view kEnds[] = {"round", "flat", "open", "loop"};
  // The index is cast straight to TubeEnds, so the names must stay in the order of that enum.
  // Without the key it is 0, "round".
  const auto ends = static_cast<TubeEnds>(part["ends"] ? part["ends"].AsChoice(kEnds, std::size(kEnds)) : 0);
  // The -1 marks a missing radius: it reaches w unless the point has a fourth number, and the
  // check in the loop then fails.
  const Vec2 radii = part.Get("radius", Vec2(-1));
  const std::vector<Node>& points = Points(value, 2);
  std::vector<Vec4> path;
  for (const Node& point : points) {
    // The path's size before the push is the index of this point. Radii of 0.4 and 0.1 over three
    // points give 0.4, 0.25 and 0.1.
    const float along = static_cast<float>(path.size()) / static_cast<float>(points.size() - 1);
    path.push_back(Numbers(point, 3, 4, Vec4(Lerp(radii.x, radii.y, along))));
    if (path.back().w < 0) point.Fail("a tube needs a \"radius\", or a fourth number in each point");
    if (path.size() > 1 && Vec3(path.back()) == Vec3(path[path.size() - 2])) point.Fail("the point is repeated");
  }
  path = Smoothed(path, part, 2, ends == TubeEnds::Loop);
  // No width may be below zero after smoothing, even though the written ones were checked.
  for (Vec4& point : path) point.w = std::max(point.w, 0.0f);
  return Tube(path, ends, std::max(Amount(part, "flatten", 1), 0.01f), sides);
}

MeshData ReadHull(const Node& value, const Node& part, int sides) {
  std::vector<Vec4> sections;
  for (const Node& section : Points(value, 2)) sections.push_back(Numbers(section, 3, 4));
  return Hull(Smoothed(sections, part, 1, false), Clamp01(Amount(part, "square")), sides);
}

}  // namespace

const std::vector<SolidKind>& SolidKinds() {
  // Built once, on the first call. The options of a row are the keys its reader looks up in the
  // part, so change both together. The 2 for a tube halves its sides: a detail of 12 makes 6.
  static const std::vector<SolidKind> kKinds = {
      {"box", {"bevel", "steps"}, ReadBox},
      {"sphere", {"square"}, ReadSphere},
      {"dome", {}, ReadDome},
      {"capsule", {}, ReadCapsule},
      {"cylinder", {"bevel"}, ReadCylinder},
      {"cone", {"bevel"}, ReadCone},
      {"torus", {"arc"}, ReadTorus},
      {"disc", {}, ReadDisc},
      {"plane", {}, ReadPlane},
      {"lathe", {"curve"}, ReadLathe},
      {"extrude", {"depth", "bevel", "curve"}, ReadExtrusion},
      {"star", {"depth", "bevel"}, ReadStar},
      {"tube", {"radius", "curve", "ends", "flatten"}, ReadTube, 2},
      {"hull", {"square", "curve"}, ReadHull},
  };
  return kKinds;
}

}  // namespace engine::shapes
