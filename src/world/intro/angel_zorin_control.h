#pragma once

#include "core/prelude.h"

namespace dravik {

/// A trigger on the road at which Zorin appears, in deep slow motion, to warn of the boss ahead.
class AngelZorinControl final : public Component {
 public:
  static void Describe(Type<AngelZorinControl>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override { EndSlowMotion(); }
  void OnContactEnter(SceneObject& other) override;
  void OnContactExit(SceneObject& other) override;

  void SetCome(bool comes);
  void EndSlowMotion();
  Routine SimFx();
  Routine AngelZorinGo();

  Ref<ParticleEmitter> fx;
  bool hasNotified = false;
};

}  // namespace dravik
