#include "core/level/level_section.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"

namespace dravik {

void LevelSection::Describe(Type<LevelSection>& type) {
  type.Field("isInfinite", &LevelSection::isInfinite)
      .Field("sectionType", &LevelSection::sectionType)
      .Field("theme", &LevelSection::theme);
  // LATER(NextThemeProperties): type.Field("nextThemeProperties", &LevelSection::nextThemeProperties);
}

void LevelSection::OnCreated() {
  // LATER(PowerupSpawner): powerupSpawner = Get<dravik::PowerupSpawner>();
  // LATER(CoinSpawner): coinSpawner = Get<dravik::CoinSpawner>();
  // LATER(ObstaclePatternManager): obstaclePatternManager = Get<ObstaclePatternManager>();
}

void SectionMessage::Describe(Type<SectionMessage>& type) {
  type.Field("message", &SectionMessage::message)
      .Method("OnSectionStarted", &SectionMessage::OnSectionStarted)
      .Method("ShowMessage", &SectionMessage::ShowMessage);
}

void SectionMessage::ShowMessage() {
  // LATER(InfoPopup): GameManager::ShowInfo(message);
}

}  // namespace dravik
