#include "app/component_types.h"

namespace dravik {

void RegisterComponentTypes() {
  RegisterCoreTypes();
  RegisterPropTypes();
  RegisterPowerTypes();
}

}  // namespace dravik
