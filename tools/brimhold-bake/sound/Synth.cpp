/*
 * Renders each layer of a recipe on its own and adds the results into one mono mix at their start
 * times. Within a layer every sample passes through pitch, oscillator, filter, drive and envelope
 * in that order, and echoes are laid over the finished layer. Phase, noise and filter state live
 * for one layer, so layers do not disturb each other. The code relies on the ranges the recipe
 * parser enforces, such as a length and resonance above zero.
 */
#include "brimhold-bake/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brim::bake {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Smooths the jump of a square or saw at its edge so that high notes do not alias into grit.
double PolyBlep(double inPhase, double inStep) {
    // The correction spans one sample step on each side of the edge. At phase 0 it is -1, which
    // moves a square's 1 to 0, the middle of its jump.
    if (inPhase < inStep) {
        const double t = inPhase / inStep;
        return t + t - t * t - 1;
    }
    if (inPhase > 1 - inStep) {
        const double t = (inPhase - 1) / inStep;
        return t * t + t + t + 1;
    }
    return 0;
}

class Noise {
public:
    // The xorshift below would stay at zero forever if it started there, so a zero seed is
    // replaced.
    explicit Noise(std::uint32_t inSeed) : state(inSeed ? inSeed : 0x9E3779B9u) {}
    double Next() {  // -1 .. 1
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state;
};

// A state-variable filter in its trapezoidal form: stable while its cutoff sweeps.
class Filter {
public:
    double Process(double inX, FilterKind inKind, double inCutoff, double inResonance) {
        // Capping the cutoff at 0.45 of the sample rate, 19845 Hz, keeps the tangent away from its
        // pole at one half.
        const double g = std::tan(std::numbers::pi * std::min(inCutoff, kSampleRate * 0.45) / kSampleRate);
        const double k = 1.0 / inResonance;
        const double a1 = 1.0 / (1.0 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v3 = inX - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        // These two values carry the filter from one sample to the next, so samples must come in
        // order and each layer needs a filter of its own.
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        switch (inKind) {
            case FilterKind::LOW:
                return v2;
            case FilterKind::BAND:
                return v1;
            case FilterKind::HIGH:
                return inX - k * v1 - v2;
            case FilterKind::NONE:
                break;
        }
        return inX;
    }

private:
    double ic1 = 0, ic2 = 0;
};

double Envelope(const SoundLayer& inLayer, double inT) {
    double level;
    // An attack or decay of zero never enters its branch, so neither division can be by zero.
    if (inT < inLayer.attack) {
        level = inT / inLayer.attack;
    } else if (inT < inLayer.attack + inLayer.decay) {
        // The fall is squared, quick at first and then slow: with a sustain of 0, half the decay
        // time leaves a level of 0.25.
        const double x = 1 - (inT - inLayer.attack) / inLayer.decay;
        level = inLayer.sustain + (1 - inLayer.sustain) * x * x;
    } else {
        level = inLayer.sustain;
    }
    // The release is the last part of the layer's length, not an addition to it, and it scales
    // whatever level the attack or decay has reached by then.
    const double left = inLayer.length - inT;
    if (inLayer.release > 0 && left < inLayer.release) level *= std::max(0.0, left / inLayer.release);
    constexpr double kEdge = 0.002;  // never end on a jump
    if (left < kEdge) level *= std::max(0.0, left / kEdge);
    return level;
}

std::vector<double> RenderLayer(const SoundLayer& inLayer, std::uint32_t inSeed) {
    const auto frames = static_cast<std::size_t>(std::llround(inLayer.length * kSampleRate));
    std::vector<double> out(frames);
    Noise noise(inSeed);
    Filter filter;
    double phase = 0, held = noise.Next();
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double fraction = t / inLayer.length;
        double hz = inLayer.pitch.At(fraction);
        if (!inLayer.steps.empty()) {
            // The last offset holds until the layer ends. With steps of 0.1 s and three offsets,
            // 0.25 s picks index 2 and so does 0.7 s.
            const auto step = std::min(static_cast<std::size_t>(t / inLayer.stepTime), inLayer.steps.size() - 1);
            hz *= std::pow(2.0, inLayer.steps[step] / 12.0);
        }
        if (inLayer.vibratoDepth > 0)
            hz *= std::pow(2.0, inLayer.vibratoDepth * std::sin(kTwoPi * inLayer.vibratoRate * t) / 12.0);
        // At most half a cycle per sample, the highest pitch the rate can carry. It also lets a
        // single subtraction wrap the phase below.
        const double step = std::min(hz / kSampleRate, 0.5);

        double x = 0;
        switch (inLayer.wave) {
            case Wave::SINE:
                x = std::sin(kTwoPi * phase);
                break;
            case Wave::SQUARE: {
                x = phase < inLayer.duty ? 1.0 : -1.0;
                x += PolyBlep(phase, step);
                // The falling edge lies at the duty point, so the phase is shifted to put that
                // point at 0, and the correction is subtracted because the jump goes down.
                x -= PolyBlep(std::fmod(phase + 1 - inLayer.duty, 1.0), step);
                break;
            }
            case Wave::SAW:
                x = 2 * phase - 1 - PolyBlep(phase, step);
                break;
            case Wave::TRIANGLE:
                x = 4 * std::abs(phase - 0.5) - 1;
                break;
            case Wave::NOISE:
                x = inLayer.hasPitch ? held : noise.Next();
                break;
        }
        phase += step;
        if (phase >= 1) {
            phase -= 1;
            // Pitched noise takes a new random value once per cycle and holds it in between, so
            // its pitch sets how often the value changes.
            held = noise.Next();
        }

        if (inLayer.filter != FilterKind::NONE)
            x = filter.Process(x, inLayer.filter, inLayer.cutoff.At(fraction), inLayer.resonance);
        // Dividing by tanh(drive) keeps an input of 1 at 1 however strong the drive.
        if (inLayer.drive > 0) x = std::tanh(inLayer.drive * x) / std::tanh(inLayer.drive);
        double amp = Envelope(inLayer, t) * inLayer.gain;
        // Tremolo only lowers the level: a depth of 0.5 swings it between 0.5 and 1.
        if (inLayer.tremoloDepth > 0)
            amp *= 1 - inLayer.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * inLayer.tremoloRate * t));
        out[i] = x * amp;
    }
    if (inLayer.echoRepeats > 0) {
        const auto delay = static_cast<std::size_t>(std::llround(inLayer.echoDelay * kSampleRate));
        // The buffer grows by the whole echo tail, in line with SoundLayer::End, so the last
        // repeat fits.
        std::vector<double> wet(frames + delay * inLayer.echoRepeats, 0.0);
        std::copy(out.begin(), out.end(), wet.begin());
        double tap = 1;
        for (int r = 1; r <= inLayer.echoRepeats; ++r) {
            // Each repeat is a copy of the dry layer, weaker by the feedback: 0.5 gives 0.5, 0.25,
            // 0.125.
            tap *= inLayer.echoFeedback;
            for (std::size_t i = 0; i < frames; ++i) wet[i + delay * r] += out[i] * tap;
        }
        out = std::move(wet);
    }
    return out;
}

}  // namespace

std::vector<float> RenderRecipe(const SoundRecipe& inRecipe) {
    const auto frames = static_cast<std::size_t>(std::llround(inRecipe.Seconds() * kSampleRate));
    std::vector<double> mix(frames, 0.0);
    for (std::size_t l = 0; l < inRecipe.layers.size(); ++l) {
        const SoundLayer& layer = inRecipe.layers[l];
        // Each layer gets its own seed from its position, so two noise layers differ. Reordering
        // layers changes their noise, while adding one at the end leaves the earlier ones alone.
        const std::vector<double> samples = RenderLayer(layer, inRecipe.seed + 7919u * static_cast<std::uint32_t>(l));
        const auto offset = static_cast<std::size_t>(std::llround(layer.start * kSampleRate));
        for (std::size_t i = 0; i < samples.size() && offset + i < frames; ++i) mix[offset + i] += samples[i];
    }
    // A set length may cut a ringing layer: close it with a short fade rather than a click.
    const std::size_t fade = std::min<std::size_t>(frames, kSampleRate / 200);
    // Works backwards from the end over at most 220 frames, about 5 ms; the very last sample is
    // multiplied by 0.
    for (std::size_t i = 0; i < fade; ++i) mix[frames - 1 - i] *= static_cast<double>(i) / fade;
    return std::vector<float>(mix.begin(), mix.end());
}

}  // namespace brim::bake
