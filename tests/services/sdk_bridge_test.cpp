/*
 * Runs the SDK bridge against a simulated device and checks what reaches the Java side, what comes
 * back and what is logged. The helpers at the top take a bridge operation apart into its overloads
 * and call each with sample arguments, so one test can cover many listeners. The other tests
 * follow single values across the bridge, or count Java calls by name on the fixture's phone. The
 * fixture builds a new device for each test and fails it on a logged error, so the refusals
 * expected here have to be logged at a lower level.
 */
#include <gmock/gmock.h>

#include "device/java/java_library.h"
#include "services/sdk/vostrel_constants.h"
#include "services/sdk/vostrel_sdk.h"
#include "services/sdk/vsdk_admob.h"
#include "support/device_test.h"

namespace dravik {
namespace {

using device::JavaError;
using testing::HasSubstr;
using Sdk = VOSTRELSDK;

template <class T>
struct Sample {
  static T Make() { return T(); }
};
// A default shared_ptr is null, which would leave a request without a listener to answer. Proxies
// are therefore really constructed, while other parameters keep their default value.
template <std::derived_from<SdkProxy> T>
struct Sample<std::shared_ptr<T>> {
  static std::shared_ptr<T> Make() { return std::make_shared<T>(); }
};

// The parameter list is deduced from the form, so each argument gets the exact declared type.
// Parameters have to be default constructible and taken by value, since T() does not compile for a
// reference.
template <class Result, class... Parameters>
void CallForm(const bridge::Form<Result(Parameters...)>& form) {
  form(Sample<Parameters>::Make()...);
}

// An operation is cast to one form at a time, so overloads that would accept the same samples
// never compete in overload resolution.
template <template <class...> class Operation, class... Signatures>
void CallEachForm(const Operation<Signatures...>& operation) {
  (CallForm(static_cast<const bridge::Form<Signatures>&>(operation)), ...);
}

void CallAll(const auto&... operations) { (CallEachForm(operations), ...); }

using SdkBridgeTest = device::DeviceTest;

TEST_F(SdkBridgeTest, EveryRequestWithAListenerIsAnsweredInItsListenersWords) {
  using Api = Sdk::Api;
  using Notification = Sdk::Notification;
  using Rewards = Sdk::RewardMerchandise;
  CallAll(Api::getUserProfile, Api::updateUserDetails, Api::getAppAttributes, Api::updateAppAttributes,
          Api::deleteAppAttributes, Api::terminate, Sdk::Offerwall::showOfferwall, Sdk::Push::getGCMId);
  CallAll(Notification::getNotification, Notification::pushNotification, Notification::enable, Notification::disable,
          Notification::subscribeToTopic, Notification::unSubscribeToTopic);
  CallAll(Rewards::checkIsUserWinner, Rewards::submitWinnerDetails, Rewards::isUserWinner,
          Rewards::checkIfUserIsLevelBaseWinner, Rewards::getLeaderboardRewards, Rewards::getUpcomingCampaigns,
          Rewards::getLevelBaseRewards, Rewards::submitWinnerRewardsDetails, Rewards::submitScore);
  // The log is read only after a frame, so answers that arrive with the frame count too.
  Frames(1);
  for (const char* line : {"onUserFetched callback Called falseerror:not available", "Fyber Error not available",
                           "onNotificationToggle success:false isEnable false message:not available",
                           "onTopicUnSubscribed success:false message:", "CheckIfWinnerObserver onFailure\n"}) {
    EXPECT_THAT(Logged(), HasSubstr(line));
  }
}

TEST_F(SdkBridgeTest, ValuesCrossTheBridgeAndComeBack) {
  const TextMap params = {{"zebra", "1"}, {"ant", "2"}};
  Sdk::addParams(params);
  EXPECT_EQ(Sdk::getParams(), params);
  EXPECT_EQ(Sdk::Acquisition::getInstallData(), TextMap());
  EXPECT_EQ(BridgeUtil::getDictionaryFromHashMap(BridgeUtil::getHashMapFromDictionaryObject({{"n", 5}, {"b", true}})),
            TextMap({{"n", "5"}, {"b", "true"}}));

  Sdk::User::updateEmail("rider@example.com");
  // An absent address is dropped before it reaches Java: the stored one stays and the call count
  // remains 1.
  Sdk::User::updateEmail(std::nullopt);
  EXPECT_EQ(Sdk::User::getEmail(), "rider@example.com");
  EXPECT_EQ(phone->java.CallCount("updateEmail"), 1);

  // The C++ type picks the box, not the value: 5 becomes an Integer as an int and a Long as an
  // int64_t.
  const std::pair<JavaValue, std::string> boxes[] = {{5, "Integer"},  {std::int64_t{5}, "Long"}, {1.5f, "Float"},
                                                     {1.5, "Double"}, {true, "Boolean"},         {"x", "String"}};
  for (const auto& [value, name] : boxes) {
    EXPECT_EQ(BridgeUtil::GenerateObjectForAndroid(value)->ClassName(), "java.lang." + name);
  }
  EXPECT_THROW(BridgeUtil::GenerateObjectForAndroid({}), JavaError);

  const std::vector<std::string> texts = {"a", "b", "c"};
  for (const JavaRef& list : {BridgeUtil::javaArrayFromCS(texts), BridgeUtil::ConvertToStringJNIArray(texts),
                              BridgeUtil::getArrayListFromList(texts)}) {
    EXPECT_EQ(list->Call("size").As<int>(), 3);
    EXPECT_EQ(list->Call("get", {2}).As<std::string>(), "c");
  }
  // No list gives a null reference, not an empty Java list.
  EXPECT_EQ(BridgeUtil::getArrayListFromList(std::nullopt), nullptr);
  EXPECT_EQ(VostrelConstants::LeaderBoard::LeaderBoardType::WINS(), "WINS");
}

TEST_F(SdkBridgeTest, ComposedOperationsReachTheSdk) {
  Sdk::Event::postEvent("name", "type", "message");
  EXPECT_EQ(phone->java.CallCount("event"), 1);

  Sdk::Analytics::AppsFlyer::initAppsFlyer();
  EXPECT_EQ(phone->java.CallCount("initAppsFlyer"), 0) << "it waits for the UI thread";
  Frames(1);
  EXPECT_EQ(phone->java.CallCount("initAppsFlyer"), 1);
}

TEST_F(SdkBridgeTest, WithoutTheSdkOnlyGuardedOperationsPass) {
  // Destroying the device takes the Java side away. The fixture's destructor resets the optional
  // again, which does nothing when it is empty.
  phone.reset();
  EXPECT_FALSE(Sdk::ExitAds::isExitAdReady());
  EXPECT_FALSE(VostrelConstants::Auth::VOSTREL_ID());
  EXPECT_NO_THROW(Sdk::Analytics::TDLogEvent("lost", {{"a", "b"}}));
  EXPECT_THROW(Sdk::Util::isOnline(), JavaError);
}

TEST_F(SdkBridgeTest, IdsTokensAndKeysStayOutOfTheLog) {
  GCMIdObserver().Call("onGCMIdObtained", {true, "SECRET-1"});
  Sdk::Analytics::TreasureData::setEncyptionKeyTD("SECRET-2");
  Sdk::Token::updateTokens({{"access", "SECRET-3"}});
  // This line proves that the listener did write to the log, so the absence of the secrets below
  // means something.
  EXPECT_THAT(Logged(), HasSubstr("GCMListener success:true"));
  EXPECT_THAT(Logged(), testing::Not(HasSubstr("SECRET")));
}

}  // namespace
}  // namespace dravik
