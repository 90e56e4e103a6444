/*
 * Emits, moves and retires particles, and turns the live ones into billboards. Advance carries a
 * frame through an optional prewarm, then Step, which moves the old particles, drops the expired
 * ones and emits new ones, and last the crossing reports. Begin merely resets the clocks, and
 * emission starts in a later Step once the clock has passed 0. World particles take the emitter's
 * scale and pose at birth, while local ones stay in its space and get both when they are drawn or
 * tested against volumes.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/particles/particles.h"
#include "engine/physics/volume.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 1000;
constexpr float kCatchUpStep = 1.f / 60;
/// An emitter that moves further in one frame was put there, and leaves no trail on the way.
constexpr float kLongestTrail = 2;

float Largest(Vec3 scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }

template <class Visit>
void ForEachLayer(SceneObject& top, Visit visit) {
  top.Search(Include::Active, [&](SceneObject& object) {
    if (const auto emitter = object.Get<ParticleEmitter>(); emitter && emitter->IsActiveAndEnabled()) visit(*emitter);
    return false;
  });
}

}  // namespace

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
  using Self = ParticleEmitter;
  type.Shorthand("particles");
  type.Field("autoplay", &Self::autoplay).Field("loop", &Self::loop).Field("prewarm", &Self::prewarm);
  type.Field("delay", &Self::delay).Field("duration", &Self::duration);
  type.Field("rate", &Self::rate).Field("burst", &Self::burst);
  type.Field("from", &Self::from).Field("center", &Self::center).Field("box", &Self::box);
  type.Field("radius", &Self::radius).Field("hollow", &Self::hollow);
  type.Field("minAngle", &Self::minAngle).Field("angle", &Self::angle).Field("direction", &Self::direction);
  type.Field("life", &Self::life).Field("speed", &Self::speed).Field("size", &Self::size).Field("spin", &Self::spin);
  type.Field("variety", &Self::variety).Field("color", &Self::color).Field("palette", &Self::palette);
  type.Field("local", &Self::local).Field("gravity", &Self::gravity).Field("drag", &Self::drag);
  type.Field("drift", &Self::drift);
  type.Field("sprite", &Self::sprite).Field("facing", &Self::facing).Field("additive", &Self::additive);
  type.Field("stretch", &Self::stretch).Field("sizeOverLife", &Self::sizeOverLife);
  type.Field("alphaOverLife", &Self::alphaOverLife).Field("colorOverLife", &Self::colorOverLife);
  type.Property("isPlaying", &Self::IsPlaying).Method("Play", &Self::Play).Method("Stop", &Self::Stop);
}

ActiveList<ParticleEmitter>& ParticleEmitter::All() {
  static ActiveList<ParticleEmitter> emitters;
  return emitters;
}

void ParticleEmitter::Play() {
  ForEachLayer(Object(), [](ParticleEmitter& layer) { layer.Begin(); });
}

void ParticleEmitter::Stop() {
  // Clearing held lets a layer frozen by Simulate move again, so that its particles can die out.
  ForEachLayer(Object(), [](ParticleEmitter& layer) { layer.emitting = layer.held = false; });
}

void ParticleEmitter::Simulate(float seconds) {
  ForEachLayer(Object(), [seconds](ParticleEmitter& layer) {
    layer.particles.clear();
    // Going back to the seed drawn on enabling makes repeated calls with the same settings show
    // the same particles.
    layer.random = RandomStream(layer.seed);
    layer.Begin();
    layer.RunFor(seconds);
    // Set after Begin, which clears it.
    layer.held = true;
  });
}

void ParticleEmitter::SetBox(Vec3 boxSize, Vec3 boxCenter) {
  box = boxSize;
  center = boxCenter;
}

void ParticleEmitter::Advance(float seconds) {
  if (held || !IsPlaying()) return;
  // hasStepped is false from Begin to the first emission, so this runs once per play. The delay
  // counts against it: with a life of 2 and a delay of 0.5, 1.5 seconds of emission are run ahead.
  if (emitting && prewarm && !hasStepped) RunFor(life);
  Step(seconds);
  if (!watched.empty()) ReportCrossings();
}

void ParticleEmitter::AddBillboards(std::vector<Billboard>& billboards) const {
  const Quat turn = local ? Object().Rotation() : kNoRotation;
  // A world particle carries its scale from birth, while a local one keeps a scale of 1 and takes
  // the emitter's present one. Either way the size below is scaled once.
  const float emitterScale = local ? Largest(Object().Scale()) : 1;
  for (const Particle& particle : particles) {
    // Stays below 1, since Step and Spawn keep only particles whose age is less than their life.
    const float time = particle.age / particle.life;
    Color shade = particle.startColor * colorOverLife.At(time, kWhite);
    shade.a *= alphaOverLife.At(time, 1);
    billboards.push_back({.position = WorldPosition(particle),
                          .size = particle.startSize * sizeOverLife.At(time, 1) * particle.scale * emitterScale,
                          .rotation = particle.rotation,
                          .stretch = turn * (particle.velocity + drift) * (stretch * emitterScale),
                          .color = shade,
                          .sprite = sprite,
                          .facing = facing,
                          .additive = additive});
  }
}

void ParticleEmitter::OnEnabled() {
  BillboardSource::OnEnabled();
  All().Add(*this);
  seed = Particles::NextSeed();
  random = RandomStream(seed);
  if (autoplay) Begin();
}

void ParticleEmitter::OnDisabled() {
  BillboardSource::OnDisabled();
  All().Remove(*this);
  particles.clear();
  emitting = held = false;
}

// Nothing leaves before the next step, so an effect may be played first and put in its place after.
void ParticleEmitter::Begin() {
  emitting = true;
  held = hasStepped = false;
  // Below 0 the clock counts down the delay.
  clock = -delay;
  owed = 0;
}

void ParticleEmitter::RunFor(float seconds) {
  // Cuts the span into short steps, with the rest as the last: 0.04 seconds become two of 1/60 and
  // one of about 0.007. It ends early once the effect has run out.
  for (float left = seconds; left > 0 && IsPlaying(); left -= kCatchUpStep) Step(std::min(left, kCatchUpStep));
}

void ParticleEmitter::Step(float seconds) {
  // Old particles move before new ones are born, because Spawn already moves a newborn by its own
  // age.
  for (Particle& particle : particles) Move(particle, seconds);
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting) Emit(seconds);
}

void ParticleEmitter::Emit(float seconds) {
  const Vec3 position = Object().Position();
  // On the first step lastPosition is still that of an earlier play, and local particles follow
  // the emitter anyway, so neither case has a trail.
  Vec3 travel = hasStepped && !local ? position - lastPosition : kZero;
  if (glm::length(travel) > kLongestTrail) travel = kZero;
  // Kept up to date during the delay too, so the first particles trail over one step and not over
  // the whole wait.
  lastPosition = position;
  hasStepped = true;

  const float before = clock;
  clock += seconds;
  if (clock <= 0) return;

  // A round starts on the step that leaves the delay behind, and for a loop also on the step that
  // passes the end. The clock is above 0 after wrapping, so the burst isn't repeated on the next
  // step.
  const bool startsRound = before <= 0 || (loop && clock > duration);
  for (int i = 0; startsRound && i < burst; ++i) Spawn(0, kZero);

  // Counts just the part of the step between the delay and the end. At a rate of 10 and a duration
  // of 1, a step from 0.95 to 1.05 adds 0.5 without loop and 1 with it. The fraction left over
  // waits for later steps.
  owed += rate * ((loop ? clock : std::min(clock, duration)) - std::max(before, 0.f));
  while (owed >= 1) {
    owed -= 1;
    // What is still owed tells how long ago this one was due. At a rate of 100, a step of 0.025
    // that owes 2.5 gives ages of 0.015 and 0.005, which spaces the particles evenly along the
    // emitter's way.
    const float age = std::min(owed / rate, seconds);
    Spawn(age, travel * (age / seconds));
  }

  if (clock > duration) {
    emitting = loop;
    clock -= duration;
  }
}

void ParticleEmitter::Spawn(float age, Vec3 lag) {
  // The particle is dropped and not owed, so a full emitter builds up no backlog.
  if (particles.size() >= kMostParticles) return;
  // The up vector must not be parallel to the direction, so a nearly vertical one uses kForward.
  const Quat aim = LookRotation(direction, std::abs(Normalized(direction).y) > 0.99f ? kForward : kUp);
  const float around = random.Range(0.f, 2 * kPi);
  const Vec3 outward = aim * Vec3(std::cos(around), std::sin(around), 0);
  // Drawing the cosine evenly, and not the angle, spreads the headings evenly over the cone's
  // solid angle instead of crowding them around its axis.
  const float ahead = random.Range(std::cos(glm::radians(angle)), std::cos(glm::radians(minAngle)));
  const Vec3 heading = aim * kForward * ahead + outward * std::sqrt(std::max(1 - ahead * ahead, 0.f));

  Particle particle;
  particle.position = center;
  if (from == From::Box) {
    for (int axis = 0; axis < 3; ++axis) particle.position[axis] += box[axis] * random.Range(-0.5f, 0.5f);
  } else {
    // The root makes the spread even by area: a hollow of 0.5 draws from 0.25 to 1 and gives 0.5
    // to 1 of the radius. The heading leans along the same outward, so particles fan out from the
    // axis.
    particle.position += outward * radius * std::sqrt(random.Range(hollow * hollow, 1.f));
  }
  particle.velocity = heading * Varied(speed);
  if (!local) {
    particle.scale = Largest(Object().Scale());
    particle.position = Object().ToWorld(particle.position) - lag;
    particle.velocity = Object().Rotation() * particle.velocity * particle.scale;
  }
  particle.startColor = palette.empty() ? color : color * palette[random.Range(0, static_cast<int>(palette.size()))];
  particle.startSize = Varied(size);
  particle.life = Varied(life);
  // Without spin the rotation stays 0, with no random start angle.
  if (spin != 0) {
    particle.rotation = random.Range(0.f, 360.f);
    particle.spin = random.Range(-spin, spin);
  }
  // Catches up on the time since it was due, which may already outlast a short life.
  Move(particle, age);
  if (particle.age < particle.life) particles.push_back(particle);
}

void ParticleEmitter::Move(Particle& particle, float seconds) const {
  particle.age += seconds;
  particle.velocity.y -= gravity * particle.scale * seconds;
  // Dividing slows without ever turning the motion round, however long the step: a drag of 2 over
  // 0.5 seconds halves the velocity. Drift is added afterwards and so isn't slowed.
  particle.velocity /= 1 + drag * seconds;
  particle.position += (particle.velocity + drift) * seconds;
  particle.rotation += particle.spin * seconds;
}

void ParticleEmitter::ReportCrossings() {
  // By index, since a handler may empty the list.
  for (std::size_t i = 0; i < particles.size(); ++i) {
    const Vec3 position = WorldPosition(particles[i]);
    // The watched volumes count as one region, so passing between two that overlap reports
    // nothing. A disabled volume counts as outside, so its particles are reported as having left.
    const bool isInside = std::ranges::any_of(watched, [&](const Ref<Volume>& volume) {
      return volume && volume->IsActiveAndEnabled() && volume->WorldShape().DistanceTo(position) <= 0;
    });
    // The new state is stored before the event is raised, so the handler sees it.
    if (std::exchange(particles[i].isInWatchedVolume, isInside) == isInside) continue;
    (isInside ? entered : exited).Raise(particles[i]);
  }
}

Vec3 ParticleEmitter::WorldPosition(const Particle& particle) const {
  return local ? Object().ToWorld(particle.position) : particle.position;
}

// With a variety of 0.3, a value of 10 gives 7 to 13.
float ParticleEmitter::Varied(float value) { return value * random.Range(1 - variety, 1 + variety); }

}  // namespace engine
