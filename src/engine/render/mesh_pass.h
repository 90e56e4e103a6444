#pragma once

#include <map>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_source.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace engine {

/// Draws the meshes of one picture. Copies of a mesh in one material go in one call.
class MeshPass {
 public:
  /// Draws a speck in each usual kind of material, so that the driver compiles none of them in the middle of a run.
  void Rehearse();

  /// Keeps what is in view, for the two draws that follow.
  void Collect(const View& view, const std::vector<PlacedMesh>& meshes);

  /// Front to back. Alpha is left below 1 where things dissolve in the distance.
  void DrawOpaque(const View& view);
  /// Back to front.
  void DrawTranslucent(const View& view);

 private:
  struct Instance {
    std::array<Vec4, 3> rows;
    Vec4 tint;
  };
  struct Item {
    Mesh* mesh;
    int firstIndex;
    int indexCount;
    const Material* material;
    bool mirrored;
    float distance;
    Instance instance;

    auto Kind() const { return std::tuple(material, mesh, firstIndex, indexCount, mirrored); }
  };
  /// Neighbouring items of one kind.
  struct Run {
    int first;
    int count;
  };

  void Add(const View& view, Mesh& mesh, const Material& material, const Mat4& transform, Color tint);
  void FindRuns(const std::vector<Item>& items);
  /// With `handsOnEarly`, hands on what was sent once two thirds of the triangles are.
  void DrawRuns(const View& view, const std::vector<Item>& items, bool handsOnEarly = false);
  /// Returns the program now in use.
  gl::Program& Use(const View& view, const Material& material);
  gl::Program& ProgramFor(const Material& material);

  std::vector<Item> opaque;
  std::vector<Item> translucent;
  std::vector<Run> runs;
  /// Whether each band of the mesh being added shows in its far form.
  std::vector<bool> farBands;
  std::vector<Instance> instances;
  gl::Buffer instanceBuffer;
  std::map<std::array<bool, 2>, gl::Program> programs;
  Texture white{Bitmap({1, 1}, Bitmap::Pixel(255))};
  Texture black{Bitmap({1, 1})};
};

}  // namespace engine
