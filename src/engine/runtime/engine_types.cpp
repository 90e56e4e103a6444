/*
 * Lists the engine's component classes for Types in a single function, which Runtime::Prepare
 * calls before it resets physics. The calls are grouped by engine module, and the classes within a
 * call stand in alphabetical order.
 */
#include "engine/runtime/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline_player.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/volume.h"
#include "engine/render/camera.h"
#include "engine/render/camera_effects.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_merger.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// A new engine component needs its header above and its name in one of these calls. AudioListener,
// Atmosphere, Bloom, Vignette and ToggleGroup have no include of their own name; their
// declarations arrive with the other headers.
void RegisterEngineTypes() {
  Types::Register<Animator, TimelinePlayer>();

  Types::Register<AudioListener, AudioSource>();

  Types::Register<ParticleEmitter>();

  Types::Register<BoxVolume, CapsuleVolume, RigidBody, SphereVolume>();

  Types::Register<Atmosphere, Bloom, Camera, ContactShadow, Light, MeshMerger, MeshRenderer, Vignette>();

  Types::Register<Button, Canvas, Image, Label, Layout, OpacityGroup, ScrollView, Slider, Toggle, ToggleGroup,
                  UiRect>();
}

}  // namespace engine
