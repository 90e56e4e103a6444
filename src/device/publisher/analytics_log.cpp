/*
 * Formats each event as a line of JSON when it is queued, with the field values as texts, so later
 * changes to the map do not reach it.
 */
#include "device/publisher/analytics_log.h"

#include <fmt/format.h>

#include "device/records.h"
#include "engine/storage/data_folder.h"

namespace device {

void AnalyticsLog::Queue(std::string_view event, std::string_view table, const JavaRef& fields) {
  std::vector<std::string> members;
  if (fields) {
    for (const auto& [name, value] : JavaCast<JavaMap>(fields).entries) {
      members.push_back(Quoted(name) + ':' + Quoted(value.ToText()));
    }
  }
  if (lines.size() == kMostQueued) lines.pop_front();
  lines.push_back(fmt::format(R"({{"event":{},"table":{},"fields":{{{}}}}})", Quoted(event), Quoted(table),
                              fmt::join(members, ",")));
}

void AnalyticsLog::Upload() {
  constexpr std::string_view kFile = "analytics.jsonl";
  if (lines.empty()) return;
  std::string text;
  engine::DataFolder::Read(kFile, [&text](std::string_view bytes) { text = bytes; });
  // Closes an unfinished last line, so that the first new event gets a line of its own.
  if (!text.empty() && !text.ends_with('\n')) text += '\n';
  for (const std::string& line : lines) text += line + '\n';
  // Cuts at a line's end. The search starts one byte before the part that fits, so a line
  // beginning exactly there is kept whole.
  if (text.size() > kMostFileBytes) text.erase(0, text.find('\n', text.size() - kMostFileBytes - 1) + 1);
  // After a failed write the events stay queued for the next upload.
  if (engine::DataFolder::Write(kFile, text)) lines.clear();
}

}  // namespace device
