/*
 * Turns the camera's place and lens into views, and converts between pixels and the world. Views
 * and pixel directions both take their lens from LensFor, so they agree when a narrow picture
 * widens the field of view.
 */
#include "engine/render/camera.h"

#include "engine/render/environment.h"
#include "engine/scene/active_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"

namespace engine {
namespace {

ActiveList<Camera> cameras;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
  type.Field("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView);
  type.Field("narrowestAspect", &Camera::narrowestAspect);
}

Ref<Camera> Camera::Main() {
  Ref<Camera> last;
  cameras.ForEach([&](Camera& camera) { last = camera; });
  return last;
}

// Stays below 180, where the tangent of half the angle has no finite value.
void Camera::SetFieldOfView(float degrees) { lens.fieldOfView = std::clamp(degrees, 1.f, 179.f); }

View Camera::ViewAt(float aspect) const {
  View view(Object().Position(), Object().Rotation(), LensFor(aspect), aspect);
  Environment::ApplyTo(view);
  view.time = static_cast<float>(Time::Now());
  return view;
}

std::optional<Vec2> Camera::ToScreen(Vec3 point, Vec2 screenSize) const {
  const View view = ViewAt(screenSize.x / screenSize.y);
  // The bend is added before projecting, by the point's distance from the eye along z.
  const Vec4 projected = view.viewProjection * Vec4(point + Vec3(view.bend.At(std::abs(point.z - view.eye.z)), 0), 1);
  if (projected.w <= 0) return std::nullopt;
  return (Vec2(projected) / projected.w + 1.f) / 2.f * screenSize;
}

Vec3 Camera::DirectionThrough(Vec2 pixel, Vec2 screenSize) const {
  const float fieldOfView = LensFor(screenSize.x / screenSize.y).fieldOfView;
  // Both axes are divided by the height because the field of view is vertical. The centre pixel
  // gives a slope of zero, straight ahead.
  const Vec2 slope = (2.f * pixel - screenSize) / screenSize.y * std::tan(glm::radians(fieldOfView / 2));
  return Object().Rotation() * Normalized({slope, 1});
}

Lens Camera::LensFor(float aspect) const {
  if (aspect >= narrowestAspect) return lens;
  Lens wider = lens;
  // Keeps the width seen at narrowestAspect: 90 degrees with a narrowest aspect of 1 becomes about
  // 127 at an aspect of 0.5.
  const float slope = std::tan(glm::radians(lens.fieldOfView / 2)) * narrowestAspect / aspect;
  wider.fieldOfView = 2 * glm::degrees(std::atan(slope));
  return wider;
}

void Camera::OnEnabled() { cameras.Add(*this); }

void Camera::OnDisabled() { cameras.Remove(*this); }

}  // namespace engine
