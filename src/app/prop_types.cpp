/*
 * Registers the components that move, switch and light the scenery, along with helpers for meshes.
 */
#include "app/component_types.h"
#include "core/mesh_debugger.h"
#include "engine/scene/type.h"
#include "world/props/clouds.h"
#include "world/props/light_flicker.h"
#include "world/props/prop_motion.h"
#include "world/props/prop_switches.h"
#include "world/props/split_mesh_into_triangles.h"

namespace dravik {

void RegisterPropTypes() {
  // MeshDebugger is a class in a namespace of the same name, hence the doubled name.
  Types::Register<CloudGenerator, CloudMovement, RandomObjects, RotationAll, SlideMotion, SwitchObjects, LightFlicker,
                  SplitMeshIntoTriangles, LinkBtns, LoadOff, MeshDebugger::MeshDebugger>();
}

}  // namespace dravik
