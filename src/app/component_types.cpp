#include "app/component_types.h"

namespace dravik {

void RegisterComponentTypes() {}

}  // namespace dravik
