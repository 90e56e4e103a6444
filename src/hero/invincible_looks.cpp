/*
 * Swaps the model's materials for a blinking one and back. OnCreated records each renderer with
 * its own material, for the helmet, the hat and the model itself; the switch waits in one routine,
 * which then starts a second that animates the alpha. SetNormalMaterial stops both before it
 * restores the recorded materials.
 */
#include "hero/invincible_looks.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "hero/ridden_model.h"

namespace dravik {
namespace {

constexpr float kSwitchDelay = 2;
/// Radians a second.
constexpr float kBlinkSpeed = 20;

}  // namespace

void InvincibleLooks::Describe(Type<InvincibleLooks>& type) {
  type.Field("invincibleMaterial", &InvincibleLooks::invincibleMaterial).Required();
  type.Property("isBlinking", &InvincibleLooks::IsBlinking);
  type.Method("SetInvincibleMaterial", &SetInvincibleMaterial).Method("SetNormalMaterial", &SetNormalMaterial);
}

void InvincibleLooks::SetInvincibleMaterial() {
  // A call during the delay neither restarts it nor queues a second switch.
  if (!instance || instance->pendingSwitch.IsRunning()) return;
  instance->pendingSwitch = instance->Start(instance->AssignInvincibleMaterial());
}

void InvincibleLooks::SetNormalMaterial() {
  if (!instance) return;
  Stop(instance->pendingSwitch);
  Stop(instance->animEnum);
  for (const auto& [renderer, material] : instance->materialData) renderer->SetMaterial(material);
  // The blink writes to the one material that all renderers share, so its alpha would otherwise
  // stay at the last value of the wave.
  instance->invincibleMaterial->SetFloat("_Alpha", 1);
}

Asset<Material> InvincibleLooks::InvincibleMaterial() {
  return instance ? instance->invincibleMaterial : Asset<Material>();
}

std::vector<Ref<MeshRenderer>> InvincibleLooks::Renderers() {
  std::vector<Ref<MeshRenderer>> renderers;
  if (!instance) return renderers;
  for (const MaterialData& data : instance->materialData) renderers.push_back(data.initialRenderer);
  return renderers;
}

void InvincibleLooks::OnCreated() {
  instance = this;
  Collect(AccessoryControl::GetHelmet());
  Collect(AccessoryControl::GetHat());
  // Must run while the renderers still wear their normal materials, since what is recorded here is
  // what gets restored.
  Collect(Object());
}

void InvincibleLooks::Collect(Ref<SceneObject> top) {
  if (!top) return;
  for (const auto& renderer : top->GetAllInChildren<MeshRenderer>()) {
    materialData.push_back({renderer, renderer->GetMaterial()});
  }
}

Routine InvincibleLooks::AssignInvincibleMaterial() {
  co_await Seconds(kSwitchDelay);
  for (const MaterialData& data : materialData) data.initialRenderer->SetMaterial(invincibleMaterial);
  Restart(animEnum, AnimateMaterial());
}

Routine InvincibleLooks::AnimateMaterial() {
  for (;;) {
    // At 20 radians a second a full wave takes about 0.31 seconds, or some three blinks a second.
    // The sine is negative for half of each wave.
    invincibleMaterial->SetFloat("_Alpha", static_cast<float>(std::sin(kBlinkSpeed * Time::Now())));
    co_await NextFrame();
  }
}

}  // namespace dravik
