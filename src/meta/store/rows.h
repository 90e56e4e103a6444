#pragma once

#include "core/prelude.h"

namespace dravik {

/// Makes a row from its template, as the last child of `container`.
template <typename Row>
Row& AddRow(const Row& rowTemplate, SceneObject& container, std::string name) {
  SceneObject& row = rowTemplate.Object().Copy(container);
  row.SetName(std::move(name));
  row.SetActive(true);
  return *row.Get<Row>();
}

/// Removes every row of that kind. They vanish at once, so that their successors can take their places and names.
template <typename Row>
void RemoveRows(SceneObject& container) {
  for (const Ref<SceneObject>& child : container.Children()) {
    if (!child->Get<Row>()) continue;
    child->SetActive(false);
    child->SetName("");
    child->Destroy();
  }
}

/// While rows are being replaced: hands the remote's focus from a control that goes to the one that takes its path.
class FocusKeeper {
 public:
  FocusKeeper();
  FocusKeeper(const FocusKeeper&) = delete;
  FocusKeeper& operator=(const FocusKeeper&) = delete;
  ~FocusKeeper();

 private:
  std::string path;
};

}  // namespace dravik
