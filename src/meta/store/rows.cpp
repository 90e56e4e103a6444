/*
 * Remembers the path of the selected control, and at the end of the scope selects its successor
 * unless something is selected.
 */
#include "meta/store/rows.h"

#include "engine/ui/control.h"
#include "engine/ui/ui.h"

namespace dravik {

FocusKeeper::FocusKeeper() {
  if (Ui::Selected()) path = Ui::Selected()->Object().Path();
}

FocusKeeper::~FocusKeeper() {
  if (path.empty() || Ui::Selected()) return;
  if (const Ref<SceneObject> successor = Scene::Find(path)) Ui::Select(successor->Get<Control>().Pointer());
}

}  // namespace dravik
