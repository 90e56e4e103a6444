#pragma once

#include "world/sections/block_sections.h"

namespace dravik {

/// The endless stretch on which a boss is fought. Its blocks come round again and again, so the entrance, which holds
/// the announcement and the boss trigger, is laid on the first block of each visit alone.
class ArenaSection final : public SequentialSection {
 public:
  static void Describe(Type<ArenaSection>& type);

  void OnSectionStarted() { needsEntrance = true; }
  Ref<SceneObject> GenerateBlock(float xPos, float zPos) override;

 private:
  void CheckContent() const override;

  Ref<SceneObject> entrance;
  bool needsEntrance = false;
};

}  // namespace dravik
