/*
 * Draws placed meshes in two passes with instancing. Collect() culls them slice by slice, picks
 * the near or far form of each band and fills two lists. DrawOpaque() and DrawTranslucent() order
 * their own list, FindRuns() joins neighbours of one kind, and DrawRuns() sends each run as one
 * instanced call. Collect() has to come first, and its lists point at the caller's meshes and
 * materials, which must last until both passes are drawn.
 */
#include "engine/render/mesh_pass.h"

namespace engine {
namespace {

/// Hands on each stretch of slices that `wanted` picks, from the first in view to the last, with its bounds in the
/// world.
template <class Wanted, class Take>
void ForSeenStretches(const View& view, const std::vector<Mesh::Slice>& slices, bool translucent, const Mat4& transform,
                      float reach, const Wanted& wanted, const Take& take) {
  Mesh::Slice seen{.translucent = translucent};
  const auto handOn = [&] {
    if (seen.indexCount > 0) take(seen);
    seen = {.translucent = translucent};
  };
  for (const Mesh::Slice& slice : slices) {
    if (slice.translucent != translucent) continue;
    if (!wanted(slice)) {
      // These triangles are drawn in the other form, so no stretch may run across them.
      handOn();
      continue;
    }
    const Bounds bounds = slice.bounds.Transformed(transform);
    if (!view.Sees(bounds, reach)) continue;
    if (seen.indexCount == 0) seen.firstIndex = slice.firstIndex;
    // Slices out of view between two seen ones are drawn too, which saves a call: of three with 30
    // indices each, the outer two seen, the count is 60 + 30 - 0 = 90. This needs slices in index
    // order, as Mesh::Upload() leaves them.
    seen.indexCount = slice.firstIndex + slice.indexCount - seen.firstIndex;
    seen.bounds.Include(bounds);
  }
  handOn();
}

/// The driver shades no pixel before it is handed the triangles. Handing on the nearer two thirds of the solid ones
/// early has it shade those while the rest are still being sent.
constexpr float kHandedOnEarly = 2.f / 3;

float DistanceTo(const Bounds& bounds, const Vec3& point) {
  return glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
}

}  // namespace

// Sends a tiny triangle through both passes with untextured materials. Of its eight copies, the
// two that neither add nor have an alpha below 1 go to the opaque list, the other six to the
// translucent one.
void MeshPass::Rehearse() {
  // Lit for each pixel and lit at the corners; each also adding.
  std::array<Material, 4> materials;
  for (std::size_t i = 0; i < materials.size(); ++i) {
    materials[i].perVertex = i % 2 > 0;
    materials[i].additive = i >= 2;
  }
  Mesh speck({{AsModel({{{{0, 0, 1}}, {{0, 0.1f, 1}}, {{0.1f, 0, 1}}}, {0, 1, 2}})}});
  std::vector<PlacedMesh> specks;
  for (const Material& material : materials) {
    for (const float alpha : {1.f, 0.5f}) specks.push_back({&speck, &material, Mat4(1), kWhite.WithAlpha(alpha)});
  }
  const View view(kZero, kNoRotation, {}, 1);
  glEnable(GL_DEPTH_TEST);
  Collect(view, specks);
  DrawOpaque(view);
  DrawTranslucent(view);
}

void MeshPass::Collect(const View& view, const std::vector<PlacedMesh>& meshes) {
  opaque.clear();
  translucent.clear();
  for (const PlacedMesh& each : meshes) Add(view, *each.mesh, *each.material, each.transform, each.tint);
}

void MeshPass::Add(const View& view, Mesh& mesh, const Material& material, const Mat4& transform, Color tint) {
  const Color color =
      tint * material.color.WithAlpha(material.color.a * (material.flash ? 1 : Clamp01(material.alpha)));
  // The sign tells a mirrored matrix, which turns the triangles' winding round; at 0 the mesh is
  // squashed flat and left out.
  const float volume = glm::determinant(glm::mat3(transform));
  if (color.a <= 0 || volume == 0) return;

  // GLM stores columns, and the last row of a placing matrix is 0, 0, 0, 1, so three rows carry
  // everything.
  const Mat4 rows = glm::transpose(transform);
  const Instance instance{{rows[0], rows[1], rows[2]}, color.ToVec4()};
  const auto add = [&](Mesh& drawn, const Mesh::Slice& seen) {
    Item item{&drawn, seen.firstIndex, seen.indexCount, &material, volume < 0, 0, instance};
    if (seen.translucent || color.a < 1 || material.additive) {
      // About the far side of the box: a centre 10 away and a diagonal of 5 give 12.5, so a large
      // thing is drawn before a small one at the same place.
      item.distance = glm::distance(view.eye, seen.bounds.Center()) + glm::length(seen.bounds.Size()) / 2;
      translucent.push_back(item);
    } else {
      item.distance = DistanceTo(seen.bounds, view.eye);
      opaque.push_back(item);
    }
  };

  // Comes before BandBounds(), as the first call uploads the mesh and works out its bands.
  const std::vector<Mesh::Slice>& slices = mesh.Slices();
  Mesh* far = mesh.Far();
  // Each band shows whole in one form or the other, by its own distance. What a narrower lens shows larger turns
  // plain farther away. A band that the near form lacks shows as far.
  farBands.clear();
  if (far) {
    const float farFrom = mesh.FarFrom() * view.Magnification();
    for (const Bounds& band : mesh.BandBounds()) {
      farBands.push_back(band.IsEmpty() || DistanceTo(band.Transformed(transform), view.eye) >= farFrom);
    }
  }
  const auto isFar = [&](const Mesh::Slice& slice) {
    return far && (slice.band >= std::ssize(farBands) || farBands[slice.band]);
  };
  for (const bool translucentSlices : {false, true}) {
    ForSeenStretches(view, slices, translucentSlices, transform, material.reach, std::not_fn(isFar),
                     [&](const Mesh::Slice& seen) { add(mesh, seen); });
    if (far) {
      ForSeenStretches(view, far->Slices(), translucentSlices, transform, material.reach, isFar,
                       [&](const Mesh::Slice& seen) { add(*far, seen); });
    }
  }
}

void MeshPass::DrawOpaque(const View& view) {
  // Brings equal kinds together for FindRuns(), the nearest item at the front of each run. Its
  // distance then orders the runs, so that near surfaces can hide far ones before these are
  // shaded.
  std::ranges::sort(opaque, {}, [](const Item& item) { return std::tuple(item.Kind(), item.distance); });
  FindRuns(opaque);
  std::ranges::sort(runs, {}, [this](const Run& run) { return opaque[run.first].distance; });

  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  DrawRuns(view, opaque, true);
}

void MeshPass::DrawTranslucent(const View& view) {
  // Blending needs the farthest first, so equal kinds share a run only where they happen to be
  // neighbours.
  std::ranges::sort(translucent, std::greater(), &Item::distance);
  FindRuns(translucent);

  glEnable(GL_BLEND);
  // Translucent surfaces must not hide one another through the depth buffer.
  glDepthMask(GL_FALSE);
  DrawRuns(view, translucent);
}

// DrawRuns() takes mesh, indices, material and winding from a run's first item, so Kind() has to
// differ wherever one of these does.
void MeshPass::FindRuns(const std::vector<Item>& items) {
  runs.clear();
  for (int i = 0; i < std::ssize(items); ++i) {
    if (i == 0 || items[i].Kind() != items[i - 1].Kind()) runs.push_back({i, 0});
    ++runs.back().count;
  }
}

void MeshPass::DrawRuns(const View& view, const std::vector<Item>& items, bool handsOnEarly) {
  if (items.empty()) return;
  instances.clear();
  for (const Item& item : items) instances.push_back(item.instance);
  gl::Fill(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);

  const auto triangles = [&](const Run& run) { return std::int64_t{items[run.first].indexCount} / 3 * run.count; };
  std::int64_t toHandOn = 0;
  if (handsOnEarly) {
    for (const Run& run : runs) toHandOn += triangles(run);
    // With runs of 400, 300 and 200 triangles, 600 are to go: 200 remain after the first run and
    // -100 after the second, which flushes, once only.
    toHandOn = static_cast<std::int64_t>(kHandedOnEarly * static_cast<float>(toHandOn));
  }

  const Material* inUse = nullptr;
  gl::Program* program = nullptr;
  for (const Run& run : runs) {
    const Item& item = items[run.first];
    if (std::exchange(inUse, item.material) != item.material) program = &Use(view, *item.material);
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    item.mesh->Bind(*program);
    for (unsigned column = 0; column < sizeof(Instance) / sizeof(Vec4); ++column) {
      const unsigned location = Mesh::kAttributeCount + column;
      // The offset picks the run's stretch of the shared instance buffer, which must still be
      // bound to GL_ARRAY_BUFFER; binding a vertex array leaves that binding alone.
      gl::Attribute(location, 4, GL_FLOAT, sizeof(Instance), run.first * sizeof(Instance) + column * sizeof(Vec4));
      glVertexAttribDivisor(location, 1);
    }
    gl::DrawElements(item.mesh->IndexType(), item.firstIndex, item.indexCount, run.count);
    if (toHandOn > 0 && (toHandOn -= triangles(run)) <= 0) glFlush();
  }
}

gl::Program& MeshPass::Use(const View& view, const Material& material) {
  gl::Program& program = ProgramFor(material);
  program.Use();
  view.ApplyTo(program);
  program.Set("time", view.time);
  program.Set("groundShade", view.groundShade);
  program.Set("glow", material.glow);
  program.Set("sway", material.sway);
  program.Set("waves", Vec3(material.waves.height, 2 * kPi / material.waves.length, material.waves.sparkle));
  if (material.flash) {
    // A flash is a blur that has set in at every distance.
    program.Set("blurColor", material.flash->WithAlpha(material.flash->a * Clamp01(material.alpha)).ToVec4());
    program.Set("blurRange", Vec2(-1, 0));
  } else {
    program.Set("blurColor", material.blur.into.ToVec4());
    program.Set("blurRange", material.blur.between);
  }
  // Both units get a texture even when the material has just one, so neither keeps what an earlier
  // material bound.
  if (material.IsTextured()) {
    (material.mainTexture ? *material.mainTexture : white).Bind(0);
    (material.emissionMap ? *material.emissionMap : black).Bind(1);
    program.Set("emissionMap", 1);
  }
  (material.twoSided ? glDisable : glEnable)(GL_CULL_FACE);
  if (material.additive) {
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  return program;
}

gl::Program& MeshPass::ProgramFor(const Material& material) {
  constexpr std::array kDefines{"PER_VERTEX", "TEXTURED"};
  // In the order of kDefines, as the loop below pairs them by index.
  const std::array features{material.perVertex, material.IsTextured()};
  if (const auto known = programs.find(features); known != programs.end()) return known->second;

  std::vector<std::string> defines;
  for (std::size_t i = 0; i < features.size(); ++i) {
    if (features[i]) defines.emplace_back(kDefines[i]);
  }
  return programs.try_emplace(features, "model", std::move(defines)).first->second;
}

}  // namespace engine
