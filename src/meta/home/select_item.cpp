/*
 * Runs the carousel on which the player picks a hover. The choice is stored by name in
 * preferences, while selectionIndex is the position on the carousel; SelectActivePavo derives the
 * position from the name. Step moves among the owned hovers only, wrapping at both ends, and then
 * refreshes the thumbnails of the neighbours. EnableItem passes the item's index on to the armor
 * database, so the two lists must keep the same order.
 */
#include "meta/home/select_item.h"

#include "core/gstrings.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "meta/home/counted_hovers.h"
#include "meta/home/store_item.h"
#include "meta/store/health_manager.h"

namespace dravik {
namespace {

constexpr std::string_view kFirstHover = "RUVOZIZEDED";
constexpr float kStepDelay = 0.5f;

}  // namespace

void SelectItem::Describe(Type<SelectItem>& type) {
  type.Field("items", &SelectItem::items).Required();
  type.Field("homeNextImage", &SelectItem::homeNextImage).Field("homePreviousImage", &SelectItem::homePreviousImage);
  type.Field("nextImage", &SelectItem::nextImage).Field("previousImage", &SelectItem::previousImage);
  type.Field("stepButtons", &SelectItem::stepButtons).State("selectionIndex", &SelectItem::selectionIndex);
  type.Property("activePavoName", &SelectItem::RiddenHover).Property("SelectionIndex", &SelectItem::SelectionIndex);
  type.Method("Items", &SelectItem::Items).Method("VehicleCount", &SelectItem::VehicleCount);
  type.Method("SelectActivePavo", &SelectItem::SelectActivePavo).Method("EnableItem", &SelectItem::EnableItem);
  type.Method("DisableItem", &SelectItem::DisableItem).Method("SelectPlayerItem", &SelectItem::SelectPlayerItem);
  type.Method("ButtonNext", &SelectItem::ButtonNext).Method("ButtonPrevious", &SelectItem::ButtonPrevious);
  type.Method("ButtonItemNext", &SelectItem::ButtonItemNext);
  type.Method("ButtonItemPrevious", &SelectItem::ButtonItemPrevious);
  type.Method("SetBonusCar", &SelectItem::SetBonusCar).Method("EnableDailyItem", &SelectItem::EnableDailyItem);
  type.Method("CheckActivePavo", &SelectItem::CheckActivePavo);
}

void SelectItem::CheckContent() const {
  for (const std::string_view model : kCountedHovers) {
    // The figure is tested before its name is read, so an item without one simply does not match.
    const auto showsIt = [model](const Ref<StoreItem>& item) {
      return item->Figure() && item->Figure()->Name() == model;
    };
    if (std::ranges::none_of(items, showsIt)) {
      throw BadContent(fmt::format("no hover has the model {}, which the vehicles achievement counts", model));
    }
  }
}

std::string SelectItem::RiddenHover() { return std::string(Prefs::GetString(GStrings::ActiveDravikName, kFirstHover)); }

void SelectItem::SetRiddenHover(std::string_view name) {
  // Compared before the write, after which the names would be equal. Choosing the same hover again
  // therefore asks for no save.
  const bool changed = RiddenHover() != name;
  Prefs::SetString(GStrings::ActiveDravikName, name);
  // A choice on the carousel or in the store touches no coins, which would have saved it.
  if (changed) Prefs::SaveAtEndOfFrame();
}

// If no item bears the stored name, all stay hidden and selectionIndex keeps its former value.
void SelectItem::SelectActivePavo() {
  const std::string name = RiddenHover();
  HideItems();
  for (int i = 0; i < std::ssize(items); ++i) {
    if (items[i]->ObjectName() != name) continue;
    selectionIndex = i;
    EnableItem(i);
  }
  ShowNeighbours();
}

void SelectItem::EnableItem(int index) {
  if (!HasItem(index)) return;
  StoreItem& item = *items[index];
  item.Object().SetActive(true);
  // While another screen is up, activating the item does not enable it.
  if (!item.IsActiveAndEnabled()) item.ShowDemo();
  item.SetActivePavoName();
  HealthManager::instance->armorDatabase->SetActiveArmor(index);
}

void SelectItem::DisableItem(int index) {
  if (HasItem(index)) items[index]->Object().SetActive(false);
}

void SelectItem::SelectPlayerItem(int index) {
  // Switching off first makes an item that is already active go through its activation again.
  DisableItem(index);
  EnableItem(index);
}

// The step is scheduled under the name registered in Describe, so renaming it there means changing
// it here too.
void SelectItem::ButtonNext() { Schedule("ButtonItemNext", kStepDelay); }

void SelectItem::ButtonPrevious() { Schedule("ButtonItemPrevious", kStepDelay); }

void SelectItem::SetBonusCar(int index) {
  if (instance->HasItem(index)) Items()[index]->MakeThisBonusCar();
}

// Shows an item as a gift. Unlike EnableItem, it does not itself call SetActivePavoName or
// SetActiveArmor, and selectionIndex stays where it was.
void SelectItem::EnableDailyItem(int index) {
  if (!HasItem(index)) return;
  items[index]->Object().SetActive(true);
  items[index]->BonusGiftPavo();
}

void SelectItem::CheckActivePavo() {
  const auto ridden = std::ranges::find(items, RiddenHover(), [](Ref<StoreItem> item) { return item->ObjectName(); });
  // Nothing changes while the ridden hover has a use left, or when its name matches no item.
  if (ridden == items.end() || (*ridden)->GetUsesLeft() >= 1) return;
  (*ridden)->ShowDemo();
  // The first hover becomes the ridden one in preferences only; the carousel stays hidden until an
  // item is enabled again, as SelectActivePavo does.
  SetRiddenHover(kFirstHover);
  HideItems();
}

int SelectItem::OwnedCount() const {
  // Ranks count from zero, so a latest rank of 2 means three hovers. The cap keeps a rank beyond
  // the carousel from pointing past its items.
  return std::min(HealthManager::instance->armorDatabase->latestArmorLevel.rank + 1, VehicleCount());
}

int SelectItem::Neighbour(int direction) const {
  const int owned = OwnedCount();
  // Adding owned keeps a step back from going negative: with 4 owned, back from 0 is (0 - 1 + 4) %
  // 4 = 3. A selection beyond the owned ones, such as a gift, is first pulled to the last: from 6,
  // forward gives (3 + 1 + 4) % 4 = 0. At least one hover must be owned.
  return (std::min(selectionIndex, owned - 1) + direction + owned) % owned;
}

void SelectItem::Step(int direction) {
  // The old item is hidden while selectionIndex still points to it; the neighbours come last,
  // since they are worked out from the new index.
  DisableItem(selectionIndex);
  selectionIndex = Neighbour(direction);
  EnableItem(selectionIndex);
  ShowNeighbours();
}

void SelectItem::ShowNeighbours() {
  // With one hover owned, both neighbours are that hover itself, so there is nothing to step to.
  stepButtons->SetActive(OwnedCount() > 1);
  const auto show = [this](Ref<Image> thumbnail, int direction) {
    if (thumbnail) thumbnail->SetPicture(items[Neighbour(direction)]->Thumb());
  };
  show(homeNextImage, 1);
  show(nextImage, 1);
  show(homePreviousImage, -1);
  show(previousImage, -1);
}

void SelectItem::HideItems() {
  for (const Ref<StoreItem>& item : items) {
    if (item) item->Object().SetActive(false);
  }
}

}  // namespace dravik
