/*
 * Plays the scene before a run on two timers that start together: one calls the reply, which
 * starts the game, the other clears the scene away. VillainCome first clears whatever an earlier
 * scene left, then shows the villain, swaps the music and resets the level. HideVillain puts the
 * villain back to rest, and serves before a scene, at its end and when the game is left.
 */
#include "world/intro/intro_villains.h"

#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "core/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "meta/hud/hud.h"
#include "meta/themes/theme_selection.h"

namespace dravik {
namespace {

constexpr float kReplyDelay = 4;
constexpr float kMusicFade = 0.5f;
constexpr Vec3 kRestPosition{0, 5, -2.25f};

}  // namespace

void IntroVillains::Describe(Type<IntroVillains>& type) {
  using Self = IntroVillains;
  type.Field("villainAnim", &Self::villainAnim).Required().Field("villain", &Self::villain).Required();
  type.Field("cinematicCam", &Self::cinematicCam).Required().Field("hideAfter", &Self::hideAfter);
  type.Field("music", &Self::music).Required().Field("dialogue", &Self::dialogue).Required();
  type.Field("pavoReply", &Self::pavoReply).Required();
  type.Method("VillainCome", &Self::VillainCome).Method("PavoReply", &Self::PavoReply);
  type.Method("HideVillain", &Self::HideVillain).Method("HVillain", &Self::HVillain);
}

void IntroVillains::OnCreated() {
  instance = this;
  // The villain is hidden until the run has begun.
  MeshRenderer::UploadSoonBelow(*villain);
}

void IntroVillains::CheckContent() const {
  // HideVillain stops a pending reply, so with a hideAfter of 3 the scene would end a second
  // before the reply is due. The field's default of 1 fails here too, so the content has to set
  // it.
  if (hideAfter <= kReplyDelay) {
    throw BadContent("hideAfter must exceed 4 s, or the reply that starts a run never comes");
  }
}

void IntroVillains::VillainCome() {
  GameManager::instance->TDLog_Start_Run();
  GameManager::instance->HideMenuSystem();
  HideVillain();
  cinematicCam->SetActive(true);
  SoundManager::SetMusicVolume(0);
  SoundManager::PauseMusic(kMusicFade);
  HUD::ResetUsedWeapons();
  ShowVillain();
  // A source of the scene's own, apart from the music paused above, so the music setting has to be
  // asked for here.
  if (SoundManager::IsMusicOn()) music->Play();
  GameManager::LevelManager()->JumpToNextSection();
  replyEnum = Start(WaitPavoReply());
  hideEnum = Start(WaitHideVillain());
  GameManager::instance->HideMainMenu();
  if (UIThemes::instance) UIThemes::instance->PressBackButton();
  GameManager::LevelManager()->Reset(false);
}

void IntroVillains::PavoReply() {
  GameManager::instance->OnStartGame1();
  Log::Info("PavoReply");
}

void IntroVillains::HideVillain() {
  villainAnim->SetBool("ENEMYCOME", false);
  villainAnim->ResetTrigger("EXPRESS");
  villainAnim->Play("Base Layer.New State");
  villainAnim->SetEnabled(false);
  villain->SetLocalPosition(kZero);
  Object().SetPosition(kRestPosition);
  Object().SetRotation(kNoRotation);
  CancelScheduled();
  // Both timers have to go: a reply left over would start a run with no villain, and a hide left
  // over would cut short the next scene.
  Stop(replyEnum);
  Stop(hideEnum);
  for (const auto& source : {music, dialogue, pavoReply}) source->Stop();
  HVillain();
}

// Leaving the game in mid-scene must not let the reply start a run afterwards.
void IntroVillains::OnEnabled() { ListenWhileEnabled(GameManager::OnGameOut, &IntroVillains::HideVillain); }

void IntroVillains::ShowVillain() {
  // First, so that the voices still switch themselves off when the sound effects are.
  for (const auto& component : villain->GetAllInChildren<Component>()) component->SetEnabled(true);
  villain->SetActive(true);
  villainAnim->SetEnabled(true);
  villainAnim->SetBool("ENEMYCOME", true);
}

Routine IntroVillains::WaitPavoReply() {
  co_await Seconds(kReplyDelay);
  PavoReply();
}

Routine IntroVillains::WaitHideVillain() {
  co_await Seconds(hideAfter);
  HideVillain();
}

}  // namespace dravik
