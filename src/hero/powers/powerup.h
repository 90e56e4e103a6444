#pragma once

#include "core/prelude.h"

namespace dravik {

/// What a pick-up does for the hero. It sits on the pick-up or on a child of it.
class Powerup : public Component {
 public:
  static void Describe(Type<Powerup>& type);

  virtual void ApplyPowerup() = 0;
  /// Undoes a running effect.
  virtual void Cancel() {}

  Asset<AudioClip> collectedSfx;

 protected:
  /// Awards the bonus and shows the countdown, with or without the bonus in its text.
  void Announce(int bonus, float duration, float fade) const;
  void AnnounceWithBonus(int bonus, float duration, float fade) const;
  /// Tells the manager that the power has run its course.
  void Complete();
  /// Parks the pick-up that carries this power.
  void ReturnPickup() const;

 private:
  std::string infoText;
};

/// A power that runs alone. Its pick-up leaves the road while another one runs, unless it has been used before.
class ExclusivePowerup : public Powerup {
 public:
  static void Describe(Type<ExclusivePowerup>& type);

 protected:
  void MarkApplied();

  float fadeInTime = 0.5f;
  int creditBonus = 500;

 private:
  void OnEnabled() override;
  void OnFrame() override;

  bool isApplied = false;
};

/// An idle copy of `original` in the pool of the power-ups, if there is one. It stays there until it is moved out.
Ref<SceneObject> IdlePowerupCopy(Ref<SceneObject> original);
void ReturnToPowerups(SceneObject& object);

}  // namespace dravik
