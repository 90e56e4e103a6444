#pragma once

#include "core/prelude.h"

namespace dravik {

/// A popup with a picture and a text, which freezes the game while it is open.
class ClickablePopup final : public Component {
 public:
  static void Describe(Type<ClickablePopup>& type);

  void Show(const Asset<Picture>& sprite, std::string_view text);
  void Hide();

 private:
  Routine Animate(bool appear);

  Ref<Image> image;
  Ref<Label> description;
  Ref<Animator> anim;
  RoutineHandle animating;
};

}  // namespace dravik
