#include "engine/scene/scene.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/routines.h"
#include "engine/scene/scheduled_calls.h"

namespace engine {
namespace {

template <class Predicate>
Ref<SceneObject> FindActive(Predicate matches) {
  Ref<SceneObject> found;
  Scene::Top().Search(Include::Active, [&](SceneObject& object) {
    if (matches(object)) found = object;
    return static_cast<bool>(found);
  });
  return found;
}

}  // namespace

// The two holders are never freed: by the time static variables are, components could no longer be ended safely.

SceneObject& Scene::Top() {
  static SceneObject* const top = [] {
    SceneObject* holder = SceneObject::MakeHolder().release();
    holder->activeInScene = true;
    return holder;
  }();
  return *top;
}

SceneObject& Scene::Templates() {
  static SceneObject* const templates = SceneObject::MakeHolder().release();
  return *templates;
}

Ref<SceneObject> Scene::Find(std::string_view path) {
  return FindActive([path](const SceneObject& object) { return object.PathEndsWith(path); });
}

Ref<SceneObject> Scene::FindWithTag(std::string_view tag) {
  return FindActive([tag](const SceneObject& object) { return object.HasTag(tag); });
}

void Scene::RunStarts() { Lifecycle::RunStarts(); }

void Scene::RunPhysicsStep() { Lifecycle::RunPhysicsStep(); }

void Scene::RunPhysicsRoutines() { Routines::ResumeAt(Wait::For::PhysicsStep); }

void Scene::RunFrame() { Lifecycle::RunFrame(); }

void Scene::RunScheduledCallsAndRoutines() {
  ScheduledCalls::RunDue();
  Routines::ResumeTimed();
}

void Scene::RunLateFrame() { Lifecycle::RunLateFrame(); }

void Scene::EndFrame() {
  Routines::ResumeAt(Wait::For::EndOfFrame);
  Lifecycle::DestroyDue();
  Routines::Sweep();
}

void Scene::NotifyFocus(bool hasFocus) { Lifecycle::NotifyFocus(Top(), hasFocus); }

void Scene::NotifyQuit() { Lifecycle::NotifyQuit(Top()); }

void Scene::Replace(SceneObject& holder) {
  // All are disabled before the first is freed, so that they still find each other as they leave. What they move to
  // the scene root meanwhile goes in the next round.
  for (bool anyLeft = true; anyLeft;) {
    anyLeft = false;
    for (const Ref<SceneObject>& object : Top().Children()) {
      if (object->survivesLoads) continue;
      object->SetActive(false);
      object->Destroy();
      anyLeft = true;
    }
    Lifecycle::DestroyDue();
  }
  while (!holder.children.empty()) Top().Adopt(holder.children.front()->LeaveParent());
  Lifecycle::Awaken(Top());
}

void Scene::Clear() {
  for (const auto& object : Top().children) object->survivesLoads = false;
  Replace(*SceneObject::MakeHolder());
  Templates().children.clear();
}

}  // namespace engine
