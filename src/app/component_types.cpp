#include "app/component_types.h"

namespace dravik {

void RegisterComponentTypes() {
  RegisterCoreTypes();
  RegisterHeroTypes();
  RegisterPropTypes();
  RegisterPowerTypes();
}

}  // namespace dravik
