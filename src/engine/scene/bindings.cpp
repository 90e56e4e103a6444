/*
 * Makes the wired calls in list order. An argument set by the content wins over an offered one, a
 * target that is gone is passed over silently, and a missing argument is logged without holding up
 * the calls after it.
 */
#include "engine/scene/bindings.h"

#include "engine/base/log.h"
#include "engine/scene/type_info.h"

namespace engine {

void Bindings::CallWith(std::initializer_list<Offer> offers) const {
  for (const auto& [target, method, argument] : list) {
    if (!target) continue;
    const auto offer = std::ranges::find(offers, method->parameter, &Offer::type);
    if (argument || method->parameter == nullptr) {
      method->Call(*target.Target(), argument.get());
    } else if (offer != offers.end()) {
      method->Call(*target.Target(), offer->value);
    } else {
      Log::Error("{}: the binding of {} lacks its argument", target.Target()->LogName(), method->name);
    }
  }
}

}  // namespace engine
