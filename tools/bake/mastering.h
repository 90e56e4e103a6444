#pragma once

#include "sound.h"

namespace bake {

/// No sample of a clip goes beyond this, in dB below full scale.
constexpr float kCeiling = -2;

/// How loud the loudest fifth of a second seems to the ear, in dB below full scale.
float LoudnessOf(const Sound& sound);
/// The largest sample, in dB below full scale.
float PeakOf(const Sound& sound);

void SetLoudness(Sound& sound, float decibels);
/// Cuts `sound` to `length` samples and lays what rang on beyond them over its start, so that it loops seamlessly.
void WrapAround(Sound& sound, std::size_t length);
/// Drops the inaudible end and fades the last moment out.
void TrimEnd(Sound& sound);
/// Turns the sound down smoothly around every sample beyond the ceiling.
void Limit(Sound& sound, bool loops);

}  // namespace bake
