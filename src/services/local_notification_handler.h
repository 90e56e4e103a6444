#pragma once

#include "core/prelude.h"

namespace dravik {

struct NotificationMessage {
  static void Describe(Type<NotificationMessage>& type);

  std::string firstLine, secondLine;
};

/// Keeps exactly one repeating reminder scheduled, timed from this launch.
class LocalNotificationHandler final : public Component {
 public:
  static void Describe(Type<LocalNotificationHandler>& type);

  /// Without any message there is no reminder.
  void SendNotifications(int wait, bool willSound);

 private:
  void OnStarted() override;
  /// A day, or half of one late in the evening, so that the reminder does not come at night.
  int Interval() const;

  int showAfterSeconds = 3600;
  std::string titleText = "Super Dravik";
  std::vector<NotificationMessage> notificationMessages;
};

struct AndroidLocalNotifier {};

}  // namespace dravik
