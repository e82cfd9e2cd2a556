/*
 * Checks that a font loads from a JSON description and the PNG page it names. The fixture gives
 * each test its own temporary folder holding two page images, and the tests write JSON beside
 * them. The loader is then judged by the font it returns or by the text of the AssetError it
 * throws.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetError.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"

namespace brim::test {
namespace {

class FontFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name in the path keeps the tests of this fixture apart: TearDown removes the
        // whole folder, so a shared one could vanish under a test running in another process.
        folder = std::filesystem::temp_directory_path() /
                 ("brimhold-font-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        // Four bytes a pixel, all 255: opaque white. The glyphs of TINY must fit in these 16 by 8
        // pixels; "B", the rightmost, ends at 12 + 2 = 14.
        std::vector<std::uint8_t> pixels(16 * 8 * 4, 255);
        WritePng(folder / "tiny.png", 16, 8, pixels);
        WritePng(folder / "tiny_outline.png", 16, 8, pixels);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be loaded at once.
    void Write(const std::string& inName, const std::string& inJson) { std::ofstream(folder / inName) << inJson; }

    std::filesystem::path folder;
};

// Code point 1012 is U+03F4, the glyph that stands in for characters the font lacks.
constexpr const char* TINY =
    R"({ "font": "tiny", "size": 8, "lineHeight": 7, "ascent": 5, "descent": 2, "page": "tiny.png",
  "glyphs": [ { "cp": 65, "x": 0, "y": 0, "w": 5, "h": 5, "xoff": 0, "yoff": 0, "adv": 6 },
              { "cp": 1012, "x": 6, "y": 0, "w": 5, "h": 7, "xoff": 0, "yoff": -1, "adv": 6 },
              { "cp": 66, "x": 12, "y": 0, "w": 2, "h": 4, "xoff": 0.75, "yoff": 0.5, "adv": 4.5, "scale": 1.5 } ] })";

TEST_F(FontFileTest, LoadsMetricsGlyphsAndTheOutlinedFace) {
    Write("tiny.json", TINY);
    std::string outline = TINY;
    outline.replace(outline.find("tiny.png"), 8, "tiny_outline.png");
    Write("tiny_outline.json", outline);
    auto font = Font::LoadWithOutline(folder, "tiny");
    EXPECT_EQ(font->NativeSize(), 8);
    EXPECT_EQ(font->LineHeight(), 7);
    EXPECT_EQ(font->Page().Width(), 16);
    EXPECT_EQ(font->Find(U'A').advance, 6);
    EXPECT_EQ(font->Find(U'A').scale, 1);
    // A glyph borrowed from a face of another size keeps its fractions.
    EXPECT_EQ(font->Find(U'B').advance, 4.5f);
    EXPECT_EQ(font->Find(U'B').xOffset, 0.75f);
    EXPECT_EQ(font->Find(U'B').yOffset, 0.5f);
    EXPECT_EQ(font->Find(U'B').scale, 1.5f);
    EXPECT_EQ(font->Find(U'Z').codePoint, U'\u03F4');  // the fallback
    EXPECT_TRUE(font->HasOutlinedFace());
    EXPECT_EQ(font->Outlined().Page().Name(), "tiny_outline.png");
}

TEST_F(FontFileTest, BrokenFilesNameThemselves) {
    struct Case {
        std::string json;
        std::string message;
    };
    std::string outside = TINY;
    // The first "x": 6 belongs to glyph 1012, which is 5 wide: moved to 14 it would end at 19,
    // past the page's 16.
    outside.replace(outside.find("\"x\": 6"), 6, "\"x\": 14");
    std::string noPage = TINY;
    noPage.replace(noPage.find("tiny.png"), 8, "gone.png");
    const std::vector<Case> cases = {
        {"{ \"font\": \"tiny\" ", "malformed"},
        {R"({ "font": "tiny", "size": 8 })", "malformed"},
        {outside, "outside its page"},
        {noPage, "gone.png"},
    };
    for (const Case& c : cases) {
        Write("broken.json", c.json);
        try {
            Font::Load(folder / "broken.json");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded " << c.json;
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(Font::Load(folder / "missing.json"), AssetError);
}

}  // namespace
}  // namespace brim::test
