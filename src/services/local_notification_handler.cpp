/*
 * Schedules the repeating reminder when the component starts. OnStarted clears the old
 * notifications and passes the first delay to SendNotifications, which draws a message and sets
 * the repeat period by the same rule, Interval().
 */
#include "services/local_notification_handler.h"

#include "device/device.h"
#include "engine/scene/type.h"

namespace dravik {
namespace {

constexpr int kLateHour = 22;

}  // namespace

void NotificationMessage::Describe(Type<NotificationMessage>& type) {
  type.Field("firstLine", &NotificationMessage::firstLine).Field("secondLine", &NotificationMessage::secondLine);
}

void LocalNotificationHandler::Describe(Type<LocalNotificationHandler>& type) {
  type.Field("showAfterSeconds", &LocalNotificationHandler::showAfterSeconds)
      .Field("titleText", &LocalNotificationHandler::titleText)
      .Field("notificationMessages", &LocalNotificationHandler::notificationMessages);
}

void LocalNotificationHandler::OnStarted() {
  // Must come before the scheduling, or it would take away the new reminder as well.
  device::Device::Current().notifications.CancelAll();
  SendNotifications(Interval(), true);
}

int LocalNotificationHandler::Interval() const {
  // With the default of 3600 this gives 86,400 seconds before 22:00 and 43,200 from then on, so a
  // start at 23:00 leads to a first reminder at 11:00.
  return showAfterSeconds * (Calendar::Now().hour < kLateHour ? 24 : 12);
}

// willSound governs the vibration too, so a silent reminder does not vibrate.
void LocalNotificationHandler::SendNotifications(int wait, bool willSound) {
  if (notificationMessages.empty()) return;
  // Drawn once, at scheduling, so the repeats carry the same message until the next start draws
  // again.
  const NotificationMessage& message = notificationMessages[Random::Index(notificationMessages.size())];
  device::NotificationScheduler& scheduler = device::Device::Current().notifications;
  scheduler.Schedule({
      .id = scheduler.NextId(),
      .delaySeconds = wait,
      .title = titleText,
      .message = message.firstLine + "\n" + message.secondLine,
      .ticker = titleText,
      .multiLine = true,
      .groupName = "Super Dravik",
      .groupSummary = "{0} Super Dravik needs your help",
      .channelId = "com.vostrel.quillo.superdravik",
      .channelName = "Super Dravik",
      .sound = willSound,
      .vibrate = willSound,
      .vibrationMilliseconds = {1000, 1000},
      .light = true,
      .lightOnMilliseconds = 1000,
      .lightOffMilliseconds = 1000,
      .lightColor = {1, 0, 1, 1},
      .smallIconColor = {1, 200 / 255.0f, 2 / 255.0f, 1},
      .largeIcon = "app_icon",
      .timing = device::Notification::Timing::Exact,
      .importance = device::Notification::Importance::Maximum,
      .repeatSeconds = Interval(),
  });
}

}  // namespace dravik
