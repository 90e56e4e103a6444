#pragma once

#include "core/prelude.h"

namespace dravik {

/// Pulls a touched pick-up to the hero, or to the magnet pet while that is out, and has it collected there.
class MoveToPlayer final : public Component {
 public:
  static void Describe(Type<MoveToPlayer>& type);

  void ComeToPapa();

 private:
  void OnEnabled() override { willGo = false; }
  void OnFrame() override;

  bool willGo = false;
};

}  // namespace dravik
