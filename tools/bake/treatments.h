#pragma once

#include <string_view>
#include <vector>

#include "sound.h"

namespace bake {

/// `keys` and the keys that Treat reads.
std::vector<std::string_view> WithTreatmentKeys(std::vector<std::string_view> keys);

/// Applies the treatments that `settings` names: speed, filters, drive, ring, tremolo, chorus and echo, in that order.
void Treat(Samples& samples, const Node& settings);

/// What a hall answers to `dry`, about as loud as it. The two ears (0 and 1) hear different answers.
Samples Reverberate(const Samples& dry, int ear);

}  // namespace bake
