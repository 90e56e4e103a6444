#pragma once

#include "engine/physics/contact_table.h"
#include "engine/physics/volume.h"

namespace engine {

/// The physics of the scene: its dynamic bodies and the contacts of its volumes.
class Physics {
 public:
  /// Starts afresh, with no contact remembered.
  static void Reset(const ContactTable& table);
  /// Moves the dynamic bodies by one step, then reports exits and entries.
  static void Step();

  static bool MayTouch(const Volume& a, const Volume& b);
  /// The first volume that a ray meets within `reach`.
  static Ref<Volume> Raycast(Vec3 origin, Vec3 direction, float reach);
};

}  // namespace engine
