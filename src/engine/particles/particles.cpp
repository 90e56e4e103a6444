/*
 * Steps the listed emitters by the frame's delta, skipping a zero one because Emit divides by its
 * step length.
 */
#include "engine/particles/particles.h"

#include "engine/particles/particle_emitter.h"
#include "engine/time/time.h"

namespace engine {

void Particles::Update() {
  if (Time::Delta() == 0) return;
  ParticleEmitter::All().ForEach([](ParticleEmitter& emitter) { emitter.Advance(Time::Delta()); });
}

std::uint64_t Particles::NextSeed() {
  static RandomStream seeds;
  return seeds.Bits();
}

}  // namespace engine
