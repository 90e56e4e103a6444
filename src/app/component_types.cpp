#include "app/component_types.h"

namespace dravik {

void RegisterComponentTypes() { RegisterPropTypes(); }

}  // namespace dravik
