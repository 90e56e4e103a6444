/*
 * Watches for a new touch on its object's volume, and then replaces the object with one loose body
 * for each triangle of its model. OnFrame starts SplitMesh, and the stored handle keeps later
 * touches from starting it again. SplitMesh throws the pieces without a wait between them, hides
 * the whole and destroys it a little later. The pieces are children of the scene's top, not of
 * this object, so they outlive it.
 */
#include "world/props/split_mesh_into_triangles.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/app.h"
#include "engine/scene/type.h"

namespace dravik {
namespace {

constexpr float kTouchReach = 300;
constexpr float kExplosionForce = 100;
constexpr float kExplosionRadius = 30;
constexpr int kTorqueLimit = 10;
constexpr float kShortestLife = 5;
constexpr float kLongestLife = 10;
constexpr float kLingerSeconds = 0.8f;
/// A triangle is flat, and its volume must not be.
constexpr float kThinnestPiece = 0.01f;

// Triangle 2 takes its corners from indices 6, 7 and 8. The second half of the new index list
// names the same corners in reverse winding, so that the piece has a face on either side.
PackedMesh TwoSidedTriangle(const PackedMesh& mesh, int triangle) {
  PackedMesh piece;
  for (int corner = 0; corner < 3; ++corner)
    piece.vertices.push_back(mesh.vertices[mesh.indices[3 * triangle + corner]]);
  piece.indices = {0, 1, 2, 2, 1, 0};
  return piece;
}

}  // namespace

void SplitMeshIntoTriangles::OnFrame() {
  if (splitting.IsSet() || !IsTouched()) return;
  const Ref<MeshRenderer> renderer = Get<MeshRenderer>();
  if (renderer && renderer->GetModel()) splitting = Start(SplitMesh(renderer));
}

bool SplitMeshIntoTriangles::IsTouched() const {
  return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
    const Ref<Camera> camera = Camera::Main();
    if (touch.phase != TouchPhase::Began || !camera) return false;
    const Vec3 direction = camera->DirectionThrough(touch.position, App::ScreenSize());
    const Ref<Volume> hit = Physics::Raycast(camera->Object().Position(), direction, kTouchReach);
    // The volume that was hit must sit on this very object; one on a child does not count.
    return hit && &hit->Object() == &Object();
  });
}

Routine SplitMeshIntoTriangles::SplitMesh(Ref<MeshRenderer> renderer) {
  {
    // The unpacked mesh ends with this block; declared outside it, it would stay in the routine's
    // frame during the wait below.
    const PackedMesh triangles = renderer->GetModel()->mesh.Unsqueezed();
    for (int triangle = 0; triangle < triangles.TriangleCount(); ++triangle) ThrowPiece(*renderer, triangles, triangle);
  }
  renderer->SetEnabled(false);
  co_await Seconds(kLingerSeconds);
  // Time runs at normal scale from here on, whatever scale was set before.
  Time::SetScale(1);
  Object().Destroy();
}

void SplitMeshIntoTriangles::ThrowPiece(const MeshRenderer& whole, const PackedMesh& triangles, int triangle) {
  SceneObject& piece = Scene::Top().AddChild(fmt::format("Triangle {}", triangle));
  piece.SetPosition(Object().Position());
  piece.SetRotation(Object().Rotation());

  auto& renderer = piece.Add<MeshRenderer>();
  renderer.SetMesh(TwoSidedTriangle(triangles, triangle));
  renderer.SetMaterial(whole.GetMaterial());

  const Bounds& bounds = renderer.GetModel()->bounds;
  auto& volume = piece.Add<BoxVolume>();
  volume.SetCenter(bounds.Center());
  // A triangle that lies flat along an axis has no extent there: a size of (2, 0, 3) becomes (2,
  // 0.01, 3).
  volume.SetSize(glm::max(bounds.Size(), kThinnestPiece));
  volume.SetSolid(true);

  auto& body = piece.Add<RigidBody>();
  body.SetKinematic(false);
  body.AddExplosionForce(kExplosionForce, Object().Position(), kExplosionRadius);
  body.AddTorque(
      glm::ivec3{Random::Range(0, kTorqueLimit), Random::Range(0, kTorqueLimit), Random::Range(0, kTorqueLimit)});
  piece.Destroy(Random::Range(kShortestLife, kLongestLife));
}

}  // namespace dravik
