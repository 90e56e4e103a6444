/*
 * Runs the screen after a crash as a state machine with one stage at a time. Show leads to
 * ChooseOffer, which picks a free revive, the paid offer or the results. The paid offer ends in a
 * revive or, closed by a press or by the clock, in the results, with the new-record popup before
 * them if one is due. Enter switches the windows and kills stageTween, so a stage starts its own
 * tween only after calling it.
 */
#include "meta/results/restart_menu.h"

#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "core/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "engine/ui/opacity_group.h"
#include "meta/missions/mission_item.h"
#include "meta/popups/clickable_popup.h"
#include "meta/popups/popup.h"
#include "meta/readouts/vexor_fight_button_status.h"
#include "meta/results/revive_buttons.h"
#include "services/vad.h"

namespace dravik {
namespace {

constexpr float kFreeReviveDistance = 150;
constexpr float kWindowFade = 0.25f;
constexpr float kFreeReviveHold = 2;
constexpr float kNewRecordSeconds = 3;
constexpr int kClockSeconds = 10;

}  // namespace

void RestartMenu::Describe(Type<RestartMenu>& type) {
  type.Base<MenuScreen>()
      .Field("crashWindow", &RestartMenu::crashWindow)
      .Field("reviveWindow", &RestartMenu::reviveWindow)
      .Field("adRevivePopup", &RestartMenu::adRevivePopup)
      .Field("freeRevivePopup", &RestartMenu::freeRevivePopup)
      .Field("doubleCoinPopup", &RestartMenu::doubleCoinPopup)
      .Field("textDoubleCoinAmount", &RestartMenu::textDoubleCoinAmount)
      .Field("doubleCoinButton", &RestartMenu::doubleCoinButton)
      .Field("animCoinsBurst", &RestartMenu::animCoinsBurst)
      .Field("distanceText", &RestartMenu::distanceText)
      .Field("recordDistanceText", &RestartMenu::recordDistanceText)
      .Field("creditScoreText", &RestartMenu::creditScoreText)
      .Field("creditsThisRaceText", &RestartMenu::creditsThisRaceText)
      .Field("newRecordPop", &RestartMenu::newRecordPop)
      .Field("bonusWeaponPop", &RestartMenu::bonusWeaponPop)
      .Field("purchaseNextArmorPop", &RestartMenu::purchaseNextArmorPop)
      .Field("clockGroup", &RestartMenu::clockGroup)
      .Field("textTimer", &RestartMenu::textTimer)
      .Field("missionStatus", &RestartMenu::missionStatus)
      .Field("vexorFightButtonStatus", &RestartMenu::vexorFightButtonStatus);
  type.State("stage", &RestartMenu::stage).State("CanPurchaseNextArmor", &RestartMenu::CanPurchaseNextArmor);
  type.Method("HideRestartMenu", &RestartMenu::HideRestartMenu)
      .Method("SetupReviveUI", &RestartMenu::SetupReviveUI)
      .Method("ShowRevive", &RestartMenu::ShowRevive)
      .Method("ShowFreeRevive", &RestartMenu::ShowFreeRevive)
      .Method("ButtonReviveWithCoins", &RestartMenu::ButtonReviveWithCoins)
      .Method("RunClock", &RestartMenu::RunClock)
      .Method("AutoReviveVideoAd", &RestartMenu::AutoReviveVideoAd)
      .Method("ButtonCloseReviveWindow", &RestartMenu::ButtonCloseReviveWindow)
      .Method("ShowRestartWindow", &RestartMenu::ShowRestartWindow)
      .Method("PurchaseNextHover", &RestartMenu::PurchaseNextHover)
      .Method("IsSameTrippleDate", &RestartMenu::IsSameTrippleDate)
      .Method("ShowDoubleCreditsWindow", &RestartMenu::ShowDoubleCreditsWindow)
      .Method("ButtonCloseDoubleWindow", &RestartMenu::ButtonCloseDoubleWindow)
      .Method("AnimateDoubleCredits", &RestartMenu::AnimateDoubleCredits)
      .Method("AnimateBurstCoins", &RestartMenu::AnimateBurstCoins);
}

bool RestartMenu::IsVideoReady() { return VAD::instance->IsVideoAvailable(); }

void RestartMenu::OnCreated() {
  MenuScreen::OnCreated();
  instance = this;
  // A revived run keeps the flag, so a weapon gift already given in it is not given again at the
  // next crash.
  Listen(GameManager::OnAboutToPlay, [this] {
    if (!GameManager::IsRevived()) hasGivenGift = false;
  });
}

void RestartMenu::Show(float fade, TransitionDirection direction, Callback callback) {
  for (SceneObject* leftOver :
       {&bonusWeaponPop->Object(), &purchaseNextArmorPop->Object(), &doubleCoinPopup->Object()}) {
    leftOver->SetActive(false);
  }
  MenuScreen::Show(fade, direction, std::move(callback));
  if (GameManager::LevelManager()) ChooseOffer();
}

void RestartMenu::Hide(float fade, TransitionDirection direction, Callback callback) {
  // Whatever was still to come is dropped here, so that neither the clock nor a delayed tween
  // opens a window on a hidden screen.
  stage = Stage::Closed;
  Stop(timerEnum);
  stageTween.Kill();
  MenuScreen::Hide(fade, direction, std::move(callback));
}

void RestartMenu::Enter(Stage next) {
  stage = next;
  stageTween.Kill();
  // The clock survives only a repeated entry into the offer; in another stage it would go on
  // ticking behind the wrong window.
  if (stage != Stage::Offer) Stop(timerEnum);
  freeRevivePopup->Object().SetActive(stage == Stage::FreeRevive);
  reviveWindow->SetActive(stage == Stage::Offer);
  newRecordPop->Object().SetActive(stage == Stage::NewRecord);
  crashWindow->SetActive(stage == Stage::Results);
}

void RestartMenu::FadeIn(SceneObject& window) {
  const Ref<OpacityGroup> group = window.Get<OpacityGroup>();
  group->SetAlpha(0);
  // Kept in stageTween so that the next Enter ends the fade; a call made before Enter would lose
  // it at once.
  stageTween = Tweens::Value(*this, 0.f, 1.f, kWindowFade, [group](float alpha) { group->SetAlpha(alpha); }).RealTime();
}

void RestartMenu::ChooseOffer() {
  if (GameManager::LevelManager()->TotalDistance() < kFreeReviveDistance) return ShowFreeRevive();
  // The tests run left to right, so playerAdRevived is used up only when neither coins nor a video
  // could bring a revive. The exchange clears it, so one setting gives one free revive.
  if (!ReviveCoinCost::IsAffordable() && !IsVideoReady() && std::exchange(VAD::playerAdRevived, false)) {
    return ShowFreeRevive();
  }

  const bool videoIsPossible = IsVideoReady() && VAD::singleRunAdReviveCount < kMostRevives;
  // With no video to show, a run that has already had a coin revive goes on to the results, and so
  // does a crash in a boss fight.
  if ((videoIsPossible || GameManager::singleRunCoinReviveCount == 0) && GameManager::GameState() != GAMESTATE::Boss) {
    return SetupReviveUI();
  }
  // Set directly, because ButtonCloseReviveWindow ignores calls outside this stage, while Enter
  // would switch on a revive window that is not wanted.
  stage = Stage::Offer;
  ButtonCloseReviveWindow();
}

void RestartMenu::SetupReviveUI() {
  ShowRevive();
  const bool runsClock = GameManager::TotalCredits() >= ReviveCoinCost::Amount() || IsVideoReady();
  clockGroup->SetActive(runsClock);
  if (runsClock) RunClock();
}

void RestartMenu::ShowRevive() {
  Enter(Stage::Offer);
  FadeIn(*reviveWindow);
}

void RestartMenu::RunClock() { Restart(timerEnum, CountDownOffer()); }

Routine RestartMenu::CountDownOffer() {
  // Shows 9 down to 0 for a second each, so the offer closes ten seconds after the clock starts.
  for (int left = kClockSeconds - 1; left >= 0; --left) {
    textTimer->SetNumber(left);
    SoundManager::PlaySfx("ClockTick");
    co_await Seconds(1);
  }
  // This has to stay the last step: the stage it enters stops timerEnum, which is this routine.
  ButtonCloseReviveWindow();
}

void RestartMenu::ShowFreeRevive() {
  Enter(Stage::FreeRevive);
  const Ref<OpacityGroup> group = freeRevivePopup->Get<OpacityGroup>();
  const auto blend = [group](float alpha) { group->SetAlpha(alpha); };
  blend(0);
  ShowPopup(*freeRevivePopup);
  // Fading in for 0.25, holding for 2 and fading out for 0.25 seconds puts the revive about 2.5
  // seconds after the popup opens. Leaving the stage earlier drops the sequence and the revive
  // with it.
  stageTween = Tweens::Sequence(*this)
                   .Append(Tweens::Value(*this, 0.f, 1.f, kWindowFade, blend))
                   .Append(Tweens::Value(*this, 1.f, 0.f, kWindowFade, blend).Delay(kFreeReviveHold))
                   .OnComplete([this] {
                     Enter(Stage::Closed);
                     GameManager::instance->HasRevived();
                   });
}

void RestartMenu::ButtonReviveWithCoins() {
  if (stage != Stage::Offer || !ReviveCoinCost::IsOnOffer()) return;
  GameManager& game = *GameManager::instance;
  // The payment comes before the price rise because both use the same amount: the first revive
  // takes 1000, and only then does the price become 2000.
  game.DeductReviveCost();
  game.ReviveCoins();
  ReviveCoinCost::instance->IncreaseAmountForAdClick();
  game.HasRevived();
}

void RestartMenu::AutoReviveVideoAd() {
  if (!IsVideoReady()) return;
  VAD::instance->ShowVideoAd("REVIVE");
  GameManager::instance->ReviveVideo();
}

void RestartMenu::ButtonCloseReviveWindow() {
  // A press and the clock can both lead here; the later one finds another stage and does nothing.
  if (stage != Stage::Offer) return;
  // Equalling the record counts as a new one: with a record of 800, a run of 799 goes straight to
  // the results, while 800 shows the popup for three seconds first.
  if (GameManager::RecordDistance() > GameManager::LevelManager()->TotalDistance()) return ShowRestartWindow();
  Enter(Stage::NewRecord);
  ShowPopup(*newRecordPop);
  stageTween = Tweens::Wait(*this, kNewRecordSeconds).OnComplete([this] { ShowRestartWindow(); });
}

}  // namespace dravik
