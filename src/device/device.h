#pragma once

#include "device/games/games_service.h"
#include "device/identity.h"
#include "device/java/java_machine.h"
#include "device/notification_scheduler.h"
#include "device/publisher/publisher_sdk.h"

namespace device {

/// Everything a phone would supply, for one launch. It keeps its state in the data folder, which must be open.
class Device {
 public:
  Device();
  ~Device();

  static Device& Current();

  const Identity identity = Identity::BeginLaunch();
  JavaMachine java;
  PublisherSdk publisher{java, identity};
  GamesService games{identity.userId};
  NotificationScheduler notifications;
};

}  // namespace device
