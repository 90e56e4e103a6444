#pragma once

#include "engine/physics/bullet.h"

#include <memory>
#include <vector>

#include "engine/physics/contact_table.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/volume.h"

namespace engine {

/// Moves the dynamic bodies. Bullet's world holds stand-ins for them and for the solid volumes, and only for as long as
/// there is a dynamic body: most steps have none.
class Dynamics {
 public:
  Dynamics();
  ~Dynamics();

  void Step(const ContactTable& table, float seconds);

 private:
  class StandIn;

  StandIn& StandInFor(Component& owner);
  void AddSolids(const ContactTable& table);
  static void Push(RigidBody& body, btRigidBody& standIn, float seconds);
  static void Pull(const btRigidBody& standIn, RigidBody& body);

  static btDefaultCollisionConstructionInfo PoolSizes();

  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<StandIn>> standIns;
};

}  // namespace engine
