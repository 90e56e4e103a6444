#include "core/game_manager.h"
#include "core/helpers/persistent.h"
#include "core/level/level_manager.h"
#include "core/tween/simple_tweener.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "meta/results/restart_menu.h"
#include "services/vad.h"

namespace dravik {
namespace {

constexpr float kRateUsDistance = 1500;
constexpr float kDistanceCountSeconds = 3, kDistanceKickSeconds = 0.5f;
constexpr float kWalletCountDelay = 1, kWalletCountSeconds = 0.5f, kWalletKickSeconds = 0.3f;

float RunDistance() { return GameManager::LevelManager()->TotalDistance(); }

void MarkRateUsIfDue() {
  if (Persistent::deathCountForRateUs > 1 && RunDistance() > kRateUsDistance && !Prefs::GetBool("Rated", false) &&
      Prefs::GetBool("RateLater", true)) {
    Persistent::willShowRateUs = true;
  }
}

}  // namespace

void RestartMenu::ShowRestartWindow() {
  Time::SetScale(1);
  Enter(Stage::Results);
  if (adRevivePopup) adRevivePopup->SetActive(false);
  VAD::playerAdRevived = false;
  FadeIn(*crashWindow);
  GameManager::SetGameState(GAMESTATE::GameOver);
  GameManager::EndVexorBattle();

  MarkRateUsIfDue();
  OfferTripleCoins();
  // LATER(MissionItem): ShowMissions();
  ShowDistances();
  BankCoins();
  OfferRewards();
  GameManager::instance->ResetDifficulty();
}

void RestartMenu::ShowDistances() {
  const float record = GameManager::RecordDistance();
  if (RunDistance() >= record) GameManager::instance->targetDistance = record;
  recordDistanceText->SetNumber(SaturatingInt(std::ceil(std::max(RunDistance(), record))));

  const auto kick = [this] { KickItem(distanceText->Object(), 1, kDistanceKickSeconds); };
  const auto show = [this](float distance) { distanceText->SetNumber(SaturatingInt(std::ceil(distance))); };
  kick();
  show(0);
  Tweens::Value(*this, 0.f, RunDistance(), kDistanceCountSeconds, show).OnComplete(kick);
}

void RestartMenu::BankCoins() {
  GameManager::SetLifetimeCredits(SaturatingAdd(GameManager::LifetimeCredits(), GameManager::BankCredits()));
  creditsThisRaceText->SetNumber(GameManager::CreditsThisRace());

  StopCountingWallet();
  const auto show = [this](int coins) { creditScoreText->SetNumber(coins); };
  walletCount = SimpleTweener::AddTween([] { return 0; }, show, GameManager::TotalCredits(), kWalletCountSeconds);
  walletCount->Delay(kWalletCountDelay)->OnCompleted([this] {
    KickItem(creditScoreText->Object(), 1, kWalletKickSeconds);
  });
}

void RestartMenu::StopCountingWallet() {
  SimpleTweener::RemoveTween(std::exchange(walletCount, nullptr));
  tripleCount.Kill();
}

void RestartMenu::OnLateFrame() {
  // A mission's reward may be claimed here.
  const bool isCounting = (walletCount && !walletCount->IsComplete()) || tripleCount.IsRunning();
  if (stage == Stage::Results && !isCounting) creditScoreText->SetNumber(GameManager::TotalCredits());
}

void RestartMenu::OfferRewards() {
  // LATER(HealthManager): ui has this written
}

void RestartMenu::PurchaseNextHover(bool willPurchase) {
  CanPurchaseNextArmor = willPurchase;
  if (willPurchase) GameManager::instance->RestartGame();
}

void RestartMenu::KickItem(Ref<SceneObject> item, float amount, float time) {
  const auto get = [item] { return item->LocalScale(); };
  const auto set = [item](Vec3 scale) { item->SetLocalScale(scale); };
  SimpleTweener::AddTween(get, set, get() * amount, time)->Ease(SimpleTween::Easing::EaseKick);
}

}  // namespace dravik
