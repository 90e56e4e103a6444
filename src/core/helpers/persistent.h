#pragma once

#include "core/prelude.h"

namespace dravik {

/// Carries the rate-us counters across scene loads. A second copy removes itself.
class Persistent final : public Component {
 public:
  static void Describe(Type<Persistent>& type);

  static inline Ref<Persistent> instance;
  static inline int deathCountForRateUs = 0;
  static inline bool willShowRateUs = false;

 private:
  void OnCreated() override;
};

}  // namespace dravik
