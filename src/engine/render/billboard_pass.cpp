/*
 * Draws camera-facing and flat sprites as blended quads from one texture painted at startup.
 * `Collect` must run first for a view: it gathers the billboards, drops the unseen ones and sorts
 * the rest from far to near. `Draw` then builds and draws the quads of one facing from that list,
 * keeping its order. Colours are multiplied by their opacity throughout, which lets ordinary and
 * additive sprites share one blend mode.
 */
#include "engine/render/billboard_pass.h"

namespace engine {
namespace {

constexpr int kSpriteSize = 128;
/// The sprites lie side by side in one texture, which has room for this many.
constexpr int kSpriteSlots = 8;

// One up to `edge - softness`, falling smoothly to zero at `edge`: an edge of 0.94 with a softness
// of 0.06 starts to fade at 0.88.
float Inside(float distance, float edge, float softness) {
  return 1 - glm::smoothstep(edge - softness, edge, distance);
}

/// The brightness and the opacity of a sprite at a point from -1 to 1.
Vec2 Paint(Sprite sprite, Vec2 point) {
  const float radius = glm::length(point);
  switch (sprite) {
    // Softness equals the edge here, so the fade starts at the very centre.
    case Sprite::Glow: return {1, std::pow(Inside(radius, 0.97f, 0.97f), 1.6f)};
    case Sprite::Disc: return {1, Inside(radius, 0.94f, 0.06f)};
    // A disc with a softer disc cut out: opacity rises between 0.62 and 0.82 and falls between
    // 0.89 and 0.94.
    case Sprite::Ring: return {1, Inside(radius, 0.94f, 0.05f) * (1 - Inside(radius, 0.82f, 0.2f))};
    case Sprite::Star:
      // Powers below one pull the sides inwards: on an axis the star reaches about 0.96, but the
      // point (0.3, 0.3) is already outside.
      return {1, Inside(std::pow(std::abs(point.x), 0.55f) + std::pow(std::abs(point.y), 0.55f), 0.98f, 0.1f)};
    case Sprite::Smoke: {
      // Over a full turn the sine passes through five half waves, giving five lumps that meet
      // without a seam at the angle's jump.
      const float lumps = 0.8f + 0.14f * std::abs(std::sin(2.5f * std::atan2(point.y, point.x)));
      return {0.82f + 0.18f * Inside(glm::distance(point, Vec2(-0.2f, -0.25f)), 0.85f, 0.25f),
              Inside(radius, lumps, 0.12f)};
    }
    case Sprite::Square: return {1, Inside(glm::length(glm::max(glm::abs(point) - 0.72f, 0.f)), 0.2f, 0.06f)};
    case Sprite::Shadow: return {1, Inside(radius, 0.97f, 0.6f)};
  }
  return Vec2(0);
}

Bitmap PaintSprites() {
  Bitmap sheet({kSpriteSize * kSpriteSlots, kSpriteSize});
  // `Shadow` is the last sprite painted; one numbered after it needs this bound raised, and must
  // still fit the slots.
  for (int x = 0; x < kSpriteSize * (static_cast<int>(Sprite::Shadow) + 1); ++x) {
    for (int y = 0; y < kSpriteSize; ++y) {
      // Samples pixel centres, so the first and last columns lie evenly at about -0.992 and 0.992.
      const Vec2 point = (Vec2(x % kSpriteSize, y) + 0.5f) * (2.f / kSpriteSize) - 1.f;
      const Vec2 paint = Paint(static_cast<Sprite>(x / kSpriteSize), point);
      sheet.At(x, y) = ToPixel(Vec4(Vec3(paint.x), 1) * paint.y);
    }
  }
  return sheet;
}

/// From the centre to the right edge, and to the top edge.
std::pair<Vec3, Vec3> HalfAxes(const View& view, const Billboard& billboard) {
  const float half = billboard.size / 2;
  const bool flat = billboard.facing == Facing::Up;
  if (billboard.stretch != kZero) {
    const Vec3 normal = flat ? kUp : Normalized(view.eye - billboard.position);
    const Vec3 across = Normalized(glm::cross(normal, billboard.stretch));
    // A stretch straight along the normal has no sideways direction, so the billboard is then
    // drawn unstretched.
    if (across != kZero) return {across * half, glm::cross(across, normal) * half + billboard.stretch / 2.f};
  }
  const Vec3 right = flat ? kRight : view.rotation * kRight;
  const Vec3 up = flat ? kForward : view.rotation * kUp;
  const float sine = std::sin(glm::radians(billboard.rotation)) * half;
  const float cosine = std::cos(glm::radians(billboard.rotation)) * half;
  // At 90 degrees, right becomes up and up becomes left.
  return {right * cosine + up * sine, up * cosine - right * sine};
}

}  // namespace

BillboardPass::BillboardPass() : sprites(PaintSprites(), Texture::Sampling::Mipmapped) {}

void BillboardPass::Collect(const View& view) {
  billboards.clear();
  BillboardSource::AddAll(billboards);
  std::erase_if(billboards, [&](const Billboard& billboard) {
    // 0.71 is just over half the diagonal of a unit square, so the bounds hold at any rotation:
    // for size 2 a corner is 1.414 away and the reach is 1.42.
    const Vec3 reach = glm::abs(billboard.stretch) / 2.f + billboard.size * 0.71f;
    return billboard.color.a <= 0 || !view.Sees({billboard.position - reach, billboard.position + reach});
  });
  const Vec3 forward = view.rotation * kForward;
  // Blending needs the farthest drawn first; distance is measured along the view direction.
  std::ranges::sort(billboards, std::greater(),
                    [&](const Billboard& each) { return glm::dot(each.position, forward); });
}

void BillboardPass::Draw(const View& view, Facing facing) {
  corners.clear();
  for (const Billboard& billboard : billboards) {
    if (billboard.facing == facing) AddCorners(view, billboard);
  }
  if (corners.empty()) return;

  program.Use();
  view.ApplyTo(program);
  sprites.Bind();
  glBindVertexArray(vertexArray.Name());
  gl::Fill(GL_ARRAY_BUFFER, buffer, corners, GL_STREAM_DRAW);
  gl::Attribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
  gl::Attribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Billboards write no depth, so their clear parts hide nothing drawn later. This and the other
  // states set here stay set after the call.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  gl::DrawArrays(0, static_cast<int>(corners.size()));
}

void BillboardPass::AddCorners(const View& view, const Billboard& billboard) {
  constexpr std::array<Vec2, 6> kTwoTriangles{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
  const auto [right, up] = HalfAxes(view, billboard);
  // With a zero alpha the blend in `Draw` keeps the background whole and adds the colour to it.
  const Bitmap::Pixel color = ToPixel(Vec4(Rgb(billboard.color), billboard.additive ? 0 : 1) * billboard.color.a);
  for (const Vec2 corner : kTwoTriangles) {
    // The texture's y runs down while `up` runs up, hence the opposite signs. Sprite 2 spans 0.25
    // to 0.375 of the sheet's width.
    corners.push_back({billboard.position + right * (2 * corner.x - 1) + up * (1 - 2 * corner.y),
                       {(static_cast<float>(billboard.sprite) + corner.x) / kSpriteSlots, corner.y},
                       color});
  }
}

}  // namespace engine
