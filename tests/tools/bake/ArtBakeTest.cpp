#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "base/SafeFile.h"
#include "brimhold-bake/art/ArtBake.h"

namespace brim::test {
namespace {

using namespace bake;
namespace fs = std::filesystem;

class ArtBakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("bake-art-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        Write("art/shared/palette.art",
              "ramp red 3a1028 7a1f38 b8343c e25c45 ff9a68\n"
              "part coin x y\n  red ball $x $y 5 metal\n");
        Write("art/ui/icons.art",
              "sprite icon_a 16 16 pivot=bottom border=2\n  coin 8 8\n"
              "sprite spin 16 16 frames=2 first=1\n  coin 8 8 move=2,0\n"
              "preview look 20 20\n  stamp icon_a 10 18\n");
    }
    void TearDown() override { fs::remove_all(root); }

    void Write(const std::string& inPath, const std::string& inText) {
        fs::create_directories((root / inPath).parent_path());
        std::ofstream(root / inPath) << inText;
    }
    void Bake(const std::string& inTarget) { BakeArt({inTarget, root, root / "out", 2}); }
    // The contact sheet of one source file, drawn and read back.
    std::optional<Image> SheetOf(const std::string& inFile, int inScale = 1) {
        const fs::path sheet = root / (fs::path(inFile).stem().string() + "_sheet.png");
        DrawSheet({root / inFile, sheet, root, inScale, 2});
        return ReadPng(sheet);
    }

    fs::path root;
};

TEST_F(ArtBakeTest, AnAtlasIndexesEveryFrameWithItsPivotAndBorder) {
    Bake("ui");
    const auto text = ReadTextFile(root / "out/atlases/ui.json");
    ASSERT_TRUE(text);
    const auto index = nlohmann::json::parse(*text);
    EXPECT_EQ(index["atlas"], "ui");
    EXPECT_EQ(index["pages"], nlohmann::json::array({"ui_0.png"}));
    std::vector<std::string> names;
    for (const auto& s : index["sprites"]) names.push_back(s["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"icon_a", "spin_1", "spin_2"}));  // previews are not baked
    const auto& icon = index["sprites"][0];
    EXPECT_EQ(icon["sw"], 16);
    EXPECT_EQ(icon["px"], 0.5);
    EXPECT_EQ(icon["py"], 0.0);
    EXPECT_EQ(icon["border"], nlohmann::json::array({2, 2, 2, 2}));
    EXPECT_FALSE(index["sprites"][1].contains("border"));
    EXPECT_TRUE(fs::exists(root / "out/atlases/ui_0.png"));
}

TEST_F(ArtBakeTest, BakingAgainGivesTheSameBytes) {
    Bake("ui");
    const auto json = ReadWholeFile(root / "out/atlases/ui.json"), page = ReadWholeFile(root / "out/atlases/ui_0.png");
    Bake("ui");
    EXPECT_EQ(json, ReadWholeFile(root / "out/atlases/ui.json"));
    EXPECT_EQ(page, ReadWholeFile(root / "out/atlases/ui_0.png"));
}

TEST_F(ArtBakeTest, ABadSourceNamesItsFileAndLine) {
    Write("art/ui/broken.art", "sprite fine 4 4\n  red ball 2 2 1\nsprite bad 4 4\n  red ball 2 2\n");
    try {
        Bake("ui");
        FAIL() << "baked a broken source";
    } catch (const SourceError& error) {
        EXPECT_EQ(error.file.filename(), "broken.art");
        EXPECT_EQ(error.line, 4);
    }
}

TEST_F(ArtBakeTest, ANameDrawnTwiceIsRefused) {
    Write("art/ui/twice.art", "sprite icon_a 4 4\n  red ball 2 2 1\n");
    EXPECT_THROW(Bake("ui"), SourceError);
}

// Two folders never share an atlas, so each may name a ramp or a part its own way, and a sheet, which reads
// the whole tree, is still drawn; within one atlas's files, the shared ones included, a second is refused.
TEST_F(ArtBakeTest, ARampOrPartNamedAgainIsRefusedOnlyWhereOneAtlasReadsBoth) {
    Write("art/ui/moss.art", "ramp moss 102010 204020 306030 408040 50a050\nsprite moss_a 4 4\n  moss ball 2 2 1\n");
    Write("art/items/moss.art", "ramp moss 101020 202040 303060 404080 5050a0\nsprite moss_b 4 4\n  moss ball 2 2 1\n");
    Bake("ui");
    Bake("items");
    EXPECT_TRUE(SheetOf("art/ui/icons.art"));

    for (const char* again : {"ramp red 112233 445566 778899 aabbcc ddeeff\n", "part coin x y\n  red ball $x $y 2\n"}) {
        Write("art/items/again.art", again);
        EXPECT_THROW(Bake("items"), SourceError) << again;
    }
}

// A sheet paints a file in its own folder's tones though later folders name the same ramp their own way or
// a part like it, and a piece its preview stamps from another folder in that folder's tones.
TEST_F(ArtBakeTest, ASheetPaintsEachPieceInTheTonesOfItsOwnFolder) {
    Write("art/core/moss.art",
          "ramp moss 101020 202040 303060 404080 5050a0\nsprite moss_b 8 8\n  moss box 0 0 8 8 flat\n");
    Write("art/items/moss.art",
          "ramp moss 102010 204020 306030 408040 50a050\nsprite moss_a 8 8\n  moss box 0 0 8 8 flat\n"
          "preview moss_pair 24 12\n  stamp moss_a 6 10\n  stamp moss_b 18 10\n");
    Write("art/relics/moss.art",
          "ramp moss 201010 402020 603030 804040 a05050\nsprite moss_c 8 8\n  moss box 0 0 8 8 flat\n");
    Write("art/ui/moss.art", "part moss x y\n  red ball $x $y 1\n");
    const auto image = SheetOf("art/items/moss.art");
    ASSERT_TRUE(image);
    const auto shows = [&](std::uint32_t inRgb) {
        return std::any_of(image->cells.begin(), image->cells.end(), [&](const Rgba& p) {
            return p.a == 255 && (std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b) == inRgb;
        });
    };
    EXPECT_TRUE(shows(0x306030));   // this folder's moss, flat in its middle tone
    EXPECT_TRUE(shows(0x303060));   // the stamped piece in its own folder's moss
    EXPECT_FALSE(shows(0x603030));  // never a later folder's

    // Only a preview borrows: a sprite stamping another folder's piece is refused, as its atlas refuses it.
    Write("art/items/bush.art", "sprite bush 12 12\n  stamp moss_b 6 10\n");
    for (const auto& refuse :
         {std::function<void()>([&] { SheetOf("art/items/bush.art"); }), std::function<void()>([&] { Bake("items"); })})
        try {
            refuse();
            ADD_FAILURE() << "a sprite borrowed another folder's piece";
        } catch (const SourceError& error) {
            EXPECT_EQ(error.file.filename(), "bush.art") << error.what();
        }
}

// A sheet reads other folders only for what the file's own previews stamp, and a folder it cannot read is
// named, but never blamed alone, when a stamp finds no piece.
TEST_F(ArtBakeTest, ASheetReadsOtherFoldersOnlyForItsOwnPreviewsStamps) {
    Write("art/relics/gem.art", "sprite gem 8 8\n  stamp nothing 4 4\n");  // reads, but cannot be painted
    Write("art/items/a.art", "preview look 20 20\n  stamp gem 10 18\n");
    Write("art/items/b.art", "sprite plain 8 8\n  red box 0 0 8 8 flat\n");
    EXPECT_TRUE(SheetOf("art/items/b.art"));  // a.art's stamp is not b.art's to paint

    Write("art/core/bad.art", "sprite broken 8 8\n  red blob 0 0\n");
    Write("art/items/c.art", "preview typo 20 20\n  stamp gme 10 18\n");
    try {
        SheetOf("art/items/c.art");
        ADD_FAILURE() << "a stamp naming nothing was drawn";
    } catch (const SourceError& error) {
        EXPECT_EQ(error.file.filename(), "c.art") << error.what();
        EXPECT_NE(std::string(error.what()).find("bad.art"), std::string::npos) << error.what();
    }
}

TEST_F(ArtBakeTest, AnUnknownTargetIsRefusedAndAnEmptyAtlasStillBakes) {
    EXPECT_THROW(Bake("uii"), std::runtime_error);
    Bake("relics");
    const auto index = nlohmann::json::parse(*ReadTextFile(root / "out/atlases/relics.json"));
    EXPECT_TRUE(index["sprites"].empty());
}

TEST_F(ArtBakeTest, ASheetShowsAFileWithItsPreviews) {
    const auto image = SheetOf("art/ui/icons.art", 2);
    ASSERT_TRUE(image);
    EXPECT_GT(image->w, 3 * 16 * 2);
}

// A backdrop's sheet is drawn though a later file of its folder starts a variant from it and uses a part
// it brings: the files are read in the atlas bake's order, not with the backdrop last.
TEST_F(ArtBakeTest, ASheetIsDrawnForAFileThatLaterFilesBuildOn) {
    Write("art/not_atlassed/bg_a.art",
          "part pebble x y\n  red ball $x $y 2\n"
          "sprite bg_a 24 12\n  red box 0 0 24 12\n  pebble 6 6\n");
    Write("art/not_atlassed/bg_b.art", "sprite bg_b 24 12 from=bg_a\n  pebble 18 6\n");
    const auto image = SheetOf("art/not_atlassed/bg_a.art");
    ASSERT_TRUE(image);
    EXPECT_GE(image->w, 24);
}

// What cannot be drawn fails with its reason rather than leaving no sheet, or a blank one, behind.
TEST_F(ArtBakeTest, ASheetWithNothingToDrawIsRefused) {
    Write("art/ui/parts_only.art", "part dot x y\n  red ball $x $y 1\n");
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"art/ui/parts_only.art", "draws no sprite"},
        {"art/ui/missing.art", "cannot read"},
    };
    for (const auto& each : cases) {
        const fs::path sheet = root / fs::path(each.file).replace_extension(".png").filename();
        try {
            DrawSheet({root / each.file, sheet, root, 1, 2});
            ADD_FAILURE() << each.file << " gave a sheet";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(each.reason), std::string::npos) << error.what();
        }
        EXPECT_FALSE(fs::exists(sheet)) << each.file;
    }
}

}  // namespace
}  // namespace brim::test
