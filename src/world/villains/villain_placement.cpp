/*
 * Lays out the journey's bar and keeps a pick of villain in step with it. VillainPlacement draws
 * the gaps between icons once at the start and moves its index on when a boss dies. VillainSpawn
 * reads that index through static accessors, so a VillainPlacement must have been created before a
 * pick is made.
 */
#include "world/villains/villain_placement.h"

#include "core/game_events.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_rect.h"

namespace dravik {

void VillainPlacement::Describe(Type<VillainPlacement>& type) {
  type.Field("bar", &VillainPlacement::bar).Required();
  type.Field("villainIcons", &VillainPlacement::villainIcons)
      .State("distances", &VillainPlacement::distances)
      .State("currentVillainIndex", &VillainPlacement::currentVillainIndex)
      .Property("CurrentVillainIndex", &VillainPlacement::CurrentVillainIndex)
      .Property("HighestVillainIndex", &VillainPlacement::HighestVillainIndex)
      .Property("CurrentVillainIcon", &VillainPlacement::CurrentVillainIcon)
      .Property("CurrentVillainDistance", &VillainPlacement::CurrentVillainDistance)
      .Method("IncrementBossIndex", &VillainPlacement::IncrementBossIndex);
}

// With three icons the index runs from 0 to 3, and at 3 there is no icon to return.
Ref<UiRect> VillainPlacement::CurrentVillainIcon() {
  return CurrentVillainIndex() <= HighestVillainIndex() ? instance->villainIcons[CurrentVillainIndex()] : nullptr;
}

void VillainPlacement::OnEnabled() { ListenWhileEnabled(GameEvents::OnBossDie, &VillainPlacement::IncrementBossIndex); }

void VillainPlacement::OnStarted() {
  constexpr int kShortestGap = 3000, kGapLimit = 5000;
  const float width = bar->NeededRoom().x;
  float sum = 0;
  for (const Ref<UiRect>& icon : villainIcons) {
    // emplace_back returns the stored gap, so sum becomes the distance from the start of the
    // journey to this icon.
    sum += distances.emplace_back(static_cast<float>(Random::Range(kShortestGap, kGapLimit)));
    // Local x runs from minus half the width to plus half. On a bar 600 wide, an icon at distance
    // 15000 sits at 600 * (0.25 - 0.5) = -150.
    icon->Object().SetLocalPosition({width * (sum / TotalDistance - 0.5f), 0, 0});
  }
  // This extra entry gives the index past the last icon a distance too; CurrentVillainDistance
  // would throw from at() without it.
  distances.push_back(TotalDistance - sum);
}

void VillainPlacement::IncrementBossIndex() {
  // ssize is signed, so before OnStarted has filled the list the limit is -1 and the index simply
  // returns to 0.
  currentVillainIndex = currentVillainIndex < std::ssize(distances) - 1 ? currentVillainIndex + 1 : 0;
}

void VillainSpawn::Describe(Type<VillainSpawn>& type) {
  type.Field("villains", &VillainSpawn::villains)
      .State("index", &VillainSpawn::index)
      .State("hasRevived", &VillainSpawn::hasRevived)
      .Method("SelectVillain", &VillainSpawn::SelectVillain)
      .Method("SelectVillainOnOut", &VillainSpawn::SelectVillainOnOut)
      .Method("SetVillainLogo", &VillainSpawn::SetVillainLogo)
      .Method("GameManager_OnBossCome", &VillainSpawn::GameManager_OnBossCome)
      .Method("GetVillain", &VillainSpawn::GetVillain)
      .Method("HasRevived", &VillainSpawn::HasRevived);
}

void VillainSpawn::OnEnabled() {
  ListenWhileEnabled(GameEvents::OnGameMenus, &VillainSpawn::SelectVillain);
  ListenWhileEnabled(GameEvents::OnGameOut, &VillainSpawn::SelectVillainOnOut);
  ListenWhileEnabled(GameEvents::OnGamePlaying, &VillainSpawn::SetVillainLogo);
  ListenWhileEnabled(GameEvents::OnBossCome, &VillainSpawn::GameManager_OnBossCome);
}

void VillainSpawn::SelectVillain() {
  const bool isPastLastIcon = VillainPlacement::HighestVillainIndex() < VillainPlacement::CurrentVillainIndex();
  index = isPastLastIcon ? static_cast<int>(villains.size()) - 1 : GetVillain();
}

void VillainSpawn::SelectVillainOnOut() {
  // One revival uses up one OnGameOut: the pick stays and the flag is cleared, so the next one
  // picks again.
  if (!std::exchange(hasRevived, false)) SelectVillain();
}

int VillainSpawn::GetVillain() const {
  const int ordinary = static_cast<int>(villains.size()) - 1;
  if (index >= ordinary || ordinary < 2) return Random::Range(0, ordinary);
  // Stepping on by 1 to ordinary - 1 cannot land on the present pick. With four ordinary villains
  // and index 2, the steps 1, 2 and 3 give 3, 0 and 1.
  return (index + Random::Range(1, ordinary)) % ordinary;
}

}  // namespace dravik
