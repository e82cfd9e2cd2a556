/*
 * Checks sound effects from recipe text to finished Ogg clips. ParseSoundRecipe turns text into a
 * recipe, RenderRecipe turns that into samples, and BakeEffect does the whole path from a file to
 * an encoded clip. Short recipes written in place test parsing and the shape of the wave, measured
 * by zero crossings and sample-to-sample change. The shipped recipes are then tested for
 * repeatable output, catalogued names, length, peak and loudness.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <tuple>

#include "brimhold-bake/sound/AudioStep.h"
#include "brimhold-bake/sound/Loudness.h"
#include "brimhold-bake/sound/OggVorbis.h"
#include "brimhold-bake/sound/SoundRecipe.h"
#include "brimhold-bake/sound/Synth.h"

namespace brim::test {
namespace {

using namespace bake;

std::filesystem::path SoundDir() {
    const char* root = std::getenv("BRIMHOLD_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "assets" / "sound";
}

// Counts sign changes from inFrom up to but not including inTo. Zero counts as positive, so 1, -1,
// 0, 2 gives two crossings: down to -1 and up to 0. A plain wave crosses twice a cycle.
int ZeroCrossings(const std::vector<float>& inSamples, std::size_t inFrom, std::size_t inTo) {
    int n = 0;
    for (std::size_t i = inFrom + 1; i < inTo; ++i) n += (inSamples[i - 1] < 0) != (inSamples[i] < 0);
    return n;
}

TEST(SoundRecipe, FaultsNameFileLineAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* where;
        const char* what;
    };
    const Case cases[] = {
        {"layer sine 0 0.1\n  pitch Z9\n", "bad.sfx:2:", "pitch in Hz or a note"},
        {"layer kazoo 0 0.1\n", "bad.sfx:1:", "sine, square, saw, triangle or noise"},
        {"layer sine 0\n", "bad.sfx:1:", "a length in seconds"},
        {"layer sine 0 0.1\n  duty 1.5\n", "bad.sfx:2:", "duty"},
        {"layer sine 0 0.1\n\n  filter notch 300\n", "bad.sfx:3:", "low, high or band"},
        {"layer sine 0 0.1\n  filter low 300 q\n", "bad.sfx:2:", "a resonance"},
        {"layer sine 0 0.1\n  env 0.1\n", "bad.sfx:2:", "a decay"},
        {"layer sine 0 0.1\n  steps 0.1\n", "bad.sfx:2:", "semitone offsets"},
        {"layer sine 0 0.1\n  gain 0.5 0.5\n", "bad.sfx:2:", "end of the line"},
        {"layer sine 0 0.1\n  wobble 3\n", "bad.sfx:2:", "expected pitch, duty"},
        {"volume 3\nlayer sine 0 0.1\n", "bad.sfx:1:", "length, level, seed or layer"},
        {"; only a comment\n", "bad.sfx:1:", "at least one layer"},
    };
    for (const Case& c : cases) {
        try {
            ParseSoundRecipe("bad.sfx", c.text);
            ADD_FAILURE() << "no fault for:\n" << c.text;
        } catch (const SourceError& error) {
            const std::string message = error.what();
            // Position 0 limits the search to the start, so the message has to begin with the file
            // and line.
            EXPECT_EQ(message.rfind(c.where, 0), 0u) << message;
            EXPECT_NE(message.find(c.what), std::string::npos) << message;
        }
    }
}

TEST(SoundRecipe, PitchesByNoteOrHertz) {
    EXPECT_NEAR(*ParsePitch("A4"), 440.0, 1e-9);
    // Equal temperament from A4 = 440: C#5 lies four semitones up, 440 * 2^(4/12) = 554.365, and
    // Eb3 eighteen down, 440 * 2^(-18/12) = 155.563.
    EXPECT_NEAR(*ParsePitch("C#5"), 554.365, 1e-3);
    EXPECT_NEAR(*ParsePitch("Eb3"), 155.563, 1e-3);
    EXPECT_NEAR(*ParsePitch("261.5"), 261.5, 1e-9);
    // Refused in turn: a letter that is no note here, a note without its octave, and a negative
    // frequency. The result is an empty optional, not an exception.
    EXPECT_FALSE(ParsePitch("H2"));
    EXPECT_FALSE(ParsePitch("A"));
    EXPECT_FALSE(ParsePitch("-5"));
}

// The echo at the end repeats three times at 0.1 seconds, so a sound of 0.1 seconds must come out
// 0.4 long.
TEST(Synth, StepsSweepsAndFiltersShapeTheWave) {
    // A step up an octave halfway doubles the rate of zero crossings.
    const auto stepped =
        RenderRecipe(ParseSoundRecipe("t.sfx", "layer square 0 1\n pitch 200\n steps 0.5 0 12\n env 0 0 1 0\n"));
    const int low = ZeroCrossings(stepped, 0, kSampleRate / 2);
    const int high = ZeroCrossings(stepped, kSampleRate / 2, kSampleRate);
    // Half a second at 200 Hz is 100 cycles with two crossings each, so 200; twelve semitones up
    // doubles that to 400. The slack of 4 covers crossings at the edges.
    EXPECT_NEAR(low, 200, 4);
    EXPECT_NEAR(high, 400, 4);
    // A sweep from 100 to 800 Hz ends faster than it starts.
    const auto swept = RenderRecipe(ParseSoundRecipe("t.sfx", "layer sine 0 1\n pitch 100 800\n env 0 0 1 0\n"));
    // Compares the last tenth of a second with the first, where the pitch is still close to 100
    // Hz.
    EXPECT_GT(ZeroCrossings(swept, kSampleRate * 9 / 10, kSampleRate), 5 * ZeroCrossings(swept, 0, kSampleRate / 10));
    // A low-pass filter smooths noise: far less change from one sample to the next.
    auto roughness = [](const std::vector<float>& s) {
        // Dividing by the summed magnitude cancels the level. Otherwise the filtered noise would
        // look smoother just for being quieter.
        double sum = 0, energy = 0;
        for (std::size_t i = 1; i < s.size(); ++i) sum += std::abs(s[i] - s[i - 1]), energy += std::abs(s[i]);
        return sum / energy;
    };
    const auto white = RenderRecipe(ParseSoundRecipe("t.sfx", "layer noise 0 0.5\n env 0 0 1 0\n"));
    const auto dull = RenderRecipe(ParseSoundRecipe("t.sfx", "layer noise 0 0.5\n env 0 0 1 0\n filter low 400\n"));
    EXPECT_GT(roughness(white), 5 * roughness(dull));
    // An echo lengthens the sound by its repeats.
    EXPECT_EQ(RenderRecipe(ParseSoundRecipe("t.sfx", "layer sine 0 0.1\n echo 0.1 0.5 3\n")).size(),
              static_cast<std::size_t>(0.4 * kSampleRate));
}

TEST(Synth, TheSameRecipeBakesToTheSameBytes) {
    const auto recipe = SoundDir() / "boss_die.sfx";
    const BakedClip a = BakeEffect(recipe);
    const BakedClip b = BakeEffect(recipe);
    // Comparing the encoded bytes covers the container and encoder as well as the synthesis, so
    // noise and stream identifiers must not vary between runs. The raw samples below are compared
    // apart, which tells a change in the synthesis from one in the encoding.
    EXPECT_EQ(a.ogg, b.ogg);
    const SoundRecipe parsed = ReadSoundRecipe(recipe);
    EXPECT_EQ(RenderRecipe(parsed), RenderRecipe(parsed));
}

TEST(Effects, EveryRecipeAndScoreIsANameInTheCatalogue) {
    std::ifstream in(SoundDir() / "catalogue.txt");
    std::set<std::string> names;
    // Blank lines and lines starting with ';' are skipped; the rest are kept whole, kind and name
    // together.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != ';') names.insert(line);
    // Also fails when the catalogue could not be opened, as the set is then empty.
    EXPECT_GT(names.size(), 140u);
    // The kinds end in a space because they are joined straight to the file's stem: "sfx " and
    // "boss_die" give "sfx boss_die". The check goes one way: a catalogued name without a file
    // passes.
    for (const auto& [folder, kind, extension] : {std::tuple{"sound", "sfx ", ".sfx"}, {"music", "music ", ".abc"}})
        for (const auto& entry : std::filesystem::directory_iterator(SoundDir().parent_path() / folder)) {
            if (entry.path().extension() != extension) continue;
            EXPECT_TRUE(names.count(kind + entry.path().stem().string())) << entry.path();
        }
}

TEST(Effects, EvenLoudnessNeverClippingAtTheirSetLengths) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SoundDir())) {
        if (entry.path().extension() != ".sfx") continue;
        ++count;
        const SoundRecipe recipe = ReadSoundRecipe(entry.path());
        const BakedClip clip = BakeEffect(entry.path());
        // Levels are measured after decoding, since lossy coding can push peaks above those of the
        // rendered samples.
        const DecodedAudio audio = DecodeOggVorbis(clip.ogg);
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(audio.channels, 1) << name;
        EXPECT_EQ(audio.sampleRate, kSampleRate) << name;
        EXPECT_NEAR(clip.seconds, recipe.Seconds(), 0.001) << name;
        const double peak = Peak(audio.samples);
        EXPECT_LT(peak, 0.99) << name;
        // At its level against all the others, however sharp its attack.
        const double loudness = LoudestWindowRms(audio.samples, 1, 0.1);
        // A recipe's level is in decibels relative to the common loudness: -6 gives a factor of
        // 10^(-0.3), about half.
        const double target = kEffectLoudness * std::pow(10.0, recipe.levelDb / 20);
        // Expressed in decibels, so the tolerance of 1 is a ratio between about 0.89 and 1.12
        // whatever the level. A silent clip gives minus infinity and fails.
        EXPECT_NEAR(20 * std::log10(loudness / target), 0.0, 1.0) << name;
    }
    EXPECT_GT(count, 20);
    // These three lengths are fixed here to the microsecond, apart from the recipes: changing one
    // there means changing it here too.
    for (const auto& [name, seconds] :
         {std::pair{"boss_die", 4.8}, {"darkest_lord_transform", 6.0}, {"darkest_one_roar", 2.0}})
        EXPECT_NEAR(BakeEffect(SoundDir() / (std::string(name) + ".sfx")).seconds, seconds, 1e-6) << name;
}

}  // namespace
}  // namespace brim::test
