#include "app/component_types.h"

namespace dravik {

void RegisterComponentTypes() {
  RegisterCoreTypes();
  RegisterHeroTypes();
  RegisterPropTypes();
  RegisterRoadTypes();
  RegisterPowerTypes();
}

}  // namespace dravik
