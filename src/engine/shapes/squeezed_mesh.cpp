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
  if (corners.size() + indices.size() < kLeastToSqueeze) {
    bytes.reserve(corners.size() + indices.size());
    bytes.insert(bytes.end(), corners.begin(), corners.end());
    bytes.insert(bytes.end(), indices.begin(), indices.end());
    split = corners.size();
    return;
  }
  // The corners and the indices go in frames of their own, so that each comes out straight into its vector.
  bytes.resize(ZSTD_compressBound(corners.size()) + ZSTD_compressBound(indices.size()));
  const auto squeeze = [&](std::size_t at, std::span<const std::byte> from) {
    const std::size_t size =
        ZSTD_compressCCtx(&Squeezer(), bytes.data() + at, bytes.size() - at, from.data(), from.size(), kLevel);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    return at + size;
  };
  split = squeeze(0, corners);
  bytes.resize(squeeze(split, indices));
  bytes.shrink_to_fit();
  squeezed = true;
}

PackedMesh SqueezedMesh::Unsqueezed() const {
  PackedMesh mesh;
  mesh.vertices.resize(vertexCount);
  mesh.indices.resize(indexCount);
  const auto fill = [&](std::span<std::byte> to, std::span<const std::byte> from) {
    if (to.empty()) return;
    if (!squeezed) {
      std::memcpy(to.data(), from.data(), to.size());
    } else if (ZSTD_decompressDCtx(&Unsqueezer(), to.data(), to.size(), from.data(), from.size()) != to.size()) {
      throw std::logic_error("a model's triangles came out damaged");
    }
  };
  fill(std::as_writable_bytes(std::span(mesh.vertices)), std::span(bytes).first(split));
  fill(std::as_writable_bytes(std::span(mesh.indices)), std::span(bytes).subspan(split));
  return mesh;
}

}  // namespace engine
