#pragma once

#include <vector>

#include "core/prelude.h"

namespace dravik {

/// Shows the objects that suit what the player used last, and hides the others. An object may be in several lists.
class ControlsSwitch final : public Component {
 public:
  static void Describe(Type<ControlsSwitch>& type);

 private:
  using Objects = std::vector<Ref<SceneObject>>;

  void OnEnabled() override { Refresh(); }
  void OnFrame() override { Refresh(); }
  const Objects& Suitable() const;
  void Refresh() const;

  /// The mouse's also serve before the first input.
  Objects mouse, touch, keyboard, gamepad;
};

}  // namespace dravik
