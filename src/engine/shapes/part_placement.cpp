/*
 * Turns the placing keys of a part into one matrix for each copy. The starting points come first,
 * then repeating, ringing and scattering each multiply the list that the step before left: two
 * points repeated three times in a ring of four give 24 copies. The part's own pose goes in last
 * but acts on the mesh first, so its scale and turn do not affect the distances between copies.
 */
#include "engine/shapes/mesh_edit.h"
#include "engine/shapes/part_steps.h"

namespace engine::shapes {
namespace {

constexpr int kMostCopies = 1000;

Mat4 Moved(const Vec3& offset) { return Compose(offset, kNoRotation, kOne); }

/// Lets a bare number stand for `{count: number}`.
Node Options(const Node& node, const std::vector<std::string_view>& keys) {
  Node options = node.IsMap() ? node : node.WithEntries({{"count", node}});
  options.AllowKeys(keys);
  return options;
}

int CopyCount(const Node& options) { return ReadCount(options.Require("count"), 1, kMostCopies); }

Mat4 Pose(const MeshData& mesh, const Node& part) {
  const Vec3 axis = ReadDirection(part["axis"], kUp);
  // The quaternion (1 + cosine, cross product) is the shortest turn from up to the axis once
  // normalized. For straight down all four numbers are zero, so that case gets a half turn of its
  // own.
  const Quat laid = axis == -kUp ? AngleAxis(180, kRight) : glm::normalize(Quat(1 + axis.y, glm::cross(kUp, axis)));
  const Mat4 pose =
      Compose(kZero, FromEuler(part.Get("turn", kZero)), part.Get("scale", kOne)) * Compose(kZero, laid, kOne);
  if (!part["on"]) return pose;
  // This is the second row of the pose, so its dot product with a point is the point's height
  // after posing. If the lowest comes to -2, the part is raised by 2 to rest on its place.
  const Vec3 upBeforePosing(pose[0].y, pose[1].y, pose[2].y);
  return Moved(-kUp * Extent(mesh, upBeforePosing).x) * pose;
}

std::vector<Mat4> Places(const Node& part) {
  if (part["at"] && part["on"]) part["on"].Fail("a part is placed with \"at\" or with \"on\", not both");
  const Node place = part[part["on"] ? "on" : "at"];
  if (!place) return {Moved(kZero)};
  // The first item decides: [1, 0, 2] is one point, [[1, 0, 2], [3, 0, 2]] are two.
  if (place.Items().empty() || !place.Items().front().IsList()) return {Moved(place.As<Vec3>())};
  std::vector<Mat4> places;
  for (const Node& point : place.Items()) places.push_back(Moved(point.As<Vec3>()));
  return places;
}

/// A copy turns and scales about its own origin.
Mat4 Varied(const Mat4& place, const Vec3& offset, const Vec3& turn, const Vec3& scale) {
  const Vec3 origin(place[3]);
  // Read from the right: the placed copy is brought to the origin, scaled and turned there, and
  // taken back with the offset added. Otherwise a turn would swing it around the origin.
  return Compose(origin + offset, FromEuler(turn), scale) * Moved(-origin) * place;
}

std::vector<Mat4> Repeated(const std::vector<Mat4>& places, const Node& repeat) {
  const Node options = Options(repeat, {"count", "step", "turn", "scale"});
  const Vec3 step = options.Get("step", kZero), turn = options.Get("turn", kZero), scale = options.Get("scale", kOne);
  std::vector<Mat4> copies;
  for (int i = 0, count = CopyCount(options); i < count; ++i) {
    const auto times = static_cast<float>(i);
    for (const Mat4& place : places) {
      // Reckoned from the first place, not from the copy before, so copy 0 is unchanged and a
      // scale of 0.5 gives 1, 0.5, 0.25. A power of a negative number is undefined here, hence the
      // abs.
      copies.push_back(Varied(place, step * times, turn * times, glm::pow(glm::abs(scale), Vec3(times))));
    }
  }
  return copies;
}

std::vector<Mat4> InRing(const std::vector<Mat4>& places, const Node& ring) {
  const Node options = Options(ring, {"count", "axis", "arc"});
  const int count = CopyCount(options);
  const Vec3 axis = ReadDirection(options["axis"], kUp);
  const bool open = options["arc"] && count > 1;
  const float arc = open ? options["arc"].As<float>() : 360;
  // An open arc has copies at both ends: four over 90 degrees stand 30 apart, from -45 to 45. A
  // full ring of four steps by 90 and leaves out the end, which would fall on the start. A single
  // copy counts as a full ring, which avoids dividing by zero.
  const float step = arc / static_cast<float>(open ? count - 1 : count);
  std::vector<Mat4> copies;
  for (int i = 0; i < count; ++i) {
    const Mat4 turn = Compose(kZero, AngleAxis(step * static_cast<float>(i) - (open ? arc / 2 : 0), axis), kOne);
    for (const Mat4& place : places) copies.push_back(turn * place);
  }
  return copies;
}

/// Each copy gets its own stretch of the area's longest side, so that they neither clump nor leave gaps.
std::vector<Mat4> Scattered(const std::vector<Mat4>& places, const Node& scatter, std::uint32_t seed) {
  const Node options = Options(scatter, {"count", "area", "scale", "turn", "seed"});
  const int count = CopyCount(options);
  const Vec3 area = options.Require("area").As<Vec3>();
  const Vec3 turn = options.Get("turn", Vec3(0, 180, 0));
  const Vec2 scale = options.Get("scale", Vec2(1));
  const int longest = area.z >= std::max(area.x, area.y) ? 2 : area.x >= area.y ? 0 : 1;
  seed += static_cast<std::uint32_t>(options.Get("seed", 0));
  std::uint32_t draws = 0;
  const auto draw = [&] { return Noise(seed, draws++); };
  // Braces fix the order of the draws from left to right; parentheses would leave it to the
  // compiler, and models could differ.
  const auto drawThree = [&] { return Vec3{draw(), draw(), draw()}; };

  std::vector<Mat4> copies;
  for (int i = 0; i < count; ++i) {
    for (const Mat4& place : places) {
      Vec3 spot = drawThree();
      // Of four copies, the first lands between -1 and -0.5 and the last between 0.5 and 1.
      spot[longest] = (static_cast<float>(2 * i + 1) + spot[longest]) / static_cast<float>(count) - 1;
      const Vec3 angles = drawThree() * turn;
      copies.push_back(Varied(place, spot * area / 2.0f, angles, Vec3(Lerp(scale.x, scale.y, (draw() + 1) / 2))));
    }
  }
  return copies;
}

}  // namespace

std::vector<Mat4> Placements(const MeshData& mesh, const Node& part, const PartStyle& style) {
  std::vector<Mat4> places = Places(part);
  const auto multiply = [&](std::string_view key, const auto& copies) {
    if (const Node node = part[key]) places = copies(places, node);
    // Checked after every step, so that the steps cannot multiply each other without limit.
    if (places.size() > 4 * kMostCopies) part[key].Fail("too many copies");
  };
  multiply("repeat", Repeated);
  multiply("ring", InRing);
  multiply("scatter", [&](const auto& from, const Node& node) { return Scattered(from, node, style.seed); });
  const Mat4 pose = Pose(mesh, part);
  for (Mat4& place : places) place *= pose;
  return places;
}

}  // namespace engine::shapes
