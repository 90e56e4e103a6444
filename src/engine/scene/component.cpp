/*
 * Forwards a component's requests to the systems that carry them out: Lifecycle for switching,
 * steps and destruction, Routines for routines, ScheduledCalls for calls by method name. The
 * component itself holds just the flags and subscriptions that those systems work on.
 */
#include "engine/scene/component.h"

#include <fmt/core.h>

#include "engine/scene/lifecycle.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduled_calls.h"
#include "engine/scene/type.h"

namespace engine {

template const TypeInfo& TypeOf<Component>();

Component::Component() = default;
Component::~Component() = default;

void Component::Describe(Type<Component>& type) {
  type.Field("enabled", &Component::IsEnabled, &Component::SetEnabled).Method("SetEnabled", &Component::SetEnabled);
}

std::string Component::LogName() const { return fmt::format("{}@{}", object->Path(), Class().name); }

// Records the wish; Lifecycle decides whether it takes effect. On an inactive object, switchedOn
// becomes true while IsActiveAndEnabled() stays false until the object is activated.
void Component::SetEnabled(bool on) {
  switchedOn = on;
  Lifecycle::Update(*this);
}

void Component::Destroy() { Lifecycle::DestroyLater(*this, 0); }

RoutineHandle Component::Start(Routine routine) {
  RoutineHandle handle;
  Restart(handle, std::move(routine));
  return handle;
}

// The old routine is stopped even when the new one may not start, and the handle is then left
// empty.
void Component::Restart(RoutineHandle& handle, Routine routine) {
  Stop(handle);
  handle = {};
  if (!object->IsActiveInScene() || destroyed) return;
  // Set before the start, because the routine runs up to its first wait at once and may itself
  // call StopAllRoutines, which does nothing without this flag.
  hasRoutines = true;
  Routines::Start(*this, std::move(routine), handle);
}

void Component::Stop(const RoutineHandle& handle) { Routines::Stop(handle); }

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines, false)) Routines::StopAll(*this);
}

void Component::Schedule(std::string_view method, float delay) { ScheduledCalls::Add(*this, method, delay, 0); }

void Component::ScheduleRepeating(std::string_view method, float delay, float period) {
  ScheduledCalls::Add(*this, method, delay, period);
}

void Component::CancelScheduled(std::string_view method) { ScheduledCalls::Cancel(*this, method); }

bool Component::IsScheduled(std::string_view method) const { return ScheduledCalls::Has(*this, method); }

void Component::SkipFromNowOn(Step step) { Lifecycle::Skip(*this, step); }

Component* Component::Sibling(std::size_t index) const { return object->ComponentAt(index); }

void Component::Hold(std::vector<Subscription>& list, Subscription subscription) {
  list.push_back(std::move(subscription));
}

}  // namespace engine
