#pragma once
// Evens loudness across clips and keeps every clip below full scale. Loudness is the root mean square of
// the loudest tenth of a second (for music, of the whole piece), so that a short click and a long rumble
// that sound alike get alike levels; the few peaks a sharp attack then throws above kLimiterKnee are bent
// smoothly under kPeakCeiling, leaving headroom for the encoder.

#include <span>

namespace brim::bake {

inline constexpr double kPeakCeiling = 0.89;  // -1 dB of full scale
inline constexpr double kLimiterKnee = 0.6;
inline constexpr double kEffectLoudness = 0.18;  // RMS of an effect's loudest 100 ms
inline constexpr double kMusicLoudness = 0.12;   // RMS of a whole piece, under the effects

double LoudestWindowRms(std::span<const float> inSamples, int inChannels, double inWindowSeconds);
double Peak(std::span<const float> inSamples);

// Scales inSamples from inMeasuredRms to inTargetRms and bends the peaks under the ceiling; returns the gain.
double Normalise(std::span<float> ioSamples, double inMeasuredRms, double inTargetRms);

}  // namespace brim::bake
