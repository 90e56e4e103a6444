#pragma once

#include "core/prelude.h"

namespace dravik {

/// The window that hands over a daily gift and shows what it was.
class GotItWindowControl final : public Component {
 public:
  static inline Ref<GotItWindowControl> instance;

  static void Describe(Type<GotItWindowControl>& type);
  void CheckContent() const override;

  void WindowCome(int dayIndex, int amount);
  void WindowGo();

 private:
  void OnCreated() override { instance = this; }
  void Deactivate() { Object().SetActive(false); }

  Ref<Animator> anim;
  Ref<Image> socCarImage;
  Ref<Label> textPrizeAmount;
  std::vector<Asset<Picture>> carImages;
  int index = 0;
};

}  // namespace dravik
