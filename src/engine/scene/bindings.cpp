#include "engine/scene/bindings.h"

#include "engine/base/log.h"
#include "engine/scene/type_info.h"

namespace engine {

void Bindings::CallWith(const ValueType* type, const void* value) const {
  for (const auto& [target, method, argument] : list) {
    if (!target) continue;
    if (argument || method->parameter == nullptr || method->parameter == type) {
      method->Call(*target.Target(), argument ? argument.get() : value);
    } else {
      Log::Error("{}: the binding of {} lacks its argument", target.Target()->LogName(), method->name);
    }
  }
}

}  // namespace engine
