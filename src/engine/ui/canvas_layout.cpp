/*
 * Walks the object tree of each canvas from the top down, deriving an object's placement from its
 * parent's. Elements join the list as they are met, parents before children, so a later one lies
 * on top. ElementAt therefore searches from the end. Run and RunHidden differ in how they choose
 * the canvases and in which elements get a new placement.
 */
#include "engine/ui/canvas_layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

/// From the units of an object, whose rectangle is `area`, to those of its parent.
PlaneTransform LocalTransform(const SceneObject& object, const Rect& area, Vec2 pivot) {
  const Quat rotation = object.LocalRotation();
  const Vec3 scale = object.LocalScale();
  PlaneTransform local{.xAxis = Vec2(rotation * kRight) * scale.x, .yAxis = Vec2(rotation * kUp) * scale.y};
  // Puts the origin at the centre of the area while rotation and scale leave the pivot in place.
  // With the pivot on the left edge of an area 100 wide and a scale of 2, the centre moves from 50
  // to 100 right of the pivot.
  local.origin = area.At(pivot) + Vec2(object.LocalPosition()) + local.Direction(area.Center() - area.At(pivot));
  return local;
}

}  // namespace

void CanvasLayout::Run(Vec2 screenSize) {
  canvases.clear();
  Canvas::active.ForEach([&](Canvas& canvas) {
    // Inserting at the upper bound keeps the list sorted and puts a canvas after those of equal
    // order that are already there.
    canvases.insert(std::ranges::upper_bound(canvases, canvas.order, {}, &Canvas::order), &canvas);
  });
  PlaceCanvases(screenSize);
}

void CanvasLayout::RunHidden(SceneObject& root, Vec2 screenSize) {
  canvases.clear();
  // A root on a canvas is placed from that canvas down.
  if (const Ref<Canvas> around = root.GetInParents<Canvas>(); around && around->IsEnabled()) {
    canvases.push_back(around.Pointer());
  }
  for (const Ref<Canvas>& canvas : root.GetAllInChildren<Canvas>(Include::Inactive)) {
    if (canvas->IsEnabled() && std::ranges::count(canvases, canvas.Pointer()) == 0) {
      canvases.push_back(canvas.Pointer());
    }
  }
  hiddenRoot = &root;
  PlaceCanvases(screenSize);
  hiddenRoot = nullptr;
  // The walk also collected shown elements that it passed through, and those on the canvas outside
  // the root.
  std::erase_if(elements, [&](const Ref<UiElement>& element) {
    return element->Object().IsActiveInScene() || !element->Object().IsWithin(root);
  });
}

void CanvasLayout::PlaceCanvases(Vec2 screenSize) {
  const Vec2 fit = screenSize / Canvas::kReferenceSize;
  Placement window;
  // The smaller ratio makes the whole reference size fit. A window of 1920 by 1440 gives the
  // ratios 1.5 and 2, so the scale is 1.5 and the area 1280 by 960 units.
  window.canvasScale = std::min(fit.x, fit.y);
  window.area = Rect::Around(Vec2(0), screenSize / window.canvasScale);
  window.toPixels = {{window.canvasScale, 0}, {0, window.canvasScale}, screenSize / 2.f};
  window.clip = {Vec2(0), screenSize};

  elements.clear();
  for (Canvas* canvas : canvases) {
    window.takesInput = !onlyInput || canvas->Object().IsWithin(*onlyInput);
    Place(canvas->Object(), window);
  }
}

void CanvasLayout::Place(SceneObject& object, const Placement& parent) {
  const std::size_t first = elements.size();
  UiRect* rect = object.Get<UiRect>().Pointer();
  ForEachElement(object, [&](UiElement& element) { elements.emplace_back(&element); });
  // This span points into the growing list, so it must not be used once the recursion below has
  // begun to append.
  const auto own = std::span(elements).subspan(first);

  const Rect area = rect ? rect->Resolve(parent.area) : parent.area;
  Placement placement = parent;
  // Children measure from their parent's centre, so the area is moved to lie around zero.
  placement.area = Rect::Around(Vec2(0), area.Size());
  placement.toPixels = parent.toPixels * LocalTransform(object, area, rect ? rect->Pivot() : Vec2(0.5f));
  // All elements of the object adjust one shared placement before it is stored, so they end up
  // with the same one.
  for (const Ref<UiElement>& element : own) {
    element->Adjust(placement);
    if (element->TakesDrags()) placement.dragTaker = element;
  }
  // What shows keeps the placement that the shown layout gave it.
  if (!hiddenRoot || !object.IsActiveInScene()) {
    for (const Ref<UiElement>& element : own) element->placement = placement;
  }
  // Runs after the placement is stored, so that a change made here reaches the children alone.
  for (const Ref<UiElement>& element : own) element->PrepareChildren(placement);

  for (int i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = *object.Child(i);
    // A nested canvas in the list is placed from the window by PlaceCanvases, and must not be
    // placed a second time as a child.
    const bool isCanvas = std::ranges::any_of(canvases, [&](Canvas* canvas) { return &canvas->Object() == &child; });
    // Running hidden, only the way down to the root and what lies below it are placed, shown or not.
    const bool isVisited = hiddenRoot ? hiddenRoot->IsWithin(child) || child.IsWithin(*hiddenRoot) : child.IsActive();
    if (!isCanvas && isVisited) Place(child, placement);
  }
}

UiElement* CanvasLayout::ElementAt(Vec2 pixel) const {
  for (std::size_t i = elements.size(); i-- > 0;) {
    UiElement* element = elements[i].Pointer();
    if (element && element->CatchesPointer() && element->Placed().opacity > 0 && element->Placed().Contains(pixel)) {
      return element;
    }
  }
  return nullptr;
}

}  // namespace engine
