/*
 * Moves components through their states and runs their hooks under Guarded. Update is the centre:
 * it creates the component if need be, compares the wanted state with the present one and enables
 * or disables, whether the cause is a switch, an object's activity or destruction. Enabled
 * components queue for OnStarted and join one list per step, which Run walks once the queue is
 * empty. DestroyLater only queues; DestroyDue does the work.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/active_list.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_info.h"
#include "engine/time/time.h"

namespace engine {
namespace {

struct Doomed {
  AnyRef entity;
  double due;
};

// Indexed by Component::Step, so the size has to match kStepCount.
ActiveList<Component> stepping[3];
std::vector<Ref<Component>> waitingToStart;
std::vector<Doomed> doomed;
/// The components whose objects have just come or gone. A callback that switches more objects stacks theirs on top.
std::vector<Component*> changed;

template <class Notify>
void NotifyEnabled(SceneObject& root, Notify notify) {
  for (const Ref<Component>& component : root.GetAllInChildren<Component>()) {
    // Tested right before each call, since an earlier callback may have switched this one off.
    if (component->IsActiveAndEnabled()) Guarded(*component, [&] { notify(*component); });
  }
}

}  // namespace

void Lifecycle::Update(Component& component) {
  Create(component);
  // Read after Create, because OnCreated may flip the switch. A destroyed component is never
  // wanted, which is how Retire gets it disabled.
  const bool wanted = component.switchedOn && component.object->IsActiveInScene() && !component.destroyed;
  if (wanted == component.enabled) return;
  wanted ? Enable(component) : Disable(component);
}

void Lifecycle::Update(SceneObject& object) {
  // Marks where this call's entries begin. If an outer call has 5 entries in work, `first` is 5,
  // and the list is cut back to those 5 at the end.
  const std::size_t first = changed.size();
  SpreadActivity(object);
  UpdateChanged(first);
}

// Sorts and then empties the whole list, so it must not be called while another update is under
// way. Components of equal load order keep their order in the scene.
void Lifecycle::Awaken(SceneObject& root) {
  for (const auto& child : root.children) SpreadActivity(*child);
  std::stable_sort(changed.begin(), changed.end(),
                   [](const Component* a, const Component* b) { return a->Class().loadOrder < b->Class().loadOrder; });
  UpdateChanged(0);
  RunStarts();
}

void Lifecycle::SpreadActivity(SceneObject& object) {
  const bool active = object.active && object.parent && object.parent->activeInScene;
  // An unchanged object cannot change its children either, so the whole branch is skipped.
  if (active == object.activeInScene) return;
  object.activeInScene = active;
  for (const auto& component : object.components) {
    if (!active) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : object.children) SpreadActivity(*child);
}

void Lifecycle::UpdateChanged(std::size_t first) {
  const std::size_t end = changed.size();
  // Two passes, so that every OnCreated of the batch has run before its first OnEnabled. Indices
  // are used because callbacks may grow the list and move its storage.
  for (std::size_t i = first; i < end; ++i) Create(*changed[i]);
  for (std::size_t i = first; i < end; ++i) Update(*changed[i]);
  changed.resize(first);
}

void Lifecycle::Create(Component& component) {
  if (component.created || component.destroyed || !component.object->IsActiveInScene()) return;
  // Marked before the callback, so that a SetEnabled inside OnCreated does not create it a second
  // time.
  component.created = true;
  Guarded(component, [&] { component.OnCreated(); });
}

void Lifecycle::Enable(Component& component) {
  component.enabled = true;
  if (!component.started) waitingToStart.emplace_back(component);
  // Joins the steps before OnEnabled runs, so that a component switching itself off there finds
  // its entries to remove.
  for (int step = 0; step < Component::kStepCount; ++step) {
    if (!component.skipsStep[step]) stepping[step].Add(component);
  }
  Guarded(component, [&] { component.OnEnabled(); });
  // It may have switched itself off before it began to listen.
  if (!component.enabled) component.enabledSubscriptions.clear();
}

void Lifecycle::Disable(Component& component) {
  component.enabled = false;
  component.enabledSubscriptions.clear();
  for (int step = 0; step < Component::kStepCount; ++step) {
    if (!component.skipsStep[step]) stepping[step].Remove(component);
  }
  Guarded(component, [&] { component.OnDisabled(); });
}

void Lifecycle::RunStarts() {
  // The list grows while it is walked.
  for (std::size_t i = 0; i < waitingToStart.size(); ++i) {
    Component* component = waitingToStart[i].Pointer();
    // A component disabled before its start is dropped here and queued again by the next Enable.
    // One queued twice, by going on, off and on, starts once thanks to `started`.
    if (!component || !component->enabled || std::exchange(component->started, true)) continue;
    Guarded(*component, [&] { component->OnStarted(); });
  }
  waitingToStart.clear();
}

void Lifecycle::Run(Component::Step step, void (Component::*callback)()) {
  // Components enabled since the last step get their OnStarted before their first step.
  RunStarts();
  stepping[step].ForEach([callback](Component& component) { Guarded(component, [&] { (component.*callback)(); }); });
}

void Lifecycle::Skip(Component& component, Component::Step step) {
  // The flag keeps later calls of Enable from adding the component to this step again.
  component.skipsStep[step] = true;
  stepping[step].Remove(component);
}

void Lifecycle::NotifyFocus(SceneObject& root, bool hasFocus) {
  NotifyEnabled(root, [hasFocus](Component& component) { component.OnFocusChanged(hasFocus); });
}

void Lifecycle::NotifyQuit(SceneObject& root) {
  NotifyEnabled(root, [](Component& component) { component.OnQuit(); });
}

void Lifecycle::DestroyLater(Entity& entity, float delay) { doomed.push_back({AnyRef(&entity), Time::Now() + delay}); }

void Lifecycle::DestroyDue() {
  // The list grows while it is walked.
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    if (!HasReached(Time::Now(), doomed[i].due)) continue;
    Entity* entity = doomed[i].entity.Target();
    if (auto* object = dynamic_cast<SceneObject*>(entity)) {
      DestroyNow(*object);
    } else if (entity) {
      // Whatever is queued must be a scene object or a component, as this cast is unchecked. An
      // entity that has already gone is null and reaches neither branch.
      DestroyNow(static_cast<Component&>(*entity));
    }
  }
  std::erase_if(doomed, [](const Doomed& entry) { return !entry.entity; });
}

void Lifecycle::Retire(Component& component) {
  // The flag comes first: it makes a second call harmless, and Update below disables because of
  // it.
  if (std::exchange(component.destroyed, true)) return;
  component.StopAllRoutines();
  Update(component);
  component.subscriptions.clear();
  if (component.created) Guarded(component, [&] { component.OnDestroyed(); });
}

void Lifecycle::DestroyNow(Component& component) {
  Retire(component);
  // Clears away the routines that Retire stopped while the component still exists.
  Routines::Sweep();
  std::erase_if(component.object->components, [&](const auto& owned) { return owned.get() == &component; });
}

void Lifecycle::DestroyNow(SceneObject& object) {
  object.SetActive(false);
  // Inactive ones must be included, since the line above has just deactivated the whole branch.
  for (const Ref<Component>& component : object.GetAllInChildren<Component>(Include::Inactive)) Retire(*component);
  Routines::Sweep();
  object.LeaveParent();
}

}  // namespace engine
