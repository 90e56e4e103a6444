#pragma once

#include "core/prelude.h"

namespace dravik {

class ObstaclePattern;

/// What a road block has been lent.
class ThemePieceInfo final : public Component {
 public:
  static void Describe(Type<ThemePieceInfo>& type);

  /// Gives back the pattern and the power-up, as far as it still has them.
  void ResetBlock(bool destroyDynamicObstacles);
  /// Starts the block's own pattern, with every slot filled.
  void StartObstacles();
  void AddBossObstacle(Ref<SceneObject> obstacle) { bossObstacles.push_back(obstacle); }

  void CheckContent() const override;

  Ref<ObstaclePattern> obstaclePattern;
  /// The block has a pattern of its own, and is not served by a pattern manager.
  bool isIntegratedObstacles = false;
  Ref<SceneObject> powerup;

 private:
  std::vector<Ref<SceneObject>> bossObstacles;
};

/// Marks one of a block's alternative arrangements.
class Pattern final : public Component {};

/// Shows one of its block's alternative arrangements, drawn once.
class PatternManager final : public Component {
 public:
  static void Describe(Type<PatternManager>& type);

  void ResetPatterns();

 private:
  void OnStarted() override;

  std::vector<Ref<Pattern>> patterns;
};

}  // namespace dravik
