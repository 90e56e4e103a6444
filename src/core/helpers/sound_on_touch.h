#pragma once

#include "core/prelude.h"

namespace dravik {

/// Plays its object's audio source when the hero passes through its volume during a run: the whoosh of a near miss.
class SoundOnTouch final : public Component {
 private:
  void OnContactEnter(SceneObject& other) override;
};

}  // namespace dravik
