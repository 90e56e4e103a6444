#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/shapes/mesh_data.h"

namespace engine {

/// A PackedMesh squeezed to about a third of its room, as a model keeps it between the few times that it is read: when
/// a mesh is merged of it, a portrait framed, a prop split, a coin layout merged or a sky's backdrop sorted. A small
/// one is kept as it is.
class SqueezedMesh {
 public:
  SqueezedMesh() = default;
  explicit SqueezedMesh(const PackedMesh& mesh);

  PackedMesh Unsqueezed() const;
  std::size_t VertexCount() const { return vertexCount; }
  std::size_t IndexCount() const { return indexCount; }
  int TriangleCount() const { return static_cast<int>(indexCount / 3); }
  /// The room that it takes.
  std::size_t Bytes() const { return bytes.size(); }

 private:
  std::vector<std::byte> bytes;
  /// Where the indices begin in `bytes`.
  std::size_t split = 0;
  bool squeezed = false;
  std::uint32_t vertexCount = 0;
  std::uint32_t indexCount = 0;
};

}  // namespace engine
