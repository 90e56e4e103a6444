#pragma once

#include "core/prelude.h"

namespace dravik {

enum class CoinPlacementType { STRAIGHT, CURVE, BAG, ZIGZAG };

/// A layout of coins, which remembers where they belong.
class ChildCoinPosition final : public Component {
 public:
  static void Describe(Type<ChildCoinPosition>& type);

  /// Brings the collected coins back to their places.
  void RestoreCoins();
  /// Does so and goes back to its pool, unless it is a bag.
  void ReloadCoins();

 private:
  void OnStarted() override;

  std::vector<Ref<SceneObject>> childCoins;
  std::vector<Vec3> childCoinsLocalPosition;
};

/// The place of a coin layout in a pattern. It borrows one from the pool whenever it is enabled.
class CoinSection final : public Component {
 public:
  static void Describe(Type<CoinSection>& type);
  static void ResetAllBelow(SceneObject& object);

  void PlaceCoins();
  void ResetCoins();
  /// These two lay the coins only once the section has come near the hero.
  void GoCoins();
  Routine StartsCoins();
  /// For authoring: lays a new copy of the layout's template.
  void PlaceNewCoins();

 private:
  void OnEnabled() override { PlaceCoins(); }
  bool IsFarAhead() const;
  bool HoldsLayout() const;
  void Hold(SceneObject& layout);

  CoinPlacementType coinPlacementType = CoinPlacementType::STRAIGHT;
  Ref<ChildCoinPosition> childCoinPosition;
};

}  // namespace dravik
