#include "app/component_types.h"

namespace dravik {

void RegisterComponentTypes() {
  RegisterCoreTypes();
  RegisterBossTypes();
  RegisterHeroTypes();
  RegisterServiceTypes();
  RegisterMenuTypes();
  RegisterPropTypes();
  RegisterRoadTypes();
  RegisterPowerTypes();
}

}  // namespace dravik
