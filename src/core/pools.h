#pragma once

#include "core/game_manager.h"

namespace dravik {

/// How many copies of a template a pool holds.
struct Elements {
  static void Describe(Type<Elements>& type);

  Ref<SceneObject> poolObject;
  int count = 0;
};

/// Fills the pool root that it sits on with copies, each named like its template, and switches the root off.
class PoolReserve final : public Component {
 public:
  static void Describe(Type<PoolReserve>& type);

  void GenPool();

 private:
  std::vector<Elements> elements;
};

/// Sets off its object's PoolReserve when the scene starts, after switching the object off so that no copy wakes.
class EnableAfterOneFrame final : public Component {
 public:
  static void Describe(Type<EnableAfterOneFrame>& type);

 private:
  void OnStarted() override;

  Ref<Component> callCom;
};

/// Returns its object to a pool a fixed time after it was last enabled.
class PoolBackAfter final : public Component {
 public:
  static void Describe(Type<PoolBackAfter>& type);

  void PoolBack();

 private:
  void OnEnabled() override;

  GameManager::ObjectType objectType = GameManager::ObjectType::OBSTACLE;
  float poolBackAfter = 2;
};

}  // namespace dravik
