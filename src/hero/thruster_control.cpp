/*
 * Switches a model's flame emitters on and off with the run, and changes their colour and speed
 * for a boost. GameManager's events start and stop them. Both colour changes go through SetFlames,
 * which works from the start speeds that OnCreated recorded.
 */
#include "hero/thruster_control.h"

#include "core/game_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/type.h"

namespace dravik {
namespace {

constexpr float kBoostSpeedFactor = 1.8f;

}  // namespace

void ThrusterControl::Describe(Type<ThrusterControl>& type) {
  using Self = ThrusterControl;
  type.Field("thrusters", &Self::thrusters).Field("blueColor", &Self::blueColor).Field("redColor", &Self::redColor);
  type.Method("StartThrusters", &Self::StartThrusters).Method("StopThrusters", &Self::StopThrusters);
  type.Method("ChangeToRed", &Self::ChangeToRed).Method("ChangeToBlue", &Self::ChangeToBlue);
}

void ThrusterControl::StartThrusters() {
  for (const auto& thruster : thrusters) thruster->Object().SetActive(true);
}

void ThrusterControl::StopThrusters() {
  // Blue comes first, so that a stop in the middle of a boost does not leave red, fast flames for
  // the next start.
  ChangeToBlue();
  for (const auto& thruster : thrusters) thruster->Object().SetActive(false);
}

void ThrusterControl::ChangeToRed() { SetFlames(redColor, kBoostSpeedFactor); }

void ThrusterControl::ChangeToBlue() { SetFlames(blueColor, 1); }

void ThrusterControl::OnCreated() {
  instance = this;
  // Recorded once, before any scaling, so repeated boosts do not compound: a start speed of 5 goes
  // to 9 each time, and blue brings back 5.
  for (const auto& thruster : thrusters) thrusterSpeeds.push_back(thruster->StartSpeed());
}

void ThrusterControl::OnEnabled() {
  ListenWhileEnabled(GameManager::OnGamePlaying, &ThrusterControl::StartThrusters);
  ListenWhileEnabled(GameManager::OnGameOut, &ThrusterControl::StopThrusters);
}

void ThrusterControl::SetFlames(Color color, float speedFactor) {
  for (std::size_t i = 0; i < thrusterSpeeds.size(); ++i) {
    thrusters[i]->SetStartColor(color);
    thrusters[i]->SetStartSpeed(thrusterSpeeds[i] * speedFactor);
  }
}

}  // namespace dravik
