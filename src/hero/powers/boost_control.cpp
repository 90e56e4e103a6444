/*
 * Offers boosts for a short time when play begins and keeps the names of those selected.
 * ShowBoosts opens the offer if MayOffer agrees, and a timer or a reset closes it. Selecting a
 * boost adds its name to `boost` and shows its icon; leaving the run or entering the menus clears
 * both.
 */
#include "hero/powers/boost_control.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "hero/player_control.h"
#include "hero/powers/powerup_manager.h"
#include "services/vad.h"

namespace dravik {
namespace {

constexpr float kOfferTime = 3.5f;
constexpr float kFirstResetDelay = 0.5f;

}  // namespace

void BoostControl::Describe(Type<BoostControl>& type) {
  type.Field("boostAnim", &BoostControl::boostAnim)
      .Required()
      .Field("boostButtons", &BoostControl::boostButtons)
      .Field("activeBoostImages", &BoostControl::activeBoostImages)
      .Required()
      .State("boost", &BoostControl::boost)
      .Method("ShowBoosts", &BoostControl::ShowBoosts)
      .Method("HideBoosts", &BoostControl::HideBoosts)
      .Method("ResetBoosts", &BoostControl::ResetBoosts)
      .Method("ToggleBoost", &BoostControl::ToggleBoost)
      .Method("AddBoostAfterAd", &BoostControl::AddBoostAfterAd)
      .Method("RemoveBoost", &BoostControl::RemoveBoost)
      .Method("ActivateImage", &BoostControl::ActivateImage)
      .Method("DeactivateImage", &BoostControl::DeactivateImage);
}

void BoostControl::OnEnabled() {
  ListenWhileEnabled(GameManager::OnGamePlaying, &BoostControl::ShowBoosts);
  ListenWhileEnabled(GameManager::OnGameOut, &BoostControl::ResetBoosts);
  ListenWhileEnabled(GameManager::OnGameMenus, &BoostControl::ResetBoosts);
}

void BoostControl::OnStarted() { Schedule("ResetBoosts", kFirstResetDelay); }

// The offer needs a video ready to play and a hero who is not invincible, and stays away during
// the tutorial, while a power is active or when the panel itself is off.
bool BoostControl::MayOffer() const {
  if (!VAD::instance->IsVideoAvailable()) return false;
  if (GameManager::Player()->isInvincible) return false;
  return !GStrings::ShowTutorial && !GameManager::instance->isPowersActive && !PowerupManager::ActivePowerup() &&
         boostAnim->Object().IsActive();
}

void BoostControl::ShowBoosts() {
  if (!MayOffer()) return;
  SetOffered(true);
  Schedule("HideBoosts", kOfferTime);
}

void BoostControl::HideBoosts() {
  // An early close must also drop the timer. Otherwise an offer closed after 1 second and reopened
  // at 2 would be shut by the old timer at 3.5, after only 1.5 seconds.
  CancelScheduled("HideBoosts");
  SetOffered(false);
}

void BoostControl::SetOffered(bool offered) {
  for (const Ref<Button>& button : boostButtons) button->SetInteractable(offered);
  boostAnim->SetBool("COME", offered);
}

// Icons are hidden by alpha alone here; ShowImage sets both alpha and the active flag, so it can
// bring them back.
void BoostControl::ResetBoosts() {
  for (const Ref<Image>& image : activeBoostImages) image->SetColor(kWhite.WithAlpha(0));
  boost.clear();
  HideBoosts();
}

void BoostControl::ToggleBoost(std::string_view boostType) {
  if (IsSelected(boostType)) {
    RemoveBoost(boostType);
    DeactivateImage(boostType);
  } else {
    Select(boostType);
  }
}

// A boost that is already selected is not added twice, but the run still resumes.
void BoostControl::AddBoostAfterAd(std::string_view boostType) {
  if (!IsSelected(boostType)) Select(boostType);
  Start(ResumeIfPaused());
}

// Adds without looking for duplicates, so both callers ask IsSelected first.
void BoostControl::Select(std::string_view boostType) {
  boost.emplace_back(boostType);
  ActivateImage(boostType);
}

// The state is read one frame later, and a game that is not paused by then is left alone.
Routine BoostControl::ResumeIfPaused() {
  co_await NextFrame();
  if (GameManager::GameState() == GAMESTATE::Paused) GameManager::instance->ResumeGame();
}

void BoostControl::ShowImage(std::string_view boostType, bool shown) const {
  // This order must match `activeBoostImages`: the head start is found at index 1 and so uses the
  // second image. An unknown name changes no icon.
  constexpr std::array kImageOrder{kHelmet, kHeadStart, kPumy};
  const auto found = std::ranges::find(kImageOrder, boostType);
  if (found == kImageOrder.end()) return;
  Image& image = *activeBoostImages[found - kImageOrder.begin()];
  image.SetColor(kWhite.WithAlpha(shown ? 1 : 0));
  image.Object().SetActive(shown);
}

void BoostInitState::Describe(Type<BoostInitState>& type) { type.Field("boostName", &BoostInitState::boostName); }

}  // namespace dravik
