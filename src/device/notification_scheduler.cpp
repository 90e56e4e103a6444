/*
 * Turns notifications into YAML records and keeps those pending in memory and in a file.
 * Scheduling builds the record once and stores it as text; each change then rewrites the whole
 * file from the stored records. The list starts empty and is not read back from the file here.
 */
#include "device/notification_scheduler.h"

#include <fmt/format.h>

#include "device/records.h"
#include "engine/base/enum_names.h"
#include "engine/storage/data_folder.h"

namespace device {
namespace {

std::string QuotedColor(engine::Color color) {
  const auto byte = [](float share) { return static_cast<int>(std::lround(share * 255)); };
  return fmt::format("\"#{:02X}{:02X}{:02X}{:02X}\"", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::string RecordOf(const Notification& notification) {
  // The delay becomes a fixed time here, so later saves do not push the notification back.
  const auto due = engine::DateTime::FromSeconds(engine::Calendar::Now().Seconds() + notification.delaySeconds);
  std::string record = fmt::format("- id: {}\n", notification.id);
  const auto add = [&record](std::string_view key, const auto& value) {
    record += fmt::format("  {}: {}\n", key, value);
  };
  add("due", due.DateText() + ' ' + due.TimeText());
  add("repeatSeconds", notification.repeatSeconds);
  add("title", Quoted(notification.title));
  add("message", Quoted(notification.message));
  add("ticker", Quoted(notification.ticker));
  add("multiLine", notification.multiLine);
  add("groupName", Quoted(notification.groupName));
  add("groupSummary", Quoted(notification.groupSummary));
  add("channelId", Quoted(notification.channelId));
  add("channelName", Quoted(notification.channelName));
  add("sound", notification.sound);
  add("vibrate", notification.vibrate);
  // A YAML list on one line: 100 and 200 give [100, 200], and no values give [].
  add("vibrationMilliseconds", fmt::format("[{}]", fmt::join(notification.vibrationMilliseconds, ", ")));
  add("light", notification.light);
  add("lightOnMilliseconds", notification.lightOnMilliseconds);
  add("lightOffMilliseconds", notification.lightOffMilliseconds);
  add("lightColor", QuotedColor(notification.lightColor));
  add("smallIcon", Quoted(notification.smallIcon));
  add("smallIconColor", QuotedColor(notification.smallIconColor));
  add("largeIcon", Quoted(notification.largeIcon));
  add("timing", engine::EnumName(notification.timing));
  add("importance", engine::EnumName(notification.importance));
  return record;
}

}  // namespace

// The first id is 1, and cancelling does not make ids available again.
int NotificationScheduler::NextId() { return ++lastId; }

void NotificationScheduler::Schedule(const Notification& notification) {
  // The replacement goes to the end of the list, so the records stay in the order of their last
  // scheduling.
  std::erase_if(pending, [&](const Pending& earlier) { return earlier.id == notification.id; });
  pending.push_back({notification.id, RecordOf(notification)});
  Save();
}

void NotificationScheduler::CancelAll() {
  pending.clear();
  Save();
}

void NotificationScheduler::Save() const {
  std::string text;
  for (const Pending& each : pending) text += each.record;
  engine::DataFolder::Write("notifications.yaml", text);
}

}  // namespace device
