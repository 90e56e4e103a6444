#pragma once

#include "core/prelude.h"

// Selectors for boards, craft and riders. The home screen's carousel has taken their place in the main scene.
namespace dravik {

/// Shows one of several items at a time; stepping wraps around.
class ItemSelector : public Component {
 public:
  static void Describe(Type<ItemSelector>& type);

  void ButtonNext() { Choose(index + 1); }
  void ButtonPrevious() { Choose(index - 1); }
  void Choose(int wanted);

 private:
  virtual int ItemCount() const = 0;
  virtual void ShowItem(int item, bool shown) = 0;
  virtual void OnChosen(int /*item*/) {}

  int index = 0;
};

/// A selector whose items are plain objects.
class ObjectSelector : public ItemSelector {
 public:
  static void Describe(Type<ObjectSelector>& type);

 protected:
  std::vector<Ref<SceneObject>> items;

 private:
  int ItemCount() const override { return static_cast<int>(items.size()); }
  void ShowItem(int item, bool shown) override { items[item]->SetActive(shown); }
};

/// Switches between the groups of boards, craft, board riders and craft riders.
class SelectItemType final : public ObjectSelector {
 public:
  static void Describe(Type<SelectItemType>& type);

  void OnToggleActive(Ref<Toggle> toggle);

 private:
  void OnEnabled() override { Choose(0); }
};

class SelectedCraft final : public ObjectSelector {
  void OnEnabled() override;
  void OnChosen(int item) override;
};

class SelectedCraftPlayer final : public ObjectSelector {
  void OnEnabled() override;
  void OnChosen(int item) override;
};

/// Its items are shop rows; the chosen one's skin becomes the active one.
class SelectedSkatePlayer final : public ObjectSelector {
  void OnEnabled() override;
  void OnChosen(int item) override;
};

/// A board's two shop rows: for coins and for money.
struct VehicleItem {
  static void Describe(Type<VehicleItem>& type);

  Ref<SceneObject> coin;
  Ref<SceneObject> money;
};

/// Lets the hero try the chosen board.
class SelectedSkate final : public ItemSelector {
 public:
  static void Describe(Type<SelectedSkate>& type);

 private:
  void OnEnabled() override;
  int ItemCount() const override { return static_cast<int>(items.size()); }
  void ShowItem(int item, bool shown) override;
  void OnChosen(int item) override;

  std::vector<VehicleItem> items;
  bool wasEnabled = false;
};

}  // namespace dravik
