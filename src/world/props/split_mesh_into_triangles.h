#pragma once

#include "core/prelude.h"

namespace dravik {

/// Bursts its object into its triangles when the player clicks or touches its volume.
class SplitMeshIntoTriangles final : public Component {
 private:
  void OnFrame() override;
  bool IsTouched() const;
  Routine SplitMesh(Ref<MeshRenderer> renderer);
  /// Of the triangles of the whole's model.
  void ThrowPiece(const MeshRenderer& whole, const PackedMesh& triangles, int triangle);

  RoutineHandle splitting;
};

}  // namespace dravik
