#pragma once

#include "meta/store/armor_database.h"
#include "meta/store/hp_database.h"
#include "meta/store/weapon_database.h"

namespace dravik {

/// Holds the store's three databases, and loads them at the start and whenever the store opens.
class HealthManager final : public Component {
 public:
  static inline Ref<HealthManager> instance;

  static void Describe(Type<HealthManager>& type);
  void CheckContent() const override;

  void InitPlayerHealth();

  Table<HPDatabase> hPDatabase;
  Table<ArmorDatabase> armorDatabase;
  Table<WeaponDatabase> weaponDatabase;

 private:
  void OnCreated() override { instance = this; }
  void OnStarted() override;
};

}  // namespace dravik
