/*
 * Checks that music scores bake into clips that repeat without an audible seam. The path runs from
 * an ABC score through CompileAbc to a MIDI file, whose timing gives the length of a pass;
 * FoldTail then mixes the ringing after the pass back into the stretch where the loop returns.
 * Short scores and a made-up wave test those steps alone, and the real pieces are then baked whole
 * and judged on the decoded Ogg Vorbis samples. Audio is interleaved stereo, so frame i lies at
 * samples 2i and 2i + 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>

#include "brimhold-bake/music/AbcScore.h"
#include "brimhold-bake/music/LoopSeam.h"
#include "brimhold-bake/music/MidiRender.h"
#include "brimhold-bake/sound/AudioStep.h"
#include "brimhold-bake/sound/Loudness.h"
#include "brimhold-bake/sound/OggVorbis.h"
#include "brimhold-bake/sound/Synth.h"

namespace brim::test {
namespace {

using namespace bake;

// A directory named after the process, so test binaries running side by side don't share files.
// Two of these alive at once in one process would use the same directory, and the first to go
// would delete it for both.
class Scratch {
public:
    Scratch() : dir(std::filesystem::temp_directory_path() / ("brimhold-music-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir);
    }
    // Runs also when a failed assertion leaves the test early.
    ~Scratch() { std::filesystem::remove_all(dir); }
    std::filesystem::path Write(const std::string& inName, const std::string& inText) const {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before its path is returned.
        std::ofstream(dir / inName) << inText;
        return dir / inName;
    }
    std::filesystem::path dir;
};

std::filesystem::path MusicDir() {
    const char* root = std::getenv("BRIMHOLD_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "assets" / "music";
}

TEST(AbcScore, ReportsTheScoresFaultsWithTheirLines) {
    Scratch scratch;
    const auto bad = scratch.Write("bad.abc", "X:1\nT:t\nM:4/4\nL:1/8\nK:C\nCDEF GABc|\nCDEF GAB|\nCDEF GABc|\n");
    try {
        CompileAbc(bad, scratch.dir / "bad.mid");
        ADD_FAILURE() << "a bar of seven eighths passed";
    } catch (const SourceError& error) {
        EXPECT_EQ(error.file, bad);
        EXPECT_EQ(error.line, 7) << error.what();
        EXPECT_NE(std::string(error.what()).find("Bar"), std::string::npos) << error.what();
    }
    const auto garbled = scratch.Write("garbled.abc", "X:1\nT:t\nM:4/4\nL:1/8\nK:C\nCDEF GABc|\nCD&F GA*c|\n");
    EXPECT_THROW(CompileAbc(garbled, scratch.dir / "garbled.mid"), SourceError);
}

TEST(AbcScore, APassLastsToTheBarLineWhereTheScoreEnds) {
    Scratch scratch;
    // Four bars at 120 beats a minute, the last one a rest: eight seconds.
    const auto score = scratch.Write("four.abc", "X:1\nT:t\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\nCDEF GABc|c8|G8|z8|\n");
    CompileAbc(score, scratch.dir / "four.mid");
    const MidiTiming timing = ReadMidiTiming(scratch.dir / "four.mid");
    EXPECT_EQ(timing.bars, 4);
    // The last note ends with the third bar, at six seconds. A pass measured to the last note
    // would drop the closing rest and bring the loop round two seconds early.
    EXPECT_NEAR(timing.passSeconds, 8.0, 1e-9);
    EXPECT_THROW(ReadMidiTiming(score), SourceError) << "an ABC file is not MIDI";
}

TEST(LoopSeam, FoldsTheRingingOntoTheStretchTheLoopReturnsOver) {
    // A pass of 1000 frames whose last note rings 300 frames past its end.
    const std::size_t pass = 1000, tail = 400;
    std::vector<float> render((pass + tail) * 2, 0.f);
    for (std::size_t i = 0; i < pass + tail; ++i) {
        const float tone = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * i / 50.0));
        // Full level up to the end of the pass, then a straight fall to zero over 300 frames,
        // leaving the last 100 silent. The condition also keeps the unsigned i - pass from
        // wrapping round.
        const float ring = i >= pass ? static_cast<float>(std::max(0.0, 1.0 - (i - pass) / 300.0)) : 1.f;
        render[i * 2] = render[i * 2 + 1] = tone * ring;
    }
    const LoopedMusic music = FoldTail(render, pass, tail);
    // Folding keeps the length: 400 frames of opening, then a loop of 1000, exactly one pass.
    ASSERT_EQ(music.samples.size(), (pass + tail) * 2);
    EXPECT_EQ(music.loopStartFrame, tail);
    // The head plays clean; where the loop comes round, the head of the next pass has the ringing on it.
    EXPECT_EQ(music.samples[10], render[10]);
    EXPECT_FLOAT_EQ(music.samples[(pass + 10) * 2], render[10 * 2] + render[(pass + 10) * 2]);
    // Across the seam the wave goes on as if it had never been cut.
    const float last = music.samples[(pass + tail - 1) * 2], first = music.samples[tail * 2];
    // A sine of amplitude 0.5 and period 50 moves at most about 0.063 between frames, so 0.1
    // admits a natural step but not a jump.
    EXPECT_LT(std::abs(first - last), 0.1f);
    // Asks for 1401 frames from a render that holds 1400.
    EXPECT_THROW(FoldTail(render, pass + 1, tail), std::invalid_argument);
}

std::vector<std::string> Scores() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(MusicDir()))
        if (entry.path().extension() == ".abc") names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting keeps the order of the pieces the same between runs.
    std::sort(names.begin(), names.end());
    return names;
}

// A failed assertion here returns from this function alone, so the caller goes on to the next
// piece. The trace adds the piece's name to failures.
void ExpectSeamlessLoop(const std::string& inPiece) {
    SCOPED_TRACE(inPiece);
    Scratch scratch;
    const BakedClip clip = BakeMusic(MusicDir() / (inPiece + ".abc"), SoundFontPath(), scratch.dir);
    EXPECT_EQ(clip.name, "music_" + inPiece);
    const DecodedAudio audio = DecodeOggVorbis(clip.ogg);
    ASSERT_EQ(audio.channels, 2);
    const std::size_t frames = audio.samples.size() / 2;
    EXPECT_NEAR(static_cast<double>(frames) / kSampleRate, clip.seconds, 1e-3);
    // The part before loopStart is heard once, so it doesn't count towards the length of the loop.
    const double loop = clip.seconds - clip.loopStart;
    EXPECT_GE(loop, 45.0);
    EXPECT_LE(loop, 90.0);
    EXPECT_LT(Peak(audio.samples), 0.99);

    const auto start = static_cast<std::size_t>(std::llround(clip.loopStart * kSampleRate));
    auto step = [&](std::size_t inA, std::size_t inB, int inC) {
        return std::abs(audio.samples[inA * 2 + inC] - audio.samples[inB * 2 + inC]);
    };
    for (int c = 0; c < 2; ++c) {
        // The jump from the last frame back to the loop start is like any step between neighbours there.
        double typical = 0;
        // Runs over 2204 neighbouring pairs, from start + 1 up to start + 2204, which is the
        // divisor below.
        for (std::size_t i = start + 1; i < start + 2205; ++i) typical += step(i, i - 1, c);
        typical /= 2204;
        // The floor of 0.01 matters where the music is quiet: four times a tiny average would fail
        // on steps nobody hears.
        EXPECT_LT(step(frames - 1, start, c), std::max(4 * typical, 0.01)) << "channel " << c;
    }
    // No gap: the end is as loud as what follows it once looped.
    const std::span<const float> samples(audio.samples);
    // Offsets into the span count samples, so frames are doubled: this is the last 4410 frames,
    // and the next line takes the first 4410 of the loop.
    const double before = LoudestWindowRms(samples.subspan((frames - 4410) * 2), 2, 0.1);
    const double after = LoudestWindowRms(samples.subspan(start * 2, 4410 * 2), 2, 0.1);
    // Together the two bounds let the levels differ by a factor of about 3.3 either way; silence
    // on either side fails.
    EXPECT_GT(before, after * 0.3);
    EXPECT_GT(after, before * 0.3);
}

TEST(Music, EveryPieceLoopsWithoutAGapOrAClick) {
    const auto scores = Scores();
    // Also catches a wrong directory or an empty list, with which the loop below would check
    // nothing.
    EXPECT_NE(std::find(scores.begin(), scores.end(), "title_screen"), scores.end());
    for (const std::string& piece : scores) ExpectSeamlessLoop(piece);
}

}  // namespace
}  // namespace brim::test
