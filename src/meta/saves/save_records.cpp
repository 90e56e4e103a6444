/*
 * Registers the members of the save records from the list that each record keeps in Members, so
 * names are written down in one place only.
 */
#include "meta/saves/save_records.h"

#include "engine/scene/type.h"

namespace dravik {
namespace {

template <typename Record>
void DescribeMembers(Type<Record>& type) {
  // The lambda takes the member as auto because each pointer has its own type, such as a string, a
  // number or an array.
  Record::Members([&](const char* name, auto member) { type.State(name, member); });
}

}  // namespace

void SHPLevel::Describe(Type<SHPLevel>& type) { DescribeMembers(type); }
void SArmorLevel::Describe(Type<SArmorLevel>& type) { DescribeMembers(type); }
void SWeapon::Describe(Type<SWeapon>& type) { DescribeMembers(type); }
void PlayerWeapons::Describe(Type<PlayerWeapons>& type) { DescribeMembers(type); }
void SObjective::Describe(Type<SObjective>& type) { DescribeMembers(type); }
void SMission::Describe(Type<SMission>& type) { DescribeMembers(type); }
void SerializedMissions::Describe(Type<SerializedMissions>& type) { DescribeMembers(type); }
void SerializedActiveMission::Describe(Type<SerializedActiveMission>& type) { DescribeMembers(type); }

}  // namespace dravik
