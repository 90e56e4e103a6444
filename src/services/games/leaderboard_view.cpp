/*
 * Makes the parts of an in-game leaderboard known to the scene by name, and lets a row blank
 * itself.
 */
#include "services/games/leaderboard_view.h"

#include "engine/render/picture.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace dravik {

void LeaderBoardRow::Describe(Type<LeaderBoardRow>& type) {
  type.Field("rank", &LeaderBoardRow::rank)
      .Field("playerName", &LeaderBoardRow::playerName)
      .Field("score", &LeaderBoardRow::score)
      .Field("avatar", &LeaderBoardRow::avatar)
      .Method("Disable", &LeaderBoardRow::Disable);
}

void LeaderBoardRow::Disable() {
  // Only the contents are cleared. The labels and the image stay, so the same row can be filled
  // again through its accessors.
  for (const Ref<Label>& label : {rank, playerName, score}) label->SetText("");
  avatar->SetPicture({});
}

void GameCenterControl::Describe(Type<GameCenterControl>& type) {
  type.Field("rows", &GameCenterControl::rows).Field("defaulttexture", &GameCenterControl::defaulttexture);
}

}  // namespace dravik
