#include "world/coins/coin_section.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "hero/powers/collectables.h"

namespace dravik {
namespace {

using Pool = GameManager::ObjectType;

struct LayoutKind {
  std::string_view name;
  Pool pool;
};

/// By `CoinPlacementType`.
constexpr LayoutKind kLayoutKinds[] = {{"CoinPlacement", Pool::COIN_STRAIGHT},
                                       {"CoinPlacementCurve", Pool::COIN_CURVE},
                                       {"CoinBagGRP", Pool::COIN_BAG},
                                       {"CoinPlacementZigZag", Pool::COIN_ZIGZAG}};
constexpr float kNear = 20;
constexpr float kLookAgainAfter = 1;

const LayoutKind& KindOf(CoinPlacementType type) { return kLayoutKinds[static_cast<int>(type)]; }

}  // namespace

void ChildCoinPosition::Describe(Type<ChildCoinPosition>& type) {
  type.State("childCoins", &ChildCoinPosition::childCoins).Method("ReloadCoins", &ChildCoinPosition::ReloadCoins);
}

void ChildCoinPosition::OnStarted() {
  for (const auto& coin : Object().GetAllInChildren<CoinCollectable>()) {
    childCoins.emplace_back(coin->Object());
    childCoinsLocalPosition.push_back(coin->Object().LocalPosition());
  }
}

void ChildCoinPosition::RestoreCoins() {
  for (std::size_t i = 0; i < childCoins.size(); ++i) {
    SceneObject& coin = *childCoins[i];
    coin.SetParent(Object());
    coin.SetLocalPosition(childCoinsLocalPosition[i]);
    coin.SetLocalScale(kOne);
  }
}

void ChildCoinPosition::ReloadCoins() {
  RestoreCoins();
  for (const LayoutKind& kind : kLayoutKinds) {
    if (Object().Name() == kind.name) GameManager::ResetObject(Object(), kind.pool);
  }
}

void CoinSection::Describe(Type<CoinSection>& type) {
  type.Field("coinPlacementType", &CoinSection::coinPlacementType)
      .State("childCoinPosition", &CoinSection::childCoinPosition)
      .Method("PlaceCoins", &CoinSection::PlaceCoins)
      .Method("ResetCoins", &CoinSection::ResetCoins)
      .Method("GoCoins", &CoinSection::GoCoins)
      .Method("StartsCoins", &CoinSection::StartsCoins)
      .Method("PlaceNewCoins", &CoinSection::PlaceNewCoins);
}

void CoinSection::ResetAllBelow(SceneObject& object) {
  for (const auto& section : object.GetAllInChildren<CoinSection>()) section->ResetCoins();
}

/// The layout that it had last may be in the pool by now, or with another section.
bool CoinSection::HoldsLayout() const { return childCoinPosition && childCoinPosition->Object().IsWithin(Object()); }

void CoinSection::PlaceCoins() {
  if (HoldsLayout()) {
    childCoinPosition->RestoreCoins();
  } else if (const auto layout = GameManager::GetObject(KindOf(coinPlacementType).pool)) {
    Hold(*layout);
  }
}

void CoinSection::Hold(SceneObject& layout) {
  if (coinPlacementType == CoinPlacementType::ZIGZAG) layout.SetRotation(Object().Rotation());
  layout.SetParent(Object());
  layout.SetLocalPosition(kZero);
  childCoinPosition = layout.Get<ChildCoinPosition>();
}

void CoinSection::ResetCoins() {
  if (HoldsLayout()) childCoinPosition->ReloadCoins();
}

bool CoinSection::IsFarAhead() const { return Object().Position().z > kNear; }

void CoinSection::GoCoins() {
  if (IsFarAhead()) {
    Schedule("GoCoins", kLookAgainAfter);
  } else {
    PlaceCoins();
  }
}

Routine CoinSection::StartsCoins() {
  while (IsFarAhead()) co_await Seconds(kLookAgainAfter);
  PlaceCoins();
}

void CoinSection::PlaceNewCoins() {
  const Ref<SceneObject> original = GameManager::Powerups()->Find(KindOf(coinPlacementType).name);
  if (!original || HoldsLayout()) return;
  SceneObject& layout = original->Copy();
  layout.SetName(original->Name());
  Hold(layout);
}

}  // namespace dravik
