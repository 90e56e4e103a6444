/*
 * Moves one focus frame between the controls and runs the menus' input. Controls report gaining
 * and losing the focus through the game manager, whose event brings the frame to them or sends it
 * home.
 */
#include "meta/remote/cursor.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"

namespace dravik {
namespace {

constexpr Vec2 kFrameMargin{20, 20};
constexpr float kFrameScale = 2;

}  // namespace

void CursorLocation::OnCreated() {
  home = Object().Parent();
  Listen(GameManager::OnCursorLocationChenge, &CursorLocation::MoveTo);
}

void CursorLocation::MoveTo(Ref<SceneObject> control) {
  // The new parent comes first, because the position, scale and anchors set below are relative to
  // it.
  Object().SetParent(control ? control : home, Keep::Local);
  if (!control) return;
  Object().SetLocalPosition(kZero);
  Object().SetLocalScale(kOne * kFrameScale);
  // Stretched over the control, it also fits one that has not been laid out yet.
  UiRect& frame = *Get<UiRect>();
  frame.SetAnchors({Vec2(0), Vec2(1)});
  // The margin is split over opposite sides: 20 / -2 = -10 on each, and a negative margin reaches
  // out past the control's edge.
  frame.SetMargin(Vec4(kFrameMargin, kFrameMargin) / -2.f);
}

void CursorLocation::Adjust(Placement& own) {
  // The frame is hidden by its opacity alone, so its object stays active at home.
  if (!Ui::IsNavigating() || Object().Parent() == home) own.opacity = 0;
}

void MoveUiCursor::OnSelected() { GameManager::SetCursorLocation(Object()); }

void MoveUiCursor::OnDeselected() { GameManager::SetCursorLocation(nullptr); }

void CustomInputModule::Describe(Type<CustomInputModule>& type) {
  type.Field("isMouseInputActive", &CustomInputModule::isMouseInputActive)
      .Property("GetMouseState", &CustomInputModule::GetMouseState)
      .Method("MouseSwitcher", &CustomInputModule::MouseSwitcher);
}

void CustomInputModule::Process() {
  // A submit is sent only if neither the update nor the move returned true, so one frame does not
  // both move the focus and press a control.
  if (!Ui::SendUpdate() && !Ui::SendMove()) Ui::SendSubmit();
  if (isMouseInputActive) Ui::ProcessPointers();
}

}  // namespace dravik
