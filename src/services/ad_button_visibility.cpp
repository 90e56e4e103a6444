/*
 * Ties a button's look to whether a video is ready. The first enabling records the button and its
 * colours, and SetColor then paints from those records and not from the colours on view.
 */
#include "services/ad_button_visibility.h"

#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/vad.h"

namespace dravik {
namespace {

// Alpha is halved too, so the parts also fade: {1, 1, 1, 1} becomes {0.5, 0.5, 0.5, 0.5}.
Color Halved(Color color) { return {color.r / 2, color.g / 2, color.b / 2, color.a / 2}; }

}  // namespace

void AdButtonVisibility::Describe(Type<AdButtonVisibility>& type) {
  type.Method("SetColor", &AdButtonVisibility::SetColor);
}

void AdButtonVisibility::OnEnabled() {
  // Recorded once, since a later reading could find colours that are already halved and would then
  // halve them again.
  if (!button) {
    button = Get<Button>();
    text = Object().GetInChildren<Label>();
    if (text) activeTextColor = text->GetColor();
    images = Object().GetAllInChildren<Image>();
    for (const Ref<Image>& image : images) activeImagesColor.push_back(image->GetColor());
  }
  SetColor();
}

void AdButtonVisibility::OnFocusChanged(bool hasFocus) {
  if (hasFocus) SetColor();
}

void AdButtonVisibility::SetColor() {
  if (!button) return;
  const bool isReady = VAD::instance->IsVideoAvailable();
  const auto look = [isReady](Color active) { return isReady ? active : Halved(active); };
  button->SetInteractable(isReady);
  if (text) text->SetColor(look(activeTextColor));
  for (std::size_t i = 0; i < images.size(); ++i) images[i]->SetColor(look(activeImagesColor[i]));
}

}  // namespace dravik
