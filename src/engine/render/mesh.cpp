#include "engine/render/mesh.h"

#include <algorithm>
#include <limits>
#include <map>
#include <span>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/render/gl.h"

namespace engine {
namespace {

constexpr float kSliceLength = 5;
/// Fewer than the 65,535 steps of a 16-bit number, so that rounding the grid's middle to a step keeps each corner in.
constexpr float kStepsAcross = 65532;
/// The finest step; a mesh that is flat along an axis gets this one for it.
constexpr float kFinestStep = 1.f / (1 << 20);

/// A corner as the graphics read it: 16 bytes where PackedVertex has 24.
struct PlainCorner {
  glm::i16vec3 position;
  glm::u8vec2 glowAndGloss;
  glm::vec<2, std::int16_t> normal;
  glm::u8vec4 color;
};
static_assert(sizeof(PlainCorner) == 16);

/// With the coordinates of a texture, which few meshes have; it stays aligned to four bytes.
struct TexturedCorner {
  glm::i16vec3 position;
  glm::u8vec2 glowAndGloss;
  glm::vec<2, std::int16_t> normal;
  glm::u8vec4 color;
  glm::u8vec2 uv;
  std::int16_t unused = 0;
};

/// Into the bound vertex array.
template <class Corner>
void UploadCorners(gl::Buffer& buffer, const std::vector<PackedVertex>& vertices, const Mesh::Grid& grid) {
  constexpr bool kTextured = std::is_same_v<Corner, TexturedCorner>;
  std::vector<Corner> corners;
  corners.reserve(vertices.size());
  for (const PackedVertex& vertex : vertices) {
    Corner corner{grid.StepsTo(vertex.position), vertex.glowAndGloss, vertex.normal, vertex.color};
    if constexpr (kTextured) corner.uv = vertex.uv;
    corners.push_back(corner);
  }
  gl::Fill(GL_ARRAY_BUFFER, buffer, corners, GL_STATIC_DRAW);
  gl::Attribute(0, 3, GL_SHORT, sizeof(Corner), offsetof(Corner, position), false);
  gl::Attribute(1, 2, GL_SHORT, sizeof(Corner), offsetof(Corner, normal));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
  gl::Attribute(3, 2, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, glowAndGloss));
  // Without them, the shaders read 0 for both.
  if constexpr (kTextured) gl::Attribute(4, 2, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, uv));
}

std::vector<std::weak_ptr<Mesh>> askedForUpload;

PackedMesh Merge(const std::vector<Mesh::Part>& parts) {
  PackedMesh merged;
  size_t vertexCount = 0;
  size_t indexCount = 0;
  for (const Mesh::Part& part : parts) {
    vertexCount += part.model->mesh.VertexCount();
    indexCount += part.model->mesh.IndexCount();
  }
  merged.vertices.reserve(vertexCount);
  merged.indices.reserve(indexCount);
  UnsqueezedModels unsqueezed;
  for (const Mesh::Part& part : parts) merged.Append(unsqueezed.Of(*part.model), part.transform, part.tint);
  return merged;
}

/// From the nearest to the farthest of the parts along z.
Vec2 ExtentAlongZ(const std::vector<Mesh::Part>& parts) {
  Bounds whole;
  for (const Mesh::Part& part : parts) whole.Include(part.model->bounds.Transformed(part.transform));
  return whole.IsEmpty() ? Vec2(0) : Vec2(whole.min.z, whole.max.z);
}

int BandAt(float z, Vec2 along) {
  const float lastBand = std::max(0.f, std::round((along.y - along.x) / kSliceLength) - 1);
  return static_cast<int>(std::clamp(InverseLerp(along.x, along.y, z) * (lastBand + 1), 0.f, lastBand));
}

/// Sorts the triangles into slices by where each lies, and those of a part that stays whole into its band, and returns
/// their indices in the order of the slices.
std::vector<std::uint32_t> CutIntoSlices(const PackedMesh& mesh, Vec2 along, std::span<const int> partBandOfTriangle,
                                         std::vector<Mesh::Slice>& slices) {
  std::map<std::tuple<bool, int, int>, std::vector<std::uint32_t>> groups;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const std::span corners(&mesh.indices[i], 3);
    float z = 0;
    bool translucent = false;
    for (const std::uint32_t corner : corners) {
      z += mesh.vertices[corner].position.z / 3;
      translucent |= mesh.vertices[corner].color.a < 255;
    }
    // A whole part may lie in a band, but each slice of the band is culled by itself.
    const int cell = BandAt(z, along);
    const int partBand = partBandOfTriangle.empty() ? -1 : partBandOfTriangle[i / 3];
    std::vector<std::uint32_t>& group = groups[{translucent, partBand >= 0 ? partBand : cell, cell}];
    group.insert(group.end(), corners.begin(), corners.end());
  }

  std::vector<std::uint32_t> indices;
  indices.reserve(mesh.indices.size());
  for (const auto& [key, group] : groups) {
    Mesh::Slice slice{
        {}, static_cast<int>(indices.size()), static_cast<int>(group.size()), std::get<0>(key), std::get<1>(key)};
    for (const std::uint32_t index : group) slice.bounds.Include(mesh.vertices[index].position);
    slices.push_back(slice);
    indices.insert(indices.end(), group.begin(), group.end());
  }
  return indices;
}

/// Puts the corners in the order that the triangles first use them, so that each draw reads a short stretch of them;
/// corners that no triangle uses go.
void SortCornersByUse(PackedMesh& mesh) {
  constexpr auto kUnplaced = std::numeric_limits<std::uint32_t>::max();
  std::vector<std::uint32_t> placed(mesh.vertices.size(), kUnplaced);
  std::vector<PackedVertex> sorted;
  sorted.reserve(mesh.vertices.size());
  for (std::uint32_t& index : mesh.indices) {
    if (placed[index] == kUnplaced) {
      placed[index] = static_cast<std::uint32_t>(sorted.size());
      sorted.push_back(mesh.vertices[index]);
    }
    index = placed[index];
  }
  mesh.vertices = std::move(sorted);
}

}  // namespace

Mesh::Grid Mesh::Grid::Around(const Bounds& bounds) {
  Grid grid;
  if (bounds.IsEmpty()) return grid;
  for (int axis = 0; axis < 3; ++axis) {
    const float extent = bounds.max[axis] - bounds.min[axis];
    grid.step[axis] = std::max(kFinestStep, std::exp2(std::ceil(std::log2(extent / kStepsAcross))));
    grid.origin[axis] = std::round((bounds.min[axis] + bounds.max[axis]) / 2 / grid.step[axis]) * grid.step[axis];
  }
  return grid;
}

glm::i16vec3 Mesh::Grid::StepsTo(const Vec3& point) const {
  constexpr float kLast = std::numeric_limits<std::int16_t>::max();
  return glm::i16vec3(glm::clamp(glm::round((point - origin) / step), -kLast, kLast));
}

Mesh::Mesh(std::vector<Part> parts, Order order) : parts(std::move(parts)), order(order) {
  banding.along = ExtentAlongZ(this->parts);
}

std::shared_ptr<Mesh> Mesh::Shared(std::vector<Part> parts) {
  static std::unordered_map<const Model*, std::vector<std::weak_ptr<Mesh>>> byLastModel;
  std::vector<std::weak_ptr<Mesh>>& candidates = byLastModel[parts.empty() ? nullptr : parts.back().model.Pointer()];
  std::erase_if(candidates, [](const std::weak_ptr<Mesh>& candidate) { return candidate.expired(); });
  for (const std::weak_ptr<Mesh>& candidate : candidates) {
    if (std::shared_ptr<Mesh> mesh = candidate.lock(); mesh->parts == parts) return mesh;
  }
  auto mesh = std::make_shared<Mesh>(std::move(parts));
  // A part with a far form stays whole in the band of its middle, in both forms, so that it never shows in parts of
  // each. The others are the same in both, and their triangles go by where each lies.
  std::vector<Part> farParts = mesh->parts;
  bool hasFar = false;
  for (Part& part : farParts) {
    const Asset<Model> far = part.model->far;
    mesh->banding.partBands.push_back(
        far ? BandAt(part.model->bounds.Transformed(part.transform).Center().z, mesh->banding.along) : -1);
    if (!far) continue;
    hasFar = true;
    mesh->farFrom = std::max(mesh->farFrom, part.model->farFrom);
    part.model = far;
  }
  if (hasFar) {
    mesh->far = std::make_shared<Mesh>(std::move(farParts));
    mesh->far->banding = mesh->banding;
  } else {
    mesh->banding.partBands.clear();
  }
  candidates.push_back(mesh);
  return mesh;
}

void Mesh::UploadSoon(const std::shared_ptr<Mesh>& mesh) {
  if (!mesh) return;
  UploadSoon(mesh->far);
  if (mesh->IsUploaded() || std::exchange(mesh->askedFor, true)) return;
  std::erase_if(askedForUpload, [](const std::weak_ptr<Mesh>& waiting) { return waiting.expired(); });
  askedForUpload.push_back(mesh);
}

void Mesh::UploadAskedFor() {
  for (const std::weak_ptr<Mesh>& waiting : askedForUpload) {
    if (const std::shared_ptr<Mesh> mesh = waiting.lock()) mesh->Slices();
  }
  askedForUpload.clear();
}

const std::vector<Mesh::Slice>& Mesh::Slices() {
  if (!IsUploaded()) Upload();
  return slices;
}

void Mesh::Bind(gl::Program& program) {
  glBindVertexArray(vertexArray.Name());
  program.Set("gridOrigin", grid.origin);
  program.Set("gridStep", grid.step);
}

void Mesh::Upload() {
  PackedMesh merged = Merge(parts);
  slices.clear();
  if (order == Order::Sliced) {
    std::vector<int> partBandOfTriangle;
    for (std::size_t i = 0; i < std::min(banding.partBands.size(), parts.size()); ++i) {
      partBandOfTriangle.insert(partBandOfTriangle.end(), parts[i].model->mesh.TriangleCount(), banding.partBands[i]);
    }
    merged.indices = CutIntoSlices(merged, banding.along, partBandOfTriangle, slices);
  } else {
    slices.push_back({merged.ComputeBounds(), 0, static_cast<int>(merged.indices.size())});
  }
  SortCornersByUse(merged);
  bandBounds.clear();
  for (const Slice& slice : slices) {
    if (slice.band >= std::ssize(bandBounds)) bandBounds.resize(slice.band + 1);
    bandBounds[slice.band].Include(slice.bounds);
  }

  glBindVertexArray(vertexArray.Name());
  // Most meshes have few enough corners for indices of half the room.
  if (merged.vertices.size() <= std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1) {
    const std::vector<std::uint16_t> shortIndices(merged.indices.begin(), merged.indices.end());
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, shortIndices, GL_STATIC_DRAW);
    indexType = GL_UNSIGNED_SHORT;
  } else {
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, merged.indices, GL_STATIC_DRAW);
    indexType = GL_UNSIGNED_INT;
  }
  grid = Grid::Around(merged.ComputeBounds());
  const bool isTextured =
      std::ranges::any_of(merged.vertices, [](const PackedVertex& vertex) { return vertex.uv != glm::u8vec2(0); });
  (isTextured ? UploadCorners<TexturedCorner> : UploadCorners<PlainCorner>)(vertexBuffer, merged.vertices, grid);
}

Asset<Model> AsModel(const MeshData& mesh) { return AsModel(PackedMesh(mesh)); }

Asset<Model> AsModel(const PackedMesh& mesh) {
  const Bounds bounds = mesh.ComputeBounds();
  return Asset<Model>(std::make_shared<Model>(Model{SqueezedMesh(mesh), bounds}));
}

}  // namespace engine
