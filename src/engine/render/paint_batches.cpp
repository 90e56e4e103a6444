/*
 * Gathers quads into batches of equal state and draws each batch with one indexed call. Begin
 * resets the counts, Add files quads under batches, and Draw uploads them all before the first
 * call. Upload lays the quads out in batch order, and Draw's running index offset relies on that
 * same order.
 */
#include "engine/render/paint_batches.h"

#include <algorithm>
#include <span>

#include "engine/render/distance_atlas.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kIndicesPerQuad = 6;

// Two triangles per quad: quad 1 gives 4, 5, 6, 4, 6, 7. For kMostQuads the highest index is 16383
// * 4 + 3 = 65535, the last that fits 16 bits, so that limit cannot grow with this index type.
std::vector<std::uint16_t> QuadIndices(std::size_t quads) {
  std::vector<std::uint16_t> indices;
  for (std::size_t quad = 0; quad < quads; ++quad) {
    for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
      indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
  }
  return indices;
}

Rect BoundsOf(const PaintQuad& quad) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const PaintVertex& corner : quad) bounds = bounds.Union({corner.position, corner.position});
  return bounds;
}

}  // namespace

// The joint bounds are a cheap first test. Two small quads in opposite corners have large joint
// bounds with nothing between them, so the single rectangles decide.
bool PaintBatches::Batch::Overlaps(const Rect& area) const {
  return bounds.Overlaps(area) && std::ranges::any_of(quadBounds, [&](const Rect& r) { return r.Overlaps(area); });
}

void PaintBatches::Begin(Vec2 screenSize) {
  screen = screenSize;
  batchCount = 0;
  quadCount = 0;
}

void PaintBatches::Add(const PaintState& state, const PaintQuad& quad) {
  const Rect area = BoundsOf(quad).Intersection(state.clip);
  // Quads clipped away entirely take no room, and those beyond kMostQuads are dropped, as the
  // index buffer reaches no further.
  if (area.IsEmpty() || quadCount == kMostQuads) return;
  Batch& batch = BatchFor(state, area);
  batch.bounds = batch.bounds.Union(area);
  batch.quads.push_back(quad);
  batch.quadBounds.push_back(area);
  ++quadCount;
}

// Walks from the newest batch back to the first one that the area overlaps. That batch may still
// be joined, since its own quads keep their order, so the state is compared before the loop
// breaks; going further back would paint the quad beneath something it should cover. Given a glyph
// batch and then a box batch, a new glyph clear of the boxes joins the first, while one on top of
// a box starts a third batch.
PaintBatches::Batch& PaintBatches::BatchFor(const PaintState& state, const Rect& area) {
  Batch* earliest = nullptr;
  for (std::size_t i = batchCount; i-- > 0;) {
    if (batches[i].state == state) earliest = &batches[i];
    if (batches[i].Overlaps(area)) break;
  }
  if (earliest) return *earliest;

  if (batchCount == batches.size()) batches.emplace_back();
  Batch& batch = batches[batchCount++];
  batch.state = state;
  batch.bounds = area;
  batch.quads.clear();
  batch.quadBounds.clear();
  return batch;
}

void PaintBatches::Draw() {
  if (batchCount == 0) return;
  Upload();
  glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // The source colour is added unscaled, so shaders have to put out colour already multiplied by
  // alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);

  int firstIndex = 0;
  for (const Batch& batch : std::span(batches).first(batchCount)) {
    const int indexCount = static_cast<int>(batch.quads.size()) * kIndicesPerQuad;
    Use(batch.state);
    gl::DrawElements(GL_UNSIGNED_SHORT, firstIndex, indexCount);
    firstIndex += indexCount;
  }

  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

void PaintBatches::Upload() {
  sortedQuads.clear();
  for (const Batch& batch : std::span(batches).first(batchCount)) {
    sortedQuads.insert(sortedQuads.end(), batch.quads.begin(), batch.quads.end());
  }

  const bool isNew = !vertexArray.IsMade();
  glBindVertexArray(vertexArray.Name());
  gl::Fill(GL_ARRAY_BUFFER, vertexBuffer, sortedQuads, GL_STREAM_DRAW);
  // The vertex array remembers the attributes and the index buffer, so later frames only refill
  // the vertices.
  if (!isNew) return;

  gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, QuadIndices(kMostQuads), GL_STATIC_DRAW);
  constexpr std::size_t kStride = sizeof(PaintVertex);
  gl::Attribute(0, 2, GL_FLOAT, kStride, offsetof(PaintVertex, position));
  gl::Attribute(1, 2, GL_FLOAT, kStride, offsetof(PaintVertex, place));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PaintVertex, color));
  gl::Attribute(3, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PaintVertex, outlineColor));
  gl::Attribute(4, 4, GL_FLOAT, kStride, offsetof(PaintVertex, shape));
  gl::Attribute(5, 4, GL_FLOAT, kStride, offsetof(PaintVertex, finish));
}

void PaintBatches::Use(const PaintState& state) {
  gl::Program& program = programs[static_cast<std::size_t>(state.brush)];
  program.Use();
  program.Set("screenSize", screen);
  // Both corners are rounded, not the size, so clips that share an edge meet without a gap: 10.4
  // to 20.6 becomes corner 10, size 11.
  const glm::ivec2 corner = glm::round(state.clip.min);
  const glm::ivec2 size = glm::ivec2(glm::round(state.clip.max)) - corner;
  glScissor(corner.x, corner.y, size.x, size.y);
  if (state.texture) state.texture->Bind(0);
  if (state.atlas) BindAtlas(*state.atlas);
}

void PaintBatches::BindAtlas(const DistanceAtlas& atlas) {
  // The revision alone is not enough before the first upload, as atlasRevision starts at a plain
  // 0.
  const bool isCurrent = atlasTexture.IsMade() && atlasRevision == atlas.revision;
  glBindTexture(GL_TEXTURE_2D, atlasTexture.Name());
  if (isCurrent) return;

  atlasRevision = atlas.revision;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, DistanceAtlas::kSide, DistanceAtlas::kSide, 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas.texels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

}  // namespace engine
