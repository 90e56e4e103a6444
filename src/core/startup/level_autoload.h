#pragma once

#include "core/prelude.h"

namespace engine {
struct SceneLoad;
}

namespace dravik {

/// The first scene's loader: it shows the splash and a progress bar, and holds the main scene back until the
/// permissions have been asked for.
class LevelAutoload final : public Component {
 public:
  static inline Ref<LevelAutoload> instance;
  static void Describe(Type<LevelAutoload>& type);

  void MakeMainActive();

 private:
  void OnStarted() override;
  Routine Load(int buildIndex);

  Ref<Slider> progress;
  Ref<Label> progressText;
  Ref<SceneObject> companyCanvas, permissionsGo;
  std::shared_ptr<SceneLoad> async;
};

}  // namespace dravik
