#pragma once

#include "core/prelude.h"

namespace dravik {

/// Shows on the HUD which friend is in the cage.
class Faces final : public Component {
 public:
  static void Describe(Type<Faces>& type);

  void SetFace(int index);

 private:
  std::vector<Asset<Picture>> faces;
  Ref<Image> faceSocket;
};

/// The caged friend's call for help.
class FriendSaveNotifier final : public Component {
 public:
  static constexpr int kAnyFriend = -1;

  static void Describe(Type<FriendSaveNotifier>& type);

  static void SaveMePavo(int index);
  static void NotificationGo();

  static inline Ref<FriendSaveNotifier> instance;

 private:
  void OnCreated() override { instance = this; }
  void SetShown(bool shown) const;

  Ref<Image> friendHead;
  std::vector<Asset<Picture>> friends;
  Ref<Animator> anim;
};

}  // namespace dravik
