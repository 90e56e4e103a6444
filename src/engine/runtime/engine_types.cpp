#include "engine/runtime/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/volume.h"
#include "engine/scene/type.h"

namespace engine {

void RegisterEngineTypes() {
  Types::Register<Animator, TimelinePlayer>();

  Types::Register<AudioListener, AudioSource>();

  Types::Register<BoxVolume, CapsuleVolume, RigidBody, SphereVolume>();
}

}  // namespace engine
