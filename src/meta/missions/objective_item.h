#pragma once

#include "core/prelude.h"

namespace dravik {

struct MissionColors;
class Objective;

/// One objective's row on a mission panel, with the button that claims its reward.
class ObjectiveItem final : public Component {
 public:
  static void Describe(Type<ObjectiveItem>& type);

  void SetObjective(Ref<Objective> objective);
  void SetColors(const MissionColors& colors);
  /// Only the home screen's last row has an offer to show.
  void ShowSkipOffer(bool shown);
  void ClaimObjectiveReward();
  /// Slides the row out when it is in, and in when it is out.
  void UIPop();

  Ref<Objective> targetObjective;

 private:
  void ShowClaimButton(std::string_view text, Color color, bool claimable);

  Ref<Toggle> toggle;
  Ref<Label> textDescription;
  Ref<Slider> progressBar;
  Ref<Label> textReward;
  Ref<Image> objectiveBG;
  Ref<Image> sliderBG;
  Ref<Animator> completedAnim;
  Ref<Button> buttonClaim;
  /// Makes the button look like one, while there is something to claim.
  Ref<SceneObject> claimFace;
  Ref<Label> textClaim;
  Ref<SceneObject> skipObject;
  Color rewardTextColor;
  Color claimTextColor;
  Color claimedTextColor;
  bool isIn = true;
};

}  // namespace dravik
