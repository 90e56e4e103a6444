/*
 * Spawns a missile on the hero's shoot event, but no more often than the interval allows. The
 * target is looked up on a shot that finds none held, and the launcher turns towards it only then,
 * so later shots keep that heading.
 */
#include "hero/weapons/pavo_missile.h"

#include "engine/scene/type.h"
#include "hero/player_control.h"

namespace dravik {

void PavoMissile::Describe(Type<PavoMissile>& type) {
  type.Base<MissileBase>().Field("willTarget", &PavoMissile::willTarget).Method("Shoot", &PavoMissile::Shoot);
}

void PavoMissile::OnEnabled() { ListenWhileEnabled(PlayerControl::OnShoot, &PavoMissile::Shoot); }

void PavoMissile::Shoot() {
  // With an interval of 0.5, a shot at 10 seconds blocks others until 10.5. A refused call leaves
  // shootTime alone, so it does not lengthen the wait.
  if (!HasReached(Time::Now(), shootTime + interval)) return;
  if (!target) {
    target = Scene::FindWithTag(targetTag);
    if (target && willTarget) Object().LookAt(target->Position());
  }
  SpawnMissile();
  shootTime = Time::Now();
}

void PavoDamage::Describe(Type<PavoDamage>& type) {
  type.Field("damage", &PavoDamage::damage).Method("GetDamage", &PavoDamage::GetDamage);
}

}  // namespace dravik
