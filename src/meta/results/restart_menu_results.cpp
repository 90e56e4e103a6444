/*
 * Shows the results of a finished run and pays them out. ShowRestartWindow is the way in: it
 * enters the Results stage, ends the battle and then fills the window step by step, from missions
 * and distances to coins and rewards. The steps share the wallet, so their order matters. The
 * labels count up over several seconds, and OnLateFrame takes over the wallet's label once no
 * count is running.
 */
#include "core/game_manager.h"
#include "core/helpers/persistent.h"
#include "core/level/level_manager.h"
#include "core/tween/simple_tweener.h"
#include "engine/ui/label.h"
#include "meta/home/rating.h"
#include "meta/missions/mission_control.h"
#include "meta/missions/mission_item.h"
#include "meta/popups/clickable_popup.h"
#include "meta/readouts/vexor_fight_button_status.h"
#include "meta/results/restart_menu.h"
#include "meta/store/health_manager.h"
#include "meta/store/store_menu.h"
#include "services/vad.h"

namespace dravik {
namespace {

constexpr float kRateUsDistance = 1500;
/// For each weapon.
constexpr std::array<float, 3> kGiftDistances{900, 1600, 2000};
constexpr float kDistanceCountSeconds = 3, kDistanceKickSeconds = 0.5f;
constexpr float kWalletCountDelay = 1, kWalletCountSeconds = 0.5f, kWalletKickSeconds = 0.3f;

float RunDistance() { return GameManager::LevelManager()->TotalDistance(); }

/// The weapon of which a run of that length earns a charge; null for none.
const Weapon* DistanceGift() {
  const auto& weapons = HealthManager::instance->weaponDatabase->Weapons;
  // The number of distances reached picks the weapon: a run of 1700 passes 900 and 1600, so the
  // count is 2 and the gift is the weapon at index 1. This needs the distances in ascending order
  // and a weapon for each of them.
  const auto reached = std::ranges::count_if(kGiftDistances, [](float distance) { return RunDistance() >= distance; });
  return reached > 0 ? &weapons[static_cast<std::size_t>(reached - 1)] : nullptr;
}

/// Null unless the player can pay for it.
const ArmorLevel* AffordableNextHover() {
  const ArmorDatabase& hovers = *HealthManager::instance->armorDatabase;
  // The search goes by rank and not by position; past the best hover it finds nothing, and the
  // result is null.
  const auto next = std::ranges::find(hovers.ArmorLevels, hovers.latestArmorLevel.rank + 1, &ArmorLevel::rank);
  return next != hovers.ArmorLevels.end() && next->cost <= GameManager::TotalCredits() ? &*next : nullptr;
}

void MarkRateUsIfDue() {
  if (Persistent::deathCountForRateUs > 1 && RunDistance() > kRateUsDistance && MayAskForRating()) {
    Persistent::willShowRateUs = true;
  }
}

}  // namespace

void RestartMenu::ShowRestartWindow() {
  Time::SetScale(1);
  Enter(Stage::Results);
  // This popup is optional, unlike the other windows, which are used without a test.
  if (adRevivePopup) adRevivePopup->SetActive(false);
  VAD::playerAdRevived = false;
  FadeIn(*crashWindow);
  GameManager::SetGameState(GAMESTATE::GameOver);
  GameManager::EndVexorBattle();

  MarkRateUsIfDue();
  OfferTripleCoins();
  ShowMissions();
  ShowDistances();
  BankCoins();
  // This has to follow BankCoins, because the next hover's price is compared with the wallet,
  // which should hold the run's coins by then.
  OfferRewards();
  GameManager::instance->ResetDifficulty();
}

void RestartMenu::ShowMissions() {
  missionStatus->ShowActiveMission();
  const auto completed = static_cast<float>(MissionControl::GetCompletedMissions().missions.size());
  // Both counts are floats because whole-number division would give 0 until the last mission is
  // done; 3 of 12 gives 0.25.
  vexorFightButtonStatus->SetButtonStatus(completed / static_cast<float>(MissionControl::GetAllMissions().size()));
}

void RestartMenu::ShowDistances() {
  const float record = GameManager::RecordDistance();
  if (RunDistance() >= record) GameManager::instance->targetDistance = record;
  // Distances are rounded up, so a record run of 1200.3 shows 1201 here and at the end of its own
  // count.
  recordDistanceText->SetNumber(SaturatingInt(std::ceil(std::max(RunDistance(), record))));

  const auto kick = [this] { KickItem(distanceText->Object(), 1, kDistanceKickSeconds); };
  const auto show = [this](float distance) { distanceText->SetNumber(SaturatingInt(std::ceil(distance))); };
  kick();
  show(0);
  Tweens::Value(*this, 0.f, RunDistance(), kDistanceCountSeconds, show).OnComplete(kick);
}

void RestartMenu::BankCoins() {
  GameManager::SetLifetimeCredits(SaturatingAdd(GameManager::LifetimeCredits(), GameManager::BankCredits()));

  // An earlier count may still be running, and two of them would write different numbers to the
  // same label.
  StopCountingWallet();
  const auto show = [this](int coins) { creditScoreText->SetNumber(coins); };
  // The wallet is read after BankCredits above, so the count ends on the sum that includes this
  // run.
  walletCount = SimpleTweener::AddTween([] { return 0; }, show, GameManager::TotalCredits(), kWalletCountSeconds);
  walletCount->Delay(kWalletCountDelay)->OnCompleted([this] {
    KickItem(creditScoreText->Object(), 1, kWalletKickSeconds);
  });
}

void RestartMenu::StopCountingWallet() {
  // Leaving walletCount null also tells OnLateFrame that this count is over.
  SimpleTweener::RemoveTween(std::exchange(walletCount, nullptr));
  tripleCount.Kill();
}

void RestartMenu::OnLateFrame() {
  // A mission's reward may be claimed here.
  const bool isCounting = (walletCount && !walletCount->IsComplete()) || tripleCount.IsRunning();
  // Without the test for a running count, this would overwrite the counting number in each frame.
  if (stage == Stage::Results && !isCounting) creditScoreText->SetNumber(GameManager::TotalCredits());
}

void RestartMenu::OfferRewards() {
  const ArmorLevel* nextHover = AffordableNextHover();
  if (nextHover) CanPurchaseNextArmor = true;

  if (const Weapon* gift = DistanceGift()) {
    // A gift goes before the hover popup. A second visit to the results in the same run shows
    // neither, though CanPurchaseNextArmor may have been set above.
    if (std::exchange(hasGivenGift, true)) return;
    HealthManager::instance->weaponDatabase->AddCharges(gift->name, 1);
    StoreMenu::instance->SetupWeaponItems();
    bonusWeaponPop->Show(gift->logo, " X 1");
  } else if (nextHover) {
    purchaseNextArmorPop->Show(
        nextHover->imageLogo,
        fmt::format("DRAVIK GET THE <size=180%></size> <size=150%>HOVER</size> FOR {0} COINS", nextHover->cost));
  }
}

void RestartMenu::PurchaseNextHover(bool willPurchase) {
  CanPurchaseNextArmor = willPurchase;
  if (willPurchase) GameManager::instance->RestartGame();
}

void RestartMenu::KickItem(Ref<SceneObject> item, float amount, float time) {
  const auto get = [item] { return item->LocalScale(); };
  // The item is captured by value because the tween still uses it after this function has
  // returned.
  const auto set = [item](Vec3 scale) { item->SetLocalScale(scale); };
  SimpleTweener::AddTween(get, set, get() * amount, time)->Ease(SimpleTween::Easing::EaseKick);
}

}  // namespace dravik
