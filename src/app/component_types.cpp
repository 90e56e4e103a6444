/*
 * Gathers the registrations by subject into the one call that Game::Start makes before loading a
 * scene.
 */
#include "app/component_types.h"

namespace dravik {

void RegisterComponentTypes() {
  RegisterCoreTypes();
  RegisterBossTypes();
  RegisterHeroTypes();
  RegisterServiceTypes();
  RegisterMenuTypes();
  RegisterProgressTypes();
  RegisterPropTypes();
  RegisterRoadTypes();
  RegisterPowerTypes();
}

}  // namespace dravik
