#pragma once

#include <optional>

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace engine {

/// The eye that the scene is drawn from, looking along its object's +z.
class Camera final : public Component {
 public:
  static void Describe(Type<Camera>& type);

  /// The camera enabled last; empty when there is none.
  static Ref<Camera> Main();

  /// Vertical, in degrees.
  float FieldOfView() const { return lens.fieldOfView; }
  void SetFieldOfView(float degrees);

  /// What the camera sees in a picture of that width over height.
  View ViewAt(float aspect) const;
  /// Where a point shows, in pixels from the bottom left; nothing when it is behind the camera.
  std::optional<Vec2> ToScreen(Vec3 point, Vec2 screenSize) const;
  /// The world direction in which that pixel lies, the bend aside.
  Vec3 DirectionThrough(Vec2 pixel, Vec2 screenSize) const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Lens LensFor(float aspect) const;

  Lens lens;
  /// A picture narrower than this shows more above and below instead of less to the sides.
  float narrowestAspect = 0;
};

}  // namespace engine
