/*
 * Collects the costs of frames and drawings and sums them up in one line of medians, high
 * percentiles and maxima. The samples are kept in full, as a percentile needs them all sorted.
 */
#include "stats.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace playtest {
namespace {

double ResidentMegabytes() {
  double allPages = 0;
  double residentPages = 0;
  // The first two numbers are the total and the resident size in pages; 25600 pages of 4096 bytes
  // make 100 MB.
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

double Percentile(std::vector<double> samples, int percent) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  // Rounds the rank up: of 10 samples, 50 percent is (500 + 99) / 100 = 5, the fifth, and 99
  // percent the tenth. The percentage must be at least 1, as rank 0 has no sample.
  return samples[(samples.size() * percent + 99) / 100 - 1];
}

void Stats::AddFrame(double microseconds, double allocationCount) {
  frameTimes.push_back(microseconds);
  allocations.push_back(allocationCount);
}

void Stats::AddDrawing(double milliseconds, int drawCalls, int triangles) {
  drawTimes.push_back(milliseconds);
  mostDrawCalls = std::max(mostDrawCalls, drawCalls);
  mostTriangles = std::max(mostTriangles, triangles);
}

std::string Stats::Report(std::size_t objects, std::optional<double> floorMilliseconds) const {
  std::string line = fmt::format("frames={} sim_us_p50={:.0f} sim_us_p99={:.0f}", frameTimes.size(),
                                 Percentile(frameTimes, 50), Percentile(frameTimes, 99));
  if (floorMilliseconds) {
    line += fmt::format(" draw_ms_p50={:.2f} draw_ms_p99={:.2f} floor_ms={:.2f} draw_calls_max={} triangles_max={}",
                        Percentile(drawTimes, 50), Percentile(drawTimes, 99), *floorMilliseconds, mostDrawCalls,
                        mostTriangles);
  }
  return line + fmt::format(" allocs_p50={:.0f} objects={} rss_mb={:.1f}", Percentile(allocations, 50), objects,
                            ResidentMegabytes());
}

}  // namespace playtest
