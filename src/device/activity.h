#pragma once

#include "device/java/java_machine.h"

namespace device {

/// Adds the system's own classes, such as the one that tells its level.
void AddSystemClasses(JavaMachine& machine);

/// The game's activity: it leads to the application, the package manager and the queue of the UI thread, which here is
/// the main thread between two frames.
JavaRef CurrentActivity();

}  // namespace device
