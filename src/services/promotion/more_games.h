#pragma once

#include "core/prelude.h"

namespace dravik {

/// Keeps the more-games button hidden until the SDK has a cross-promotion ready.
class MoreGamesChecker final : public Component {
 public:
  static void Describe(Type<MoreGamesChecker>& type);

 private:
  void OnEnabled() override;
  Routine Check();

  Ref<SceneObject> mgButton;
  RoutineHandle checkEnum;
};

/// Lets the more-games button drift about inside its panel.
class MoreGamesMover final : public Component {
 public:
  static void Describe(Type<MoreGamesMover>& type);

  /// Draws new speeds.
  void SetSpeed();

 private:
  void OnFrame() override;

  Ref<UiRect> parent;
  Vec2 sign{1};
  Vec2 speed{60};
};

}  // namespace dravik
