#pragma once

#include "services/sdk/operation.h"
#include "services/sdk/proxies.h"

namespace dravik {
namespace bridge {

/// The game's only way to the publisher's SDK: one nested class for each of the SDK's own.
struct VOSTRELSDK {
  static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK"};
  static constexpr GuardedOperation<void(JavaRef context, TextMap params)> init{jcVs, "init"};
  static constexpr GuardedOperation<void(JavaRef activity)> onPause{jcVs, "onPause"};
  static constexpr GuardedOperation<void(JavaRef activity)> onResume{jcVs, "onResume"};
  static constexpr GuardedOperation<void(JavaRef activity)> onDestroy{jcVs, "onDestroy"};
  static constexpr GuardedOperation<void(JavaRef context)> initializeVSDK{jcVs, "initializeVSDK"};
  static constexpr Operation<TextMap()> getParams{jcVs, "getAllParams"};
  static constexpr Operation<void(TextMap)> addParams{jcVs, "addParams"};
  static constexpr Operation<void()> clearAllParams{jcVs, "clearAllParams"};

  struct Acquisition {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$Acquisition"};
    static constexpr GuardedOperation<TextMap()> getInstallData{jcVs, "getInstallData"};
  };

  struct Analytics {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$Analytics"};
    static void FlurryLogEvent(Text eventName);
    static void FlurryLogEvent(Text eventName, const TextMap& map);
    /// Without a table, the event's name is the table's too.
    static void TDLogEvent(Text eventName);
    static void TDLogEvent(Text eventName, const TextMap& map);
    static void TDLogEvent(Text eventName, const TextMap& map, Text tableName);
    static constexpr GuardedOperation<void(Text), void(Text, TextMap), void(Text, TextMap, Text),
                                      void(Text, Text, Text), void(TextMap, Text), void(TextMap, Text, Text, Text)>
        logEvent{jcVs, "logEvent"};
    static constexpr GuardedOperation<void(JavaRef activity)> startSession{jcVs, "startSession"};
    static constexpr GuardedOperation<void(JavaRef activity)> stopSession{jcVs, "stopSession"};
    static constexpr GuardedOperation<bool()> isEnabled{jcVs, "isEnabled"};

    struct TreasureData {
      static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$Analytics$TreasureData"};
      static constexpr Operation<void(JavaRef activity)> initTreasureData{jcVs, "initTreasureData"};
      static constexpr Operation<void(Text key)> setEncyptionKeyTD{jcVs, "setEncyptionKeyTD"};
      static constexpr Operation<void(Text database)> setDefaultDatabaseTD{jcVs, "setDefaultDatabaseTD"};
      static constexpr Operation<void(Text table)> setDefaultTableNameTD{jcVs, "setDefaultTableNameTD"};
      static constexpr Operation<void(Text table)> startSessionTD{jcVs, "startSessionTD"};
      static constexpr Operation<void(Text table)> endSessionTD{jcVs, "endSessionTD"};
      static constexpr Operation<void()> uploadEventsTD{jcVs, "uploadEventsTD"};
      static constexpr Operation<bool()> checkIfFirstRun{jcVs, "checkIfFirstRun"};
      static constexpr Operation<void(Text table, ValueMap)> addFirstEventTD{jcVs, "addFirstEventTD"};
    };

    struct AppsFlyer {
      static constexpr JavaClass jcVsAppsFlyer{"com.vostrel.vsdk.VOSTRELSDK$Analytics$AppsFlyer"};
      static void initAppsFlyer();
      static constexpr GuardedOperation<void(JavaRef context, Text eventName, ValueMap)> trackEventAppsFlyer{
          jcVsAppsFlyer, "trackEventAppsFlyer"};
    };
  };

  struct Api {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$Api"};
    static constexpr Operation<void(Listener<InitApiObserver>)> apiInit{jcVs, "apiInit"};
    static constexpr Operation<void(Listener<InitApiObserver>)> apiCreate{jcVs, "apiCreate"};
    static constexpr GuardedOperation<void(Listener<UserProfileObserver>)> getUserProfile{jcVs, "getUserProfile"};
    static constexpr GuardedOperation<void(Listener<UpdateUserProfileObserver>)> updateUserDetails{jcVs,
                                                                                                   "updateUserDetails"};
    static constexpr GuardedOperation<void(Listener<AppAttributeObserver>)> getAppAttributes{jcVs, "getAppAttributes"};
    static constexpr GuardedOperation<void(Listener<UpdateAppObserver>)> updateAppAttributes{jcVs,
                                                                                             "updateAppAttributes"};
    static constexpr GuardedOperation<void(Listener<DeleteAppObserver>)> deleteAppAttributes{jcVs,
                                                                                             "deleteAppAttributes"};
    static constexpr GuardedOperation<void(Listener<TerminateObserver>)> terminate{jcVs, "terminate"};
  };

  struct App {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$App"};
    static constexpr Operation<void(Text)> updateVersion{jcVs, "updateVersion"};
    static constexpr TextUpdate updateAppName{jcVs, "updateAppName"};
    static constexpr Operation<void()> clearAdditionalParam{jcVs, "clearAdditionalParam"};
    static constexpr Operation<void(TextMap)> updateAdditionalParams{jcVs, "updateAdditionalParams"};
    static constexpr TextGetter getAppVersion{jcVs, "getAppVersion"};
    static constexpr TextGetter getAppName{jcVs, "getAppName"};
    static constexpr TextGetter getCreatedOnTime{jcVs, "getCreatedOnTime"};
    static constexpr TextGetter getUpdatedOnTime{jcVs, "getUpdatedOnTime"};
  };

  struct AppConfig {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$AppConfig"};
    static constexpr TextGetter getAppConfigString{jcVs, "getAppConfigString"};
    static constexpr Operation<JavaRef()> getAppConfig{jcVs, "getAppConfig"};
    static constexpr Operation<void(Text sdkParams)> initialSave{jcVs, "initialSave"};
    static constexpr Operation<void(Text sdkParams)> updateParams{jcVs, "updateParams"};
    static constexpr Operation<void()> reflectFromAppConfig{jcVs, "reflectFromAppConfig"};
    static constexpr TextGetter getGameConfig{jcVs, "getGameConfig"};
    static constexpr Operation<std::string(Text leaderboard)> getLeaderboradID{jcVs, "getLeaderboradID"};
    static constexpr Operation<std::string(Text leaderboard)> getLeaderboradTitle{jcVs, "getLeaderboradTitle"};
  };

  struct CrossPromotion {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$CrossPromotion"};
    static constexpr GuardedOperation<bool()> isCPReady{jcVs, "isCPReady"};
    static constexpr GuardedOperation<void()> showCP{jcVs, "showCP"};
  };

  struct Device {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$Device"};
    static constexpr TextGetter getModel{jcVs, "getModel"};
    static constexpr TextGetter getManufacturer{jcVs, "getManufacturer"};
    static constexpr TextGetter getOs{jcVs, "getOs"};
    static constexpr TextGetter getMcc{jcVs, "getMcc"};
    static constexpr TextGetter getMnc{jcVs, "getMnc"};
    static constexpr TextGetter getCreatedOnTime{jcVs, "getCreatedOnTime"};
    static constexpr TextGetter getUpdatedOnTime{jcVs, "getUpdatedOnTime"};
    static constexpr Operation<void()> clearAdditionalParam{jcVs, "clearAdditionalParam"};
    static constexpr Operation<void(TextMap)> updateAdditionalParams{jcVs, "updateAdditionalParams"};
  };

  struct Event {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$Event"};
    static constexpr GuardedOperation<JavaRef()> getEventBuilder{jcVs, "getEventBuilder"};
    static void postEvent(Text name, Text type, Text message);
  };

  struct ExitAds {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$ExitAds"};
    static constexpr GuardedOperation<bool()> isExitAdReady{jcVs, "isExitAdReady"};
    static constexpr GuardedOperation<void()> showExitAd{jcVs, "showExitAd"};
  };

  struct FirebaseVSDK {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$FirebaseVSDK"};
    static constexpr TextGetter getFCMTokenId{jcVs, "getFCMTokenId"};
  };

  struct Logger {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$Logger"};
    static constexpr Operation<void(int level)> setLogLevel{jcVs, "setLogLevel"};
    static constexpr Operation<void(bool)> enableFileLogging{jcVs, "enableFileLogging"};
  };

  struct Notification {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$Notification"};
    static constexpr GuardedOperation<JavaRef()> getNotificationBuilder{jcVs, "getNotificationBuilder"};
    static constexpr GuardedOperation<JavaRef()> getNotificationDecorationBuilder{jcVs,
                                                                                  "getNotificationDecorationBuilder"};
    static constexpr Operation<void(int limit, Listener<GetNotificaitonObserver>)> getNotification{jcVs,
                                                                                                   "getNotification"};
    static constexpr Operation<void(JavaRef json, Listener<PostNotificationObserver>), void(JavaRef json)>
        pushNotification{jcVs, "pushNotification"};
    static constexpr Operation<void(Listener<NotificationToggleListener>), void()> enable{jcVs, "enable"};
    static constexpr Operation<void(Listener<NotificationToggleListener>), void()> disable{jcVs, "disable"};
    static constexpr Operation<void(Text, Listener<NotificationSubscribeObserver>), void(Text)> subscribeToTopic{
        jcVs, "subscribeToTopic"};
    static constexpr Operation<void(Text, Listener<NotificationUnSubscribeObserver>), void(Text)> unSubscribeToTopic{
        jcVs, "unSubscribeToTopic"};
    static constexpr Operation<void(Text googleAppId)> enableGCMNotification{jcVs, "enableGCMNotification"};
    static void registerGCMListener(const JavaRef& activity, const Listener<GCMListener>& listener);
    static constexpr Operation<void(JavaRef decoration)> customizeNotificationWhenAppNotRunning{
        jcVs, "customizeNotificationWhenAppNotRunning"};
  };

  struct Offerwall {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$Offerwall"};
    static constexpr GuardedOperation<bool()> isOfferAvailable{jcVs, "isOfferAvailable"};
    static constexpr GuardedOperation<void(Listener<FyberObserver>)> showOfferwall{jcVs, "showOfferwall"};
  };

  struct Persist {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$Persist"};
    static constexpr Operation<void(int priority)> updateUserDetails{jcVs, "updateUserDetails"};
    static constexpr Operation<void(int priority)> updateAppAttributes{jcVs, "updateAppAttributes"};
    static constexpr Operation<void(int priority)> deleteAppAttributes{jcVs, "deleteAppAttributes"};
    static constexpr Operation<void(int priority)> terminate{jcVs, "terminate"};

    struct Event {
      static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$Persist$Event"};
      static constexpr Operation<void(JavaRef eventData, int priority)> persistevent{jcVs, "persistevent"};
    };

    struct Notification {
      static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$Persist$Notification"};
      static constexpr Operation<void(JavaRef json, int priority)> pushNotification{jcVs, "pushNotification"};
      static constexpr Operation<void(int priority)> enable{jcVs, "enable"};
      static constexpr Operation<void(int priority)> disable{jcVs, "disable"};
      static constexpr Operation<void(Text topic, int priority)> subscribeToTopic{jcVs, "subscribeToTopic"};
      static constexpr Operation<void(Text topic, int priority)> unSubscribeToTopic{jcVs, "unSubscribeToTopic"};
    };
  };

  struct Push {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$Push"};
    static constexpr Operation<void(Text googleAppId, Listener<GCMIdObserver>)> getGCMId{jcVs, "getGCMId"};
  };

  struct Resource {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$Resource"};
    static constexpr Operation<int(Text name, Text type)> getApplicationResourceId{jcVs, "getApplicationResourceId"};
    static constexpr Operation<int(Text name, Text type)> getSystemResourceId{jcVs, "getSystemResourceId"};
  };

  struct RewardMerchandise {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$RewardMerchandise"};
    static constexpr Operation<void(JavaRef activity, Text gameID, bool debug, bool liveUrl)> init{jcVs, "init"};
    static constexpr Operation<void(Listener<CheckIfWinnerObserver>)> checkIsUserWinner{jcVs, "checkIsUserWinner"};
    static constexpr Operation<void(Listener<CheckWinnerDetailsSubmitted>)> submitWinnerDetails{jcVs,
                                                                                                "submitWinnerDetails"};
    static constexpr Operation<bool()> isCampaignsAvailable{jcVs, "isCampaignsAvailable"};
    static constexpr TextGetter getCampaignsResponse{jcVs, "getCampaignsResponse"};
    static constexpr Operation<void(Text gameId, Listener<IsWinnerObserver>)> isUserWinner{jcVs, "isUserWinner"};
    static constexpr Operation<void(Text campaignID, Text giftId, Text level, Listener<LevelBaseWinnerObserver>)>
        checkIfUserIsLevelBaseWinner{jcVs, "checkIfUserIsLevelBaseWinner"};
    static constexpr Operation<void(Text campaignId, Listener<LeaderboardRewardsObserver>)> getLeaderboardRewards{
        jcVs, "getLeaderboardRewards"};
    static constexpr Operation<void(Listener<UpcomingCampaignsObserver>)> getUpcomingCampaigns{jcVs,
                                                                                               "getUpcomingCampaigns"};
    static constexpr Operation<void(Text campaignId, Listener<LevelBaseRewardsObserver>)> getLevelBaseRewards{
        jcVs, "getLevelBaseRewards"};
    static constexpr Operation<void(Text campaignId, Text type_game, Text username, Text email, Text phone,
                                    Listener<CheckWinnerDetailsSubmitted>)>
        submitWinnerRewardsDetails{jcVs, "submitWinnerRewardsDetails"};
    static constexpr Operation<void(Text gameName, Text score, Text deviceID, Text userID, Listener<ScorePostObserver>)>
        submitScore{jcVs, "submitScore"};
  };

  struct Token {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$Token"};
    static constexpr Operation<void()> clearTokens{jcVs, "clearTokens"};
    static constexpr Operation<void(TextMap)> updateTokens{jcVs, "updateTokens"};
  };

  struct URL {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$URL"};
    static constexpr Operation<void(Text)> changeBaseURL{jcVs, "changeBaseURL"};
  };

  struct User {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$User"};
    static constexpr TextUpdate updateFirstName{jcVs, "updateFirstName"};
    static constexpr TextUpdate updateLastName{jcVs, "updateLastName"};
    static constexpr TextUpdate updateEmail{jcVs, "updateEmail"};
    static constexpr TextUpdate updateAge{jcVs, "updateAge"};
    static constexpr TextUpdate updateGender{jcVs, "updateGender"};
    static constexpr TextUpdate updateCity{jcVs, "updateCity"};
    static constexpr TextUpdate updateAddress{jcVs, "updateAddress"};
    static constexpr TextUpdate updatePhone{jcVs, "updatePhone"};
    static constexpr TextUpdate updateProfilePic{jcVs, "updateProfilePic"};
    static constexpr TextUpdate updateGameInterests{jcVs, "updateGameInterests"};
    static constexpr TextUpdate updateFBId{jcVs, "updateFBId"};
    static constexpr TextUpdate updateGoogleId{jcVs, "updateGoogleId"};
    static constexpr TextGetter getFirstName{jcVs, "getFirstName"};
    static constexpr TextGetter getLastName{jcVs, "getLastName"};
    static constexpr TextGetter getEmail{jcVs, "getEmail"};
    static constexpr TextGetter getAge{jcVs, "getAge"};
    static constexpr TextGetter getGender{jcVs, "getGender"};
    static constexpr TextGetter getCity{jcVs, "getCity"};
    static constexpr TextGetter getAddress{jcVs, "getAddress"};
    static constexpr TextGetter getPhone{jcVs, "getPhone"};
    static constexpr TextGetter getProfilePic{jcVs, "getProfilePic"};
    static constexpr TextGetter getGameInterests{jcVs, "getGameInterests"};
    static constexpr TextGetter getVostrelId{jcVs, "getVostrelId"};
    static constexpr TextGetter getCreatedOnTime{jcVs, "getCreatedOnTime"};
    static constexpr TextGetter getUpdatedOnTime{jcVs, "getUpdatedOnTime"};
    static constexpr Operation<void()> clearAdditionalParam{jcVs, "clearAdditionalParam"};
    static constexpr Operation<void(TextMap)> updateAdditionalParams{jcVs, "updateAdditionalParams"};
  };

  struct Util {
    static constexpr JavaClass jcVs{"com.vostrel.vsdk.VOSTRELSDK$Util"};
    static constexpr Operation<bool(Text permission)> hasPermissionGranted{jcVs, "hasPermissionGranted"};
    static constexpr Operation<void(int timeOutInMillis)> setReuqestTimeout{jcVs, "setReuqestTimeout"};
    static constexpr Operation<bool()> isApiInited{jcVs, "isApiInited"};
    static constexpr TextGetter getUserId{jcVs, "getUserId"};
    /// "yyyy-MM-dd"; empty when the date is not available.
    static constexpr TextGetter getCurrentDate{jcVs, "getCurrentDate"};
    /// "HH:mm:ss"
    static constexpr TextGetter getCurrentTime{jcVs, "getCurrentTime"};
    static constexpr TextGetter getAppVersion{jcVs, "getAppVersion"};
    static constexpr TextGetter getSessionID{jcVs, "getSessionID"};
    static constexpr Operation<int()> getLifeTimeSessionNumber{jcVs, "getLifeTimeSessionNumber"};
    static constexpr Operation<std::int64_t()> getLifeTimeDay{jcVs, "getLifeTimeDay"};
    static constexpr Operation<bool()> isOnline{jcVs, "isOnline"};
  };
};

}  // namespace bridge

using bridge::VOSTRELSDK;

}  // namespace dravik
