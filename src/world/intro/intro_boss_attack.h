#pragma once

#include <vector>

#include "core/prelude.h"

namespace dravik {

/// The boss patterns from which one attack is drawn.
struct IntroAttackType {
  static void Describe(Type<IntroAttackType>& type);

  std::vector<Ref<SceneObject>> type;
};

/// Lets an intro villain lay boss patterns on the road, one kind of attack after another.
class IntroBossAttack final : public Component {
 public:
  static void Describe(Type<IntroBossAttack>& type);

  void Attack();

 private:
  Ref<SceneObject> spawnPoint;
  std::vector<IntroAttackType> attackType;
  int index = 0;
};

}  // namespace dravik
