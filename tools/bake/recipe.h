#pragma once

#include "band.h"
#include "sound.h"

namespace bake {

/// Renders, mixes and masters the layers of one clip. Throws a ContentError for a mistake in the recipe.
Sound RenderClip(const Node& recipe, Band& band);

}  // namespace bake
