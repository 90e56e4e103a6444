/*
 * Decides whose turn it is to be rescued and counts the rescues. The turn goes round the friends
 * list and is stored in Prefs, as is the total, so both carry over to later launches; the tally
 * for each friend is in friendSave. A rescue also shows a banner, which a coroutine hides after
 * kBannerTime.
 */
#include "core/game_manager.h"
#include "core/gstrings.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "hero/rescue/friend_faces.h"

namespace dravik {
namespace {

constexpr std::string_view kLastFriendKey = "LastRescuedFriend";
constexpr std::string_view kTotalKey = "TotalFriendRescued";
constexpr float kBannerTime = 2;

}  // namespace

void GameManager::DescribeFriends(Type<GameManager>& type) {
  type.Field("friends", &GameManager::friends)
      .Field("friendFaces", &GameManager::friendFaces)
      .Field("animFriendRescued", &GameManager::animFriendRescued)
      .State("friendRescueIndex", &GameManager::friendRescueIndex)
      .State("friendSave", &GameManager::friendSave)
      .Property("FriendSave0", &GameManager::FriendSave<0>)
      .Property("FriendSave1", &GameManager::FriendSave<1>)
      .Property("FriendSave2", &GameManager::FriendSave<2>)
      .Property("FriendSave3", &GameManager::FriendSave<3>)
      .Property("FriendSave4", &GameManager::FriendSave<4>)
      .Property("TotalFriendRescued", &GameManager::TotalFriendRescued, &GameManager::SetTotalFriendRescued)
      .Method("SelectFriendToRescue", &GameManager::SelectFriendToRescue)
      .Method("FriendRescued", &GameManager::FriendRescued)
      .Method("ResetThisRaceFriendCount", &GameManager::ResetThisRaceFriendCount)
      .Method("DisableFriendsGRP", &GameManager::DisableFriendsGRP);
}

int GameManager::TotalFriendRescued() { return Prefs::GetInt(kTotalKey, 0); }

void GameManager::SetTotalFriendRescued(int count) { Prefs::SetInt(kTotalKey, count); }

void GameManager::SelectFriendToRescue() {
  // With nothing stored, -1 + 1 gives 0, the first friend. With five friends a stored 1 gives 2,
  // and a stored 4 gives 5, which wraps to 0. The saturating sum keeps a huge stored value from
  // overflowing, and the range test then turns it into 0 too.
  const int next = SaturatingAdd(Prefs::GetInt(kLastFriendKey, -1), 1);
  friendRescueIndex = next >= 0 && next < std::ssize(friends) ? next : 0;
  Log::Info("friendRescueIndex = {}", friendRescueIndex);
  // The turn is stored on selection, not on rescue, so each call moves it on.
  Prefs::SetInt(kLastFriendKey, friendRescueIndex);
}

Asset<Picture> GameManager::PictureOfFriendToRescue() const {
  // With an empty list the index is 0, which fails the test and gives an empty picture.
  return friendRescueIndex < std::ssize(friends) ? friends[friendRescueIndex].sprite : Asset<Picture>();
}

void GameManager::FriendRescued(int friendIndex) {
  GameManager& game = *instance;
  // An index outside friendSave is not tallied, but still adds to the total and shows the banner.
  if (friendIndex >= 0 && friendIndex < std::ssize(game.friendSave)) ++game.friendSave[friendIndex];
  SetTotalFriendRescued(SaturatingAdd(TotalFriendRescued(), 1));
  if (!game.animFriendRescued) return;
  game.animFriendRescued->Object().SetActive(true);
  game.animFriendRescued->SetTrigger(GStrings::COME);
  game.Start(game.DisableFriendsGRP());
}

Routine GameManager::DisableFriendsGRP() {
  co_await Seconds(kBannerTime);
  if (animFriendRescued) animFriendRescued->Object().SetActive(false);
}

}  // namespace dravik
