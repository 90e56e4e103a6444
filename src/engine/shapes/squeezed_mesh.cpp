#include "engine/shapes/squeezed_mesh.h"

#include <zstd.h>

#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

/// Below this, squeezing saves too little for its time.
constexpr std::size_t kLeastToSqueeze = 2048;
/// The fastest level already finds the colours, normals and coordinates that the corners of a model repeat.
constexpr int kLevel = 1;

template <class T>
std::span<const std::byte> BytesOf(const std::vector<T>& values) {
  return std::as_bytes(std::span(values));
}

/// Each thread keeps its own, as making one takes longer than squeezing a small model.
ZSTD_CCtx& Squeezer() {
  thread_local const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> squeezer(ZSTD_createCCtx(), ZSTD_freeCCtx);
  return *squeezer;
}

ZSTD_DCtx& Unsqueezer() {
  thread_local const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> unsqueezer(ZSTD_createDCtx(), ZSTD_freeDCtx);
  return *unsqueezer;
}

}  // namespace

SqueezedMesh::SqueezedMesh(const PackedMesh& mesh)
    : vertexCount(static_cast<std::uint32_t>(mesh.vertices.size())),
      indexCount(static_cast<std::uint32_t>(mesh.indices.size())) {
  const std::span<const std::byte> corners = BytesOf(mesh.vertices);
  const std::span<const std::byte> indices = BytesOf(mesh.indices);
  std::vector<std::byte> raw(corners.begin(), corners.end());
  raw.insert(raw.end(), indices.begin(), indices.end());
  if (raw.size() < kLeastToSqueeze) {
    bytes = std::move(raw);
    return;
  }
  bytes.resize(ZSTD_compressBound(raw.size()));
  const std::size_t size = ZSTD_compressCCtx(&Squeezer(), bytes.data(), bytes.size(), raw.data(), raw.size(), kLevel);
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
  bytes.resize(size);
  bytes.shrink_to_fit();
  squeezed = true;
}

PackedMesh SqueezedMesh::Unsqueezed() const {
  PackedMesh mesh;
  mesh.vertices.resize(vertexCount);
  mesh.indices.resize(indexCount);
  const std::size_t cornerBytes = vertexCount * sizeof(PackedVertex);
  std::vector<std::byte> raw;
  const std::byte* from = bytes.data();
  if (squeezed) {
    raw.resize(cornerBytes + indexCount * sizeof(std::uint32_t));
    const std::size_t size = ZSTD_decompressDCtx(&Unsqueezer(), raw.data(), raw.size(), bytes.data(), bytes.size());
    if (size != raw.size()) throw std::logic_error("a model's triangles came out damaged");
    from = raw.data();
  }
  std::memcpy(mesh.vertices.data(), from, cornerBytes);
  std::memcpy(mesh.indices.data(), from + cornerBytes, indexCount * sizeof(std::uint32_t));
  return mesh;
}

}  // namespace engine
