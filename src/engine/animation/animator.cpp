/*
 * Puts a MachineRunner behind a component, which joins the stepped list while it is enabled. Each
 * step moves the clocks and raises events first, and poses the objects afterwards. A parameter set
 * from outside therefore takes effect at the next pose, not at once.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animations.h"
#include "engine/animation/machine_runner.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"

namespace engine {

void Animator::Describe(Type<Animator>& type) {
  type.Shorthand("animation")
      .Field("animation", &Animator::animation)
      .Required()
      .Field("realTime", &Animator::realTime)
      .Field("speed", &Animator::speed)
      .Field("offset", &Animator::offset)
      .Property("state", &Animator::StateName)
      .Method("Play", &Animator::Play)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger);
}

Animator::Animator() = default;
Animator::~Animator() = default;

// Building a runner binds all clips and so fails on whatever does not fit the objects. The trial
// moves nothing, because its channels have not written yet and have nothing to return to rest.
void Animator::CheckContent() const { const MachineRunner trial(*animation, Object(), offset); }

// Made on first need, so parameters can be set before the component is enabled. The objects'
// values at that moment become the rest that all offsets count from.
MachineRunner& Animator::Runner() const {
  if (!runner) runner = std::make_unique<MachineRunner>(*animation, Object(), offset);
  return *runner;
}

void Animator::SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }

void Animator::SetFloat(std::string_view parameter, float value) {
  if (const std::optional<int> index = animation->FindParameter(parameter)) {
    Runner().Value(*index) = value;
  } else {
    Log::Error("{} has no parameter \"{}\"", LogName(), parameter);
  }
}

float Animator::GetFloat(std::string_view parameter) const {
  const std::optional<int> index = animation->FindParameter(parameter);
  return index ? Runner().Value(*index) : 0;
}

void Animator::Play(std::string_view state) {
  if (!Runner().Play(state)) Log::Error("{} has no state \"{}\"", LogName(), state);
}

bool Animator::IsInState(std::string_view state) const { return Runner().IsInState(state); }

std::string_view Animator::StateName() const { return Runner().BaseState().name; }

float Animator::ClipLength() const { return Runner().BaseState().length; }

void Animator::OnEnabled() {
  // Step uses the runner without a check, so it has to exist before the animator joins the list.
  Runner();
  Animations::animators.Add(*this);
}

void Animator::OnDisabled() {
  Animations::animators.Remove(*this);
  // Disabling the component alone keeps the state, the parameters and the pose; only an object
  // that left the active scene starts afresh.
  if (runner && !Object().IsActiveInScene()) runner->Reset();
}

void Animator::Step() {
  runner->Advance(speed * (realTime ? Time::RealDelta() : Time::Delta()));
  // An event may have put the object away.
  if (IsActiveAndEnabled()) runner->Show();
}

}  // namespace engine
