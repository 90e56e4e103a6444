#pragma once

#include "core/tween/tween.h"
#include "meta/menus/menu_screen.h"

namespace dravik {

class ClickablePopup;
class MissionItem;
class VexorFightButtonStatus;

/// The screen after a crash: it offers a revive, or shows the run's results and pays them.
class RestartMenu final : public MenuScreen {
 public:
  static inline Ref<RestartMenu> instance;
  /// The store is to offer the next hover when it opens.
  static inline bool CanPurchaseNextArmor = false;

  static void Describe(Type<RestartMenu>& type);

  // ---- The revive: restart_menu.cpp ----

  void Show(float fade, TransitionDirection direction, Callback callback) override;
  void Hide(float fade, TransitionDirection direction, Callback callback) override;
  void HideRestartMenu() { Object().SetActive(false); }

  void SetupReviveUI();
  void ShowRevive();
  void ShowFreeRevive();
  void RunClock();
  /// Pays, counts, doubles the price and revives; once for each offer.
  void ButtonReviveWithCoins();
  void AutoReviveVideoAd();
  void ButtonCloseReviveWindow();

  // ---- The results: restart_menu_results.cpp ----

  void ShowRestartWindow();
  void PurchaseNextHover(bool willPurchase);
  static void KickItem(Ref<SceneObject> item, float amount, float time);

  // ---- The triple-coin offer: restart_menu_triple.cpp ----

  static bool IsSameTrippleDate();
  void ShowDoubleCreditsWindow();
  void ButtonCloseDoubleWindow();
  void AnimateDoubleCredits();
  void AnimateBurstCoins();

 private:
  enum class Stage { Closed, FreeRevive, Offer, NewRecord, Results };

  static bool IsVideoReady();

  void OnCreated() override;
  void OnLateFrame() override;

  void Enter(Stage next);
  void FadeIn(SceneObject& window);
  void ChooseOffer();
  Routine CountDownOffer();

  void ShowMissions();
  void ShowDistances();
  void BankCoins();
  void OfferRewards();
  void StopCountingWallet();

  void OfferTripleCoins();

  Ref<SceneObject> crashWindow;
  Ref<SceneObject> reviveWindow;
  Ref<SceneObject> adRevivePopup;
  Ref<Animator> freeRevivePopup;
  Ref<Animator> doubleCoinPopup;
  Ref<Label> textDoubleCoinAmount;
  Ref<SceneObject> doubleCoinButton;
  Ref<Animator> animCoinsBurst;
  Ref<MissionItem> missionStatus;
  Ref<Label> distanceText;
  Ref<Label> recordDistanceText;
  Ref<Label> creditScoreText;
  Ref<Label> creditsThisRaceText;
  Ref<VexorFightButtonStatus> vexorFightButtonStatus;
  Ref<Animator> newRecordPop;
  Ref<ClickablePopup> bonusWeaponPop;
  Ref<ClickablePopup> purchaseNextArmorPop;
  Ref<SceneObject> clockGroup;
  Ref<Label> textTimer;

  Stage stage = Stage::Closed;
  RoutineHandle timerEnum;
  /// Leads on from the stage, and is dropped when anything else does.
  TweenHandle stageTween;
  /// The wallet's label counts up with the results, and again with the triple coins.
  std::shared_ptr<SimpleTween::Tween> walletCount;
  TweenHandle tripleCount;
  /// A run that goes on into the Vexor fight comes to the results twice.
  bool hasGivenGift = false;
};

}  // namespace dravik
