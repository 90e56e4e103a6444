/*
 * Registers the sections' fields and methods by name and connects each section with the helpers on
 * its object. A starting section sends OnSectionStarted, and SectionMessage answers by scheduling
 * ShowMessage; both are reached by name, so a renamed method needs its strings changed too.
 */
#include "core/level/level_section.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "hero/powers/powerup_spawner.h"
#include "world/coins/coin_makers.h"
#include "world/patterns/obstacle_pattern_manager.h"
#include "world/sections/portals.h"

namespace dravik {

void LevelSection::Describe(Type<LevelSection>& type) {
  type.Field("isInfinite", &LevelSection::isInfinite)
      .Field("sectionType", &LevelSection::sectionType)
      .Field("theme", &LevelSection::theme);
  type.Field("nextThemeProperties", &LevelSection::nextThemeProperties)
      .Property("LastPiecePosition", &LevelSection::LastPiecePosition)
      .Property("IsCompleted", &LevelSection::IsCompleted)
      .Method("StartNewBlockRow", &LevelSection::StartNewBlockRow)
      .Method("Reset", &LevelSection::Reset);
}

// The helpers are looked up just once, so one that is added later stays unknown to the getters. A
// subclass that overrides this must call it as well, or the getters return empty references.
void LevelSection::OnCreated() {
  powerupSpawner = Get<dravik::PowerupSpawner>();
  coinSpawner = Get<dravik::CoinSpawner>();
  obstaclePatternManager = Get<ObstaclePatternManager>();
}

void SectionMessage::Describe(Type<SectionMessage>& type) {
  type.Field("message", &SectionMessage::message)
      .Method("OnSectionStarted", &SectionMessage::OnSectionStarted)
      .Method("ShowMessage", &SectionMessage::ShowMessage);
}

void SectionMessage::ShowMessage() {
  // The way home jumps a section before it resets the road.
  if (GameManager::GameState() != GAMESTATE::Menu) GameManager::ShowInfo(message);
}

}  // namespace dravik
