/*
 * Turns the shape keys of one part into edits of its mesh, made in place by small steps that
 * Reshape runs in a fixed order. Trimming, omitting and dicing come first, then colours are
 * written into the vertices, and the steps that deform the mesh follow, so paint travels with the
 * shape. Several steps measure the mesh's extent along a direction and turn a point's height into
 * a share of it, which drives the scale, angle or colour there. Values that make no sense end in
 * Fail on the node that holds them.
 */
#include "engine/shapes/mesh_edit.h"
#include "engine/shapes/part_steps.h"

namespace engine::shapes {
namespace {

constexpr int kMostPieces = 256;

Vec3 ReadSide(const Node& node) {
  // The order carries meaning: the index modulo 3 picks x, y or z, and the last three point the
  // negative way. "bottom" is 4, so axis 1 with -1.
  static constexpr std::string_view kSides[] = {"right", "top", "front", "left", "bottom", "back"};
  const int choice = node.AsChoice(kSides, std::size(kSides));
  Vec3 direction(0);
  direction[choice % 3] = choice < 3 ? 1 : -1;
  return direction;
}

void Trim(MeshData& mesh, const Node& trim) {
  for (const auto& [side, level] : trim.Entries()) {
    const Vec3 outward = ReadSide(level.WithText(side));
    // A level is written as a plain coordinate, while Slabs measures along `outward`, so the dot
    // product flips the sign for the three negative sides: "left" at -0.3 becomes 0.3 along -x,
    // which is the plane x = -0.3.
    mesh = Slabs(mesh, outward, {level.As<float>() * glm::dot(outward, kOne)}).front();
  }
}

void Dice(MeshData& mesh, const Node& cells) {
  const Vec3 counts = cells.As<Vec3>();
  // OneOrMore lets a single number and a list pass the same check, before the casts to int below
  // rely on it.
  for (const Node& count : OneOrMore(cells)) ReadCount(count, 1, kMostPieces);
  for (const Vec3& axis : {kRight, kUp, kForward}) {
    Cut(mesh, axis, EvenLevels(Extent(mesh, axis), static_cast<int>(glm::dot(counts, axis))));
  }
}

/// From 0 at the start of an extent to 1 at its end.
float ShareOf(const Vec2& extent, float height) {
  // A flat extent gives 0 instead of a division by zero.
  return extent.y > extent.x ? (height - extent.x) / (extent.y - extent.x) : 0;
}

void Taper(MeshData& mesh, const Node& taper) {
  if (taper.IsMap()) taper.AllowKeys({"to", "along"});
  const Vec3 to = (taper.IsMap() ? taper.Require("to") : taper).As<Vec3>();
  const Vec3 along = taper.IsMap() ? ReadDirection(taper["along"], kUp) : kUp;
  const Vec2 extent = Extent(mesh, along);
  Deform(mesh, [&](const Vec3& point) {
    const float height = glm::dot(point, along);
    // The height stays and the offset from the axis is scaled. With `to` at 0.5, a point halfway
    // up gets 0.75.
    return along * height + (point - along * height) * glm::mix(kOne, to, ShareOf(extent, height));
  });
}

void Twist(MeshData& mesh, float degrees) {
  const Vec2 extent = Extent(mesh, kUp);
  Deform(mesh, [&](const Vec3& point) { return AngleAxis(degrees * ShareOf(extent, point.y), kUp) * point; });
}

/// The plane through the origin stays where it is.
void Bend(MeshData& mesh, const Node& bend) {
  // A bare value is wrapped as the angle, so both spellings share the path below.
  const Node options = bend.IsMap() ? bend : bend.WithEntries({{"angle", bend}});
  options.AllowKeys({"angle", "along", "toward", "cuts"});
  const Vec3 along = ReadDirection(options["along"], kUp);
  const Vec3 toward = ReadDirection(options["toward"], along.z == 0 ? kForward : kUp);
  if (std::abs(glm::dot(along, toward)) > 1e-3f) bend.Fail("\"toward\" must be square to \"along\"");
  const Vec2 extent = Extent(mesh, along);
  const float angle = glm::radians(options.Require("angle").As<float>());
  // Neither case has a usable radius: an angle of 0 would divide by zero, and a flat extent would
  // make the radius 0.
  if (angle == 0 || extent.y <= extent.x) return;

  Cut(mesh, along, EvenLevels(extent, options["cuts"] ? ReadCount(options["cuts"], 1, kMostPieces) : 4));
  // The arc keeps the length of the extent: 2 units at 90 degrees give 2 / 1.571 = 1.27. A
  // negative angle gives a negative radius, which bends away from `toward`.
  const float radius = (extent.y - extent.x) / angle;
  Deform(mesh, [&](const Vec3& point) {
    const float height = glm::dot(point, along), inward = glm::dot(point, toward);
    const float reach = radius - inward;
    return point + along * (reach * std::sin(height / radius) - height) +
           toward * (reach * (1 - std::cos(height / radius)));
  });
}

std::vector<Color> ReadColors(const Node& list, const PartStyle& style) {
  // PaintGradient blends between neighbouring colours, so it needs at least one span.
  if (list.Items().size() < 2) list.Fail("expected two colours or more");
  std::vector<Color> colors;
  for (const Node& name : list.Items()) colors.push_back(style.ReadColor(name));
  return colors;
}

bool Says(const Node& node, std::string_view word) { return node.IsScalar() && node.Text() == word; }

void PaintGradient(MeshData& mesh, const std::vector<Color>& colors, const Node& along) {
  const bool outward = Says(along, "out");
  const Vec3 direction = outward ? kZero : ReadDirection(along, kUp);
  const auto height = [&](const Vec3& point) {
    return outward ? std::hypot(point.x, point.z) : glm::dot(point, direction);
  };
  const int spans = static_cast<int>(colors.size()) - 1;
  Vec2 extent = Extent(mesh, direction);
  if (outward) {
    for (const Vertex& vertex : mesh.vertices) extent.y = std::max(extent.y, height(vertex.position));
  } else {
    // Only a face that is long enough to skip a colour needs cutting.
    Cut(mesh, direction, EvenLevels(extent, spans), (extent.y - extent.x) / static_cast<float>(spans));
  }
  for (Vertex& vertex : mesh.vertices) {
    const float place = ShareOf(extent, height(vertex.position)) * static_cast<float>(spans);
    // With three colours, a share of 0.75 is place 1.5: span 1, blended halfway to the last
    // colour. The clamp keeps the far end, place 2, in span 1, so that colors[span + 1] exists.
    const int span = std::clamp(static_cast<int>(place), 0, spans - 1);
    vertex.color = Lerp(colors[span], colors[span + 1], place - static_cast<float>(span));
  }
}

/// The mesh in `count` wedges around the y axis.
std::vector<MeshData> Wedges(const MeshData& mesh, int count) {
  const auto edgeNormal = [&](int edge) {
    return AngleAxis(360.0f * static_cast<float>(edge) / static_cast<float>(count), kUp) * kRight;
  };
  std::vector<MeshData> wedges;
  wedges.reserve(count);
  for (int i = 0; i < count; ++i) {
    // A wedge lies in front of one edge plane and behind the next. This needs a count of 2 or
    // more, since with 1 both planes would be the same.
    wedges.push_back(Slabs(Slabs(mesh, edgeNormal(i), {0}).back(), edgeNormal(i + 1), {0}).front());
  }
  return wedges;
}

void PaintStripes(MeshData& mesh, const std::vector<Color>& colors, const Node& part) {
  const int count = part["count"] ? ReadCount(part["count"], 2, kMostPieces) : static_cast<int>(colors.size());
  std::vector<MeshData> stripes;
  if (Says(part["along"], "around")) {
    stripes = Wedges(mesh, count);
  } else {
    const Vec3 direction = ReadDirection(part["along"], kUp);
    stripes = Slabs(mesh, direction, EvenLevels(Extent(mesh, direction), count));
  }
  // The stripes were cut from the mesh above, so it can be emptied only now. Stripes share no
  // vertices, which keeps the border between two colours sharp.
  mesh = {};
  for (size_t i = 0; i < stripes.size(); ++i) {
    // Colours repeat when stripes outnumber them: five stripes in two colours take 0, 1, 0, 1, 0.
    for (Vertex& vertex : stripes[i].vertices) vertex.color = colors[i % colors.size()];
    mesh.Append(stripes[i]);
  }
}

void Paint(MeshData& mesh, const Node& part, const PartStyle& style) {
  const Node gradient = part["gradient"], stripes = part["stripes"];
  if (gradient && stripes) stripes.Fail("a part has a gradient or stripes, not both");
  if (part["count"] && !stripes) part["count"].Fail("\"count\" belongs to \"stripes\"");
  if (part["along"] && !gradient && !stripes) part["along"].Fail("\"along\" belongs to \"gradient\" or \"stripes\"");
  if (gradient) PaintGradient(mesh, ReadColors(gradient, style), part["along"]);
  if (stripes) PaintStripes(mesh, ReadColors(stripes, style), part);
}

}  // namespace

void Reshape(MeshData& mesh, const Node& part, const PartStyle& style) {
  Trim(mesh, part["trim"]);
  if (const Node omit = part["omit"]) {
    for (const Node& side : OneOrMore(omit)) OmitFacing(mesh, ReadSide(side));
    DropUnusedVertices(mesh);
  }
  // Checked after both steps that remove triangles and before those that measure what is left.
  if (mesh.indices.empty()) part.Fail("nothing is left of this part");
  if (const Node cells = part["cells"]) Dice(mesh, cells);
  Paint(mesh, part, style);
  if (const Node taper = part["taper"]) Taper(mesh, taper);
  if (const Node twist = part["twist"]) Twist(mesh, twist.As<float>());
  if (const Node bend = part["bend"]) Bend(mesh, bend);
  if (const Node jitter = part["jitter"]) Jitter(mesh, jitter.As<Vec3>(), style.seed);
}

}  // namespace engine::shapes
