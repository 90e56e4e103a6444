#pragma once

#include "engine/scene/routine.h"

namespace engine {

class Component;

/// Runs the started routines, always in the order they were started.
class Routines {
 public:
  /// Fills `handle` before the routine's first steps, so that the routine can stop itself through it.
  static void Start(Component& owner, Routine routine, RoutineHandle& handle);
  static void Stop(const RoutineHandle& handle);
  static void StopAll(Component& owner);

  /// Resumes those that wait for a frame or a time that has come.
  static void ResumeTimed();
  static void ResumeAt(Wait::For moment);
  /// Frees those that have ended.
  static void Sweep();
};

}  // namespace engine
