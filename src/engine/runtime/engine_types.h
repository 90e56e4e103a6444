#pragma once

namespace engine {

/// Makes the engine's components known to the content loader.
void RegisterEngineTypes();

}  // namespace engine
