#pragma once

#include "core/level/theme.h"

namespace dravik {

class CoinSpawner;
class NextThemeProperties;
class ObstaclePatternManager;
class PowerupSpawner;

enum class SectionType { GAME, TUTORIAL, BOSS };

/// A chapter of the road, which hands out its blocks one row at a time.
class LevelSection : public Component {
 public:
  static void Describe(Type<LevelSection>& type);

  virtual void StartNewBlockRow(float zPos) = 0;
  /// The block carries a ThemePieceInfo.
  virtual Ref<SceneObject> GenerateBlock(float xPos, float zPos) = 0;
  virtual bool IsCompleted() const = 0;
  virtual void Reset() = 0;

  /// The helpers on the section's own object; each may be missing.
  Ref<dravik::PowerupSpawner> PowerupSpawner() const { return powerupSpawner; }
  Ref<dravik::CoinSpawner> CoinSpawner() const { return coinSpawner; }
  Ref<ObstaclePatternManager> ObstaclePatternGenerator() const { return obstaclePatternManager; }
  Vec3 LastPiecePosition() const { return pos; }

  /// It never completes by itself.
  bool isInfinite = false;
  SectionType sectionType = SectionType::GAME;
  Theme theme = Theme::TRIKON_TAPU;

 protected:
  void OnCreated() override;

  Ref<NextThemeProperties> nextThemeProperties;
  Vec3 pos = kZero;

 private:
  Ref<dravik::PowerupSpawner> powerupSpawner;
  Ref<dravik::CoinSpawner> coinSpawner;
  Ref<ObstaclePatternManager> obstaclePatternManager;
};

/// Announces its section in the toast, shortly after the section has started.
class SectionMessage final : public Component {
 public:
  static void Describe(Type<SectionMessage>& type);

  void OnSectionStarted() { Schedule("ShowMessage", 1); }
  void ShowMessage();

 private:
  std::string message;
};

}  // namespace dravik
