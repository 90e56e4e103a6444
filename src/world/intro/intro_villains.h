#pragma once

#include "core/prelude.h"

namespace dravik {

/// The scene that opens every run: a villain drops in and taunts the hero, whose reply starts the run.
class IntroVillains final : public Component {
 public:
  static inline Ref<IntroVillains> instance;

  static void Describe(Type<IntroVillains>& type);
  void CheckContent() const override;

  void VillainCome();
  void PavoReply();
  /// Ends the scene, and with it a reply that is still to come.
  void HideVillain();
  void HVillain() { villain->SetActive(false); }

 private:
  void OnCreated() override;
  void OnEnabled() override;

  void ShowVillain();
  Routine WaitPavoReply();
  Routine WaitHideVillain();

  Ref<Animator> villainAnim;
  Ref<SceneObject> villain, cinematicCam;
  float hideAfter = 1;
  Ref<AudioSource> music, dialogue, pavoReply;
  RoutineHandle replyEnum, hideEnum;
};

}  // namespace dravik
