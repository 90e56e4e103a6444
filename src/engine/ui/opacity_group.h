#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

/// Fades its object and everything below it. While the group is invisible or fading out, nothing in it takes input.
class OpacityGroup final : public UiElement {
 public:
  static void Describe(Type<OpacityGroup>& type);

  float Alpha() const { return alpha; }
  void SetAlpha(float value);

  void Adjust(Placement& own) override;

 private:
  float alpha = 1;
  /// Off, the controls in the group ignore the player.
  bool interactable = true;
  std::int64_t fadesOutUntilFrame = -1;
};

}  // namespace engine
