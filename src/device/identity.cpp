/*
 * Gives the installation a lasting identity. A launch starts from a new random identity, replaces
 * it with the recorded one if that can be read, raises the launch count and writes the result back
 * for the next launch.
 */
#include "device/identity.h"

#include <fmt/core.h>

#include <climits>
#include <random>

#include "device/records.h"
#include "engine/storage/data_folder.h"

namespace device {
namespace {

constexpr std::string_view kIdentityFile = "identity.yaml";

/// Not from the game's random numbers: two installations must differ even when their runs are seeded alike.
std::string NewIdentifier() {
  std::random_device chance;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
}

}  // namespace

Identity Identity::BeginLaunch() {
  // The new identity is complete before the record is read, and the record replaces it as a whole,
  // so recorded and new fields never mix.
  Identity identity{NewIdentifier(), NewIdentifier(), engine::Calendar::Now()};
  ReadRecord(kIdentityFile, [&](const engine::Node& record) {
    const auto first = engine::DateTime::Parse(record.Require("firstLaunch").Text());
    if (!first) record.Fail("the first launch has no date");
    identity = {record.Require("deviceId").Text(), record.Require("userId").Text(), *first,
                record.Require("launches").As<int>()};
  });
  // The clamp keeps the count from 1 to INT_MAX: a new identity goes from 0 to 1, a recorded -5
  // also gives 1, and INT_MAX stays as it is.
  identity.launchNumber = std::clamp(identity.launchNumber, 0, INT_MAX - 1) + 1;
  engine::DataFolder::Write(
      kIdentityFile, fmt::format("deviceId: {}\nuserId: {}\nfirstLaunch: {} {}\nlaunches: {}\n",
                                 Quoted(identity.deviceId), Quoted(identity.userId), identity.firstLaunch.DateText(),
                                 identity.firstLaunch.TimeText(), identity.launchNumber));
  return identity;
}

}  // namespace device
