#pragma once

namespace dravik {

/// Makes the game's components known to the content loader.
void RegisterComponentTypes();

void RegisterCoreTypes();
void RegisterServiceTypes();
void RegisterBossTypes();

void RegisterHeroTypes();
void RegisterMenuTypes();

void RegisterProgressTypes();

void RegisterPropTypes();

void RegisterRoadTypes();

void RegisterPowerTypes();

}  // namespace dravik
