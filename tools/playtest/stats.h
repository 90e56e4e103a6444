#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

class Stopwatch {
 public:
  double Microseconds() const { return std::chrono::duration<double, std::micro>(Clock::now() - start).count(); }
  double Milliseconds() const { return Microseconds() / 1000; }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start = Clock::now();
};

/// The value that `percent` in a hundred of the samples do not exceed; 0 without samples.
double Percentile(std::vector<double> samples, int percent);

/// What the frames have cost.
class Stats {
 public:
  void AddFrame(double microseconds, double allocationCount);
  void AddDrawing(double milliseconds, int drawCalls, int triangles);

  bool HasDrawings() const { return !drawTimes.empty(); }
  /// One line of key=value; with `floorMilliseconds` it holds the drawing figures too.
  std::string Report(std::size_t objects, std::optional<double> floorMilliseconds) const;

 private:
  std::vector<double> frameTimes;
  std::vector<double> allocations;
  std::vector<double> drawTimes;
  int mostDrawCalls = 0;
  int mostTriangles = 0;
};

}  // namespace playtest
