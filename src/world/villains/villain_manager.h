#pragma once

#include "core/prelude.h"

namespace dravik {

struct Villain {
  static void Describe(Type<Villain>& type);

  Ref<SceneObject> villainObject;
  /// The height at which it flies.
  float y = 0.82f;
};

/// How many seconds of riding ahead the notifier expects the next villain.
struct VillainDistance {
  static void Describe(Type<VillainDistance>& type);

  float minimumDistance = 20, maximumDistance = 50;
};

/// Brings the villain for each boss fight: the ordinary ones in turn, and Vexor, who is the last of the list.
class VillainManager final : public Component {
 public:
  static void Describe(Type<VillainManager>& type);

  static inline Ref<VillainManager> instance;

  /// A fight has one villain: these do nothing while one is on his way or still unbeaten.
  static void MakeBoss();
  static void MakeVexor();
  void BossDefeated();
  void DravikDefeated();
  void ResetCurrentVillainDistance();

  void SetCurrentVillainDistance();
  void CallNotifyDistance() {}
  void HideNotifier();
  void HideNotifierDelay() { Start(DelayHide()); }

 private:
  void CheckContent() const override;
  void OnCreated() override;
  void OnEnabled() override;

  bool HasVillain() const;
  void CancelArrival() { Stop(arrival); }
  void Place(const Villain& villain);
  Routine SpawnBoss();
  Routine SpawnVexor();
  Routine DelayHide();
  Routine NotifyDistance();

  VillainDistance villainDistance;
  std::vector<Villain> villains;
  Ref<Animator> notifierAnim;
  int currentVillainIndex = 0;
  float currentVillainDistance = -1;
  bool hasSkranCome = false;
  Ref<SceneObject> unbeaten;
  RoutineHandle arrival, notifyEnum;
};

}  // namespace dravik
