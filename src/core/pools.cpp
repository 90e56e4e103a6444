/*
 * Fills pools with copies at the start of the scene and sends used objects back after a delay.
 * EnableAfterOneFrame triggers PoolReserve on the same object, while PoolBackAfter works alone on
 * each object that carries it.
 */
#include "core/pools.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"

namespace dravik {

void Elements::Describe(Type<Elements>& type) {
  type.Field("poolObject", &Elements::poolObject).Required().Field("count", &Elements::count);
}

void PoolReserve::Describe(Type<PoolReserve>& type) {
  type.Field("elements", &PoolReserve::elements).Method("GenPool", &PoolReserve::GenPool);
}

void PoolReserve::GenPool() {
  for (const auto& [original, count] : elements) {
    for (int i = 0; i < count; ++i) {
      original->Copy(original->Position(), original->Rotation(), Object()).SetName(original->Name());
    }
  }
  // The copies share the originals' meshes. What else the pool holds, such as the record marker, also first shows in
  // the middle of a run.
  MeshRenderer::UploadSoonBelow(Object());
  Object().SetActive(false);
}

void EnableAfterOneFrame::Describe(Type<EnableAfterOneFrame>& type) {
  type.Field("callCom", &EnableAfterOneFrame::callCom);
}

// The object goes off before its components are enabled, so they do not start working here.
// callCom serves only as a switch: the PoolReserve is taken from this object, which must have one
// if callCom is set.
void EnableAfterOneFrame::OnStarted() {
  Object().SetActive(false);
  for (const Ref<Component>& component : Object().GetAllInChildren<Component>()) component->SetEnabled(true);
  if (callCom) Get<PoolReserve>()->GenPool();
}

void PoolBackAfter::Describe(Type<PoolBackAfter>& type) {
  type.Field("objectType", &PoolBackAfter::objectType)
      .Field("poolBackAfter", &PoolBackAfter::poolBackAfter)
      .Method("PoolBack", &PoolBackAfter::PoolBack);
}

void PoolBackAfter::OnEnabled() {
  // Drops a call left over from an earlier use. Otherwise an object enabled again with half a
  // second left would go back after that half second, not after the full time.
  CancelScheduled();
  Schedule("PoolBack", poolBackAfter);
}

void PoolBackAfter::PoolBack() { GameManager::ResetObject(Object(), objectType); }

}  // namespace dravik
