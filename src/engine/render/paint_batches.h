#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/plane.h"
#include "engine/render/gl.h"

namespace engine {

struct DistanceAtlas;
class Texture;

/// Each brush has a shader of its own: on a software rasteriser every pixel would pay for every branch of a shared one.
enum class Brush { Plain, Box, Picture, Glyph };

struct PaintVertex {
  Vec2 position{0};
  /// Texture coordinates; for a box, pixels from its centre.
  Vec2 place{0};
  glm::u8vec4 color{0};
  glm::u8vec4 outlineColor{0};
  /// Box: half width, half height, radius, outline. Glyph: the factor and the offset that turn a texel into the ink's
  /// coverage, then into the rim's. Picture: the weights of its grey, and the share of its colour.
  Vec4 shape{0};
  /// Box: lip, shine, shadow drop, shadow opacity.
  Vec4 finish{0};
};

/// Bottom left, bottom right, top right, top left.
using PaintQuad = std::array<PaintVertex, 4>;

/// What the quads of one draw call have in common.
struct PaintState {
  Brush brush = Brush::Plain;
  Rect clip;
  const Texture* texture = nullptr;
  const DistanceAtlas* atlas = nullptr;

  bool operator==(const PaintState&) const = default;
};

/// The painter's quads, sorted into draw calls. A quad joins an earlier call when nothing since lies beneath it.
class PaintBatches {
 public:
  void Begin(Vec2 screenSize);
  void Add(const PaintState& state, const PaintQuad& quad);
  void Draw();

 private:
  static constexpr std::size_t kMostQuads = 16384;

  struct Batch {
    PaintState state;
    Rect bounds;
    std::vector<PaintQuad> quads;
    std::vector<Rect> quadBounds;

    bool Overlaps(const Rect& area) const;
  };

  Batch& BatchFor(const PaintState& state, const Rect& area);
  void Upload();
  void Use(const PaintState& state);
  void BindAtlas(const DistanceAtlas& atlas);

  Vec2 screen{0};
  /// Only the first `batchCount` are in use; the others keep their storage for later frames.
  std::vector<Batch> batches;
  std::size_t batchCount = 0;
  std::size_t quadCount = 0;
  std::vector<PaintQuad> sortedQuads;

  std::array<gl::Program, 4> programs{gl::Program("paint", {"PLAIN"}), gl::Program("paint", {"BOX"}),
                                      gl::Program("paint", {"PICTURE"}), gl::Program("paint", {"GLYPH"})};
  gl::VertexArray vertexArray;
  gl::Buffer vertexBuffer;
  gl::Buffer indexBuffer;
  gl::TextureName atlasTexture;
  int atlasRevision = 0;
};

}  // namespace engine
