#include "engine/render/mesh.h"

#include <map>
#include <span>
#include <unordered_map>
#include <utility>

#include "engine/render/gl.h"

namespace engine {
namespace {

constexpr float kSliceLength = 5;

std::vector<std::weak_ptr<Mesh>> askedForUpload;

PackedMesh Merge(const std::vector<Mesh::Part>& parts) {
  PackedMesh merged;
  size_t vertexCount = 0;
  size_t indexCount = 0;
  for (const Mesh::Part& part : parts) {
    vertexCount += part.model->mesh.vertices.size();
    indexCount += part.model->mesh.indices.size();
  }
  merged.vertices.reserve(vertexCount);
  merged.indices.reserve(indexCount);
  for (const Mesh::Part& part : parts) merged.Append(part.model->mesh, part.transform, part.tint);
  return merged;
}

/// From the nearest to the farthest of the parts along z.
Vec2 ExtentAlongZ(const std::vector<Mesh::Part>& parts) {
  Bounds whole;
  for (const Mesh::Part& part : parts) whole.Include(part.model->bounds.Transformed(part.transform));
  return whole.IsEmpty() ? Vec2(0) : Vec2(whole.min.z, whole.max.z);
}

/// Sorts the triangles into slices, in bands of about kSliceLength along `along`, and returns their indices in the
/// order of the slices.
std::vector<std::uint32_t> CutIntoSlices(const PackedMesh& mesh, Vec2 along, std::vector<Mesh::Slice>& slices) {
  const float lastBand = std::max(0.f, std::round((along.y - along.x) / kSliceLength) - 1);

  std::map<std::pair<bool, int>, std::vector<std::uint32_t>> groups;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const std::span corners(&mesh.indices[i], 3);
    float z = 0;
    bool translucent = false;
    for (const std::uint32_t corner : corners) {
      z += mesh.vertices[corner].position.z / 3;
      translucent |= mesh.vertices[corner].color.a < 255;
    }
    const float band = std::clamp(InverseLerp(along.x, along.y, z) * (lastBand + 1), 0.f, lastBand);
    std::vector<std::uint32_t>& group = groups[{translucent, static_cast<int>(band)}];
    group.insert(group.end(), corners.begin(), corners.end());
  }

  std::vector<std::uint32_t> indices;
  indices.reserve(mesh.indices.size());
  for (const auto& [key, group] : groups) {
    Mesh::Slice slice{{}, static_cast<int>(indices.size()), static_cast<int>(group.size()), key.first, key.second};
    for (const std::uint32_t index : group) slice.bounds.Include(mesh.vertices[index].position);
    slices.push_back(slice);
    indices.insert(indices.end(), group.begin(), group.end());
  }
  return indices;
}

}  // namespace

Mesh::Mesh(std::vector<Part> parts, Order order)
    : parts(std::move(parts)), order(order), cutAlong(ExtentAlongZ(this->parts)) {}

std::shared_ptr<Mesh> Mesh::Shared(std::vector<Part> parts) {
  static std::unordered_map<const Model*, std::vector<std::weak_ptr<Mesh>>> byLastModel;
  std::vector<std::weak_ptr<Mesh>>& candidates = byLastModel[parts.empty() ? nullptr : parts.back().model.Pointer()];
  std::erase_if(candidates, [](const std::weak_ptr<Mesh>& candidate) { return candidate.expired(); });
  for (const std::weak_ptr<Mesh>& candidate : candidates) {
    if (std::shared_ptr<Mesh> mesh = candidate.lock(); mesh->parts == parts) return mesh;
  }
  auto mesh = std::make_shared<Mesh>(std::move(parts));
  mesh->isShared = true;
  std::vector<Part> farParts = mesh->parts;
  bool hasFar = false;
  for (Part& part : farParts) {
    if (!part.model->far) continue;
    hasFar = true;
    mesh->farFrom = std::max(mesh->farFrom, part.model->farFrom);
    part.model = part.model->far;
  }
  if (hasFar) {
    mesh->far = std::make_shared<Mesh>(std::move(farParts));
    mesh->far->cutAlong = mesh->cutAlong;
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

void Mesh::Bind() { glBindVertexArray(vertexArray.Name()); }

void Mesh::Upload() {
  PackedMesh merged = Merge(parts);
  slices.clear();
  if (order == Order::Sliced) {
    merged.indices = CutIntoSlices(merged, cutAlong, slices);
  } else {
    slices.push_back({merged.ComputeBounds(), 0, static_cast<int>(merged.indices.size())});
  }

  Bind();
  gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, merged.indices, GL_STATIC_DRAW);
  gl::Fill(GL_ARRAY_BUFFER, vertexBuffer, merged.vertices, GL_STATIC_DRAW);
  gl::Attribute(0, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
  gl::Attribute(1, 4, GL_SHORT, sizeof(PackedVertex), offsetof(PackedVertex, normal));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, color));
  gl::Attribute(3, 2, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, glowAndGloss));
  gl::Attribute(4, 2, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, uv));
  // The graphics hold the triangles now, and nobody looks for this mesh by its parts.
  if (!isShared) parts = {};
}

Asset<Model> AsModel(const MeshData& mesh) { return AsModel(PackedMesh(mesh)); }

Asset<Model> AsModel(PackedMesh mesh) {
  mesh.vertices.shrink_to_fit();
  mesh.indices.shrink_to_fit();
  const Bounds bounds = mesh.ComputeBounds();
  return Asset<Model>(std::make_shared<Model>(Model{std::move(mesh), bounds}));
}

}  // namespace engine
