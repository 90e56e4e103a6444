#include "meta/bank/bank_quota.h"

#include <algorithm>

#include "engine/storage/prefs.h"
#include "engine/time/calendar.h"
#include "services/sdk/vostrel_sdk.h"

namespace dravik {
namespace {

using engine::DateTime;
using engine::Prefs;

constexpr std::string_view kStartKey = "BankVideoTime";
constexpr std::string_view kCountKey = "BankVideoCount";
constexpr int kWindowSeconds = 720 * 60;

enum class Window { NotBegun, Running, RunOut };

Window WindowAt(std::string_view now) {
  const auto start = DateTime::Parse(Prefs::GetString(kStartKey));
  const auto moment = DateTime::Parse(now);
  if (!start || !moment) return Window::NotBegun;
  // A start ahead of now was stamped by a clock that has been put back since; counting from it would shut the bank
  // for as long as the clock was ahead, so that window is over.
  const auto elapsed = moment->Seconds() - start->Seconds();
  return elapsed >= 0 && elapsed < kWindowSeconds ? Window::Running : Window::RunOut;
}

int LeftAfter(int count) { return BankQuota::kVideosPerWindow - std::clamp(count, 0, BankQuota::kVideosPerWindow); }

}  // namespace

std::string BankQuota::Now() { return VOSTRELSDK::Util::getCurrentDate() + " " + VOSTRELSDK::Util::getCurrentTime(); }

int BankQuota::VideosLeft(std::string_view now) {
  return WindowAt(now) == Window::Running ? LeftAfter(Prefs::GetInt(kCountKey)) : kVideosPerWindow;
}

void BankQuota::Begin(std::string_view now) {
  if (WindowAt(now) == Window::Running || !DateTime::Parse(now)) return;
  Prefs::SetString(kStartKey, now);
  Prefs::SetInt(kCountKey, 0);
}

void BankQuota::Renew(std::string_view now) {
  if (WindowAt(now) == Window::RunOut) Begin(now);
}

int BankQuota::CountVideo() { return LeftAfter(Prefs::AddInt(kCountKey)); }

}  // namespace dravik
