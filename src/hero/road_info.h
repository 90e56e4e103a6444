#pragma once

#include "core/prelude.h"

namespace dravik {

/// On a road-bounds volume: how far the hero may steer from there on.
class RoadInfo final : public Component {
 public:
  static void Describe(Type<RoadInfo>& type);

  Ref<SceneObject> RoadLeftPoint() const { return roadLeftPoint; }
  Ref<SceneObject> RoadRightPoint() const { return roadRightPoint; }
  /// The world x of each edge.
  float Left() const { return roadLeftPoint ? roadLeftPoint->Position().x : defaultLeftOffsetX; }
  float Right() const { return roadRightPoint ? roadRightPoint->Position().x : defaultRightOffsetX; }

 private:
  Ref<SceneObject> roadLeftPoint, roadRightPoint;
  float defaultLeftOffsetX = -1, defaultRightOffsetX = 1.35f;
};

}  // namespace dravik
