#pragma once

#include <string>

#include "engine/time/calendar.h"

namespace device {

/// Who this installation is, and how long it has been in use. The identifiers are random and say nothing of the player.
struct Identity {
  /// Reads it from the data folder, or makes one, and counts this launch.
  static Identity BeginLaunch();

  std::string deviceId, userId;
  engine::DateTime firstLaunch;
  /// From 1.
  int launchNumber = 0;
};

}  // namespace device
