#pragma once
// Plays a MIDI file through a General MIDI soundfont in-process and returns the stereo samples; and
// reads from the file how long one pass of the music lasts (to the bar line where the score ends).

#include <cstdint>
#include <filesystem>
#include <vector>

#include "brimhold-bake/BakeStep.h"

namespace brim::bake {

struct MidiTiming {
    double passSeconds = 0;  // from the first tick to the bar line that ends the score
    int bars = 0;
};

// Throws SourceError (naming inMidi) for a file that is not MIDI or does not end on a bar line.
MidiTiming ReadMidiTiming(const std::filesystem::path& inMidi);

// inFrames frames of interleaved stereo at 44.1 kHz, the music from its first tick and then its ringing.
std::vector<float> RenderMidi(const std::filesystem::path& inMidi, const std::filesystem::path& inSoundFont,
                              std::size_t inFrames);

}  // namespace brim::bake
