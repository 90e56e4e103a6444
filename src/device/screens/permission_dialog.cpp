#include "device/screens/permission_dialog.h"

#include "engine/scene/type.h"

namespace device {

void PermissionDialog::Describe(Type<PermissionDialog>& type) { type.Method("Answer", &PermissionDialog::Answer); }

void PermissionDialog::Show(std::function<void(bool)> onAnswer) {
  Open<PermissionDialog>("PermissionDialog").onAnswer = std::move(onAnswer);
}

void PermissionDialog::Answer(bool granted) {
  Close();
  onAnswer(granted);
}

}  // namespace device
