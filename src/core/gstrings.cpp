/*
 * Fills in the two values that cannot be constants: a layer index and a saved flag.
 */
#include "core/gstrings.h"

#include "engine/content/project.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"

namespace dravik {

void GStrings::Describe(Type<GStrings>& type) { type.GoesFirst(0).State("ShowTutorial", &GStrings::ShowTutorial); }

void GStrings::OnCreated() {
  PlayerLYR = Layers::Index("PlayerLYR");
  // With nothing saved, the tutorial is due.
  ShowTutorial = Prefs::GetBool("ShowTutorial", true);
}

}  // namespace dravik
