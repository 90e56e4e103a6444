#pragma once

#include "core/prelude.h"

namespace dravik {

/// Tells which weapon a button of the run throws.
class WeaponButtonIdentifier final : public Component {
 public:
  static void Describe(Type<WeaponButtonIdentifier>& type);

  int id() const { return weaponIndex; }
  void SetID(int index) { weaponIndex = index; }
  /// Plays the throw's voice line.
  void FireWeapon();

 private:
  Asset<AudioClip> uiClick;
  int weaponIndex = 0;
};

/// One weapon button of the run, with the label that counts its charges.
struct WeaponButton {
  static void Describe(Type<WeaponButton>& type);

  void MakeActive() const;
  void MakeInactive() const;

  std::string name;
  Ref<WeaponButtonIdentifier> buttonID;
  Ref<Label> textCount;
};

}  // namespace dravik
