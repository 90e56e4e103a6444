#pragma once

namespace dravik {

struct SWeapon;

/// A thrown weapon, set off when it leaves the hero's hand. The record's level scales it.
class IShootable {
 public:
  virtual ~IShootable() = default;

  virtual void Shoot(const SWeapon& sWeapon) = 0;
};

}  // namespace dravik
