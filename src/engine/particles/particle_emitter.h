#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/random.h"
#include "engine/particles/life_curve.h"
#include "engine/render/billboards.h"
#include "engine/scene/active_list.h"

namespace engine {

class Volume;

struct Particle {
  /// In the world, or in its emitter's space when that is local.
  Vec3 position{0};
  Vec3 velocity{0};
  Color startColor;
  float startSize = 1;
  /// The emitter's scale at its birth.
  float scale = 1;
  float rotation = 0, spin = 0;
  float age = 0, life = 1;
  bool isInWatchedVolume = false;
};

/// Sends out particles along its object's +z. Play, Stop and Simulate also reach the emitters below it, so an effect
/// is an emitter with further layers as its children. Deactivating the object removes the particles.
class ParticleEmitter final : public BillboardSource {
 public:
  enum class From { Cone, Box };

  static void Describe(Type<ParticleEmitter>& type);
  static ActiveList<ParticleEmitter>& All();

  /// Emits from the beginning. The particles of an earlier play live on.
  void Play();
  /// Emits no more; what is out lives on.
  void Stop();
  /// Shows the effect as it is `seconds` after its start, and holds it there until the next Play.
  void Simulate(float seconds);
  /// Whether it emits or still has particles out.
  bool IsPlaying() const { return emitting || !particles.empty(); }
  std::span<const Particle> LiveParticles() const { return particles; }

  // These hold for the particles born from now on.

  Color StartColor() const { return color; }
  void SetStartColor(Color value) { color = value; }
  float StartSize() const { return size; }
  void SetStartSize(float value) { size = value; }
  float StartSpeed() const { return speed; }
  void SetStartSpeed(float value) { speed = value; }
  void SetBox(Vec3 boxSize, Vec3 boxCenter);

  /// Reports the particles that come into the watched volumes and that leave them. A handler may change the particle.
  void Watch(Ref<Volume> volume) { watched.push_back(volume); }
  Event<Particle&> entered, exited;

  void Advance(float seconds);
  void AddBillboards(std::vector<Billboard>& billboards) const override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void Begin();
  void RunFor(float seconds);
  void Step(float seconds);
  void Emit(float seconds);
  /// `age` is how long ago it left, and `lag` how far the emitter has come since.
  void Spawn(float age, Vec3 lag);
  void Move(Particle& particle, float seconds) const;
  void ReportCrossings();
  Vec3 WorldPosition(const Particle& particle) const;
  float Varied(float value);

  // When and how many.
  bool autoplay = true, loop = false, prewarm = false;
  float delay = 0, duration = 1, rate = 0;
  int burst = 0;

  // Where from and which way.
  From from = From::Cone;
  Vec3 center{0}, box{1};
  float radius = 0;
  /// How far out of the cone's radius a particle starts at least, from 0 to 1.
  float hollow = 0;
  /// The least and the most degrees away from `direction`.
  float minAngle = 0, angle = 0;
  Vec3 direction = kForward;

  // A particle's start; `variety` is the share by which life, speed and size differ each way.
  float life = 1, speed = 0, size = 0.1f, spin = 0, variety = 0.3f;
  Color color;
  std::vector<Color> palette;

  // Its flight.
  bool local = false;
  float gravity = 0, drag = 0;
  Vec3 drift{0};

  // Its look.
  Sprite sprite = Sprite::Glow;
  Facing facing = Facing::Camera;
  bool additive = false;
  /// Seconds of its flight by which it is drawn out.
  float stretch = 0;
  LifeCurve<float> sizeOverLife, alphaOverLife;
  LifeCurve<Color> colorOverLife;

  std::vector<Particle> particles;
  std::vector<Ref<Volume>> watched;
  RandomStream random;
  std::uint64_t seed = 0;
  bool emitting = false, held = false, hasStepped = false;
  float clock = 0, owed = 0;
  Vec3 lastPosition{0};
};

}  // namespace engine
