/*
 * Keeps the cage in step with GameManager::friendRescueIndex. Enabling the cage takes that friend
 * from the pool, hangs it inside and starts the call for help. Collecting the cage ends the call,
 * applies its power, and then returns the friend and the cage to their pools. FreeAFriend rewards
 * the player, records the rescue and sends out the hover before it moves the index on.
 */
#include "hero/rescue/cage.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/type.h"
#include "hero/companions/zorin.h"
#include "hero/player_animation_control.h"
#include "hero/powers/powerup_manager.h"
#include "hero/rescue/friend_faces.h"

namespace dravik {
namespace {

constexpr Vec3 kHoverPlace{0, 0.3f, 3};
constexpr Vec3 kPointingUp{-90, 0, 0};

}  // namespace

void CageControl::Describe(Type<CageControl>& type) {
  type.Field("friends", &CageControl::friends)
      .Field("friendSpawnPoint", &CageControl::friendSpawnPoint)
      .Required()
      .Method("ResetFriend", &CageControl::ResetFriend);
}

void CageControl::OnEnabled() {
  instance = this;
  // A friend still held from an earlier use goes back first; otherwise the assignment below could
  // drop the reference without returning it.
  ResetFriend();
  const int index = GameManager::friendRescueIndex;
  if (index < std::ssize(friends)) friendGO = GameManager::GetObject(friends[index], GameManager::ObjectType::FRIEND);
  if (friendGO) {
    friendGO->SetLocalPosition(kZero);
    friendGO->SetLocalRotation(kNoRotation);
    friendGO->SetLocalScale(kOne);
    friendGO->SetParent(friendSpawnPoint, Keep::Local);
  }
  FriendSaveNotifier::SaveMePavo(index);
  if (const Ref<Faces> faces = GameManager::instance->FriendFaces()) faces->SetFace(index);
}

void CageControl::ResetFriend() {
  // The member is emptied as the friend is handed over, so the calls from collection, re-enabling
  // and destruction return it only once.
  if (friendGO) GameManager::ResetObject(std::exchange(friendGO, {}), GameManager::ObjectType::FRIEND);
}

void CageCollectable::Describe(Type<CageCollectable>& type) {
  type.Base<Collectable>().Field("cageControl", &CageCollectable::cageControl).Required();
}

void CageCollectable::OnCollected() {
  FriendSaveNotifier::NotificationGo();
  PowerupManager::OnPowerupCollected(Power(), false);
  cageControl->ResetFriend();
  // The cage is returned last, because FreeAFriend places its blast at its own position while it
  // is applied.
  ReturnToPowerups(Object());
}

void FreeAFriend::Describe(Type<FreeAFriend>& type) {
  type.Base<Powerup>()
      .Field("bonusAmount", &FreeAFriend::bonusAmount)
      .Field("blastFx", &FreeAFriend::blastFx)
      .Required()
      .Field("friendHover", &FreeAFriend::friendHover)
      .Required()
      .Field("stayTime", &FreeAFriend::stayTime);
}

void FreeAFriend::ApplyPowerup() {
  GameManager::AwardCredits(bonusAmount);
  blastFx->SetPosition(Object().Position());
  blastFx->SetEulerAngles(kPointingUp);
  blastFx->Get<ParticleEmitter>()->Play();
  PlayerAnimationControl::CageBlastJump();
  SoundManager::PlayPowerUpFx(collectedSfx);
  GameManager::FriendRescued(GameManager::friendRescueIndex);
  LaunchHover();
  Schedule("Reset", stayTime);
  // This must come last: FriendRescued and LaunchHover both read friendRescueIndex, and an earlier
  // change would record and show the next friend instead of the freed one.
  GameManager::instance->SelectFriendToRescue();
}

void FreeAFriend::LaunchHover() const {
  const Ref<SceneObject> hover = IdlePowerupCopy(friendHover);
  if (!hover) return;
  // Leaving the pool's parent takes the copy out of the idle ones and makes the position below a
  // world position.
  hover->SetParent(nullptr);
  hover->SetPosition(kHoverPlace);
  hover->Get<HoverFriendSelection>()->SetFriend(GameManager::friendRescueIndex);
  ZorinControl::ComeZorinCome();
}

void HoverFriendSelection::Describe(Type<HoverFriendSelection>& type) {
  type.Field("friends", &HoverFriendSelection::friends).Method("SetFriend", &HoverFriendSelection::SetFriend);
}

void HoverFriendSelection::SetFriend(int index) {
  // An index outside the list hides all the friends.
  for (int i = 0; i < std::ssize(friends); ++i) friends[i]->SetActive(i == index);
}

}  // namespace dravik
