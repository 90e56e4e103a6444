/*
 * Makes the first Persistent the lasting instance; a later one returns before it could replace
 * that instance.
 */
#include "core/helpers/persistent.h"

#include "engine/scene/type.h"

namespace dravik {

void Persistent::Describe(Type<Persistent>& type) {
  type.State("deathCountForRateUs", &Persistent::deathCountForRateUs)
      .State("willShowRateUs", &Persistent::willShowRateUs);
}

void Persistent::OnCreated() {
  if (instance) return Object().Destroy();
  instance = this;
  Object().SurviveSceneLoads();
}

}  // namespace dravik
