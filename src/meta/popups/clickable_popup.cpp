/*
 * Opens and closes the popup by pairing the time scale with an animator flag. `Show` and `Hide`
 * both hand over to `Animate` through one routine handle, so the latest call decides how the popup
 * ends up.
 */
#include "meta/popups/clickable_popup.h"

#include "core/gstrings.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/popups/popup.h"

namespace dravik {
namespace {

constexpr float kDisappearSeconds = 0.2f;

}  // namespace

void ClickablePopup::Describe(Type<ClickablePopup>& type) {
  type.Field("image", &ClickablePopup::image)
      .Field("description", &ClickablePopup::description)
      .Field("anim", &ClickablePopup::anim)
      .Method("Hide", &ClickablePopup::Hide);
}

void ClickablePopup::Show(const Asset<Picture>& sprite, std::string_view text) {
  Object().SetActive(true);
  Time::SetScale(0);
  image->SetPicture(sprite);
  description->SetText(text);
  // This replaces a hide that is still waiting, which would otherwise deactivate the popup just
  // shown.
  Restart(animating, Animate(true));
}

void ClickablePopup::Hide() {
  // Time has to run again first, as the wait in `Animate` counts game time.
  Time::SetScale(1);
  Restart(animating, Animate(false));
}

Routine ClickablePopup::Animate(bool appear) {
  co_await WaitUntilActive(anim);
  anim->SetBool(GStrings::COME, appear);
  if (appear) co_return;
  co_await Seconds(kDisappearSeconds);
  Object().SetActive(false);
}

}  // namespace dravik
