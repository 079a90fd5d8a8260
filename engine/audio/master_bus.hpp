// The last stage of every mix, shared by the sound device and the headless render so a test
// hears what a player does. Voices are summed with headroom, then a soft limiter brings the
// sum back to full loudness: anything up to the knee passes untouched (a lone effect sounds
// as it always did), and louder peaks bend smoothly towards a ceiling below full scale, so
// several explosions over the win jingle and the music never clip.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fo::master {

// Each voice enters the device's integer sum at this gain: four voices at full scale fit
// before the sum saturates, and the limiter's curve is nearly flat long before that.
inline constexpr float kHeadroom = 0.25f;
// Below this level (in clip units: clip sample × voice volume, summed) the limiter is the
// identity; the loudest single clips peak a little above it.
inline constexpr float kKnee = 0.6f;
// Nothing comes out above this (0.97 of full scale), whatever goes in.
inline constexpr float kCeiling = 0.97f;
// The largest sum the device can carry before its integer mix saturates, in clip units.
inline constexpr float kLargestSum = 1.0f / kHeadroom;

// The limiter's curve: odd, rising, the identity up to kKnee, then a tanh bend that meets
// the line with the same slope and stays below kCeiling.
float limit(float sum);

// The sample a player hears for a sum of voices, as the device's 16-bit output.
std::int16_t outputSample(float sum);

// The post-mix pass over the device's buffer: its samples are a sum made at kHeadroom, and
// come back limited at full loudness.
void processInt16(std::int16_t* samples, std::size_t count);

}  // namespace fo::master
