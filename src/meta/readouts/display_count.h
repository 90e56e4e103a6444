#pragma once

#include "core/prelude.h"

namespace dravik {

struct FriendHead {
  static void Describe(Type<FriendHead>& type);

  Ref<SceneObject> head;
  Ref<Label> count;
};

/// Shows how often each friend was rescued in this run, and adds the rescues to the total of all runs.
class DisplayCount final : public Component {
 public:
  static void Describe(Type<DisplayCount>& type);

 private:
  void OnEnabled() override;
  void doTotal();

  std::array<FriendHead, 5> friendHead;
  Ref<Label> countTotal;
};

}  // namespace dravik
