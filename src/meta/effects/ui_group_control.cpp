/*
 * Takes the colours of the first image and the first label as the active ones at creation, then
 * paints the whole group in them or in the inactive colour.
 */
#include "meta/effects/ui_group_control.h"

#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace dravik {

void UIGroupControl::Describe(Type<UIGroupControl>& type) {
  type.Field("inactiveColor", &UIGroupControl::inactiveColor)
      .Method("MakeActive", &UIGroupControl::MakeActive)
      .Method("MakeInactive", &UIGroupControl::MakeInactive);
}

void UIGroupControl::OnCreated() {
  // Both lists are filled once, so children added later are not painted. An empty list leaves its
  // active colour at the default, with nothing to paint.
  images = Object().GetAllInChildren<Image>();
  texts = Object().GetAllInChildren<Label>();
  if (!images.empty()) imageActiveColor = images.front()->GetColor();
  if (!texts.empty()) textActiveColor = texts.front()->GetColor();
}

void UIGroupControl::Paint(Color imageColor, Color textColor) {
  for (const Ref<Image>& image : images) image->SetColor(imageColor);
  for (const Ref<Label>& text : texts) text->SetColor(textColor);
}

}  // namespace dravik
