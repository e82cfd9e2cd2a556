#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "brimhold-bake/art/ArtSource.h"
#include "brimhold-bake/art/Painter.h"

namespace brim::test {
namespace {

using namespace bake;

const std::string kPalette =
    "ramp red  3a1028 7a1f38 b8343c e25c45 ff9a68\n"
    "ramp blue 1a1c48 27428a 3470c4 55a6e8 a8e2ff\n";

Image PaintOne(const ArtBook& inBook, const std::string& inName, int inFrame = 0) {
    return Painter(inBook).Paint(*inBook.Find(inName), inFrame);
}

int IndexIn(const Ramp& inRamp, Rgba inColour) {
    for (int t = 0; t < 5; ++t)
        if (inRamp[t] == inColour) return t;
    return -1;
}

TEST(Painter, ABallIsLitFromTheTopLeftAndOutlinedInItsDarkestTone) {
    const ArtBook book = ReadArtText(kPalette + "sprite a 24 24\n  red ball 12 12 8\n");
    const Image image = PaintOne(book, "a");
    const Ramp& red = book.ramps.at("red");
    EXPECT_EQ(image.at(0, 0).a, 0);
    EXPECT_EQ(image.at(12, 3), red[0]);  // just outside the top edge
    EXPECT_EQ(image.at(12, 12).a, 255);
    // Upper left lighter than lower right, every pixel from the ramp.
    EXPECT_GT(IndexIn(red, image.at(8, 8)), IndexIn(red, image.at(16, 16)));
    for (const Rgba& pixel : image.cells) {
        if (pixel.a) {
            EXPECT_GE(IndexIn(red, pixel), 0);
        }
    }
}

TEST(Painter, RecolouringKeepsEveryToneAndMirroringFlipsThePicture) {
    const ArtBook book = ReadArtText(kPalette +
                                     "sprite a 30 20\n  red blob 3 4 20 3 26 15 8 17\n  blue ball 20 10 4 on\n"
                                     "sprite b 30 20 from=a swap=red:blue\n"
                                     "sprite c 30 20 from=a mirror\n");
    const Image a = PaintOne(book, "a"), b = PaintOne(book, "b"), c = PaintOne(book, "c");
    const Ramp &red = book.ramps.at("red"), &blue = book.ramps.at("blue");
    int swapped = 0;
    for (size_t i = 0; i < a.cells.size(); ++i) {
        const int tone = IndexIn(red, a.cells[i]);
        if (tone >= 0) {
            EXPECT_EQ(b.cells[i], blue[tone]);
            ++swapped;
        } else {
            EXPECT_EQ(b.cells[i], a.cells[i]);
        }
    }
    EXPECT_GT(swapped, 100);
    EXPECT_EQ(c.cells, MirroredImage(a).cells);
}

TEST(Painter, GridsArePlacedPixelForPixelAndMoveWithTheirFrames) {
    const ArtBook book = ReadArtText(kPalette +
                                     "key k=blue:0\n"
                                     "sprite a 8 4 frames=2\n  grid 1 1 red move=3,0\n    4.k\n    21.\n");
    const Ramp &red = book.ramps.at("red"), &blue = book.ramps.at("blue");
    const Image first = PaintOne(book, "a", 0), second = PaintOne(book, "a", 1);
    EXPECT_EQ(first.at(1, 1), red[4]);
    EXPECT_EQ(first.at(3, 1), blue[0]);
    EXPECT_EQ(first.at(1, 2), red[2]);
    EXPECT_EQ(first.at(2, 2), red[1]);
    EXPECT_EQ(first.at(2, 1), red[0]);  // the outline fills the gap
    EXPECT_EQ(second.at(4, 1), red[4]);
    EXPECT_EQ(second.at(1, 1).a, 0);
}

TEST(Painter, PaintingIsDeterministicAndFramesDiffer) {
    const ArtBook book = ReadArtText(kPalette +
                                     "sprite a 40 30 frames=3\n"
                                     "  red limb 5 25 4  20 10 3  35 20 2 fur swing=5,25,10 rough=1\n"
                                     "  blue ball 4 4 2 scatter=12,30,20\n"
                                     "  red spray 8 20 15 2 vel=0,-10 spread=8 gravity=6 glow\n");
    const Image once = PaintOne(book, "a", 1), twice = PaintOne(book, "a", 1);
    EXPECT_EQ(once.cells, twice.cells);
    EXPECT_NE(PaintOne(book, "a", 0).cells, PaintOne(book, "a", 2).cells);
}

TEST(Painter, ALoopedSpriteComesBackToWhereItStarted) {
    // Four frames played round: out to the third and back, so the fourth is the second again.
    const ArtBook book = ReadArtText(kPalette + "sprite a 20 12 frames=4 loop\n  red ball 5 6 3 move=8,0\n");
    const Image f0 = PaintOne(book, "a", 0), f1 = PaintOne(book, "a", 1), f2 = PaintOne(book, "a", 2),
                f3 = PaintOne(book, "a", 3);
    EXPECT_EQ(f1.cells, f3.cells);
    EXPECT_NE(f0.cells, f1.cells);
    EXPECT_NE(f1.cells, f2.cells);
    EXPECT_EQ(f1.at(9, 6).a, 255);   // halfway
    EXPECT_EQ(f2.at(13, 6).a, 255);  // all the way
    EXPECT_EQ(f2.at(5, 6).a, 0);
}

TEST(Painter, ACoarseLookIsDrawnInWholeBlocksLinedUpWithThePivotInTheFineLooksColours) {
    const ArtBook book = ReadArtText(kPalette +
                                     "sprite fine 30 30 pivot=15,27\n  red ball 15 15 9\n  blue box 6 22 18 5\n"
                                     "sprite rough 30 30 pivot=15,27 coarse=4 from=fine\n");
    const Image fine = PaintOne(book, "fine"), rough = PaintOne(book, "rough");
    // Blocks start 15 % 4 = 3 and 27 % 4 = 3 pixels in, so a block edge falls on the pivot itself.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const int bx = x - ((x - 3) % 4 + 4) % 4, by = y - ((y - 3) % 4 + 4) % 4;
            EXPECT_EQ(rough.at(x, y), rough.at(std::max(bx, 0), std::max(by, 0))) << x << "," << y;
            if (rough.at(x, y).a) {
                EXPECT_NE(std::find(fine.cells.begin(), fine.cells.end(), rough.at(x, y)), fine.cells.end());
            }
        }
    EXPECT_EQ(rough.at(15, 15).a, 255);  // the middle of the ball stays painted
    EXPECT_EQ(rough.at(1, 1).a, 0);      // and the empty corner clear
}

TEST(Painter, TranslucentLayersShowWhatIsBeneath) {
    const ArtBook book =
        ReadArtText(kPalette + "sprite a 20 20\n  red box 2 2 16 16 flat\n  blue box 0 0 20 20 flat alpha=0.5\n");
    const Image image = PaintOne(book, "a");
    const Rgba mid = image.at(10, 10), corner = image.at(0, 0);
    EXPECT_EQ(mid.a, 255);
    EXPECT_NE(mid, book.ramps.at("blue")[2]);
    EXPECT_NEAR(corner.a, 128, 1);
}

TEST(Painter, ATranslucentLayerLiesOverTheLayersBeforeItAndUnderThoseAfter) {
    const ArtBook book = ReadArtText(kPalette +
                                     "sprite a 24 24\n  red box 2 2 20 20 flat\n  blue box 0 0 24 24 flat alpha=0.5\n"
                                     "  red box 8 8 8 8 rim\n");
    const Image image = PaintOne(book, "a");
    const Ramp& red = book.ramps.at("red");
    EXPECT_LT(IndexIn(red, image.at(4, 4)), 0);  // the box before is seen through the glass
    // The box after stands in front of it untouched, and so does the dark rim it leaves on the first.
    for (int y = 8; y < 16; ++y)
        for (int x = 8; x < 16; ++x) EXPECT_GE(IndexIn(red, image.at(x, y)), 0) << x << "," << y;
    EXPECT_EQ(image.at(12, 16), red[0]);
}

TEST(Painter, ALongThinLimbIsOneEvenTube) {
    // One stretch of 56 pixels at a radius of 1.2: as wide at every point between its ends, with no beads.
    const ArtBook book = ReadArtText(kPalette + "sprite a 64 12\n  red limb 4 6 1.2 60 6 1.2\n");
    const Image image = PaintOne(book, "a");
    auto column = [&](int x) {
        std::vector<std::uint8_t> painted;
        for (int y = 0; y < image.h; ++y) painted.push_back(image.at(x, y).a);
        return painted;
    };
    const auto middle = column(32);
    EXPECT_GE(std::count(middle.begin(), middle.end(), 255), 3);
    for (int x = 8; x <= 56; ++x) EXPECT_EQ(column(x), middle) << x;
}

TEST(Painter, ATubeOfTwoSegmentsIsLitAsOneVolumeUnlessAskedToBeCushions) {
    // Two segments of one limb meeting at x = 30. Lit as one volume, every column of the tube shows the
    // same run of tones, the joint too, with the outline only round the whole; as cushions each segment
    // is inflated and edged on its own, and the joint shows.
    struct Case {
        const char* words;
        bool seamless;
    };
    for (const Case& c : {Case{"", true}, Case{" light=cushion", false}}) {
        const ArtBook book = ReadArtText(kPalette + "sprite a 64 20" + c.words +
                                         "\n  red limb 4 10 4 30 10 4\n  red limb 30 10 4 58 10 4\n");
        const Image image = PaintOne(book, "a");
        const Ramp& red = book.ramps.at("red");
        auto column = [&](int x) {
            std::vector<int> tones;
            for (int y = 0; y < image.h; ++y) tones.push_back(image.at(x, y).a ? IndexIn(red, image.at(x, y)) : -1);
            return tones;
        };
        const auto middle = column(16);
        ASSERT_EQ(std::count(middle.begin(), middle.end(), 0), 2) << c.words;  // outline above and below
        bool same = true;
        for (int x = 12; x <= 50; ++x) same = same && column(x) == middle;
        EXPECT_EQ(same, c.seamless) << c.words;
    }
}

TEST(Painter, EachPartIsTurnedToTheOneLightWithItsFigure) {
    // The same knob on the lit upper left of a body and on its far lower right: lit with the figure, the far
    // one falls in shadow; a cushion knob is lit alone and comes out the same in both places.
    const std::string body = "  blue ball 30 30 22\n";
    auto meanTone = [&](const std::string& inKnobWords, int inX, int inY) {
        const ArtBook book = ReadArtText(kPalette + "sprite a 60 60\n" + body + "  red ball " + std::to_string(inX) +
                                         " " + std::to_string(inY) + " 5" + inKnobWords + "\n");
        const Image image = PaintOne(book, "a");
        const Ramp& red = book.ramps.at("red");
        double sum = 0;
        int count = 0;
        for (const Rgba& p : image.cells)
            if (const int t = IndexIn(red, p); t > 0) sum += t, ++count;
        return sum / count;
    };
    EXPECT_GT(meanTone("", 18, 18), meanTone("", 42, 42) + 0.5);
    EXPECT_NEAR(meanTone(" cushion", 18, 18), meanTone(" cushion", 42, 42), 0.1);
}

TEST(Painter, ABroadFaceOnABustKeepsItsLowerFaceInTheLightAndNoCoreShadow) {
    // A head on the upper right of a wide bust, as the talking portraits sit: lit with the figure, the bust
    // turns the lower face from the light into the core shadow; a broad face keeps one clean shadow tone
    // at its far edge.
    struct Tones {
        int core = 0, lower = 0;
    };
    auto lowerFace = [&](const std::string& inWords) {
        const ArtBook book = ReadArtText(
            kPalette + "sprite a 64 64\n  blue ball 30 50 28 12\n  red ball 40 26 13 face" + inWords + "\n");
        const Image image = PaintOne(book, "a");
        const Ramp& red = book.ramps.at("red");
        Tones tones;
        for (int y = 27; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const int t = IndexIn(red, image.at(x, y));
                if (t <= 0) continue;
                ++tones.lower;
                tones.core += t == 1;
            }
        return tones;
    };
    const Tones joined = lowerFace(""), broad = lowerFace(" broad");
    EXPECT_GT(joined.core, joined.lower / 10);
    EXPECT_EQ(broad.core, 0);
    EXPECT_EQ(broad.lower, joined.lower);
}

TEST(Painter, OnlyAGlossyFormShowsAHighlight) {
    struct Case {
        const char* words;
        bool highlight;
    };
    for (const Case& c :
         {Case{"", false}, Case{" gloss", true}, Case{" metal", true}, Case{" face", false}, Case{" cushion", true}}) {
        const ArtBook book = ReadArtText(kPalette + "sprite a 30 30\n  red ball 15 15 11" + c.words + "\n");
        const Image image = PaintOne(book, "a");
        const bool lightest = std::count(image.cells.begin(), image.cells.end(), book.ramps.at("red")[4]) > 0;
        EXPECT_EQ(lightest, c.highlight) << c.words;
    }
}

// A stamp lays another sprite's painted frame with the pivot the atlas gives that frame on its point: a
// mirrored sprite's pivot flips with its picture, and a mirrored stamp flips both again.
TEST(Painter, AStampPutsThePivotOfThePictureItLaysOnItsPoint) {
    // The flag's box and its outline, flipped by its mirror, fill columns 4 to 7 of its 8, the pivot at column 7.
    const ArtBook book = ReadArtText(kPalette +
                                     "sprite flag 8 4 pivot=1,4 mirror\n  red box 0 0 3 4 flat\n"
                                     "preview laid 24 4\n  stamp flag 12 4\n"
                                     "preview turned 24 4\n  stamp flag 12 4 mirror\n");
    const Image flag = PaintOne(book, "flag");
    const Painter painter(book);
    const auto firstColumnOf = [&](const std::string& inPreview) {
        const Image laid = painter.Paint(*book.Find(inPreview), 0, [&](const std::string&, int) { return &flag; });
        for (int x = 0; x < laid.w; ++x)
            for (int y = 0; y < laid.h; ++y)
                if (laid.at(x, y).a) return x;
        return -1;
    };
    EXPECT_EQ(firstColumnOf("laid"), 9);     // column 4 of the flag, its pivot on column 12
    EXPECT_EQ(firstColumnOf("turned"), 11);  // flipped back, the pivot at column 1
}

TEST(Painter, APaddedSpriteIsTheSameDrawingWithWhatItsCanvasCutAway) {
    // A ball hanging over the bottom edge: padded, the cut part shows and the rest is unchanged.
    const ArtBook book = ReadArtText(kPalette +
                                     "sprite cut 16 16 pivot=bottom\n  red ball 8 13 6\n"
                                     "sprite whole 16 16 pivot=bottom pad=4\n  red ball 8 13 6\n");
    const Image cut = PaintOne(book, "cut"), whole = PaintOne(book, "whole");
    ASSERT_EQ(whole.w, 24);
    ASSERT_EQ(whole.h, 24);
    // Near the cut the clipped shape is lit differently; the upper half is the same picture.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(cut.at(x, y), whole.at(x + 4, y + 4)) << x << "," << y;
    int below = 0;
    for (int y = 20; y < 24; ++y)
        for (int x = 0; x < 24; ++x) below += whole.at(x, y).a > 0;
    EXPECT_GT(below, 10);
}

}  // namespace
}  // namespace brim::test
