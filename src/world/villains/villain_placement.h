#pragma once

#include "core/prelude.h"

namespace dravik {

/// Spreads the villains' icons along a bar that stands for the whole journey, and steps on with every boss beaten.
class VillainPlacement final : public Component {
 public:
  static constexpr float TotalDistance = 60000;

  static void Describe(Type<VillainPlacement>& type);

  /// Runs to one past the last icon before it starts again.
  static int CurrentVillainIndex() { return instance->currentVillainIndex; }
  static int HighestVillainIndex() { return static_cast<int>(instance->villainIcons.size()) - 1; }
  /// Empty past the last icon.
  static Ref<UiRect> CurrentVillainIcon();
  static float CurrentVillainDistance() { return instance->distances.at(CurrentVillainIndex()); }

  void IncrementBossIndex();

 private:
  void OnCreated() override { instance = this; }
  void OnEnabled() override;
  void OnStarted() override;

  static inline Ref<VillainPlacement> instance;
  Ref<UiRect> bar;
  std::vector<Ref<UiRect>> villainIcons;
  /// The gap before each icon, then the rest of the journey.
  std::vector<float> distances;
  int currentVillainIndex = 0;
};

/// Keeps a pick among the villains that follows the journey's bar. VillainManager alone decides who really comes.
class VillainSpawn final : public Component {
 public:
  static void Describe(Type<VillainSpawn>& type);

  void SelectVillain();
  void SelectVillainOnOut();
  void SetVillainLogo() {}
  void GameManager_OnBossCome() {}
  void HasRevived() { hasRevived = true; }
  /// Neither the present pick nor the last of the list, as long as there is another.
  int GetVillain() const;

 private:
  void OnEnabled() override;

  std::vector<Ref<SceneObject>> villains;
  int index = 0;
  bool hasRevived = false;
};

}  // namespace dravik
