/*
 * Keeps the enabled overlays in a list, oldest first, which the enable and disable hooks maintain
 * and Topmost reads from the back.
 */
#include "engine/runtime/overlay.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

std::vector<Overlay*> shown;

}  // namespace

Overlay* Overlay::Topmost() { return shown.empty() ? nullptr : shown.back(); }

void Overlay::Close() {
  Object().SetActive(false);
  Object().Destroy();
}

void Overlay::OnEnabled() { shown.push_back(this); }

void Overlay::OnDisabled() { std::erase(shown, this); }

}  // namespace engine
