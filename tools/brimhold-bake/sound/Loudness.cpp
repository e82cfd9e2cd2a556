/*
 * Measures interleaved samples and scales them in place. Normalise divides the target by an RMS
 * its caller has already measured, so measuring comes before scaling. Nothing is kept between
 * calls.
 */
#include "brimhold-bake/sound/Loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "brimhold-bake/sound/Synth.h"

namespace brim::bake {

double LoudestWindowRms(std::span<const float> inSamples, int inChannels, double inWindowSeconds) {
    const std::size_t frames = inSamples.size() / inChannels;
    if (frames == 0) return 0;
    const std::size_t window =
        std::clamp<std::size_t>(static_cast<std::size_t>(inWindowSeconds * kSampleRate), 1, frames);
    double sum = 0, loudest = 0;
    auto energy = [&](std::size_t inFrame) {
        double e = 0;
        for (int c = 0; c < inChannels; ++c)
            e += double(inSamples[inFrame * inChannels + c]) * inSamples[inFrame * inChannels + c];
        return e / inChannels;
    };
    for (std::size_t i = 0; i < frames; ++i) {
        sum += energy(i);
        if (i >= window) sum -= energy(i - window);
        // A sum counts once the window is full. The clamp above shortens the window to the clip,
        // so even a very short clip gets one reading.
        if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    // Repeated adding and subtracting can leave a rounding error just below zero, which must not
    // reach the square root.
    return std::sqrt(std::max(0.0, loudest) / window);
}

double Peak(std::span<const float> inSamples) {
    double peak = 0;
    for (float s : inSamples) peak = std::max(peak, static_cast<double>(std::abs(s)));
    return peak;
}

double Normalise(std::span<float> ioSamples, double inMeasuredRms, double inTargetRms) {
    if (inMeasuredRms <= 0) return 1;
    const double gain = inTargetRms / inMeasuredRms;
    // Peaks above the knee bend smoothly toward the ceiling instead of holding the whole clip down.
    const double range = kPeakCeiling - kLimiterKnee;
    for (float& s : ioSamples) {
        const double x = s * gain;
        const double size = std::abs(x);
        // The curve meets the straight part at the knee with the same slope. A scaled sample of
        // 1.0 becomes 0.6 + 0.29 * tanh(0.4 / 0.29), about 0.855.
        const double bent =
            size <= kLimiterKnee ? size : kLimiterKnee + range * std::tanh((size - kLimiterKnee) / range);
        s = static_cast<float>(std::copysign(bent, x));
    }
    return gain;
}

}  // namespace brim::bake
