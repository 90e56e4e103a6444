#include "engine/render/sky.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "engine/shapes/model.h"

namespace engine {
namespace {

Color Sky::*ColorNamed(std::string_view name) {
  if (name == "_Color1") return &Sky::top;
  if (name == "_Color2") return &Sky::horizon;
  if (name == "_Color3") return &Sky::bottom;
  throw std::invalid_argument(UnknownName("sky colour", name, {"_Color1", "_Color2", "_Color3"}));
}

/// Degrees clockwise from straight ahead, seen from above.
float Azimuth(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

/// From -180 to 180.
float Turn(float degrees) { return std::remainder(degrees, 360.f); }

/// The middle of the headings that lie between the directions, and how far they reach to either side; 180 when they
/// take in what is straight above or below.
std::pair<float, float> AzimuthSpan(std::span<const Vec3> corners) {
  constexpr float kSteep = 0.02f;
  float least = 0;
  float most = 0;
  for (const Vec3& corner : corners) {
    if (glm::length(Vec2(corner.x, corner.z)) < kSteep * glm::length(corner)) return {0.f, 180.f};
    const float turn = Turn(Azimuth(corner) - Azimuth(corners[0]));
    least = std::min(least, turn);
    most = std::max(most, turn);
  }
  if (most - least >= 180) return {0.f, 180.f};
  return {Azimuth(corners[0]) + (least + most) / 2, (most - least) / 2};
}

float HeadingAzimuth(int heading) { return 360.f * static_cast<float>(heading) / Backdrop::kHeadings; }

/// The backdrop is always seen from its origin, so one ordering does the work of a depth test.
std::shared_ptr<Backdrop> NearToFar(PackedMesh source) {
  struct Triangle {
    float distance;
    int first;
    std::pair<float, float> span;
  };
  std::vector<Triangle> triangles;
  for (int first = 0; first < std::ssize(source.indices); first += 3) {
    std::array<Vec3, 3> corners;
    for (int i = 0; i < 3; ++i) corners[i] = source.vertices[source.indices[first + i]].position;
    triangles.push_back({glm::length(corners[0] + corners[1] + corners[2]), first, AzimuthSpan(corners)});
  }
  std::ranges::sort(triangles, {}, &Triangle::distance);

  auto backdrop = std::make_shared<Backdrop>();
  PackedMesh sorted;
  sorted.vertices = std::move(source.vertices);
  for (int heading = 0; heading <= Backdrop::kHeadings; ++heading) {
    Backdrop::Range& range = backdrop->ranges[heading];
    range.firstIndex = static_cast<int>(sorted.indices.size());
    for (const Triangle& triangle : triangles) {
      const auto [middle, reach] = triangle.span;
      const float away = std::abs(Turn(middle - HeadingAzimuth(heading)));
      if (heading < Backdrop::kHeadings && away > Backdrop::kReach + reach) continue;
      sorted.indices.insert(sorted.indices.end(), &source.indices[triangle.first], &source.indices[triangle.first + 3]);
    }
    range.indexCount = static_cast<int>(sorted.indices.size()) - range.firstIndex;
  }
  backdrop->mesh = std::make_shared<Mesh>(std::vector<Mesh::Part>{{AsModel(sorted)}}, Mesh::Order::AsGiven);
  return backdrop;
}

/// Skies that show the same backdrop share its ordering. The backdrop is read for the ordering alone, so that only the
/// ordered copy stays in memory.
std::shared_ptr<const Backdrop> SortedBackdrop(const Node& model) {
  if (!model.IsScalar()) return NearToFar(Model::Load(model)->mesh.Unsqueezed());
  static std::map<std::filesystem::path, std::weak_ptr<const Backdrop>> byEntry;
  std::weak_ptr<const Backdrop>& known = byEntry[Content::Root() / model.Text()];
  if (std::shared_ptr<const Backdrop> sorted = known.lock()) return sorted;
  std::shared_ptr<const Backdrop> sorted = NearToFar(Model::Load(model)->mesh.Unsqueezed());
  known = sorted;
  return sorted;
}

Lighting ReadLighting(const Node& node) {
  node.AllowKeys({"direction", "key", "fill", "bounce", "rim"});
  const Lighting usual;
  return {node.Get("direction", usual.direction), node.Get("key", usual.key), node.Get("fill", usual.fill),
          node.Get("bounce", usual.bounce), node.Get("rim", usual.rim)};
}

}  // namespace

Backdrop::Range Backdrop::SeenFrom(const View& view) const {
  // The view sees what lies between the directions of its corners.
  const std::array<Vec3, 4> corners = view.CornerDirections();
  const auto [middle, reach] = AzimuthSpan(corners);
  const int nearest = static_cast<int>(std::round(middle * kHeadings / 360));
  const int heading = (nearest % kHeadings + kHeadings) % kHeadings;
  if (std::abs(Turn(middle - HeadingAzimuth(heading))) + reach > kReach) return ranges.back();
  return ranges[heading];
}

Sky::Sky(const Node& entry) {
  entry.AllowKeys({"top", "horizon", "bottom", "backdrop", "haze", "light"});
  top = entry.Require("top").As<Color>();
  horizon = entry.Require("horizon").As<Color>();
  bottom = entry.Get("bottom", horizon);
  haze = entry.Get("haze", haze);
  lighting = ReadLighting(entry["light"]);
  // Uploaded while the game loads, not when the sky first shows in the middle of a run.
  if (const Node model = entry["backdrop"]) Mesh::UploadSoon((backdrop = SortedBackdrop(model))->mesh);
}

Color Sky::GetColor(std::string_view name) const { return this->*ColorNamed(name); }

void Sky::SetColor(std::string_view name, Color color) { this->*ColorNamed(name) = color; }

}  // namespace engine
