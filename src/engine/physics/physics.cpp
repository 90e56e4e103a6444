/*
 * Keeps one world of layer table, dynamics and contacts, made on first use, and answers queries
 * about volumes. A step moves the bodies before it looks for contacts, so the reports match the
 * new poses.
 */
#include "engine/physics/physics.h"

#include "engine/physics/contacts.h"
#include "engine/physics/dynamics.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace engine {
namespace {

struct World {
  ContactTable table;
  Dynamics dynamics;
  Contacts contacts;
};

std::unique_ptr<World> world;

World& TheWorld() {
  if (!world) world = std::make_unique<World>();
  return *world;
}

}  // namespace

void Physics::Reset(const ContactTable& table) {
  world.reset();
  TheWorld().table = table;
}

void Physics::Step() {
  auto& [table, dynamics, contacts] = TheWorld();
  dynamics.Step(table, Time::kPhysicsStep);
  contacts.Step(table);
}

bool Physics::MayTouch(const Volume& a, const Volume& b) {
  const bool layersMeet = TheWorld().table.Mask(a.Object().Layer()) & ContactTable::Bit(b.Object().Layer());
  // Two volumes without a body compare equal here, so they may not touch.
  return layersMeet && a.Body() != b.Body();
}

Ref<Volume> Physics::Raycast(Vec3 origin, Vec3 direction, float reach) {
  Ref<Volume> nearest;
  Volume::All().ForEach([&](Volume& volume) {
    if (const auto distance = volume.WorldShape().DistanceAlong(origin, Normalized(direction), reach)) {
      nearest = volume;
      // Shortens the ray to this hit: after one at 4, a volume at 6 no longer counts.
      reach = *distance;
    }
  });
  return nearest;
}

}  // namespace engine
