#pragma once
// Every sound the game can play, held to what the baker makes of it. The names are read from the
// sources: the literals a play call is handed (PlaySFX, PlaySound, PlayUISfx, PlayMusic, StopMusic,
// AudioIsPlaying), ternaries within it too, and the literals a table cell or a variable named for a
// sound or a tune holds (".launchSound = ...", ".arrivalSounds = {...}", ".musicId = ...",
// "track = ..."). assets/sound/catalogue.txt lists every clip by name; it must hold each of them, and
// each line of it must have its source. Each source, baked and decoded as the game hears it, must be
// audible (its peak and the RMS of its loudest stretch above a floor) and never reach full scale. And
// every piece of music must be its own composition: no two share a long run of melody.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "brimhold-check/Findings.h"

namespace brim::check {

// One clip and who asks for it ("sfx_hit", "src/presentation/observer/ObserverTrip.cpp").
struct SoundAsk {
    std::string clip;
    std::string askedBy;
};

std::vector<SoundAsk> CodeSoundAsks(const std::filesystem::path& inSrc);

// What the player would hear of a decoded clip.
struct ClipLevels {
    double peak = 0;            // of any sample, 0..1
    double loudestRms = 0;      // RMS of the loudest window
    std::size_t fullScale = 0;  // samples at full scale, where a clip is clipped
};

inline constexpr double kAudiblePeak = 0.05;  // -26 dB of full scale
inline constexpr double kAudibleRms = 0.01;   // -40 dB
inline constexpr double kFullScale = 0.999;

ClipLevels MeasureClip(std::span<const float> inSamples, int inChannels, double inWindowSeconds);

// What is wrong with a clip's levels ("silent: peak -61.0 dB, loudest RMS -80.0 dB", "clipped: 12 samples
// at full scale"), or nothing.
std::vector<std::string> LevelFaults(const ClipLevels& inLevels);

// The pitches the first voice of an ABC score plays, in order, as semitones from middle C; the first
// note of a chord stands for the chord, and rests and decorations are left out.
std::vector<int> ScoreMelody(const std::string& inAbc);

// The longest run of notes two melodies play alike, as intervals (so a run moved to another key counts).
std::size_t SharedRun(const std::vector<int>& inA, const std::vector<int>& inB);

// A piece lasts 45 to 90 seconds a pass.
inline constexpr double kShortestPass = 45;
inline constexpr double kLongestPass = 90;

// Two pieces that play this many intervals alike share a melody.
inline constexpr std::size_t kSharedMelody = 24;

// Every clip asked for and every clip of the catalogue: present, audible and unclipped once baked;
// every piece 45 to 90 s a pass; and no two scores sharing a melody. Lines into ioNotes give the
// quietest and loudest figures found and how close the two likest pieces come.
void CheckSounds(const std::filesystem::path& inTree, const std::vector<SoundAsk>& inAsks, int inJobs,
                 Findings& ioFindings, std::vector<std::string>& ioNotes);

}  // namespace brim::check
