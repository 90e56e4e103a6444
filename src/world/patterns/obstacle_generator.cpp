/*
 * Builds a column of up to ten vehicles as fresh copies of the moving templates, starting from the
 * block's position. A running place carries over from one vehicle to the next: it picks the side
 * that the template must suit, and together with the size of the new copy it gives the next place.
 */
#include "world/patterns/obstacle_generator.h"

#include "engine/scene/type.h"
#include "world/traffic/enemy_car_engine.h"

namespace dravik {
namespace {

constexpr int kVehicles = 10;
constexpr Vec3 kOutOfSight{0, 0, -100};
constexpr float kRoadEdge = 2.4f;
constexpr float kRowStart = -2.6f;
constexpr float kRowGap = 3;
constexpr Vec2 kSideGap{0.1f, 0.3f};
constexpr Vec2 kLengthGap{3, 5};

/// Where the next vehicle of that size goes: further right, and past the edge back to the left.
Vec3 NextPlace(Vec3 last, Vec3 size) {
  const float half = size.x / 2;
  const float behindIt = last.z + size.y;
  // For a vehicle 2 wide and 4 long, a last x of 2 lies past 2.4 - 1 = 1.4, so the next one goes
  // to x = -2.6 + 1 = -1.6, and z grows by 4 + 3 = 7.
  if (last.x > kRoadEdge - half) return {kRowStart + half, last.y, behindIt + kRowGap};
  if (last.x < half - kRoadEdge) return {half - kRoadEdge, last.y, behindIt + kRowGap};
  return {last.x + half + Random::Range(kSideGap.x, kSideGap.y), last.y,
          behindIt + Random::Range(kLengthGap.x, kLengthGap.y)};
}

}  // namespace

void ObstacleGenerator::Describe(Type<ObstacleGenerator>& type) {
  type.Field("staticObstacles", &ObstacleGenerator::staticObstacles)
      .Field("movingObstacles", &ObstacleGenerator::movingObstacles)
      .Field("piecePosition", &ObstacleGenerator::piecePosition)
      .Method("GenerateObstacles", &ObstacleGenerator::GenerateObstacles);
}

void ObstacleGenerator::GenerateObstacles(Ref<SceneObject> levelTransform) {
  piecePosition = levelTransform->Position();
  if (staticObstacles.empty()) GenerateMovingLevel();
}

void ObstacleGenerator::GenerateMovingLevel() {
  Vec3 place = piecePosition;
  for (int i = 0; i < kVehicles; ++i) {
    const Ref<SceneObject> original = DrawTemplate(place.x < 0);
    // The place has not changed, so further tries would ask for the same side and fail as well.
    if (!original) return;
    // The copy starts out of sight because its size, and so its place, is read from its own
    // engine.
    SceneObject& copy = original->Copy(kOutOfSight, original->Rotation());
    copy.SetName(original->Name());

    const auto vehicle = copy.Get<EnemyCarEngine>();
    if (!vehicle || !vehicle->MeshAvailable()) continue;
    place = NextPlace(place, vehicle->SizeOfMesh());
    copy.SetPosition(place);
  }
}

/// Traffic keeps left: nothing oncoming there, and nothing that faces away on the right. None when no template fits.
Ref<SceneObject> ObstacleGenerator::DrawTemplate(bool leftSide) const {
  const float wrongYaw = leftSide ? 180 : 0;
  std::vector<Ref<SceneObject>> fitting = movingObstacles;
  // Only the one wrong yaw drops out; a template turned by 90 degrees suits both sides.
  std::erase_if(fitting, [wrongYaw](const Ref<SceneObject>& vehicle) {
    return Same(AngleAxis(vehicle->EulerAngles().y, kUp), AngleAxis(wrongYaw, kUp));
  });
  return fitting.empty() ? nullptr : fitting[Random::Index(fitting.size())];
}

}  // namespace dravik
