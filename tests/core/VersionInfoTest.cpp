/*
 * Checks how a build string such as r_1.2.2_245 is parsed, printed and ranked, and how the version
 * asset joins it to a file version. Malformed input has to surface as std::invalid_argument
 * everywhere. The last test also reads data/VERSION below the folder named by BRIMHOLD_SOURCE_DIR,
 * so it needs that variable set and can fail after a change to the asset alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/context/VersionInfo.h"

namespace brim::test {
namespace {

// An empty inMessage checks only the type of the exception. Any other type passes the catch by and
// fails the calling test.
void ExpectFailure(std::string_view inBuild, std::string_view inMessage) {
    try {
        VersionInfo version(inBuild);
        ADD_FAILURE() << inBuild << " parsed";
    } catch (const std::invalid_argument& error) {
        if (!inMessage.empty()) {
            EXPECT_EQ(error.what(), inMessage) << inBuild;
        }
    }
}

TEST(VersionInfo, ParsesAndPrintsBuildStrings) {
    const VersionInfo version("R_1.2.2_245");
    // The capital R is read as the lower-case letter, so the printed form differs from the input
    // but parses to an equal version.
    EXPECT_EQ(version.releaseType(), "r");
    EXPECT_EQ(version.major(), 1);
    EXPECT_EQ(version.revision(), 2);
    EXPECT_EQ(version.build(), 245);
    EXPECT_EQ(version.ToString(), "r_1.2.2_245");
    EXPECT_TRUE(VersionInfo(version.ToString()).IsEqualTo(version));
    EXPECT_EQ(version.ToStringSimple(), "1.2.2");
    EXPECT_TRUE(VersionInfo("a_0.0.1_1").IsAlpha());
    EXPECT_TRUE(VersionInfo("b_0.0.1_1").IsBeta());
}

TEST(VersionInfo, MalformedStringsFailWithTheirMessage) {
    ExpectFailure("r_1.2_245", "Inner version number must be in the format x.x.x");
    ExpectFailure("r_1.2.2", "Build string must be exactly three segments");
    ExpectFailure("r_1.2.2_245_1", "Build string must be exactly three segments");
    ExpectFailure("x_1.2.2_245", "Release type must be 'a,' 'b', or 'r'");
    ExpectFailure("r_1.two.2_245", "");
    ExpectFailure("r_1.2.2_", "");
    // Too large for an int. It must still be reported as std::invalid_argument, although the
    // standard conversions throw std::out_of_range here.
    ExpectFailure("r_1.2.2_99999999999", "");
    ExpectFailure("", "");
}

TEST(VersionInfo, TheBuildNumberOutranksEverything) {
    struct Row {
        const char* a;
        const char* b;
        bool greater, equal;
    };
    // Versions compare by build number, then release type, then major, minor and revision. So
    // b_1.2.3_11 beats r_1.2.3_10 by its build, and r_1.2.3_10 beats b_9.9.9_10 by its type.
    const Row rows[] = {
        {"b_1.2.3_10", "b_1.2.3_10", false, true},  {"r_1.2.3_10", "b_9.9.9_10", true, false},
        {"b_1.2.3_11", "r_1.2.3_10", true, false},  {"a_1.0.0_300", "r_2.0.0_299", true, false},
        {"r_1.2.3_10", "r_1.2.4_10", false, false}, {"r_1.3.0_10", "r_1.2.9_10", true, false},
        {"r_2.0.0_10", "r_1.9.9_10", true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " vs " + row.b);
        EXPECT_EQ(VersionInfo(row.a).IsGreaterThan(VersionInfo(row.b)), row.greater);
        EXPECT_EQ(VersionInfo(row.a).IsEqualTo(VersionInfo(row.b)), row.equal);
    }
}

TEST(VersionInfo, TheVersionAssetHoldsBuildAndFileVersion) {
    // The newline that ends the asset must not spoil the number.
    const auto parsed = ParseVersionAsset("b_1.2.2_245|fileVersion=7\n");
    EXPECT_EQ(parsed.version.ToString(), "b_1.2.2_245");
    EXPECT_EQ(parsed.fileVersion, 7);
    EXPECT_THROW(ParseVersionAsset("b_1.2.2_245"), std::invalid_argument);
    EXPECT_THROW(ParseVersionAsset("b_1.2.2_245|fileVersion"), std::invalid_argument);
    EXPECT_THROW(ParseVersionAsset("b_1.2.2_245|fileVersion=x"), std::invalid_argument);

    // The build's own asset is a release or beta of build 72 or later with file version 5 or later.
    const char* source = std::getenv("BRIMHOLD_SOURCE_DIR");
    // This has to stop the test, since building a std::string from a null pointer is undefined.
    ASSERT_NE(source, nullptr);
    std::ifstream in(std::string(source) + "/data/VERSION");
    std::stringstream text;
    text << in.rdbuf();
    const auto ours = ParseVersionAsset(text.str());
    EXPECT_FALSE(ours.version.IsAlpha()) << "an alpha build wipes every slot at launch";
    EXPECT_GE(ours.version.build(), 72);
    EXPECT_GE(ours.fileVersion, 5);
}

}  // namespace
}  // namespace brim::test
