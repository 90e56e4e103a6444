#pragma once

#include "engine/scene/active_list.h"
#include "engine/scene/component.h"

namespace engine {

/// Decides how a frame's input reaches the controls, in place of the usual way: derive from it and put it in the scene.
class InputModule : public Component {
 public:
  static inline ActiveList<InputModule> active;

  /// Made of the steps that `Ui` offers.
  virtual void Process() = 0;

 private:
  void OnEnabled() override { active.Add(*this); }
  void OnDisabled() override { active.Remove(*this); }
};

}  // namespace engine
