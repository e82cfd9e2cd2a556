/*
 * Measures a MIDI file's length in whole bars and renders the file to samples. ReadMidiTiming
 * walks the raw bytes itself and keeps only tick counts, tempo and time signature. RenderMidi
 * leaves the playing to FluidSynth and doesn't look at the length: its caller chooses the number
 * of frames, usually from the timing, with room for the ringing.
 */
#include "brimhold-bake/music/MidiRender.h"

#include <fluidsynth.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

#include "brimhold-bake/sound/Synth.h"

namespace brim::bake {

// A file that can't be opened yields no bytes and so fails at the first read with a SourceError.
MidiTiming ReadMidiTiming(const std::filesystem::path& inMidi) {
    std::ifstream in(inMidi, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    auto fail = [&](const char* inWhat) { throw SourceError(inMidi, 0, inWhat); };
    // Checked before bytes are read, so that a file cut short ends in an error, not a read past
    // the buffer.
    auto need = [&](std::size_t n) {
        if (at + n > bytes.size()) fail("expected more of the MIDI file");
    };
    auto u32 = [&] {
        need(4);
        const std::uint32_t v = bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
        at += 4;
        return v;
    };
    auto u16 = [&] {
        need(2);
        const int v = bytes[at] << 8 | bytes[at + 1];
        at += 2;
        return v;
    };
    // Seven bits a byte, highest first; a set top bit says that another byte follows. 0x81 0x48 is
    // 1 * 128 + 72 = 200. Four bytes are the most the format allows.
    auto varLen = [&] {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            need(1);
            const std::uint8_t b = bytes[at++];
            v = v << 7 | (b & 0x7F);
            if (!(b & 0x80)) return v;
        }
        fail("expected a variable-length number");
        return v;
    };

    if (u32() != 0x4D546864) fail("expected a MIDI header");
    const std::uint32_t headerLength = u32();
    u16();
    const int tracks = u16();
    const int division = u16();
    // A set top bit means time-code timing, which has no ticks per quarter note to count bars
    // with.
    if (division <= 0 || (division & 0x8000)) fail("expected ticks per quarter note");
    at += headerLength - 6;

    // Tempo and 4/4 start at the MIDI defaults, which hold for a file that doesn't set them.
    std::uint32_t tempo = 500000;  // microseconds a quarter note
    int beatsPerBar = 4, beatUnit = 4;
    std::uint64_t end = 0;
    for (int t = 0; t < tracks; ++t) {
        if (u32() != 0x4D54726B) fail("expected a MIDI track");
        const std::size_t trackEnd = at + u32();
        std::uint64_t tick = 0;
        std::uint8_t running = 0;
        while (at < trackEnd) {
            // Event times are stored as distances from the event before, so they are summed.
            tick += varLen();
            need(1);
            std::uint8_t status = bytes[at];
            if (status & 0x80) {
                ++at;
            } else {
                // Running status: a data byte in this place means that the last channel status
                // applies again. The byte isn't consumed, as it is the event's first data byte.
                status = running;
            }
            if (status == 0xFF) {
                need(1);
                const std::uint8_t type = bytes[at++];
                const std::uint32_t length = varLen();
                need(length);
                if (type == 0x51 && length == 3) tempo = bytes[at] << 16 | bytes[at + 1] << 8 | bytes[at + 2];
                // The lower number of the time signature is stored as a power of two: 3 means 1 <<
                // 3 = 8.
                if (type == 0x58 && length >= 2) beatsPerBar = bytes[at], beatUnit = 1 << bytes[at + 1];
                at += length;
            } else if (status == 0xF0 || status == 0xF7) {
                at += varLen();
            } else {
                running = status;
                // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other
                // channel messages two.
                at += (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
            }
        }
        at = trackEnd;
        // Tracks run side by side, so the longest one sets the end.
        end = std::max(end, tick);
    }
    // At 480 ticks a quarter note, 4/4 gives 1920 ticks a bar and 6/8 gives 480 * 4 * 6 / 8 =
    // 1440.
    const double barTicks = division * 4.0 * beatsPerBar / beatUnit;
    const double bars = std::round(end / barTicks);
    // The end may miss the bar line by an eighth of a bar: with bars of 1920 ticks, an end at 7700
    // is 20 off and counts as 4 bars, while one at 8000 is 320 off and is refused.
    if (bars < 1 || std::abs(end - bars * barTicks) > barTicks / 8)
        throw SourceError(inMidi, 0, "expected the score to end on a bar line");
    MidiTiming timing;
    timing.bars = static_cast<int>(bars);
    // 4 bars of 1920 ticks are 16 quarter notes at 480 ticks each; at 500000 microseconds a
    // quarter note they last 8 seconds.
    timing.passSeconds = bars * barTicks / division * tempo / 1e6;
    return timing;
}

std::vector<float> RenderMidi(const std::filesystem::path& inMidi, const std::filesystem::path& inSoundFont,
                              std::size_t inFrames) {
    // Errors and panics are still printed; the less severe levels are silenced. This setting holds
    // for the whole process.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        if (level > FLUID_ERR) fluid_set_log_function(level, nullptr, nullptr);
    // Settings, synth and player are declared in the order they depend on each other, so that they
    // are destroyed in reverse: the player before its synth, the synth before its settings.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                 delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 1);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    // Makes the player advance with the samples rendered, not with the clock, since rendering
    // doesn't run at playing speed.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                        delete_fluid_synth);
    if (!synth) throw std::runtime_error("the synthesiser could not be created");
    if (fluid_synth_sfload(synth.get(), inSoundFont.c_str(), 1) == FLUID_FAILED)
        throw std::runtime_error(inSoundFont.string() + ": not a soundfont");
    std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(new_fluid_player(synth.get()),
                                                                           delete_fluid_player);
    if (fluid_player_add(player.get(), inMidi.c_str()) != FLUID_OK) throw SourceError(inMidi, 0, "expected MIDI");
    fluid_player_play(player.get());

    std::vector<float> out(inFrames * 2);
    constexpr std::size_t kBlock = 64;  // the synthesiser's own block: events land on it exactly
    for (std::size_t at = 0; at < inFrames; at += kBlock) {
        // The last block may be short: 100 frames are rendered as 64 and 36.
        const int n = static_cast<int>(std::min(kBlock, inFrames - at));
        // Both channels go into the same buffer, left from index 2 * at and right from the one
        // after, each in steps of 2, which interleaves them. Once the score is over, the synth
        // goes on rendering what still rings.
        fluid_synth_write_float(synth.get(), n, out.data(), static_cast<int>(at * 2), 2, out.data(),
                                static_cast<int>(at * 2 + 1), 2);
    }
    fluid_player_stop(player.get());
    return out;
}

}  // namespace brim::bake
