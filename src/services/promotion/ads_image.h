#pragma once

#include "core/prelude.h"

namespace dravik {

/// Downloads a promotion picture onto the banner it sits on. If that fails, the banner keeps the picture it has.
class AdsImage final : public Component {
 public:
  static void Describe(Type<AdsImage>& type);

  bool IsDownloading() const { return download.IsRunning(); }

 private:
  void OnStarted() override { download = Start(Download()); }
  Routine Download();

  int adsType = 0;
  RoutineHandle download;
};

}  // namespace dravik
