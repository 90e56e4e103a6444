#pragma once

#include "core/level/level_section.h"

namespace dravik {

/// Streams the road toward the hero, who stays near the origin: lays blocks at the far end, moves them, takes them back
/// behind him, counts the distance and goes from section to section.
class LevelManager final : public Component {
 public:
  using SpeedIncrementHandler = Event<>;
  static inline SpeedIncrementHandler OnLevelSectionComplete;

  static constexpr std::size_t kBlocksOnRoad = 4;
  /// A block's child of this name is destroyed when the block leaves the road.
  static constexpr const char* kGoesWithBlock = "BossPatternDifficulty";

  static void Describe(Type<LevelManager>& type);

  float TotalDistance() const { return totalDistance; }
  /// The index among all sections of the one that the menus start on.
  int StartThemeIndex() const { return startThemeIndex; }
  /// Takes the number of a start point.
  void SetStartThemeIndex(int startPoint) { startThemeIndex = SectionOfStartPoint(startPoint); }
  void SetRandomStartThemeIndex();
  int StartMenuSection();
  void InitializeThemeProperties(int index);
  /// Unlike GStrings::ShowTutorial, it holds until the tutorial's run is over.
  bool WillShowTutorial() const { return willShowTutorial; }
  /// Empty while the road is.
  Ref<SceneObject> OldestBlock() const { return blocks.empty() ? nullptr : blocks.front(); }
  Theme CurrentTheme() const { return levelSections.at(currentSection)->theme; }
  void ShowCurrentTheme() { InitializeThemeProperties(currentSection); }
  /// Makes the start section the current one, so that the next run goes on from there.
  void GoToStartSection() { currentSection = std::max(startThemeIndex, 0); }
  /// Adds a theme to those that the player has reached.
  void MakeThemeAvailable(Theme theme);

  void JumpToNextSection();
  void JumpToBossSection();
  void StartVexorSection();
  void EndVexorSection();

  void Reset(bool initLevel);
  void ResetBlocks();
  void ResetFast();
  void ResetRestart();
  void ResetJust();
  /// A revive during which the road stands still.
  void HasRevived();

  float horizonDist = 300;
  float horizonMenuDist = 50;
  float kBlockSize = 35;
  Table<ThemeProperties> themeProperties;
  std::vector<std::string> availableThemes;
  Ref<SceneObject> themesRoot;
  /// The newest block.
  Ref<SceneObject> lastBlock;

 private:
  void CheckContent() const override;
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

  float RoadSpeed() const;
  void GenerateBlocks();
  void FillBlock(LevelSection& section, SceneObject& block);
  void RetireOldestBlock();
  void ParkBlock(SceneObject& block);
  void RefreshTutorial();
  int SectionOfStartPoint(int startPoint) const;
  int SectionAfter(int index) const;
  bool IsSkipped(const LevelSection& section) const;
  void SetCurrentSectionIndex(int index);
  void RemoveVexorSections();
  Routine WakeVexorSections();

  std::vector<Ref<LevelSection>> themeStartPoints, vexorSections;
  std::vector<Ref<LevelSection>> levelSections;
  /// On the road, oldest first.
  std::vector<Ref<SceneObject>> blocks;
  /// How far ahead of the hero the next block starts.
  float currentScrollPos = 0;
  float totalDistance = 0;
  int currentSection = 0, startThemeIndex = 0;
  bool willShowTutorial = false;
  bool isRevived = false;
};

}  // namespace dravik
