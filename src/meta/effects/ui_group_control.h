#pragma once

#include "core/prelude.h"

namespace dravik {

/// Colours all the images and labels below it as active or as inactive.
class UIGroupControl final : public Component {
 public:
  static void Describe(Type<UIGroupControl>& type);

  void MakeActive() { Paint(imageActiveColor, textActiveColor); }
  void MakeInactive() { Paint(inactiveColor, inactiveColor); }

 private:
  void OnCreated() override;
  void Paint(Color imageColor, Color textColor);

  Color inactiveColor;
  std::vector<Ref<Image>> images;
  std::vector<Ref<Label>> texts;
  Color imageActiveColor;
  Color textActiveColor;
};

}  // namespace dravik
