#pragma once

#include "hero/powers/collectables.h"
#include "hero/powers/powerup.h"

namespace dravik {

/// Locks the friend whose turn it is into the cage, each time that is put on the road.
class CageControl final : public Component {
 public:
  static void Describe(Type<CageControl>& type);

  void ResetFriend();

  static inline Ref<CageControl> instance;

 private:
  void OnEnabled() override;
  void OnDestroyed() override { ResetFriend(); }

  std::vector<Ref<SceneObject>> friends;
  Ref<SceneObject> friendSpawnPoint;
  Ref<SceneObject> friendGO;
};

/// The cage as a pick-up. It never counts as the active power-up.
class CageCollectable final : public Collectable {
 public:
  static void Describe(Type<CageCollectable>& type);

  void OnCollected() override;

 private:
  void OnStarted() override { JoinPowerupLayer(); }

  Ref<CageControl> cageControl;
};

/// Bursts the cage and sends the friend ahead on a hover.
class FreeAFriend final : public Powerup {
 public:
  static void Describe(Type<FreeAFriend>& type);

  void ApplyPowerup() override;

 private:
  void LaunchHover() const;

  int bonusAmount = 500;
  Ref<SceneObject> blastFx;
  Ref<SceneObject> friendHover;
  float stayTime = 10;
};

/// Shows one of the friends on the hover.
class HoverFriendSelection final : public Component {
 public:
  static void Describe(Type<HoverFriendSelection>& type);

  void SetFriend(int index);

 private:
  std::vector<Ref<SceneObject>> friends;
};

}  // namespace dravik
