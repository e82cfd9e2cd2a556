/*
 * Runs the audio bake end to end on a throwaway source tree and checks that it redoes just the
 * work that changed. Recipes written under src/sound become Ogg files and an index.json in the
 * bundle, and BakeAudioBundle returns how many clips it baked. The steps build on each other: a
 * first bake, a repeat with nothing to do, an edit together with a removal, and at last a broken
 * recipe.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "brimhold-bake/sound/AudioStep.h"

namespace brim::test {
namespace {

using namespace bake;

TEST(AudioBundle, BakesWhatChangedAndIndexesEveryClip) {
    const auto root = std::filesystem::temp_directory_path() / ("brimhold-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "src" / "sound");
    auto write = [&](const std::string& inName, const std::string& inText) {
        std::ofstream(root / "src" / "sound" / inName) << inText;
    };
    write("blip.sfx", "layer square 0 0.1\n pitch A5\n");
    write("thud.sfx", "layer sine 0 0.2\n pitch 120 50\n");
    const BakeRequest request{.target = "audio", .sources = root / "src", .output = root / "out", .jobs = 2};
    const auto bundle = root / "out" / "bundles" / "audio";
    // Reads the index afresh on each call, so the copies taken after different bakes can be
    // compared.
    auto index = [&] {
        std::ifstream in(bundle / "index.json");
        return nlohmann::json::parse(in);
    };

    EXPECT_EQ(BakeAudioBundle(request), 2);
    const nlohmann::json first = index();
    ASSERT_EQ(first["clips"].size(), 2u);
    EXPECT_EQ(first["clips"][0]["name"], "sfx_blip");
    EXPECT_EQ(first["clips"][0]["file"], "sfx_blip.ogg");
    EXPECT_NEAR(first["clips"][1]["seconds"].get<double>(), 0.2, 1e-4);
    EXPECT_EQ(first["clips"][1]["loopStart"].get<double>(), 0.0);
    EXPECT_TRUE(std::filesystem::exists(bundle / "sfx_thud.ogg"));

    EXPECT_EQ(BakeAudioBundle(request), 0) << "nothing changed";
    EXPECT_EQ(index(), first);

    write("blip.sfx", "layer square 0 0.15\n pitch A5\n");
    std::filesystem::remove(root / "src" / "sound" / "thud.sfx");
    // The edited recipe counts; the removed one costs no bake, though its clip must leave both the
    // index and the bundle.
    EXPECT_EQ(BakeAudioBundle(request), 1);
    const nlohmann::json second = index();
    ASSERT_EQ(second["clips"].size(), 1u);
    EXPECT_NEAR(second["clips"][0]["seconds"].get<double>(), 0.15, 1e-4);
    EXPECT_FALSE(std::filesystem::exists(bundle / "sfx_thud.ogg")) << "a clip without a source leaves the bundle";

    write("bad.sfx", "layer sine 0 0.1\n pitch Q\n");
    try {
        BakeAudioBundle(request);
        ADD_FAILURE() << "a bad recipe passed";
    } catch (const SourceError& error) {
        // The bad pitch stands on the second line of the recipe; the fault must come out of the
        // whole bake with its line intact.
        EXPECT_EQ(error.line, 2);
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace brim::test
