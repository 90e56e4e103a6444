/*
 * Makes the newest Device the current one; its destructor awaits the publisher's listeners while
 * Current still answers.
 */
#include "device/device.h"

#include "device/activity.h"

namespace device {
namespace {

Device* current = nullptr;

}  // namespace

Device::Device() {
  AddSystemClasses(java);
  current = this;
}

Device::~Device() {
  publisher.AwaitListeners();
  current = nullptr;
}

Device& Device::Current() {
  if (!current) throw std::logic_error("there is no device");
  return *current;
}

}  // namespace device
