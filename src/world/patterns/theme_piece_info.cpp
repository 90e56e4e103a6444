/*
 * Gives back what a road block was lent, and starts the pattern that a block brings along itself.
 * ResetBlock touches a pattern or power-up only while it still lies within this block.
 * StartObstacles acts only on blocks with integrated obstacles, and CheckContent demands that
 * those have a pattern. A PatternManager on the same object is reset along with the block.
 */
#include "world/patterns/theme_piece_info.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "world/coins/coin_section.h"
#include "world/patterns/obstacle_pattern.h"

namespace dravik {

void ThemePieceInfo::Describe(Type<ThemePieceInfo>& type) {
  type.Field("obstaclePattern", &ThemePieceInfo::obstaclePattern)
      .Field("isIntegratedObstacles", &ThemePieceInfo::isIntegratedObstacles)
      .State("powerup", &ThemePieceInfo::powerup)
      .State("bossObstacles", &ThemePieceInfo::bossObstacles)
      .Method("ResetBlock", &ThemePieceInfo::ResetBlock)
      .Method("StartObstacles", &ThemePieceInfo::StartObstacles)
      .Method("AddBossObstacle", &ThemePieceInfo::AddBossObstacle);
}

void ThemePieceInfo::CheckContent() const {
  if (isIntegratedObstacles && !obstaclePattern)
    throw BadContent("a block with its own obstacles needs an obstaclePattern");
}

void ThemePieceInfo::ResetBlock(bool destroyDynamicObstacles) {
  if (obstaclePattern && obstaclePattern->Object().IsWithin(Object()))
    obstaclePattern->ResetPattern(destroyDynamicObstacles);
  // An integrated pattern stays referenced, because StartObstacles uses it again the next time the
  // block is laid.
  if (!isIntegratedObstacles) obstaclePattern = nullptr;

  // One that has been collected is back in its pool, or on another block by now.
  if (powerup && powerup->IsWithin(Object())) {
    GameManager::ResetObject(powerup, GameManager::ObjectType::POWERUP);
  }
  powerup = nullptr;

  if (const auto alternatives = Get<PatternManager>()) alternatives->ResetPatterns();
}

void ThemePieceInfo::StartObstacles() {
  if (!isIntegratedObstacles) return;
  obstaclePattern->ResetPattern(true);
  SceneObject& pattern = obstaclePattern->Object();
  // The parent comes first, because the scale and position set next are local to it.
  pattern.SetParent(Object());
  pattern.SetLocalScale(kOne);
  pattern.SetLocalPosition(kZero);
  pattern.SetActive(true);
  obstaclePattern->StartNow(true);
}

void PatternManager::Describe(Type<PatternManager>& type) {
  type.Field("patterns", &PatternManager::patterns).Method("ResetPatterns", &PatternManager::ResetPatterns);
}

void PatternManager::OnStarted() {
  if (!patterns.empty()) patterns[Random::Index(patterns.size())]->Object().SetActive(true);
}

void PatternManager::ResetPatterns() {
  // Coins are reset below all arrangements, while the one drawn in OnStarted stays the one on
  // show.
  for (const Ref<Pattern>& pattern : patterns) CoinSection::ResetAllBelow(pattern->Object());
}

}  // namespace dravik
