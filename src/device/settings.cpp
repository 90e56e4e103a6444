#include "device/settings.h"

#include "engine/content/content.h"
#include "engine/storage/data_folder.h"

namespace device {
namespace {

using engine::Node;

constexpr const char* kSettingsFile = "device.yaml";

void ReadEither(const Node& node, std::string_view yes, std::string_view no, bool& setting) {
  const std::string_view choices[] = {no, yes};
  if (node) setting = node.AsChoice(choices, std::size(choices)) == 1;
}

}  // namespace

Settings Settings::Load() {
  Settings settings;
  settings.Apply(engine::Content::File(kSettingsFile));
  const std::filesystem::path own = engine::DataFolder::Path() / kSettingsFile;
  if (engine::DataFolder::IsOpen() && std::filesystem::exists(own)) settings.Apply(Node::Load(own));
  return settings;
}

Settings& Settings::Current() {
  static Settings current;
  return current;
}

void Settings::Apply(const Node& map) {
  map.AllowKeys({"platform", "online", "apiLevel", "permissions", "video", "videoEnding", "interstitial", "exitAd",
                 "crossPromo", "signIn", "installedApps", "connectivityAddress", "adImageAddress", "moreGamesAddress",
                 "ratingAddress"});
  const auto read = [&map](std::string_view key, auto& setting) { setting = map.Get(key, setting); };
  read("online", online);
  read("apiLevel", apiLevel);
  read("video", video);
  read("interstitial", interstitial);
  read("exitAd", exitAd);
  read("crossPromo", crossPromo);
  read("connectivityAddress", connectivityAddress);
  read("adImageAddress", adImageAddress);
  read("moreGamesAddress", moreGamesAddress);
  read("ratingAddress", ratingAddress);
  ReadEither(map["platform"], "macOS", "android", isMacDesktop);
  ReadEither(map["permissions"], "granted", "missing", permissionsGranted);
  ReadEither(map["videoEnding"], "completed", "closed", videoCompletes);
  ReadEither(map["signIn"], "succeeds", "fails", signInSucceeds);
  if (const Node apps = map["installedApps"]) {
    installedApps.clear();
    for (const Node& app : apps.IsList() ? apps.Items() : std::vector{apps}) installedApps.push_back(app.Text());
  }
}

void Settings::Set(const std::string& key, const std::string& value) {
  const Node place = Node::Parse("{}", "device setting");
  Apply(place.WithEntries({{key, place.WithText(value)}}));
}

}  // namespace device
