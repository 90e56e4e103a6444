#pragma once

#include "core/prelude.h"

namespace dravik {

/// Looks every now and then whether its object has fallen behind the hero or off the road, and hands it back if so.
class BehindWatcher : public Component {
 protected:
  void OnEnabled() override;

 private:
  virtual void HandBack() = 0;
  Routine Watch();

  RoutineHandle distanceEnum;
};

/// For moving obstacles; static ones leave with their block.
class DisableBehind final : public BehindWatcher {
 private:
  void OnEnabled() override;
  void HandBack() override;
};

/// For the obstacles that a boss throws.
class DisableBehindBoss final : public BehindWatcher {
 private:
  void HandBack() override;
};

}  // namespace dravik
