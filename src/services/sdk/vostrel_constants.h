#pragma once

#include "services/sdk/operation.h"

namespace dravik {
namespace bridge {

/// The constant tables of the publisher's SDK. The last ones are read from Java when they are called.
struct VostrelConstants {
  static constexpr bool DEBUG = false;

  struct Priority {
    static constexpr int IMMEDIATE = 0, HIGHT = 1, NORMAL = 2, LOW = 3, DEFAULT = NORMAL;
  };

  struct LogLevel {
    static constexpr int ERROR = 0, WARN = 1, INFO = 2, DEBUG = 3, VERBOSE = 4, NONE = 5;
  };

  struct ActivityRequestCode {
    static constexpr int FACEBOOK_REQUEST = 2015, GOOGLE_REQUEST = 2016, REWARD_HTML_REQUEST_CODE = 2018,
                         GOOGLE_NATIVE_LOGIN_REQUEST = 2019, SHARE_REQUESTCODE = 2020;
  };

  struct Score {
    static constexpr Text LEVEL = "level";
    static constexpr Text XP = "xp";
    static constexpr Text HP = "hp";
    static constexpr Text RP = "rp";
    static constexpr Text SCORE = "score";
    static constexpr Text SESSION_ID = "session_id";
    static constexpr Text TURN_BASED = "turn_based";
    static constexpr Text HAS_ROUNDS = "has_rounds";
    static constexpr Text AUTO_SWITCH_TURN = "auto_switch_turn";
    static constexpr Text ENABLE_FB_LOGIN = "fb_client_id";
    static constexpr Text ACTION = "action";
    static constexpr Text RESULT = "result";
    static constexpr Text SEND_NOTIFICATION = "send_notifcation";
    static constexpr Text SWITCH_TURN = "switch_turn";
    static constexpr Text ACTION_DATA = "data";
  };

  struct Opponent {
    static constexpr Text COMPARE = "compare";
    static constexpr Text DELTA = "delta";
    static constexpr Text EPSILON = "epsilon";
    static constexpr Text START = "start";
    static constexpr Text LIMIT = "limit";
    static constexpr Text EXCLUDE_FRIENDS = "exclude_friends";
  };

  struct Challenge {
    static constexpr Text OPPONENT_ID = "opponentId";
    static constexpr Text OPPONENT_MODE = "opponentMode";
    static constexpr Text SCORE = "score";
    static constexpr Text NOTIFY = "notify";
    static constexpr Text FINISHED = "finished";
    static constexpr Text ROLL_OVER = "rollover";
    static constexpr Text OPEN_STATES = "openStates";
    static constexpr Text SESSION_ID = "sessionId";
  };

  struct Social {
    static constexpr Text ACCESS_TOKEN = "social_access_token";
    static constexpr Text REFRESH_TOKEN = "social_refresh_token";
    static constexpr Text USER_ID = "social_user_id";
  };

  struct Notification {
    static constexpr Text GOOGLE_APP_ID = "GOOGLE_APP_ID";
  };

  struct DeepLink {
    enum class CONTENT_INDEX_MODE { PUBLIC, PRIVATE };
    enum class ShareWith { FACEBOOK, TWITTER, MESSAGE, EMAIL, FLICKR, GOOGLE_DOC, WHATS_APP };
  };

  struct AppConfig {
    static constexpr JavaClass jcVs{"com/vostrel/vsdk/constants/VostrelConstants$AppConfig"};
    static constexpr TextField INITIAL_CONFIG{jcVs, "INITIAL_CONFIG"};
  };

  struct Auth {
    static constexpr JavaClass jcVs{"com/vostrel/vsdk/constants/VostrelConstants$Auth"};
    static constexpr TextField VOSTREL_SECRET{jcVs, "VOSTREL_SECRET"};
    static constexpr TextField AUTHORIZATION{jcVs, "AUTHORIZATION"};
    static constexpr TextField ACCESS_TOKEN{jcVs, "ACCESS_TOKEN"};
    static constexpr TextField REFRESH_TOKEN{jcVs, "REFRESH_TOKEN"};
    static constexpr TextField VOSTREL_ID{jcVs, "VOSTREL_ID"};
  };

  struct LeaderBoard {
    static constexpr JavaClass jcVs{"com/vostrel/vsdk/constants/VostrelConstants$LeaderBoard"};
    static constexpr TextField TYPE{jcVs, "TYPE"};
    static constexpr TextField START{jcVs, "START"};
    static constexpr TextField LIMIT{jcVs, "LIMIT"};
    static constexpr TextField TIMESPAN{jcVs, "TIMESPAN"};

    struct LeaderBoardType {
      static constexpr JavaClass jcVs{"com/vostrel/vsdk/constants/VostrelConstants$LeaderBoard$LeaderBoardType"};
      static constexpr TextField WINS{jcVs, "WINS"};
      static constexpr TextField PLAYED{jcVs, "PLAYED"};
      static constexpr TextField LEVEL{jcVs, "LEVEL"};
    };
  };
};

}  // namespace bridge

using bridge::VostrelConstants;

}  // namespace dravik
