#pragma once

#include <string>
#include <vector>

#include "engine/content/node.h"

namespace device {

/// How the stand-in for a phone behaves; content/device.yaml explains each setting. For the main thread only.
struct Settings {
  /// The content's settings, with those of the data folder's device.yaml laid over them.
  static Settings Load();
  /// The settings in force.
  static Settings& Current();

  /// Both throw a ContentError for an unknown key or a bad value.
  void Apply(const engine::Node& map);
  void Set(const std::string& key, const std::string& value);

  bool isMacDesktop = false;
  bool online = true;
  int apiLevel = 0;
  bool permissionsGranted = true;
  bool video = false;
  bool videoCompletes = true;
  bool interstitial = false;
  bool exitAd = false;
  bool crossPromo = false;
  bool signInSucceeds = true;
  std::vector<std::string> installedApps;
  std::string connectivityAddress, adImageAddress, moreGamesAddress, ratingAddress;
};

}  // namespace device
