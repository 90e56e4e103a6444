#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/time/calendar.h"

namespace device {

struct Notification {
  enum class Timing { Inexact, Exact };
  enum class Importance { Low, Normal, High, Maximum };

  int id = 0;
  int delaySeconds = 0;
  std::string title, message, ticker;
  bool multiLine = false;
  std::string groupName, groupSummary, channelId, channelName;
  bool sound = false;
  bool vibrate = false;
  std::vector<int> vibrationMilliseconds;
  bool light = false;
  int lightOnMilliseconds = 0, lightOffMilliseconds = 0;
  engine::Color lightColor;
  std::string smallIcon = "standard";
  engine::Color smallIconColor;
  std::string largeIcon;
  Timing timing = Timing::Inexact;
  Importance importance = Importance::Normal;
  /// 0 for one that shows once.
  int repeatSeconds = 0;
};

/// Keeps the pending notifications in notifications.yaml of the data folder. Nothing on a desktop shows them.
class NotificationScheduler {
 public:
  int NextId();
  /// Takes the place of a pending one with the same id.
  void Schedule(const Notification& notification);
  void CancelAll();

 private:
  struct Pending {
    int id;
    std::string record;
  };

  void Save() const;

  std::vector<Pending> pending;
  int lastId = 0;
};

}  // namespace device
