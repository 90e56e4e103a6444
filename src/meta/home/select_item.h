#pragma once

#include "core/prelude.h"

namespace dravik {

class StoreItem;

/// The home screen's carousel: shows the ridden hover and steps through those that the player owns. An item's index
/// is its hover's rank.
class SelectItem final : public Component {
 public:
  static inline Ref<SelectItem> instance;

  static void Describe(Type<SelectItem>& type);

  static std::string RiddenHover();
  static void SetRiddenHover(std::string_view name);

  static const std::vector<Ref<StoreItem>>& Items() { return instance->items; }
  static int VehicleCount() { return static_cast<int>(Items().size()); }
  int SelectionIndex() const { return selectionIndex; }

  /// Shows the ridden hover and no other.
  void SelectActivePavo();
  void EnableItem(int index);
  void DisableItem(int index);
  /// The store's "Equip".
  void SelectPlayerItem(int index);

  /// These two step half a second later.
  void ButtonNext();
  void ButtonPrevious();
  void ButtonItemNext() { Step(1); }
  void ButtonItemPrevious() { Step(-1); }

  static void SetBonusCar(int index);
  void EnableDailyItem(int index);
  /// Goes back to the first hover when the ridden one has no uses left.
  void CheckActivePavo();

 private:
  void CheckContent() const override;
  void OnCreated() override { instance = this; }
  void OnEnabled() override { SelectActivePavo(); }
  void OnDisabled() override { HideItems(); }

  bool HasItem(int index) const { return index >= 0 && index < std::ssize(items); }
  int OwnedCount() const;
  int Neighbour(int direction) const;
  void Step(int direction);
  void ShowNeighbours();
  void HideItems();

  std::vector<Ref<StoreItem>> items;
  Ref<Image> homeNextImage;
  Ref<Image> homePreviousImage;
  /// A second pair of thumbnails, which a carousel may do without.
  Ref<Image> nextImage;
  Ref<Image> previousImage;
  /// Shown only when there is another hover to step to.
  Ref<SceneObject> stepButtons;
  int selectionIndex = 0;
};

}  // namespace dravik
