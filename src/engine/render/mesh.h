#pragma once

#include <memory>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/gl.h"
#include "engine/shapes/model.h"

namespace engine {

/// Triangles as the graphics processor draws them: one or more placed models merged into one pair of buffers. Nothing
/// is merged or uploaded before the first draw.
class Mesh {
 public:
  struct Part {
    Asset<Model> model;
    Mat4 transform{1};
    Color tint;

    bool operator==(const Part&) const = default;
  };

  /// Triangles that are culled together. A long mesh has several slices, one behind the other.
  struct Slice {
    Bounds bounds;
    int firstIndex = 0;
    int indexCount = 0;
    bool translucent = false;
    /// Which of the lengths along z that the mesh is cut into; the far form is cut into the same.
    int band = 0;
  };

  /// The shader inputs that a mesh feeds; those of its instances follow.
  static constexpr unsigned kAttributeCount = 5;

  /// A corner's position is uploaded as whole steps of this grid, three 16-bit numbers in place of three floats; the
  /// shaders turn them back with `gridOrigin + position * gridStep`.
  struct Grid {
    /// Its steps are powers of two and its origin a whole number of them, so that a corner on a round number, as
    /// where one block of the road meets the next, stays exactly on it. Along the 35 of a block they are under a
    /// millimetre.
    static Grid Around(const Bounds& bounds);

    /// The nearest whole steps from the origin.
    glm::i16vec3 StepsTo(const Vec3& point) const;
    Vec3 PointAt(const glm::i16vec3& steps) const { return origin + Vec3(steps) * step; }

    Vec3 origin{0};
    Vec3 step{1};
  };

  enum class Order {
    Sliced,
    /// One slice, its triangles in the order of the parts.
    AsGiven,
  };

  explicit Mesh(std::vector<Part> parts, Order order = Order::Sliced);

  /// The one mesh of these parts, for all who ask while it lasts. When a part's model has a far form, the mesh has one
  /// too, of the far forms of the parts that have one.
  static std::shared_ptr<Mesh> Shared(std::vector<Part> parts);
  /// Has the renderer upload the mesh before it next draws, whether it is in view or not.
  static void UploadSoon(const std::shared_ptr<Mesh>& mesh);
  /// Uploads what was asked for with UploadSoon and is still wanted.
  static void UploadAskedFor();

  const std::vector<Slice>& Slices();
  /// What each band of slices takes up; the slices must have been asked for.
  const std::vector<Bounds>& BandBounds() const { return bandBounds; }
  /// For drawing with `program`, which is in use: binds the corners and gives the program their grid. The slices must
  /// have been asked for.
  void Bind(gl::Program& program);
  bool IsUploaded() const { return vertexArray.IsMade(); }
  /// GL_UNSIGNED_SHORT for a mesh of few enough corners, else GL_UNSIGNED_INT; the mesh must have been uploaded.
  unsigned IndexType() const { return indexType; }

  /// What to draw instead of the bands of this mesh that are `FarFrom()` away or more, as the usual lens sees it (see
  /// View::Magnification); may be null. Its triangles are in the same bands as this one's.
  Mesh* Far() const { return far.get(); }
  float FarFrom() const { return farFrom; }

 private:
  void Upload();

  /// Kept, as a new graphics context uploads the mesh again from them, and a shared mesh is found by them.
  std::vector<Part> parts;
  Order order;
  std::vector<Slice> slices;
  /// How the triangles are sorted into bands along z; a far form has that of its near form.
  struct Banding {
    /// From the nearest of the parts to the farthest.
    Vec2 along{0};
    /// For each part, the band that it stays whole in, or -1 where each of its triangles goes by where it lies.
    std::vector<int> partBands;
  };
  Banding banding;
  std::vector<Bounds> bandBounds;
  /// Waits in the list of UploadSoon.
  bool askedFor = false;
  std::shared_ptr<Mesh> far;
  float farFrom = 0;
  Grid grid;
  gl::VertexArray vertexArray;
  gl::Buffer vertexBuffer;
  gl::Buffer indexBuffer;
  unsigned indexType = 0;
};

/// Triangles made at run time, as a model.
Asset<Model> AsModel(const MeshData& mesh);
Asset<Model> AsModel(const PackedMesh& mesh);

}  // namespace engine
