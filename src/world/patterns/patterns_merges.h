#pragma once

#include "core/prelude.h"

namespace dravik {

/// A warm-up that shows every pattern piece below it once, and then hands the scene over to play.
class PatternsMerges final : public Component {
 public:
  static void Describe(Type<PatternsMerges>& type);

  void StartPost1();

 private:
  void OnStarted() override;
};

}  // namespace dravik
