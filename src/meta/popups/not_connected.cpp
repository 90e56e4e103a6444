/*
 * Shows one notice window with either of two texts, and takes it away in two steps: the animator
 * flag starts the leaving, and a delayed call then deactivates the object. `hiding` holds that
 * call, so that showing and hiding can overrule each other.
 */
#include "meta/popups/not_connected.h"

#include "core/gstrings.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"

namespace dravik {
namespace {

constexpr float kNoticeLeavingSeconds = 0.2f;

}  // namespace

void NotConnected::Describe(Type<NotConnected>& type) {
  type.Field("anim", &NotConnected::anim)
      .Field("textDescription", &NotConnected::textDescription)
      .Method("ShowNoInternet", &NotConnected::ShowNoInternet)
      .Method("ShowNoAds", &NotConnected::ShowNoAds)
      .Method("HideWindow", &NotConnected::HideWindow);
}

void NotConnected::ShowNoInternet() {
  Show("It seems you are not connected to the internet. Please connect to the internet and try again.");
}

void NotConnected::ShowNoAds() { Show("There are no ads available right now. Please try again later."); }

void NotConnected::Show(std::string_view description) {
  // A hide still pending from the last notice would deactivate the window under the new text.
  hiding.Kill();
  textDescription->SetText(description);
  Object().SetActive(true);
  anim->SetBool(GStrings::COME, true);
}

void NotConnected::HideWindow() {
  anim->SetBool(GStrings::COME, false);
  // A second press starts the wait afresh and leaves one pending call, not two.
  hiding.Kill();
  hiding = Tweens::Wait(*this, kNoticeLeavingSeconds).OnComplete([this] { Object().SetActive(false); });
}

}  // namespace dravik
