#pragma once

#include "core/prelude.h"

namespace dravik {

/// Dims and locks a button that needs a rewarded video while none is ready. It looks when it is enabled and when the
/// focus returns.
class AdButtonVisibility final : public Component {
 public:
  static void Describe(Type<AdButtonVisibility>& type);

  void SetColor();

 private:
  void OnEnabled() override;
  void OnFocusChanged(bool hasFocus) override;

  Ref<Button> button;
  Ref<Label> text;
  Color activeTextColor;
  std::vector<Ref<Image>> images;
  std::vector<Color> activeImagesColor;
};

}  // namespace dravik
