#pragma once

#include "core/prelude.h"

namespace dravik {

/// Lays a staggered column of new vehicles on a block, without a pattern. It does so only when it has moving templates
/// and no static ones.
class ObstacleGenerator final : public Component {
 public:
  static void Describe(Type<ObstacleGenerator>& type);

  void GenerateObstacles(Ref<SceneObject> levelTransform);

 private:
  void GenerateMovingLevel();
  Ref<SceneObject> DrawTemplate(bool leftSide) const;

  std::vector<Ref<SceneObject>> staticObstacles;
  std::vector<Ref<SceneObject>> movingObstacles;
  Vec3 piecePosition = kZero;
};

}  // namespace dravik
