#pragma once

#include <vector>

#include "core/prelude.h"

namespace dravik {

struct MaterialData {
  Ref<MeshRenderer> initialRenderer;
  Asset<Material> initialMaterial;
};

/// Makes the ridden model blink while the hero cannot be hurt. The static operations act on the model created last.
class InvincibleLooks final : public Component {
 public:
  static void Describe(Type<InvincibleLooks>& type);

  /// The look changes two seconds later.
  static void SetInvincibleMaterial();
  /// Ends the look, and one that is still to come.
  static void SetNormalMaterial();
  static Asset<Material> InvincibleMaterial();
  static std::vector<Ref<MeshRenderer>> Renderers();

 private:
  void OnCreated() override;
  void Collect(Ref<SceneObject> top);
  bool IsBlinking() const { return animEnum.IsRunning(); }
  Routine AssignInvincibleMaterial();
  Routine AnimateMaterial();

  static inline Ref<InvincibleLooks> instance;
  Asset<Material> invincibleMaterial;
  std::vector<MaterialData> materialData;
  RoutineHandle pendingSwitch, animEnum;
};

}  // namespace dravik
