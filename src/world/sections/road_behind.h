#pragma once

#include "core/prelude.h"

namespace dravik {

/// A fresh road begins at the hero, and the home camera looks back. So the first block drags some scenery along behind
/// it, until its near end is lost in the fog. All the blocks of a world share that scenery.
class RoadBehind final : public Component {
 public:
  static void Describe(Type<RoadBehind>& type);

 private:
  void OnLateFrame() override;

  Ref<SceneObject> scenery;
};

}  // namespace dravik
