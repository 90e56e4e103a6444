/*
 * Runs emitters from YAML scenes through simulated time and checks how many particles live, where
 * they are and which events they raise. The fixture's StepSystems updates the particles, so Pass
 * moves them on along with the scene. Most scenes set variety to 0, which lets the counts be
 * worked out by hand.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/particles/particles.h"
#include "engine/physics/volume.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class ParticleTest : public SceneTest {
 protected:
  ParticleTest() { Types::Register<ParticleEmitter, BoxVolume>(); }

  static ParticleEmitter& Emitter(std::string_view path) { return *At(path).Get<ParticleEmitter>(); }
  static std::size_t Count(std::string_view path) { return Emitter(path).LiveParticles().size(); }
  // Positions are read from the billboards, so they are those that would be drawn.
  static std::vector<Vec3> Shown(std::string_view path) {
    std::vector<Billboard> billboards;
    Emitter(path).AddBillboards(billboards);
    std::vector<Vec3> positions;
    positions.reserve(billboards.size());
    for (const Billboard& billboard : billboards) positions.push_back(billboard.position);
    return positions;
  }

 private:
  void StepSystems() override { Particles::Update(); }
};

TEST_F(ParticleTest, AnEffectPlaysItsLayersOnceWhereItIsPut) {
  Load(R"(
    Burst:
      particles: {autoplay: false, burst: 5, life: 1, variety: 0}
      children:
        Smoke: {particles: {autoplay: false, rate: 50, delay: 0.2, duration: 0.41, life: 1, variety: 0}}
  )");
  Pass(0.2f);
  EXPECT_EQ(Count("Burst"), 0);

  Emitter("Burst").Play();
  // The object is moved after Play but before the next step, and the burst must still appear at
  // the new place.
  At("Burst").SetPosition({7, 0, 0});
  Pass(0.1f);
  EXPECT_EQ(Shown("Burst"), std::vector<Vec3>(5, {7, 0, 0}));
  EXPECT_EQ(Count("Burst/Smoke"), 0);
  Pass(0.8f);
  // A rate of 50 over 0.41 seconds makes 20.5, so 20 whole particles. The oldest came at about 0.2
  // and lives for 1, so none has gone by 0.9.
  EXPECT_EQ(Count("Burst/Smoke"), 20);
  Pass(1);
  EXPECT_FALSE(Emitter("Burst").IsPlaying() || Emitter("Burst/Smoke").IsPlaying());
}

TEST_F(ParticleTest, ALoopGoesOnUntilStoppedAndEmptiesWithItsObject) {
  Load("Jet: {particles: {loop: true, duration: 0.3, rate: 100, life: 0.5, variety: 0, speed: 2}}");
  Pass(3);
  // A rate of 100 with a life of 0.5 keeps about 50 alive. Once stopped, 0.2 seconds take away 20
  // of them.
  EXPECT_NEAR(Count("Jet"), 50, 1);

  Emitter("Jet").Stop();
  Pass(0.2f);
  EXPECT_NEAR(Count("Jet"), 30, 1);
  At("Jet").SetActive(false);
  EXPECT_EQ(Count("Jet"), 0);
}

TEST_F(ParticleTest, SimulateRepeatsItselfHoldsAndLeavesTheGamesChanceAlone) {
  Load("Burst: {particles: {burst: 9, angle: 180, speed: 2, life: 5}}");
  Random::Seed(4);
  Emitter("Burst").Simulate(0.5f);
  const std::vector<Vec3> half = Shown("Burst");
  Emitter("Burst").Simulate(0.8f);
  EXPECT_NE(Shown("Burst"), half);

  // Simulate starts again from the beginning, so going back from 0.8 to 0.5 gives the first
  // picture again, and the second that passes afterwards does not move it.
  Emitter("Burst").Simulate(0.5f);
  Pass(1);
  EXPECT_EQ(Shown("Burst"), half);
  // The game's generator still gives its first value after the seed, so Simulate drew nothing from
  // it.
  EXPECT_EQ(Random::Value(), RandomStream(4).Value());
}

TEST_F(ParticleTest, ParticlesReportEnteringAndLeavingWatchedVolumes) {
  Load(R"(
    Gun: {particles: {burst: 2, duration: 0.1, speed: 1, life: 9, variety: 0}}
    Gate: {position: [0, 0, 2], components: {BoxVolume: {}}}
  )");
  ParticleEmitter& gun = Emitter("Gun");
  gun.Watch(At("Gate").Get<Volume>());
  int exits = 0;
  const Subscription onEnter = gun.entered.Subscribe([](Particle& particle) { particle.startColor = kBlack; });
  const Subscription onExit = gun.exited.Subscribe([&](Particle&) { ++exits; });

  // At speed 1 the particles have gone 1.4 and are still short of the gate at 2. At 2.4 they are
  // inside, and at 3.4 both have left. The handler gets the live particle by reference, so its
  // colour shows in LiveParticles.
  Pass(1.4f);
  EXPECT_EQ(gun.LiveParticles()[0].startColor, kWhite);
  Pass(1);
  EXPECT_EQ(gun.LiveParticles()[0].startColor, kBlack);
  EXPECT_EQ(exits, 0);
  Pass(1);
  EXPECT_EQ(exits, 2);
}

}  // namespace
}  // namespace engine
