/*
 * Spawns a roadside villain during play and drives each copy along the road until it is wrecked or
 * the run ends. A repeating timer picks one of the templates and copies it far ahead of the hero.
 * When enabled, a copy measures its width, reads its direction from its rotation and detaches
 * itself from any parent. Each frame then moves it relative to the hero, while MoveToSide and Push
 * run as routines over several frames. A wreck leaves a crash effect behind and destroys the copy
 * rather than pooling it.
 */
#include "world/villains/grubol.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/level/level_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "hero/player_control.h"

namespace dravik {
namespace {

constexpr float kSpawnPeriod = 20;
constexpr Vec3 kSpawnPosition{-1, 0.1f, 70};
constexpr float kSpeedAhead = 2, kSpeedOncoming = 5;
constexpr float kSideSpeed = 10;
constexpr float kRoadside = 2.5f;
constexpr float kPushSeconds = 3;

bool IsRunOver() { return GameManager::GameState() == GAMESTATE::Menu || GameManager::GameState() == GAMESTATE::Dead; }

}  // namespace

void GrubolVillainSpawn::Describe(Type<GrubolVillainSpawn>& type) {
  type.Field("grubolVillains", &GrubolVillainSpawn::grubolVillains)
      .Method("SpawnGrubolVillain", &GrubolVillainSpawn::SpawnGrubolVillain);
}

void GrubolVillainSpawn::OnStarted() {
  // He first comes in the middle of a run, so his meshes are uploaded now.
  for (const Ref<SceneObject>& grubol : grubolVillains) MeshRenderer::UploadSoonBelow(*grubol);
  ScheduleRepeating("SpawnGrubolVillain", kSpawnPeriod, kSpawnPeriod);
}

void GrubolVillainSpawn::SpawnGrubolVillain() {
  // A tick that falls outside play or before a tutorial is dropped, not delayed; the next chance
  // comes 20 seconds later.
  if (GameManager::GameState() != GAMESTATE::Playing || grubolVillains.empty()) return;
  if (GameManager::LevelManager()->WillShowTutorial()) return;
  grubolVillains[Random::Index(grubolVillains.size())]->Copy(kSpawnPosition, kNoRotation);
}

void GrubolVillainEninge::Describe(Type<GrubolVillainEninge>& type) {
  type.Field("bodyRenderer", &GrubolVillainEninge::bodyRenderer).Required();
  type.Field("crashParticles", &GrubolVillainEninge::crashParticles).Required();
  type.Field("speed", &GrubolVillainEninge::speed)
      .State("isFlipped", &GrubolVillainEninge::isFlipped)
      .State("targetDisplacement", &GrubolVillainEninge::targetDisplacement)
      .Method("DestroyMe", &GrubolVillainEninge::DestroyMe)
      .Method("StepAside", &GrubolVillainEninge::StepAside)
      .Method("PushLeft", &GrubolVillainEninge::PushLeft)
      .Method("PushRight", &GrubolVillainEninge::PushRight)
      .Method("SetSpeed", &GrubolVillainEninge::SetSpeed)
      .Method("BossMode", &GrubolVillainEninge::BossMode)
      .Method("GameManager_OnGameOut", &GrubolVillainEninge::GameManager_OnGameOut);
}

void GrubolVillainEninge::OnEnabled() {
  if (IsRunOver()) return Object().SetActive(false);
  myWidth = bodyRenderer->WorldBounds().Size().x;
  // A half turn about the vertical axis marks a villain who drives toward the hero; any other
  // rotation counts as driving ahead.
  isFlipped = Same(Object().Rotation(), FromEuler({0, 180, 0}));
  Object().SetParent(nullptr);
}

void GrubolVillainEninge::OnFrame() {
  if (IsRunOver()) return Object().Destroy();
  const float ownSpeed = isFlipped ? -kSpeedOncoming : kSpeedAhead;
  // With the hero at speed 12, an oncoming villain moves at -5 - 12 = -17 and one driving ahead at
  // 2 - 12 = -10, so both come nearer.
  Object().Translate(kForward * ((ownSpeed - GameManager::Player()->Speed()) * Time::Delta()));
}

void GrubolVillainEninge::OnContactEnter(SceneObject& other) {
  const SceneObject& root = other.Root();
  // An invincible hero does not wreck him by touch, but an enemy or a bullet does.
  const bool isRammed = IsHero(other) && !GameManager::Player()->isInvincible;
  if (isRammed || root.HasTag(GStrings::Enemy) || root.HasTag(GStrings::Bullet)) DestroyMe();
}

void GrubolVillainEninge::DestroyMe() {
  // More contacts can arrive before the object is gone; the flag keeps them from making a second
  // crash effect.
  if (std::exchange(isWrecked, true)) return;
  crashParticles->Copy(Object().Position(), kNoRotation);
  Object().Destroy();
}

Routine GrubolVillainEninge::MoveToSide() {
  const float side = Object().Position().x <= 0 ? -1.f : 1.f;
  // With a width of 1 he stops once he is at least 1.5 from the middle. The side is chosen once at
  // the start, and a villain exactly in the middle goes left.
  while (side * Object().Position().x < kRoadside - myWidth) {
    displacementX += side * kSideSpeed * Time::Delta();
    Object().SetPosition({displacementX, Object().Position().y, Object().Position().z});
    co_await NextFrame();
  }
}

Routine GrubolVillainEninge::Push(float sideways) {
  targetDisplacement.x = sideways;
  co_await Seconds(kPushSeconds);
  targetDisplacement.x = 0;
}

}  // namespace dravik
