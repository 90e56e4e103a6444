/*
 * Switches lists of objects on and off when a component is enabled or started. RandomObjects and
 * SwitchObjects both choose through ShowOnly, which switches the whole list off before it shows
 * one entry. SwitchObjects does so from a routine that OnRand restarts.
 */
#include "world/props/prop_switches.h"

#include "engine/scene/type.h"

namespace dravik {
namespace {

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(active);
  }
}

void ShowOnly(const std::vector<Ref<SceneObject>>& objects, std::size_t index) {
  SetAllActive(objects, false);
  // An index past the end or an empty slot leaves the whole list off.
  if (index < objects.size() && objects[index]) objects[index]->SetActive(true);
}

}  // namespace

void RandomObjects::Describe(Type<RandomObjects>& type) {
  type.Field("randomOneActive", &RandomObjects::randomOneActive).Method("OnRand", &RandomObjects::OnRand);
}

void RandomObjects::OnRand() { ShowOnly(randomOneActive, Random::Index(randomOneActive.size())); }

void SwitchObjects::Describe(Type<SwitchObjects>& type) {
  type.Field("duration", &SwitchObjects::duration)
      .Field("loop", &SwitchObjects::loop)
      .Field("isRandom", &SwitchObjects::isRandom)
      .Field("orderByActive", &SwitchObjects::orderByActive)
      .Method("OnRand", &SwitchObjects::OnRand);
}

void SwitchObjects::OnRand() { Restart(OnRandomEnum, Cycle()); }

Routine SwitchObjects::Cycle() {
  do {
    // This wait opens each pass, so a looping cycle over an empty list still yields once a frame
    // and does not spin for ever.
    co_await NextFrame();
    for (std::size_t i = 0; i < orderByActive.size(); ++i) {
      // In random mode i only counts the draws: three looks give three draws, and a look may come
      // twice or not at all.
      ShowOnly(orderByActive, isRandom ? Random::Index(orderByActive.size()) : i);
      co_await RealSeconds(duration);
    }
  } while (loop);
}

void LinkBtns::Describe(Type<LinkBtns>& type) { type.Field("btn", &LinkBtns::btn).Field("isOn", &LinkBtns::isOn); }

void LinkBtns::OnEnabled() { SetAllActive(btn, isOn); }

Routine LoadOff::LeaveAfterAFrame() {
  co_await NextFrame();
  Object().SetActive(false);
}

}  // namespace dravik
