/*
 * Writes an ad placement and its type to the engine log, then forwards both to Java.
 */
#include "services/sdk/vsdk_admob.h"

#include "engine/base/log.h"

namespace dravik::bridge {

void VSDKAdmob::AdMobMediation::logSpotIndex(Text spotName, int adType) {
  engine::Log::Info("logSpotIndex name: {} type {}", spotName, adType);
  jcVs.CallStatic("logSpotIndex", {spotName, adType});
}

}  // namespace dravik::bridge
