/*
 * Decides which villain arrives and when, and estimates how far off the next one is. MakeBoss and
 * MakeVexor go through the static instance and start a delayed routine in arrival, which ends by
 * placing a villain down the road, where VillainEngine takes over his movement. From then on
 * unbeaten marks the fight as taken. GameManager's events move the turn on after a victory, start
 * it over in the menus and cancel a pending arrival when the game is out.
 */
#include "world/villains/villain_manager.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/level/level_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "engine/ui/ui.h"
#include "hero/player_control.h"
#include "world/villains/villain_engine.h"

namespace dravik {
namespace {

constexpr float kBossDelay = 1;
constexpr float kVexorDelay = 12;
constexpr float kArrivalDistance = 70;

constexpr float kNotifierHideDelay = 6;
constexpr float kDistancePerVillain = 2000;
constexpr int kDistancePerNoticeSecond = 30;
constexpr int kNotices = 3;
constexpr float kNoticeSeconds = 5;

}  // namespace

void Villain::Describe(Type<Villain>& type) {
  type.Field("villainObject", &Villain::villainObject).Required().Field("y", &Villain::y);
}

void VillainDistance::Describe(Type<VillainDistance>& type) {
  type.Field("minimumDistance", &VillainDistance::minimumDistance)
      .Field("maximumDistance", &VillainDistance::maximumDistance);
}

void VillainManager::Describe(Type<VillainManager>& type) {
  type.Field("villainDistance", &VillainManager::villainDistance)
      .Field("villains", &VillainManager::villains)
      .Field("notifierAnim", &VillainManager::notifierAnim)
      .State("currentVillainIndex", &VillainManager::currentVillainIndex)
      .State("currentVillainDistance", &VillainManager::currentVillainDistance)
      .State("hasSkranCome", &VillainManager::hasSkranCome)
      .Method("MakeBoss", &VillainManager::MakeBoss)
      .Method("MakeVexor", &VillainManager::MakeVexor)
      .Method("BossDefeated", &VillainManager::BossDefeated)
      .Method("DravikDefeated", &VillainManager::DravikDefeated)
      .Method("ResetCurrentVillainDistance", &VillainManager::ResetCurrentVillainDistance)
      .Method("SetCurrentVillainDistance", &VillainManager::SetCurrentVillainDistance)
      .Method("CallNotifyDistance", &VillainManager::CallNotifyDistance)
      .Method("HideNotifier", &VillainManager::HideNotifier)
      .Method("HideNotifierDelay", &VillainManager::HideNotifierDelay);
}

void VillainManager::CheckContent() const {
  if (villains.size() < 2) throw BadContent("the list needs an ordinary villain, and Vexor after him");
}

void VillainManager::OnCreated() {
  instance = this;
  // The messenger below and the bosses' displays, hidden in their templates, first show in the middle of a run: the
  // messenger's meshes and the displays' pictures are made now.
  MeshRenderer::UploadSoonBelow(Object());
  for (const Villain& villain : villains) {
    if (villain.villainObject) Ui::PrefetchBelow(*villain.villainObject);
  }
}

void VillainManager::OnEnabled() {
  ListenWhileEnabled(GameManager::OnBossDie, &VillainManager::BossDefeated);
  ListenWhileEnabled(GameManager::OnGameMenus, &VillainManager::ResetCurrentVillainDistance);
  ListenWhileEnabled(GameManager::OnGamePlaying, &VillainManager::HideNotifierDelay);
  ListenWhileEnabled(GameManager::OnGameOut, &VillainManager::CancelArrival);
}

// An arrival counts from the start of its delay, before there is an object to look at. A villain
// who is no longer active in the scene does not count, even if unbeaten still refers to him.
bool VillainManager::HasVillain() const { return arrival.IsRunning() || (unbeaten && unbeaten->IsActiveInScene()); }

void VillainManager::MakeBoss() {
  if (GameManager::isVexorTerm) return MakeVexor();
  if (!instance->HasVillain()) instance->Restart(instance->arrival, instance->SpawnBoss());
}

void VillainManager::MakeVexor() {
  if (!instance->HasVillain()) instance->Restart(instance->arrival, instance->SpawnVexor());
}

Routine VillainManager::SpawnBoss() {
  co_await RealSeconds(kBossDelay);
  // The last entry is Vexor's, so with four villains the turn goes 0, 1, 2 and back to 0.
  // BossDefeated just counts up and leaves the wrap to this line. With a single entry the turn
  // would fall on Vexor, which is why CheckContent asks for two.
  if (currentVillainIndex >= std::ssize(villains) - 1) currentVillainIndex = 0;
  // From here on SetCurrentVillainDistance does nothing, until ResetCurrentVillainDistance clears
  // the flag.
  hasSkranCome = true;
  Place(villains[currentVillainIndex]);
}

Routine VillainManager::SpawnVexor() {
  co_await Seconds(kVexorDelay);
  Place(villains.back());
}

void VillainManager::Place(const Villain& villain) {
  GameManager::instance->CallResetPowerup();
  unbeaten = GameManager::GetObject(villain.villainObject, GameManager::ObjectType::POWERUP);
  // Without an object, unbeaten stays empty and the arrival ends, so a later MakeBoss or MakeVexor
  // can try again.
  if (!unbeaten) return;
  unbeaten->SetPosition({0, villain.y, kArrivalDistance});
  unbeaten->SetEulerAngles({0, -180, 0});
  unbeaten->Get<VillainEngine>()->SetInitY(villain.y);
  unbeaten->SetParent(nullptr);
}

void VillainManager::BossDefeated() {
  GameManager::instance->isPowersActive = false;
  // The beaten villain is still active while VillainEngine flies him off after the same event.
  // Forgetting him here keeps HasVillain from counting him, so the next arrival need not wait for
  // his retreat.
  unbeaten = {};
  CancelArrival();
  ++currentVillainIndex;
}

// Unlike BossDefeated, this keeps unbeaten and the index: a villain who is still active goes on
// blocking a new one, and the turn does not move on.
void VillainManager::DravikDefeated() {
  GameManager::instance->isPowersActive = false;
  CancelArrival();
}

void VillainManager::ResetCurrentVillainDistance() {
  DravikDefeated();
  currentVillainIndex = 0;
  currentVillainDistance = -1;
  hasSkranCome = false;
  Stop(notifyEnum);
}

void VillainManager::SetCurrentVillainDistance() {
  if (GameManager::IsRevived() || hasSkranCome) return;
  const float secondsAhead = Random::Range(villainDistance.minimumDistance, villainDistance.maximumDistance);
  // At distance 1000, with index 1, speed 10 and 30 seconds drawn, this gives 1000 + 2000 + 300 =
  // 3300.
  currentVillainDistance = GameManager::LevelManager()->TotalDistance() + currentVillainIndex * kDistancePerVillain +
                           GameManager::Player()->Speed() * secondsAhead;
  GameManager::instance->isPowersActive = false;
  Restart(notifyEnum, NotifyDistance());
}

Routine VillainManager::NotifyDistance() {
  const long ahead = std::lround(currentVillainDistance - GameManager::LevelManager()->TotalDistance());
  // This is whole-number division: 2300 ahead gives 76, and with the five seconds added below each
  // wait lasts 81. The distance is measured once, before the loop, so later changes of speed do
  // not alter the waits.
  const long pause = ahead / kDistancePerNoticeSecond;
  for (int notice = 0; notice < kNotices; ++notice) {
    co_await Seconds(static_cast<float>(pause) + kNoticeSeconds);
    HideNotifier();
  }
}

Routine VillainManager::DelayHide() {
  co_await RealSeconds(kNotifierHideDelay);
  HideNotifier();
}

void VillainManager::HideNotifier() {
  // notifierAnim is not a required field, so it may be empty.
  if (notifierAnim && notifierAnim->IsActiveAndEnabled()) notifierAnim->SetBool(GStrings::COME, false);
}

}  // namespace dravik
