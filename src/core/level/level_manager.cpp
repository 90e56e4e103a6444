/*
 * Keeps the road laid, moving and in the right section. Each frame, OnFrame lays blocks through
 * GenerateBlocks until currentScrollPos reaches the horizon, then shifts the blocks and that
 * position back by the same step. GenerateBlocks takes a block from the current section, has
 * FillBlock equip it and retires the oldest ones. Reset clears the road for a new start, while
 * ResetFast, ResetRestart and ResetJust start the distance again without calling ResetBlocks.
 */
#include "core/level/level_manager.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "hero/player_control.h"
#include "hero/powers/powerup_spawner.h"
#include "meta/hud/hud.h"
#include "meta/missions/mission_control.h"
#include "world/patterns/obstacle_pattern_manager.h"
#include "world/patterns/theme_piece_info.h"

namespace dravik {
namespace {

constexpr float kMenuSpeed = 5;
constexpr std::string_view kAvailableThemes = "AvailableThemes";
constexpr std::string_view kFurthestSection = "LastMaxPlayedThemeIndex";

}  // namespace

void LevelManager::Describe(Type<LevelManager>& type) {
  type.Field("themesRoot", &LevelManager::themesRoot).Required();
  type.Field("themeProperties", &LevelManager::themeProperties).Required();
  type.Field("horizonDist", &LevelManager::horizonDist)
      .Field("horizonMenuDist", &LevelManager::horizonMenuDist)
      .Field("kBlockSize", &LevelManager::kBlockSize)
      .Field("themeStartPoints", &LevelManager::themeStartPoints)
      .Field("vexorSections", &LevelManager::vexorSections)
      .State("TotalDistance", &LevelManager::totalDistance)
      .State("availableThemes", &LevelManager::availableThemes)
      .State("blocks", &LevelManager::blocks)
      .State("lastBlock", &LevelManager::lastBlock)
      .State("currentScrollPos", &LevelManager::currentScrollPos)
      .State("levelSections", &LevelManager::levelSections)
      .State("currentSection", &LevelManager::currentSection)
      .State("startThemeIndex", &LevelManager::startThemeIndex)
      .State("willShowTutorial", &LevelManager::willShowTutorial)
      .State("isRevived", &LevelManager::isRevived)
      .Property("StartThemeIndex", &LevelManager::StartThemeIndex, &LevelManager::SetStartThemeIndex)
      .Method("SetRandomStartThemeIndex", &LevelManager::SetRandomStartThemeIndex)
      .Method("StartMenuSection", &LevelManager::StartMenuSection)
      .Method("InitializeThemeProperties", &LevelManager::InitializeThemeProperties)
      .Property("CurrentTheme", &LevelManager::CurrentTheme)
      .Method("MakeThemeAvailable", &LevelManager::MakeThemeAvailable)
      .Method("ShowCurrentTheme", &LevelManager::ShowCurrentTheme)
      .Method("JumpToNextSection", &LevelManager::JumpToNextSection)
      .Method("JumpToBossSection", &LevelManager::JumpToBossSection)
      .Method("StartVexorSection", &LevelManager::StartVexorSection)
      .Method("EndVexorSection", &LevelManager::EndVexorSection)
      .Method("Reset", &LevelManager::Reset)
      .Method("ResetBlocks", &LevelManager::ResetBlocks)
      .Method("ResetFast", &LevelManager::ResetFast)
      .Method("ResetRestart", &LevelManager::ResetRestart)
      .Method("ResetJust", &LevelManager::ResetJust)
      .Method("HasRevived", &LevelManager::HasRevived);
}

void LevelManager::OnCreated() {
  levelSections = Object().GetAllInChildren<LevelSection>();
  availableThemes = Prefs::GetStringArray(kAvailableThemes);
  // The first section's theme is available from the start, even with nothing saved.
  if (!levelSections.empty()) MakeThemeAvailable(levelSections.front()->theme);
}

void LevelManager::OnStarted() {
  RefreshTutorial();
  currentSection = StartMenuSection();
}

void LevelManager::MakeThemeAvailable(Theme theme) {
  // Themes are saved by their enumerator names, so renaming one makes saved entries stop matching.
  const std::string_view name = EnumName(theme);
  if (std::find(availableThemes.begin(), availableThemes.end(), name) != availableThemes.end()) return;
  availableThemes.emplace_back(name);
  Prefs::SetStringArray(kAvailableThemes, availableThemes);
}

void LevelManager::OnFrame() {
  // With the default values the menu horizon is 50 and a block is 35 long: from 0, two blocks are
  // laid and the next one would start at 70.
  const float horizon = GameManager::GameState() == GAMESTATE::Menu ? horizonMenuDist : horizonDist;
  const float step = RoadSpeed() * Time::Delta();
  while (currentScrollPos < horizon && !levelSections.empty()) GenerateBlocks();

  for (const Ref<SceneObject>& block : blocks) block->SetPosition({0, block->Position().y, block->Position().z - step});
  // Moves with the blocks, so the next one joins the last without a gap.
  currentScrollPos -= step;
  // Outside play the road may move, but the way does not count.
  if (!GameManager::IsInPlay()) return;
  totalDistance += step;
  MissionControl::SubmitDistance(totalDistance);
}

float LevelManager::RoadSpeed() const {
  const GAMESTATE state = GameManager::GameState();
  if (state == GAMESTATE::Menu) return kMenuSpeed;
  // After a revive through HasRevived the road waits until the game is in play again.
  if (state == GAMESTATE::GameOver || state == GAMESTATE::Paused || (isRevived && !GameManager::IsInPlay())) return 0;
  const PlayerControl& player = *GameManager::Player();
  // A death in a boss fight leaves the state at Boss, so the hero's own state has to stop the
  // road.
  return player.playerState == PlayerState::Dead ? 0 : player.Speed();
}

void LevelManager::GenerateBlocks() {
  // Still names the finished section after the jump below: the block of this call comes from it,
  // freshly reset, and the next call reads currentSection again.
  LevelSection& section = *levelSections.at(currentSection);
  section.StartNewBlockRow(currentScrollPos);
  if (section.IsCompleted()) {
    section.Reset();
    OnLevelSectionComplete.Raise();
    JumpToNextSection();
  }
  SceneObject& block = *section.GenerateBlock(blocks.empty() ? 0 : blocks.front()->Position().x, currentScrollPos);
  FillBlock(section, block);
  blocks.emplace_back(block);
  lastBlock = block;
  currentScrollPos += kBlockSize;
  while (blocks.size() > kBlocksOnRoad) RetireOldestBlock();
}

void LevelManager::FillBlock(LevelSection& section, SceneObject& block) {
  ThemePieceInfo& piece = *block.Get<ThemePieceInfo>();
  // Comes before the obstacles because GeneratePattern is told whether the block already holds a
  // powerup. While powers are active none is spawned.
  if (section.PowerupSpawner() && !GameManager::instance->isPowersActive) {
    piece.powerup = section.PowerupSpawner()->SpawnPowerups(block);
  }
  // AboutToPlay lets obstacles onto the road before play begins; blocks laid in the menu get none
  // here.
  if (!GameManager::IsInPlay() && GameManager::GameState() != GAMESTATE::AboutToPlay) return;
  if (const auto patterns = section.ObstaclePatternGenerator()) {
    patterns->GeneratePattern(block, static_cast<bool>(piece.powerup));
  } else {
    piece.StartObstacles();
  }
}

void LevelManager::RetireOldestBlock() {
  SceneObject& block = *blocks.front();
  block.Get<ThemePieceInfo>()->ResetBlock(false);
  ParkBlock(block);
  blocks.erase(blocks.begin());
}

void LevelManager::ResetBlocks() {
  // The list is emptied before the loop, so OldestBlock returns none of the blocks that are being
  // parked.
  for (const Ref<SceneObject>& block : std::exchange(blocks, {})) {
    block->Get<ThemePieceInfo>()->ResetBlock(true);
    ParkBlock(*block);
  }
}

void LevelManager::ParkBlock(SceneObject& block) {
  block.SetParent(themesRoot);
  // A boss pattern left on a parked block would start throwing again when the block next comes out.
  for (int i = 0; i < block.ChildCount(); ++i) {
    if (block.Child(i)->Name() != kGoesWithBlock) continue;
    block.Child(i)->SetActive(false);
    block.Child(i)->Destroy();
  }
}

void LevelManager::RefreshTutorial() {
  // Copied only at the start and on Reset, so a change of the flag during a run waits for the next
  // Reset.
  willShowTutorial = GStrings::ShowTutorial;
  HUD::showingTut = willShowTutorial;
}

void LevelManager::Reset(bool initLevel) {
  RefreshTutorial();
  ResetBlocks();
  // Has to come before currentSection is replaced. With 3 saved, a run that reached 5 stores 5,
  // and one that reached 2 leaves the 3.
  if (Prefs::GetInt(kFurthestSection) < currentSection) Prefs::SetInt(kFurthestSection, currentSection);
  if (initLevel) currentSection = StartMenuSection();
  totalDistance = 0;
  currentScrollPos = 0;
  for (const Ref<LevelSection>& section : levelSections) section->Reset();
  isRevived = false;
}

void LevelManager::ResetFast() {
  totalDistance = 0;
  InitializeThemeProperties(currentSection);
}

void LevelManager::ResetRestart() {
  ResetFast();
  if (willShowTutorial) JumpToNextSection();
}

void LevelManager::ResetJust() {
  // The jump comes first, so ResetFast applies the theme of the section that is current after it.
  if (willShowTutorial) JumpToNextSection();
  ResetFast();
}

void LevelManager::HasRevived() {
  // Set only on this way to a revive; GameManager::HasRevived called directly leaves it as it is.
  isRevived = true;
  GameManager::instance->HasRevived();
}

}  // namespace dravik
