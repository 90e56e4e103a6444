/*
 * Steps through lists of boards, craft and riders, showing one item and storing the choice in the
 * preferences. Requests go through ItemSelector::Choose, which wraps the index, shows or hides
 * each item through ShowItem, and then lets OnChosen save or apply the result. On enabling, a
 * selector restores its choice by the same path, so restoring also writes the keys again. Besides
 * its own index, a choice updates the vehicle or player key that boards and craft share.
 */
#include "meta/shop/selectors.h"

#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "engine/ui/toggle.h"
#include "meta/shop/shop_item.h"
#include "meta/shop/shop_menu_item.h"

namespace dravik {
namespace {

constexpr std::string_view kVehicleKey = "LastVehicleIndex";
constexpr std::string_view kPlayerKey = "SelectedPlayerIndex";
constexpr std::string_view kCraftKey = "SelectedCraftIndex";
constexpr std::string_view kCraftPlayerKey = "SelectedCraftPlayerIndex";
constexpr std::string_view kSkateKey = "SelectedSkateIndex";
constexpr std::string_view kSkatePlayerKey = "SelectedSkatePlayerIndex";
// Craft, and their riders, are numbered after the boards.
constexpr int kBoardCount = 3;

ShipSkin& SkinOf(const SceneObject& row) { return *row.Get<ShipSkinMenuItem>()->Skin(); }

}  // namespace

void ItemSelector::Describe(Type<ItemSelector>& type) {
  type.State("index", &ItemSelector::index).Method("Choose", &ItemSelector::Choose);
  type.Method("ButtonNext", &ItemSelector::ButtonNext).Method("ButtonPrevious", &ItemSelector::ButtonPrevious);
}

void ItemSelector::Choose(int wanted) {
  const int count = ItemCount();
  if (count == 0) return;
  // C++ keeps the sign in %, so the count is added before the second %. With 3 items, stepping
  // back from 0 gives -1, then 2, and stepping on from 2 gives 0. A stored index beyond the list
  // is wrapped too.
  index = (wanted % count + count) % count;
  for (int item = 0; item < count; ++item) ShowItem(item, item == index);
  OnChosen(index);
}

void ObjectSelector::Describe(Type<ObjectSelector>& type) {
  type.Base<ItemSelector>().Field("items", &ObjectSelector::items);
}

void SelectItemType::Describe(Type<SelectItemType>& type) {
  type.Base<ObjectSelector>().Method("OnToggleActive", &SelectItemType::OnToggleActive);
}

void SelectItemType::OnToggleActive(Ref<Toggle> toggle) {
  if (!toggle->IsOn()) return;
  // The group is picked by the toggle object's name, so renaming that object in the scene breaks
  // the link.
  const std::string& name = toggle->Object().Name();
  if (name == "ToggleSkateBoard") Choose(0);
  if (name == "ToggleSpaceCraft") Choose(1);
  // Riders depend on the last vehicle: index 2 is a board and opens group 2, index 3 is the first
  // craft and opens group 3.
  if (name == "ToggleCharacter") Choose(Prefs::GetInt(kVehicleKey) < kBoardCount ? 2 : 3);
}

void SelectedCraft::OnEnabled() { Choose(Prefs::GetInt(kCraftKey)); }

void SelectedCraft::OnChosen(int item) {
  Prefs::SetInt(kCraftKey, item);
  // Craft 0 is stored as vehicle 3, which keeps it apart from boards 0 to 2.
  Prefs::SetInt(kVehicleKey, item + kBoardCount);
}

void SelectedCraftPlayer::OnEnabled() { Choose(Prefs::GetInt(kCraftPlayerKey)); }

void SelectedCraftPlayer::OnChosen(int item) {
  Prefs::SetInt(kCraftPlayerKey, item);
  Prefs::SetInt(kPlayerKey, item + kBoardCount);
}

void SelectedSkatePlayer::OnEnabled() { Choose(Prefs::GetInt(kSkatePlayerKey)); }

void SelectedSkatePlayer::OnChosen(int item) {
  Prefs::SetInt(kSkatePlayerKey, item);
  Prefs::SetInt(kPlayerKey, item);
  SkinOf(*items[item]).SetAsActiveSkin();
  SkinOf(*items[item]).SetTempModel();
}

void VehicleItem::Describe(Type<VehicleItem>& type) {
  type.Field("coin", &VehicleItem::coin).Field("money", &VehicleItem::money);
}

void SelectedSkate::Describe(Type<SelectedSkate>& type) {
  type.Base<ItemSelector>().Field("items", &SelectedSkate::items);
}

void SelectedSkate::OnEnabled() {
  // The first enabling just sets the flag, because exchange returns the old false; from the second
  // on, the stored board is chosen and put under the hero.
  if (std::exchange(wasEnabled, true)) Choose(Prefs::GetInt(kSkateKey));
}

void SelectedSkate::ShowItem(int item, bool shown) {
  items[item].coin->SetActive(shown);
  // The money row is optional, and the first board does not show one.
  if (items[item].money) items[item].money->SetActive(shown && item > 0);
}

void SelectedSkate::OnChosen(int item) {
  Prefs::SetInt(kSkateKey, item);
  Prefs::SetInt(kVehicleKey, item);
  SkinOf(*items[item].coin).SetTempModel();
}

}  // namespace dravik
