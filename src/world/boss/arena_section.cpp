#include "world/boss/arena_section.h"

#include "core/level/level_manager.h"
#include "engine/scene/type.h"
#include "world/boss/boss_triggers.h"

namespace dravik {

void ArenaSection::Describe(Type<ArenaSection>& type) {
  type.Base<SequentialSection>().Field("entrance", &ArenaSection::entrance).Required();
  type.Method("OnSectionStarted", &ArenaSection::OnSectionStarted);
}

void ArenaSection::CheckContent() const {
  SequentialSection::CheckContent();
  if (!isInfinite || sectionType != SectionType::BOSS || entrance->GetAllInChildren<MakeBoss>().size() != 1) {
    throw BadContent("an arena is infinite and of type BOSS, and its entrance holds exactly one MakeBoss");
  }
}

Ref<SceneObject> ArenaSection::GenerateBlock(float xPos, float zPos) {
  const Ref<SceneObject> block = SequentialSection::GenerateBlock(xPos, zPos);
  if (std::exchange(needsEntrance, false)) entrance->Copy(block).SetName(LevelManager::kGoesWithBlock);
  return block;
}

}  // namespace dravik
