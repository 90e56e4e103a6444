/*
 * Shows one objective as a row and pays out its reward. SetObjective copies the objective's
 * progress into the widgets and puts the claim button in one of three states. A claim moves the
 * pending coins from MissionControl to the player's credits, then lets MissionControl advance and
 * redraw, so the row may show another mission's objective when the claim returns.
 */
#include "meta/missions/objective_item.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "meta/missions/mission.h"
#include "meta/missions/mission_colors.h"
#include "meta/missions/mission_control.h"

namespace dravik {

void ObjectiveItem::Describe(Type<ObjectiveItem>& type) {
  type.Field("toggle", &ObjectiveItem::toggle).Field("textDescription", &ObjectiveItem::textDescription);
  type.Field("progressBar", &ObjectiveItem::progressBar).Field("textReward", &ObjectiveItem::textReward);
  type.Field("objectiveBG", &ObjectiveItem::objectiveBG).Field("sliderBG", &ObjectiveItem::sliderBG);
  type.Field("completedAnim", &ObjectiveItem::completedAnim).Field("buttonClaim", &ObjectiveItem::buttonClaim);
  type.Field("textClaim", &ObjectiveItem::textClaim).Field("skipObject", &ObjectiveItem::skipObject);
  type.Field("rewardTextColor", &ObjectiveItem::rewardTextColor)
      .Field("claimTextColor", &ObjectiveItem::claimTextColor);
  type.Field("claimedTextColor", &ObjectiveItem::claimedTextColor).Field("claimFace", &ObjectiveItem::claimFace);
  type.State("targetObjective", &ObjectiveItem::targetObjective).State("isIn", &ObjectiveItem::isIn);
  type.Method("ClaimObjectiveReward", &ObjectiveItem::ClaimObjectiveReward).Method("UIPop", &ObjectiveItem::UIPop);
}

void ObjectiveItem::SetObjective(Ref<Objective> objective) {
  targetObjective = objective;
  // For a reward of 200, an open or claimed row reads +200. A completed, unclaimed one reads what
  // is pending: 200 if it was fulfilled during the mission, 0 if the hover was owned before.
  const bool claimable = objective->IsCompleted && !objective->isClaimed;
  toggle->SetOn(objective->IsCompleted);
  // Runs at every refresh of a completed row, not just when the objective is first fulfilled.
  if (objective->IsCompleted && completedAnim->IsActiveAndEnabled()) completedAnim->SetTrigger(GStrings::COME);
  textDescription->SetText(objective->description);
  progressBar->SetValue(objective->PercentComplete);
  // A hover that was owned before its mission began earns nothing, and the row must not promise otherwise.
  textReward->SetText(fmt::format("+{}", claimable ? MissionControl::PendingReward(*objective) : objective->reward));

  if (claimable) {
    ShowClaimButton("Claim", claimTextColor, true);
  } else if (objective->IsCompleted) {
    ShowClaimButton("Claimed", claimedTextColor, false);
  } else {
    ShowClaimButton("Reward", rewardTextColor, false);
  }
}

void ObjectiveItem::SetColors(const MissionColors& colors) {
  textDescription->SetColor(colors.objectiveDescription);
  textReward->SetColor(colors.objectiveReward);
  objectiveBG->SetColor(colors.objectiveBG);
  sliderBG->SetColor(colors.objectiveSlider);
}

void ObjectiveItem::ShowSkipOffer(bool shown) {
  if (skipObject) skipObject->SetActive(shown);
}

void ObjectiveItem::ClaimObjectiveReward() {
  const Ref<Objective> objective = targetObjective;
  if (!objective) return;
  // Disables the button before any coins move.
  ShowClaimButton("Claimed", claimedTextColor, false);
  // Must precede ConsumeObjectiveReward, which sets the pending reward to zero. Claiming the same
  // objective again therefore adds 0.
  GameManager::ChangeTotalCredits(MissionControl::PendingReward(*objective));
  GameManager::TDLog_MissionClaim(objective->description);
  MissionControl::ConsumeObjectiveReward(objective);
  // Moves on to the next mission if this was the last claim; Setup then reloads the files and
  // fills the home screen's panel again.
  MissionControl::CheckForNewMision();
  MissionControl::Setup();
}

void ObjectiveItem::UIPop() {
  // The row starts in, so the first call plays "Out" and the second "In".
  Get<Animator>()->Play(isIn ? "Out" : "In");
  isIn = !isIn;
}

void ObjectiveItem::ShowClaimButton(std::string_view text, Color color, bool claimable) {
  textClaim->SetText(text);
  textClaim->SetColor(color);
  buttonClaim->SetInteractable(claimable);
  claimFace->SetActive(claimable);
}

}  // namespace dravik
