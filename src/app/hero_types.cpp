/*
 * Registers the hero's components: control, health, looks and animation, the cameras that follow
 * the run, and the actors of the intro.
 */
#include "app/component_types.h"
#include "engine/scene/type.h"
#include "hero/camera/cam_control.h"
#include "hero/camera/cam_follow.h"
#include "hero/camera/head_shaker.h"
#include "hero/camera/jump_follow.h"
#include "hero/invincible_looks.h"
#include "hero/near_miss_fx.h"
#include "hero/player_animation_control.h"
#include "hero/player_control.h"
#include "hero/player_health.h"
#include "hero/ridden_model.h"
#include "hero/road_info.h"
#include "hero/swipe_manager.h"
#include "hero/thruster_control.h"
#include "world/intro/angel_zorin_control.h"
#include "world/intro/intro_boss_attack.h"
#include "world/intro/intro_villains.h"

namespace dravik {

// Powers, weapons and companions have lists of their own in RegisterPowerTypes.
void RegisterHeroTypes() {
  Types::Register<NearMissFx, PlayerControl, PlayerHealth, PlayerHeightManager, RoadInfo, SwipeManager>();
  Types::Register<AccessoryControl, InvincibleLooks, LRHitCheck, PlayerAnimationControl, PlayerSpeed, RiderMotion,
                  ThrusterControl, VehicleParent>();
  Types::Register<CamControl, CamFollow, HeadShaker, JumpFollow>();
  // These come from world/intro and are kept apart from the villains and attacks in
  // RegisterBossTypes.
  Types::Register<AngelZorinControl, IntroBossAttack, IntroVillains>();
}

}  // namespace dravik
