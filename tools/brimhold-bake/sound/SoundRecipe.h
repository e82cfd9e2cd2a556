#pragma once
// The text recipe of one sound effect: a few layers, each an oscillator or noise with its own envelope,
// pitch sweep, steps, vibrato, tremolo, filter sweep, drive and echo, mixed and evened in loudness.
// The format is described in docs/formats.md; a fault names its file and line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "brimhold-bake/BakeStep.h"

namespace brim::bake {

enum class Wave { SINE, SQUARE, SAW, TRIANGLE, NOISE };
enum class FilterKind { NONE, LOW, HIGH, BAND };

// A value that moves from `from` to `to` over its layer, straight or exponentially.
struct Sweep {
    double from = 0;
    double to = 0;
    bool exponential = true;
    double At(double inFraction) const;
};

struct SoundLayer {
    Wave wave = Wave::SINE;
    double start = 0;   // seconds into the sound
    double length = 0;  // seconds
    Sweep pitch{440, 440};
    bool hasPitch = false;  // noise without a pitch is white; with one, held at that rate
    double duty = 0.5;      // squares only
    double attack = 0.002, decay = 0, sustain = 1, release = 0.01;
    double gain = 1;
    double vibratoRate = 0, vibratoDepth = 0;  // Hz, semitones
    double tremoloRate = 0, tremoloDepth = 0;  // Hz, 0..1
    double stepTime = 0;                       // seconds a step when `steps` is given
    std::vector<double> steps;                 // semitones added in turn
    FilterKind filter = FilterKind::NONE;
    Sweep cutoff{1000, 1000};
    double resonance = 0.7;
    double drive = 0;  // 0 leaves the wave alone; more saturates it
    double echoDelay = 0, echoFeedback = 0;
    int echoRepeats = 0;
    int line = 0;  // where the layer starts in its file

    double End() const { return start + length + echoDelay * echoRepeats; }
};

struct SoundRecipe {
    std::string name;              // the clip is "sfx_" + name
    std::optional<double> length;  // a set length in seconds; else where the last layer ends
    double levelDb = 0;            // loudness relative to every other effect
    std::uint32_t seed = 1;
    std::vector<SoundLayer> layers;

    double Seconds() const;
};

SoundRecipe ParseSoundRecipe(const std::filesystem::path& inName, const std::string& inText);
SoundRecipe ReadSoundRecipe(const std::filesystem::path& inFile);

// A note name such as "A4", "C#5" or "Eb3" in Hz, or a plain number of Hz; nullopt when neither.
std::optional<double> ParsePitch(const std::string& inWord);

}  // namespace brim::bake
