#pragma once

#include <span>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_element.h"

namespace engine {

class Canvas;

template <class Visit>
void ForEachElement(SceneObject& object, Visit&& visit) {
  for (const auto& component : object.Components()) {
    UiElement* element = component->AsElement();
    if (element && element->IsEnabled()) visit(*element);
  }
}

template <class Visit>
void ForEachActiveChild(const SceneObject& object, Visit&& visit) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = *object.Child(i);
    if (child.IsActive()) visit(child);
  }
}

/// Places everything on the active canvases and keeps the elements in drawing order.
class CanvasLayout {
 public:
  void Run(Vec2 screenSize);
  /// Places what is hidden at or below `root` as it would be placed once shown, in place of what this layout held:
  /// hidden canvases, and hidden objects on a canvas that shows. Its elements are then those hidden ones alone, so it
  /// must be a layout of its own: what shows and takes input is the business of the one that `Run` fills.
  void RunHidden(SceneObject& root, Vec2 screenSize);

  std::span<const Ref<UiElement>> Elements() const { return elements; }
  /// The topmost visible element that catches the pointer at this pixel.
  UiElement* ElementAt(Vec2 pixel) const;

  /// When set, only the canvases at or below this object take input.
  Ref<SceneObject> onlyInput;

 private:
  void PlaceCanvases(Vec2 screenSize);
  void Place(SceneObject& object, const Placement& parent);

  std::vector<Canvas*> canvases;
  /// While running hidden: the root. Shown objects on the way to it and below it are passed through without being
  /// placed again.
  SceneObject* hiddenRoot = nullptr;
  std::vector<Ref<UiElement>> elements;
};

}  // namespace engine
