/*
 * Runs the bank screen and its two popups. Opening the screen renews and shows the video
 * allowance; dismissing the reward popup pays the coins and uses up one video. BankQuota keeps the
 * count, and SetBankVideoCountText shows the number it returns.
 */
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "meta/bank/bank_quota.h"
#include "meta/menus/menu_system.h"
#include "meta/popups/popup.h"
#include "meta/store/store_menu.h"

namespace dravik {
namespace {

constexpr int kCoinsPerVideo = 500;
constexpr float kNoVideoSeconds = 2;

}  // namespace

void GameManager::DescribeBank(Type<GameManager>& type) {
  type.Field("bankAdRewardPop", &GameManager::bankAdRewardPop).Field("noBankVideoPop", &GameManager::noBankVideoPop);
  type.Field("textIAPAdCount", &GameManager::textIAPAdCount);
  type.Method("UIOpenBank", &GameManager::UIOpenBank).Method("UICloseBank", &GameManager::UICloseBank);
  type.Method("UIShowBankAdRewardPop", &GameManager::UIShowBankAdRewardPop);
  type.Method("UICloseBankAdRewardPop", &GameManager::UICloseBankAdRewardPop);
  type.Method("ShowNoBankVideoPop", &GameManager::ShowNoBankVideoPop);
  type.Method("SetBankVideoCountText", &GameManager::SetBankVideoCountText);
}

void GameManager::UIOpenBank() {
  // One reading serves both calls, so they judge the same moment. Renew goes first: it replaces a
  // window that has run out, so that later videos count from 0 and not from the old total.
  const std::string now = BankQuota::Now();
  BankQuota::Renew(now);
  SetBankVideoCountText(BankQuota::VideosLeft(now));
  menuSystem->ShowScreen(bankMenu, kScreenFade);
}

void GameManager::UICloseBank() {
  menuSystem->GoBack(kScreenFade);
  TDLog_Homescreen("Bank_Off");
}

void GameManager::UIShowBankAdRewardPop() { ShowPopup(*bankAdRewardPop); }

void GameManager::UICloseBankAdRewardPop() {
  // The reward hangs on this result: a call that dismisses nothing adds no coins and uses up no
  // video.
  if (!DismissPopup(*bankAdRewardPop)) return;
  AddCredits(kCoinsPerVideo);
  // CountVideo records the video and returns what remains: the third of five leaves 2.
  SetBankVideoCountText(BankQuota::CountVideo());
  // The back key may have led to the store while the popup was up.
  StoreMenu::instance->RefreshAfterPurchase();
  TDLog_Bank("Ad", std::to_string(kCoinsPerVideo));
}

void GameManager::ShowNoBankVideoPop() {
  ShowPopup(*noBankVideoPop);
  // Restarting gives a popup shown again after 1.5 seconds its full 2 seconds, not the half second
  // left over from the first showing.
  Restart(noBankVideoTimer, HideNoBankVideoPopLater());
}

Routine GameManager::HideNoBankVideoPopLater() {
  co_await Seconds(kNoVideoSeconds);
  noBankVideoPop->Object().SetActive(false);
}

void GameManager::SetBankVideoCountText(int count) { instance->textIAPAdCount->SetNumber(count); }

}  // namespace dravik
