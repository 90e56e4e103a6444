/*
 * Registers the fog and sky entries by field name and looks them up by theme.
 */
#include "core/level/theme.h"

#include "engine/render/sky.h"
#include "engine/scene/type.h"

namespace dravik {

void ThemeProperty::Describe(Type<ThemeProperty>& type) {
  type.Field("theme", &ThemeProperty::theme).Field("fogColor", &ThemeProperty::fogColor);
  type.Field("skyMaterial", &ThemeProperty::skyMaterial).Required();
}

void ThemeProperties::Describe(Type<ThemeProperties>& type) {
  type.Field("themeProperty", &ThemeProperties::themeProperty);
}

// If a theme is listed twice, the first entry wins. The pointer leads into themeProperty and must
// not outlive a change to that vector.
const ThemeProperty* ThemeProperties::Find(Theme theme) const {
  for (const ThemeProperty& entry : themeProperty) {
    if (entry.theme == theme) return &entry;
  }
  return nullptr;
}

}  // namespace dravik
