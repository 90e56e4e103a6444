/*
 * Plays the game through fed key events, as a player at the keyboard would. On each call Drive
 * picks one source for the held key: none when nobody rides, a release when the key has gone
 * stale, a tutorial's hint, or the side on which the planned target lies. Plans are renewed at
 * intervals, while steering towards the last target goes on in between. Hold keeps track of the
 * one key that is down; jumps are tapped apart from it.
 */
#include "autopilot.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "hero/player_animation_control.h"
#include "hero/player_control.h"
#include "hero/ridden_model.h"

namespace playtest {

using namespace dravik;

namespace {

/// A key that has not steered for this many frames is let go, so that a hint that waits for a press gets another.
constexpr int kPatientFrames = 5;

}  // namespace

// Releases the key still down, so that the input does not keep it pressed after the autopilot is
// gone.
Autopilot::~Autopilot() { Hold({}); }

void Autopilot::Drive() {
  const Ref<PlayerControl> player = PlayerControl::instance;
  if (!player || !player->IsRiding()) {
    Hold({});
    return;
  }
  // The count restarts whenever the held key changes, so a key without effect is released on the
  // sixth call after its press. Returning here leaves the key up until the next call, which can
  // then press it afresh.
  if (++heldFrames > kPatientFrames && held && player->SteerValue() == 0) {
    Hold({});
    return;
  }
  if (const auto key = HintedKey()) {
    Hold(key);
    return;
  }

  // Must run before Replan, which reads `air` and `airSince`, and on each steering call, so that a
  // change of state is timed when it happens.
  FollowJump();
  if (HasReached(Time::Now(), nextPlan)) Replan(*player);
  const int side = SteeringOf(*player).KeyToward(target);
  Hold(side == 0 ? std::nullopt : std::optional(side < 0 ? Key::Left : Key::Right));
}

std::optional<Key> Autopilot::HintedKey() const {
  switch (GameManager::currenttutorialType) {
    case TutorialType::NONE: break;
    case TutorialType::LEEFT: return Key::Left;
    case TutorialType::RIGHT: return Key::Right;
    case TutorialType::JUMP: return Key::Space;
    case TutorialType::ShownWeaponButton0: return Key::One;
    case TutorialType::ShownWeaponButton1: return Key::Two;
    case TutorialType::ShownWeaponButton2: return Key::Three;
  }
  return std::nullopt;
}

void Autopilot::FollowJump() {
  const Ref<Animator> animator = PlayerAnimationControl::PavoAnimator();
  Air now = Air::None;
  if (animator->IsInState("Jump")) now = Air::FirstJump;
  // Checked last, so the second jump wins if both states are reported.
  if (animator->IsInState("JumpDown")) now = Air::SecondJump;
  // The time is reset only when the state changes; otherwise it would restart on every call.
  if (std::exchange(air, now) != now) airSince = Time::Now();
}

Steering Autopilot::SteeringOf(const PlayerControl& player) const {
  return {.x = player.Object().Position().x,
          .speed = player.Steer() * PlayerControl::kSidewaysSpeed,
          .topSpeed = player.SteerFor(PlayerControl::kButtonSteering * player.accelerometerSensitivity) *
                      PlayerControl::kSidewaysSpeed,
          .rate = player.tiltSpeed,
          .left = player.LeftmostX(),
          .right = player.RightmostX()};
}

void Autopilot::Replan(PlayerControl& player) {
  nextPlan = Time::Now() + Planner::kStep;
  const Ref<Volume> volume = PlayerAnimationControl::PavoAnimator()->Object().GetInChildren<Volume>();
  Rider rider{SteeringOf(player), air, static_cast<float>(Time::Now() - airSince), volume->WorldShape().Around()};
  // Taking off the sideways position and the jump height leaves the body's bounds relative to the
  // rider in x and y; z stays in world terms.
  const Vec3 offset{rider.steering.x, RiderMotion::JumpHeight(), 0};
  rider.body = {rider.body.min - offset, rider.body.max - offset};

  const Plan plan = planner.Choose(rider, sight.Look(*volume, player.Speed()), target);
  target = plan.target;
  if (plan.jumpsNow) Tap(Key::Space);
}

void Autopilot::Hold(std::optional<Key> key) {
  // Holding the same key again feeds no event and leaves heldFrames counting, on which the release
  // in Drive depends.
  if (key == held) return;
  if (held) Input::Feed(KeyEvent{*held, false});
  if (key) Input::Feed(KeyEvent{*key, true});
  held = key;
  heldFrames = 0;
}

void Autopilot::Tap(Key key) {
  // Press and release are fed together, and `held` is left alone, so a jump does not interrupt
  // steering.
  Input::Feed(KeyEvent{key, true});
  Input::Feed(KeyEvent{key, false});
}

}  // namespace playtest
