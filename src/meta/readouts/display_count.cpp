/*
 * Fills the rescue counters each time they are enabled, and books the run's rescues in the stored
 * total. The label first sets the run against the earlier runs, and after a delay changes to the
 * new total.
 */
#include "meta/readouts/display_count.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"

namespace dravik {
namespace {

constexpr std::string_view kRescuesKey = "SaveFriends";
constexpr float kTotalDelay = 3;

}  // namespace

void FriendHead::Describe(Type<FriendHead>& type) {
  type.Field("head", &FriendHead::head).Field("count", &FriendHead::count);
}

void DisplayCount::Describe(Type<DisplayCount>& type) {
  type.Field("friendHead", &DisplayCount::friendHead).Required();
  type.Field("countTotal", &DisplayCount::countTotal).Method("doTotal", &DisplayCount::doTotal);
}

void DisplayCount::OnEnabled() {
  GameManager& game = *GameManager::instance;
  int rescues = 0;
  for (size_t i = 0; i < friendHead.size(); ++i) {
    friendHead[i].head->SetActive(true);
    // The heads must be in the order of `friendSave`, as the index alone links the two.
    friendHead[i].count->SetNumber(game.friendSave[i]);
    rescues += game.friendSave[i];
  }

  // One run's results can be shown more than once, as when it goes on into the fight with Vexor.
  const int total = Prefs::AddInt(kRescuesKey, rescues - std::exchange(game.rescuesInTotal, rescues));
  // Taking this run off again gives the total before it. With 10 stored, a first showing of 3
  // rescues stores 13 and reads "3/10". If the same run is shown again with 5, only 2 more are
  // added, which makes 15, and the label reads "5/10".
  const int earlier = SaturatingAdd(total, -rescues);
  countTotal->SetText(earlier > 0 ? fmt::format("{}/{}", rescues, earlier) : std::to_string(rescues));
  // A change still scheduled from an earlier showing would replace the new text too soon.
  CancelScheduled();
  Schedule("doTotal", kTotalDelay);
}

void DisplayCount::doTotal() { countTotal->SetNumber(Prefs::GetInt(kRescuesKey)); }

}  // namespace dravik
