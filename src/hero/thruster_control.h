#pragma once

#include <vector>

#include "core/prelude.h"

namespace dravik {

/// The flames of a ridden model: blue, or red and longer during a speed boost. They go out at a crash.
class ThrusterControl final : public Component {
 public:
  static inline Ref<ThrusterControl> instance;

  static void Describe(Type<ThrusterControl>& type);

  void StartThrusters();
  void StopThrusters();
  void ChangeToRed();
  void ChangeToBlue();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override { ChangeToBlue(); }
  void SetFlames(Color color, float speedFactor);

  std::vector<Ref<ParticleEmitter>> thrusters;
  Color blueColor{0.0588f, 0.764f, 1, 1};
  Color redColor{1, 0.0588f, 0.0588f, 1};
  std::vector<float> thrusterSpeeds;
};

}  // namespace dravik
