/*
 * Puts friends' pictures on two images: the face on the HUD and the head that calls for help. A
 * call sets the animator's COME flag and schedules NotificationGo to lower it after kCallTime,
 * though collecting the cage may do so sooner.
 */
#include "hero/rescue/friend_faces.h"

#include "engine/animation/animator.h"
#include "engine/render/picture.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"

namespace dravik {
namespace {

constexpr float kCallTime = 3;

void ShowFace(Image& socket, const std::vector<Asset<Picture>>& faces, int index) {
  // An index without a picture leaves the socket showing what it had.
  if (index >= 0 && index < std::ssize(faces)) socket.SetPicture(faces[index]);
}

}  // namespace

void Faces::Describe(Type<Faces>& type) {
  type.Field("faces", &Faces::faces)
      .Field("faceSocket", &Faces::faceSocket)
      .Required()
      .Method("SetFace", &Faces::SetFace);
}

void Faces::SetFace(int index) { ShowFace(*faceSocket, faces, index); }

void FriendSaveNotifier::Describe(Type<FriendSaveNotifier>& type) {
  type.Field("friendHead", &FriendSaveNotifier::friendHead)
      .Required()
      .Field("friends", &FriendSaveNotifier::friends)
      .Field("anim", &FriendSaveNotifier::anim)
      .Required()
      .Method("SaveMePavo", &FriendSaveNotifier::SaveMePavo)
      .Method("NotificationGo", &FriendSaveNotifier::NotificationGo);
}

void FriendSaveNotifier::SaveMePavo(int index) {
  if (!instance) return;
  // kAnyFriend draws a random head; another index is used as it is and checked in ShowFace.
  ShowFace(*instance->friendHead, instance->friends,
           index == kAnyFriend ? Random::Index(instance->friends.size()) : index);
  instance->SetShown(true);
  // The method is found by the name registered in Describe.
  instance->Schedule("NotificationGo", kCallTime);
}

void FriendSaveNotifier::NotificationGo() {
  if (instance) instance->SetShown(false);
}

void FriendSaveNotifier::SetShown(bool shown) const {
  if (anim->IsActiveAndEnabled()) anim->SetBool("COME", shown);
}

}  // namespace dravik
