/*
 * Runs a pooled obstacle from its enabling to its return to the pool. A frame after the start it
 * measures its width, or goes straight back if there is no run. In play, a moving obstacle shifts
 * each late frame by its own speed less the hero's. A contact with the hero, an enemy, another
 * obstacle or a missile leads to DestroyMe, which throws the body into the air, and Crash then
 * calls FakeDestroy after a short flight. FakeDestroy undoes the physics changes, so that the next
 * user gets a body at rest.
 */
#include "world/traffic/enemy_car_engine.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/content/project.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "hero/player_control.h"
#include "world/patterns/obstacle_pattern.h"
#include "world/traffic/activators.h"
#include "world/traffic/disable_behind.h"

namespace dravik {
namespace {

constexpr float kFlightTime = 0.25f;
constexpr Vec3 kLeastForce{0, 200, 10};
constexpr Vec3 kMostForce{2, 500, 20};
constexpr Vec3 kLeastTorque{100};
constexpr Vec3 kMostTorque{200};
constexpr float kRoadSide = 1.5f;
constexpr float kPullOverSpeed = 10;

Vec3 RandomBetween(Vec3 least, Vec3 most) {
  return {Random::Range(least.x, most.x), Random::Range(least.y, most.y), Random::Range(least.z, most.z)};
}

}  // namespace

void EnemyCarEngine::Describe(Type<EnemyCarEngine>& type) {
  type.Field("bodyRenderer", &EnemyCarEngine::bodyRenderer)
      .Field("speed", &EnemyCarEngine::speed)
      .Field("isFlipped", &EnemyCarEngine::isFlipped)
      .Field("isStatic", &EnemyCarEngine::isStatic)
      .Field("crashParticles", &EnemyCarEngine::crashParticles)
      .State("finalSpeed", &EnemyCarEngine::finalSpeed)
      .State("willMove", &EnemyCarEngine::willMove)
      .Property("SizeOfMesh", &EnemyCarEngine::SizeOfMesh)
      .Method("StartMoving", &EnemyCarEngine::StartMoving)
      .Method("DestroyMe", &EnemyCarEngine::DestroyMe)
      .Method("FakeDestroy", &EnemyCarEngine::FakeDestroy)
      .Method("StepAside", &EnemyCarEngine::StepAside)
      .Method("OnSFXStateToggled", &EnemyCarEngine::OnSFXStateToggled);
}

void EnemyCarEngine::CheckContent() const {
  if (!Get<RigidBody>()) throw BadContent("an obstacle needs a RigidBody to be knocked away");
  if (!Object().HasTag(GStrings::Obstacle)) throw BadContent("an obstacle must carry the tag \"Obstacle\" itself");
}

Vec3 EnemyCarEngine::SizeOfMesh() const { return bodyRenderer ? bodyRenderer->WorldBounds().Size() : kZero; }

void EnemyCarEngine::LendTo(const ObstaclePattern& pattern) { borrower = AnyRef(&pattern); }

bool EnemyCarEngine::IsLentTo(const ObstaclePattern& pattern) const { return borrower.Target() == &pattern; }

void EnemyCarEngine::OnEnabled() {
  ListenWhileEnabled(GameManager::OnSFXStateToggled, &EnemyCarEngine::OnSFXStateToggled);
  // Taken at each enabling, before a knock can spin the body; FakeDestroy turns the obstacle back
  // to it.
  initRotation = Object().LocalRotation();
  if (const auto watcher = Get<DisableBehind>()) watcher->SetEnabled(!isStatic);

  const auto engineSource = Get<AudioSource>();
  if (engineSource && SoundManager::IsSfxOn() && !engineSource->IsPlaying()) {
    engineSource->SetEnabled(true);
    engineSource->Play();
  }
}

// The loan ends here, so a pattern that still holds a reference can tell through IsLentTo that the
// obstacle is no longer its own.
void EnemyCarEngine::OnDisabled() { borrower = {}; }

void EnemyCarEngine::OnSFXStateToggled(bool isOn) {
  const auto engineSource = Get<AudioSource>();
  if (!engineSource) return;
  if (isOn) {
    engineSource->Play();
  } else {
    engineSource->Stop();
  }
}

void EnemyCarEngine::OnStarted() {
  missileLayerInt = Layers::Index("MissileLYR");
  Start(Settle());
}

Routine EnemyCarEngine::Settle() {
  co_await NextFrame();
  const GAMESTATE state = GameManager::GameState();
  if (state == GAMESTATE::Menu || state == GAMESTATE::Dead) {
    FakeDestroy();
  } else {
    // PullOver relies on this width to keep the body within the side of the road.
    myWidth = SizeOfMesh().x;
  }
}

void EnemyCarEngine::OnLateFrame() {
  const GAMESTATE state = GameManager::GameState();
  if (state == GAMESTATE::Paused || state == GAMESTATE::AboutToPlay) return;
  // This comes before the static check, so static obstacles too are handed back when the run ends.
  // While paused or about to play, the obstacle just holds still.
  if (state != GAMESTATE::Playing && state != GAMESTATE::Boss) return FakeDestroy();
  if (isStatic) return;

  // With speed 10 and the hero at 15, a car driving ahead gets 20 - 15 = 5 and draws away, while a
  // flipped one gets -10 - 15 = -25 and closes in. Before StartMoving it gets -15, the same as
  // anything that stands on the road.
  finalSpeed = (willMove ? RoadSpeed() : 0) - GameManager::Player()->Speed();
  Object().Translate({0, 0, finalSpeed * Time::Delta()});
}

void EnemyCarEngine::OnContactEnter(SceneObject& other) {
  const SceneObject& root = other.Root();
  // The layer is read from the object touched, but the tags from its root, so a hit on a child
  // part of the hero counts as well.
  if (other.Layer() == missileLayerInt || root.HasTag(GStrings::Player) || root.HasTag(GStrings::Enemy) ||
      root.HasTag(GStrings::Obstacle)) {
    DestroyMe();
  }
}

void EnemyCarEngine::DestroyMe() {
  if (!Object().IsActiveInScene()) return;
  RigidBody& body = *Get<RigidBody>();
  // A kinematic body ignores forces, so this must come before the push.
  body.SetKinematic(false);
  body.SetGravity(true);
  body.AddForce(RandomBetween(kLeastForce, kMostForce));
  body.AddTorque(RandomBetween(kLeastTorque, kMostTorque));
  Start(Crash());
}

Routine EnemyCarEngine::Crash() {
  if (const auto effect = GameManager::GetObject(crashParticles, GameManager::ObjectType::POWERUP)) {
    // The effect is detached so that it stays where the crash happened while the obstacle flies
    // off.
    effect->SetParent(nullptr);
    effect->SetPosition(Object().Position());
    effect->SetRotation(kNoRotation);
    effect->GetInChildren<ParticleEmitter>()->Play();
  }
  co_await Seconds(kFlightTime);
  FakeDestroy();
}

void EnemyCarEngine::FakeDestroy() {
  // The activator goes back first, which also stops a slide or animation of the obstacle's part.
  if (const auto link = Get<ActivatorLink>()) link->Reset();

  RigidBody& body = *Get<RigidBody>();
  body.SetKinematic(true);
  body.SetGravity(false);
  body.SetVelocity(kZero);
  body.SetAngularVelocity(kZero);

  if (!bodyRenderer) return;
  Object().SetLocalPosition(kZero);
  Object().SetLocalRotation(initRotation);
  GameManager::ResetObject(Object(), GameManager::ObjectType::OBSTACLE);
}

void EnemyCarEngine::StepAside() {
  if (bodyRenderer) Start(PullOver());
}

Routine EnemyCarEngine::PullOver() {
  const float side = Object().Position().x > 0 ? 1 : -1;
  // Multiplying by the side lets one comparison serve both directions. With a width of 0.5, the
  // loop ends once x is 1 or more on the right, or -1 or less on the left.
  for (float displacementX = 0; Object().Position().x * side < kRoadSide - myWidth;) {
    displacementX += side * kPullOverSpeed * Time::Delta();
    const Vec3 at = Object().Position();
    Object().SetPosition({displacementX, at.y, at.z});
    co_await NextFrame();
  }
}

void EnemyCarReady::OnStarted() {
  // A scene without a root object of that name leaves the engine as it was set up.
  if (Scene::Find("/GameManager")) Get<EnemyCarEngine>()->SetEnabled(true);
}

}  // namespace dravik
