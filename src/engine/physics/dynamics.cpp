#include "engine/physics/dynamics.h"

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
/// A body without solid volumes turns like a ball of this radius.
constexpr float kBareRadius = 0.5f;
/// Rounding makes a shape measure a little differently as it moves; that is no reason to rebuild it.
constexpr float kSameSize = 1e-3f;

bool LooksAlike(const Shape& a, const Shape& b) {
  return glm::distance(a.center, b.center) < kSameSize && glm::distance(a.core, b.core) < kSameSize &&
         std::abs(a.radius - b.radius) < kSameSize && Same(a.rotation, b.rotation);
}

std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
  // Bullet's box takes half extents, which is what core holds here. A capsule runs along y, and
  // Bullet wants the distance between its cap centres: a radius of 0.5 and a core.y of 1 give a
  // distance of 2 and a full length of 3.
  if (shape.radius == 0) return std::make_unique<btBoxShape>(ToBullet(shape.core));
  if (shape.core == kZero) return std::make_unique<btSphereShape>(shape.radius);
  return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.core.y);
}

}  // namespace

// Few bodies are dynamic at a time. Pools of Bullet's own size would hold megabytes that stay untouched, and a pool
// that runs out lends from the heap.
btDefaultCollisionConstructionInfo Dynamics::PoolSizes() {
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = 256;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return sizes;
}

/// A dynamic body with its solid volumes, or one solid volume that has no such body.
class Dynamics::StandIn {
 public:
  StandIn(Component& owner, btDynamicsWorld& world) : owner(owner), world(world) {}
  ~StandIn() {
    // The world holds a plain pointer to the body, so it must let go before the body is freed.
    if (body) world.removeRigidBody(body.get());
  }

  void AddSolid(const Volume& volume, const ContactTable& table) {
    const SceneObject& object = owner->Object();
    // Solids are kept relative to the owner, so moving the whole body leaves them alike and needs
    // no rebuild. The conjugate undoes a unit rotation.
    const Quat toLocal = glm::conjugate(object.Rotation());
    Shape shape = volume.WorldShape();
    shape.center = toLocal * (shape.center - object.Position());
    shape.rotation = toLocal * shape.rotation;
    solids.push_back(shape);
    layerBits |= ContactTable::Bit(volume.Object().Layer());
    layerMask |= table.Mask(volume.Object().Layer());
  }

  /// Takes on the solids added since the last step, and the owner's pose. A mass of 0 keeps it in place.
  btRigidBody& Update(float mass) {
    // Compares in order, so a solid added, removed, resized or shifted against its owner leads to
    // a rebuild.
    if (!body || !std::ranges::equal(solids, builtSolids, LooksAlike)) Build(mass);
    body->setCenterOfMassTransform(ToBullet(owner->Object().Position(), owner->Object().Rotation()));
    // Layers can change without a rebuild, so the filter is written each time. Build has to run
    // first, as it reads these bits and its addRigidBody makes the handle. The exchange empties
    // them for the next step's solids.
    body->getBroadphaseHandle()->m_collisionFilterGroup = static_cast<int>(std::exchange(layerBits, 0));
    body->getBroadphaseHandle()->m_collisionFilterMask = static_cast<int>(std::exchange(layerMask, 0));
    solids.clear();
    return *body;
  }

  const btRigidBody& Body() const { return *body; }

  const Ref<Component> owner;
  bool isWanted = false;

 private:
  void Build(float mass) {
    // The old body leaves the world before its shapes are freed below.
    if (body) world.removeRigidBody(body.get());
    builtSolids = solids;
    parts.clear();
    if (solids.empty()) {
      // The ball serves for the inertia alone: without solids the layer bits and mask are 0, so it
      // collides with nothing.
      whole = std::make_unique<btSphereShape>(kBareRadius);
    } else {
      auto compound = std::make_unique<btCompoundShape>(false);
      for (const Shape& solid : solids) {
        // The compound keeps plain pointers to its children, which parts owns.
        compound->addChildShape(ToBullet(solid.center, solid.rotation), parts.emplace_back(MakeShape(solid)).get());
      }
      whole = std::move(compound);
    }

    btVector3 inertia(0, 0, 0);
    // With a mass of 0 Bullet treats the body as static, and the inertia stays 0.
    if (mass > 0) whole->calculateLocalInertia(mass, inertia);
    body = std::make_unique<btRigidBody>(mass, nullptr, whole.get(), inertia);
    body->setWorldTransform(ToBullet(owner->Object().Position(), owner->Object().Rotation()));
    // Bullet multiplies the two sides' values, so the moving side decides.
    body->setRestitution(1);
    world.addRigidBody(body.get(), static_cast<int>(layerBits), static_cast<int>(layerMask));
    // A sleeping body would not be moved, though code may give it a new velocity or force at any
    // step.
    if (mass > 0) body->forceActivationState(DISABLE_DEACTIVATION);
  }

  btDynamicsWorld& world;
  std::vector<Shape> solids, builtSolids;
  std::uint32_t layerBits = 0, layerMask = 0;
  // Members are destroyed in reverse order, so the body goes before the shape it points to, and
  // the compound before its children.
  std::vector<std::unique_ptr<btCollisionShape>> parts;
  std::unique_ptr<btCollisionShape> whole;
  std::unique_ptr<btRigidBody> body;
};

Dynamics::Dynamics() = default;
Dynamics::~Dynamics() = default;

void Dynamics::Step(const ContactTable& table, float seconds) {
  bool anyMoves = false;
  RigidBody::All().ForEach([&](RigidBody& body) {
    if (body.kinematic) {
      // Dropped, so that forces don't pile up and act at once when the body turns dynamic.
      body.force = body.torque = kZero;
    } else {
      StandInFor(body);
      anyMoves = true;
    }
  });
  if (anyMoves) AddSolids(table);
  // Tests the mark and clears it for the next step. With no dynamic body nothing was marked, so
  // this empties the world.
  std::erase_if(standIns, [](const auto& standIn) { return !std::exchange(standIn->isWanted, false); });
  if (!anyMoves) return;

  for (const auto& standIn : standIns) {
    if (const auto body = standIn->owner.As<RigidBody>()) {
      Push(*body, standIn->Update(body->mass), seconds);
    } else {
      standIn->Update(0);
    }
  }
  // With 0 substeps Bullet takes one step of exactly this length, and neither saves up time nor
  // interpolates.
  world.stepSimulation(seconds, 0);
  for (const auto& standIn : standIns) {
    if (const auto body = standIn->owner.As<RigidBody>()) Pull(standIn->Body(), *body);
  }
}

Dynamics::StandIn& Dynamics::StandInFor(Component& owner) {
  const auto found =
      std::ranges::find_if(standIns, [&](const auto& standIn) { return standIn->owner.Pointer() == &owner; });
  StandIn& standIn =
      found != standIns.end() ? **found : *standIns.emplace_back(std::make_unique<StandIn>(owner, world));
  standIn.isWanted = true;
  return standIn;
}

void Dynamics::AddSolids(const ContactTable& table) {
  Volume::All().ForEach([&](Volume& volume) {
    if (!volume.IsSolid()) return;
    const Ref<RigidBody> body = volume.Body();
    // The solids of a kinematic or disabled body stand alone with a mass of 0, so dynamic bodies
    // meet them but can't push them.
    const bool moves = body && body->IsActiveAndEnabled() && !body->kinematic;
    (moves ? StandInFor(*body) : StandInFor(volume)).AddSolid(volume, table);
  });
}

void Dynamics::Push(RigidBody& body, btRigidBody& standIn, float seconds) {
  // An acceleration, handed over as gravity because Bullet multiplies that by the mass again. An
  // upward force of 20 on a mass of 2 gives 10, or 0.19 with gravity on.
  const Vec3 push = std::exchange(body.force, kZero) / body.mass + (body.gravity ? kGravity : kZero);
  const Vec3 turn = FromBullet(standIn.getInvInertiaTensorWorld() * ToBullet(std::exchange(body.torque, kZero)));
  standIn.setLinearVelocity(ToBullet(body.velocity));
  // Adding a body to the world gives it the world's gravity, so this must follow Update.
  standIn.setGravity(ToBullet(push));
  // Limits the spin's length and keeps its axis: 10 radians a second become 7 at a maxSpin of 7.
  standIn.setAngularVelocity(ToBullet(MoveTowards(kZero, body.angularVelocity + turn * seconds, body.maxSpin)));
  standIn.setRestitution(body.bounce);
}

void Dynamics::Pull(const btRigidBody& standIn, RigidBody& body) {
  body.velocity = FromBullet(standIn.getLinearVelocity());
  body.angularVelocity = FromBullet(standIn.getAngularVelocity());
  body.Object().SetPosition(FromBullet(standIn.getCenterOfMassPosition()));
  body.Object().SetRotation(FromBullet(standIn.getOrientation()));
}

}  // namespace engine
