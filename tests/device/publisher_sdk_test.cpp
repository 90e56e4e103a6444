#include <gmock/gmock.h>

#include "device/activity.h"
#include "engine/scene/type.h"
#include "services/reward_data.h"
#include "services/sdk/vostrel_sdk.h"
#include "services/sdk/vsdk_admob.h"
#include "services/small_services.h"
#include "support/device_test.h"

namespace device {
namespace {

using namespace dravik;
using testing::HasSubstr;
using Mediation = VSDKAdmob::AdMobMediation;

/// Takes the reward as the game does: when the focus returns.
class RewardTaker final : public Component {
 public:
  int rewards = 0;

 private:
  // The focus is tested first, so losing it leaves a waiting reward untouched. The exchange takes
  // and clears the reward in one step, so it cannot be counted twice.
  void OnFocusChanged(bool hasFocus) override { rewards += hasFocus && RewardData::willReward.exchange(false); }
};

using PublisherSdkTest = DeviceTest;

// The thread preset runs this one under ThreadSanitizer.
TEST_F(PublisherSdkTest, ListenersAnswerOnTheirOwnThreadAndInTimeForTheFocus) {
  const auto started = std::make_shared<InitApiObserver>();
  std::thread::id listenerThread;
  const Subscription watching = started->onApiInitCalled.Subscribe(
      [&](bool, const std::string&) { listenerThread = std::this_thread::get_id(); });
  VSDKAdmob::Util::askPermission(CurrentActivity(), std::make_shared<AskPermissionObserver>());
  VOSTRELSDK::Api::apiInit(started);
  // The main thread goes on with the SDK and the scene while the listeners start the mediation.
  const RewardTaker& taker = Scene::Top().AddChild("Game").Add<RewardTaker>();
  while (!VOSTRELSDK::Util::isApiInited()) ASSERT_FALSE(Mediation::isVideoAdAvailable());

  Frames(1);
  // A default thread id belongs to no thread, so this shows that the listener ran at all; the next
  // line shows that it did not run on the main thread.
  EXPECT_NE(listenerThread, std::thread::id());
  EXPECT_NE(listenerThread, std::this_thread::get_id());
  for (int video = 1; video <= 20; ++video) {
    ASSERT_TRUE(Mediation::isVideoAdAvailable());
    Mediation::showAdMobRewardedVideo();
    // The frame comes before the test, so the loop gives the video a frame to take the focus
    // before looking for its return.
    do {
      Frames(1);
    } while (!Runtime::HasFocus());
    // The reward must be there by the time the focus is back. A late one would leave the count
    // short, and a double one would put it ahead.
    ASSERT_EQ(taker.rewards, video);
  }
}

TEST_F(PublisherSdkTest, AnUploadAppendsTheQueuedEventsAsJsonLines) {
  VOSTRELSDK::Analytics::TDLogEvent("first", {{"Z", "say \"hi\"\n"}, {"A", "2"}});
  // Logging just queues the event; the file appears with the upload.
  EXPECT_FALSE(folder.Has("analytics.jsonl"));
  VOSTRELSDK::Analytics::TreasureData::uploadEventsTD();
  Relaunch();
  VOSTRELSDK::Analytics::TDLogEvent("second");
  VOSTRELSDK::Analytics::TreasureData::uploadEventsTD();
  // The queue is empty by now, so this upload must not write the second event again.
  VOSTRELSDK::Analytics::TreasureData::uploadEventsTD();
  // Fields keep the order they were given in, Z before A, and the line break inside a value is
  // escaped so that an event stays on one line.
  EXPECT_EQ(folder.Bytes("analytics.jsonl"), R"({"event":"first","table":"first","fields":{"Z":"say \"hi\"\n","A":"2"}}
{"event":"second","table":"second","fields":{}}
)");
}

TEST_F(PublisherSdkTest, TheOldestEventsMakeRoomInAFullFile) {
  for (int i = 0; i < 40; ++i) VOSTRELSDK::Analytics::TDLogEvent(std::to_string(i), {{"x", std::string(10'000, 'x')}});
  VOSTRELSDK::Analytics::TreasureData::uploadEventsTD();
  const std::string file = folder.Bytes("analytics.jsonl");
  EXPECT_LE(file.size(), AnalyticsLog::kMostFileBytes);
  // Events 0 to 13 are gone and the 26 from 14 to 39 remain. The file starts at the beginning of
  // an event, so old ones are dropped whole.
  EXPECT_TRUE(file.starts_with(R"({"event":"14",)")) << file.substr(0, 20);
  EXPECT_NE(file.find(R"({"event":"39",)"), file.npos);
}

TEST_F(PublisherSdkTest, TheIdentityLastsUnlessItsFileIsDamaged) {
  const std::string user = VOSTRELSDK::Util::getUserId(), session = VOSTRELSDK::Util::getSessionID();
  Relaunch();
  EXPECT_EQ(VOSTRELSDK::Util::getUserId(), user);
  EXPECT_NE(VOSTRELSDK::Util::getSessionID(), session);

  // This is not valid YAML. The damaged file is kept under another name and a new user id is made.
  folder.Put("identity.yaml", "{{{");
  Relaunch();
  EXPECT_NE(VOSTRELSDK::Util::getUserId(), user);
  EXPECT_TRUE(folder.Has("identity.yaml.corrupt"));
}

TEST_F(PublisherSdkTest, TheDataFoldersSettingsGoOverTheContents) {
  folder.Put("device.yaml", "installedApps: [com.example.kite]");
  Settings::Current() = Settings::Load();
  EXPECT_TRUE(AppChecker::IsAppInstalled("com.example.kite"));
  EXPECT_FALSE(AppChecker::IsAppInstalled("com.example.yoyo"));
  // device.yaml does not mention the API level, so this value still comes from the contents: the
  // two are merged key by key.
  EXPECT_EQ(VSDKAdmob::Util::getAndroidAPILevel(), 28);
  // The key is misspelt on purpose: an unknown name has to throw and suggest the nearest one.
  EXPECT_THAT([] { Settings::Current().Set("vidoe", "true"); },
              testing::ThrowsMessage<ContentError>(HasSubstr("did you mean \"video\"")));
}

}  // namespace
}  // namespace device
