/*
 * Feeds short art sources to ReadArtText and checks what comes back. Broken sources must end in a
 * SourceError that gives the file, the line and what was expected. Sound ones must give an ArtBook
 * whose sprites and layers hold the values worked out by the reader: part parameters filled in,
 * ramps swapped, padding added and the light chosen. Nothing is painted or written to disk, so a
 * failure here points at the reading step. The tests share only the constant palette put before
 * each text.
 */
#include <gtest/gtest.h>

#include "brimhold-bake/BakeStep.h"
#include "brimhold-bake/art/ArtSource.h"

namespace brim::test {
namespace {

using namespace bake;

const std::string kPalette =
    "ramp red  3a1028 7a1f38 b8343c e25c45 ff9a68\n"
    "ramp blue 1a1c48 27428a 3470c4 55a6e8 a8e2ff\n";

struct BadSource {
    const char* text;  // after the palette, whose two lines come first
    // Counted over the palette and the text together, from 1.
    int line;
    // Needs to be only a part of the message, which also carries the file and line.
    const char* expected;
};

TEST(ArtReader, BadSourcesNameFileLineAndWhatWasExpected) {
    const BadSource cases[] = {
        {"sprite a 10 10\n  red ball 5 5\n", 4, "ball expects cx cy rx [ry], got 2 numbers"},
        {"sprite a 10 10\n  green ball 5 5 2\n", 4,
         "expected a ramp, lamp, '+', grid, key, stamp or a part, got 'green'"},
        {"sprite a 10 10\n  red ball 5 5 2 shiny\n", 4, "unknown word 'shiny'"},
        {"sprite a 10 10\n  red ball 5 x 2\n", 4, "unknown word 'x'"},
        {"sprite a 10 10\n  red limb 1 1 1 2 2\n", 4, "limb expects x y r, two or more times"},
        {"sprite a 10\n", 3, "expected 'sprite NAME WIDTH HEIGHT [words]'"},
        {"sprite a 0 10\n", 3, "expected a size from 1 to 4096"},
        {"sprite a 10 10 frams=2\n", 3, "unknown word 'frams=2'"},
        {"sprite a 10 10 pad=0\n", 3, "expected pad from 1 to 64"},
        {"sprite a 10 10 pad=2\n  red ball 5 5 2\nsprite b 10 10 from=a pad=2\n", 5,
         "a variant of a padded sprite takes its base's pad"},
        {"sprite a 10 10\n  red ball 5 5 2 move=1\n", 4, "move expects 2 numbers"},
        {"red ball 5 5 2\n", 3, "expected ramp, key, part, sprite, preview or light, got 'red'"},
        {"light bright\n", 3, "expected 'light form' or 'light cushion'"},
        {"sprite a 10 10 light=soft\n", 3, "expected light=form or light=cushion"},
        {"sprite a 10 10\n  + ball 5 5 2\n", 4, "'+' needs a shape layer just before it"},
        {"sprite a 10 10\n  grid 0 0 red\n    0120\n    01\n", 6, "expected grid rows of one width (4), got 2"},
        {"sprite a 10 10\n  grid 0 0\n    0z\n", 5, "grid key '0' is not defined"},
        {"part eye x y\n  red ball $x $y 1\nsprite a 10 10\n  eye 3\n", 6, "part 'eye' needs a value for 'y'"},
        {"part eye x y\n  red ball $x $z 1\nsprite a 10 10\n  eye 3 4\n", 4, "unknown parameter in '$z 1'"},
        {"part eye x\n  red ball $x 2 1\nsprite a 10 10\n  eye 3 size=2\n", 6, "part 'eye' has no parameter 'size'"},
        {"sprite a 10 10 from=b\n", 3, "expected an earlier sprite after from="},
        {"sprite a 10 10\n  red ball 5 5 2\nsprite b 10 10 from=a swap=red:gold\n", 5, "unknown ramp 'gold'"},
        {"ramp bad 112233 445566\n", 3, "expected 'ramp NAME' and five colours"},
        // A second declaration would reshape or repaint pictures unseen.
        {"ramp red 112233 445566 778899 aabbcc ddeeff\n", 3, "ramp 'red' is declared already, at bad.art:1"},
        {"part dot\n  red ball 1 1 1\npart dot\n  blue ball 1 1 1\n", 5,
         "part 'dot' is declared already, at bad.art:3"},
        {"part dot\n  red ball 1 1 1\nramp dot 112233 445566 778899 aabbcc ddeeff\n", 5,
         "ramp name 'dot' is taken by a part"},
        {"key k=red:7\n", 3, "expected a tone 0 to 4"},
        {"sprite a 10 10\n  red ball 5 5 2/0\n", 4, "expected a number, got '2/0'"},
    };
    for (const BadSource& bad : cases) {
        try {
            ReadArtText(kPalette + bad.text, "bad.art");
            // Records the failure and goes on, so one source read without complaint does not hide
            // the cases after it.
            ADD_FAILURE() << "read without complaint: " << bad.text;
        } catch (const SourceError& error) {
            EXPECT_EQ(error.file, "bad.art") << bad.text;
            EXPECT_EQ(error.line, bad.line) << bad.text << " -> " << error.what();
            EXPECT_NE(std::string(error.what()).find(bad.expected), std::string::npos)
                << bad.text << " -> " << error.what();
            // Searching backwards from position 0 can match only at the very start, so this checks
            // that the message begins with file and line.
            EXPECT_EQ(std::string(error.what()).rfind("bad.art:" + std::to_string(bad.line) + ": ", 0), 0u)
                << error.what();
        }
    }
}

// The first use gives only x and y, so r keeps its default 1 and tint stays red. The radius $r*2
// becomes 2, and as the ball names no second radius the first stands for both: 3, 4, 2, 2. The
// second use sets r=2 by name and gets 4 and 4.
TEST(ArtReader, PartsTakeValuesByPositionOrNameAndArePlaced) {
    const ArtBook book = ReadArtText(kPalette +
                                     "part dot x y r=1 tint=red\n"
                                     "  $tint ball $x $y $r*2\n"
                                     "sprite a 20 20 frames=3 pivot=bottom\n"
                                     "  dot 3 4\n"
                                     "  dot 3 4 r=2 tint=blue at=10,0 mirror\n"
                                     "  dot 1 1 far flat\n");
    const Sprite& a = book.sprites.at(0);
    // Stops the test here if a layer is missing, since the lines below index all three.
    ASSERT_EQ(a.layers.size(), 3u);
    EXPECT_FALSE(a.layers[0].far);
    EXPECT_TRUE(a.layers[2].far);  // layer words on a use reach every layer of the part
    EXPECT_EQ(a.layers[2].finish, Finish::Flat);
    EXPECT_EQ(a.layers[0].ramp, "red");
    EXPECT_EQ(a.layers[0].shapes[0].numbers, (std::vector<double>{3, 4, 2, 2}));
    EXPECT_EQ(a.layers[1].ramp, "blue");
    EXPECT_EQ(a.layers[1].shapes[0].numbers, (std::vector<double>{3, 4, 4, 4}));
    ASSERT_EQ(a.layers[1].motions.size(), 1u);
    // The point 3,4 goes to x = -3 + 10 = 7 and keeps y = 4. Moving before mirroring would put it
    // at -13 instead. Values 0, 2 and 4 make up the new x, and 1, 3 and 5 the new y.
    const auto& m = a.layers[1].motions[0].values;  // mirrored, then moved 10 right
    EXPECT_DOUBLE_EQ(m[0] * 3 + m[2] * 4 + m[4], 7);
    EXPECT_DOUBLE_EQ(m[1] * 3 + m[3] * 4 + m[5], 4);
    EXPECT_EQ(a.frames, 3);
    EXPECT_EQ(a.FrameName(2), "a_2");
    // Heights count downwards, so the bottom of a canvas 20 high is 20.
    EXPECT_DOUBLE_EQ(a.pivotY, 20);
}

// The swap names both directions to show that each layer's ramp is replaced once. Done one after
// the other on the same layer, red would turn blue and then red again, and the first layer would
// fail the check.
TEST(ArtReader, VariantsCopyTheirBaseAndSwapRamps) {
    const ArtBook book = ReadArtText(kPalette +
                                     "sprite a 10 10\n  red ball 5 5 2\n  blue box 1 1 2 2\n"
                                     "sprite b 10 10 from=a swap=red:blue,blue:red\n  red line 0 0 9 9\n");
    const Sprite& b = *book.Find("b");
    ASSERT_EQ(b.layers.size(), 3u);
    EXPECT_EQ(b.layers[0].ramp, "blue");
    EXPECT_EQ(b.layers[1].ramp, "red");
    EXPECT_EQ(b.layers[2].ramp, "red");  // the variant's own detail is not swapped
}

TEST(ArtReader, PaddingGrowsTheCanvasAndMovesTheDrawingAndPivotWithIt) {
    const ArtBook book = ReadArtText(kPalette +
                                     "sprite a 10 12 pivot=bottom pad=3\n  red ball 5 10 4\n"
                                     "sprite b 10 12 pivot=bottom from=a\n  blue box 1 1 2 2\n");
    // Padding adds 3 on every side, so 10 by 12 becomes 16 by 18, and the bottom pivot 5,12 moves
    // to 8,15. Sprite b writes no pad of its own and must still match, as it takes its base's.
    for (const char* name : {"a", "b"}) {
        const Sprite& sprite = *book.Find(name);
        EXPECT_EQ(sprite.w, 16) << name;
        EXPECT_EQ(sprite.h, 18) << name;
        EXPECT_DOUBLE_EQ(sprite.pivotX, 8) << name;
        EXPECT_DOUBLE_EQ(sprite.pivotY, 15) << name;
    }
    // Each layer moves once: the variant's copy of the base's ball, and its own box.
    const Sprite& b = *book.Find("b");
    ASSERT_EQ(b.layers.size(), 2u);
    // A second motion on the copied ball would mean it was shifted again when the variant was
    // padded.
    EXPECT_EQ(b.layers[0].motions.size(), 1u);
    EXPECT_EQ(b.layers[1].motions.size(), 1u);
}

TEST(ArtReader, TheLightIsChosenForAFileFromItsLineOnAndForASpriteOrALayer) {
    // Lit as forms until `light cushion`; a sprite's own word wins, a variant keeps its base's light, and a
    // part's use hands its words to the layers it lays.
    const ArtBook book = ReadArtText(kPalette +
                                     "part knob\n  red ball 2 2 1\n"
                                     "sprite a 10 10\n  knob cushion rim gloss\n  red ball 5 5 2\n"
                                     "light cushion\n"
                                     "sprite b 10 10\n  red ball 5 5 2\n"
                                     "sprite c 10 10 light=form\n  red ball 5 5 2\n"
                                     "light form\n"
                                     "sprite d 10 10 from=b\n");
    EXPECT_FALSE(book.Find("a")->cushion);
    EXPECT_TRUE(book.Find("b")->cushion);
    EXPECT_FALSE(book.Find("c")->cushion);
    // Sprite d stands below `light form`, so its cushion light can come only from b.
    EXPECT_TRUE(book.Find("d")->cushion);
    // The knob is laid first and the plain ball second, so this also shows that words on a part's
    // use do not leak into the next layer.
    const Layer &knob = book.Find("a")->layers[0], &plain = book.Find("a")->layers[1];
    EXPECT_TRUE(knob.cushion && knob.rim && knob.gloss);
    EXPECT_FALSE(plain.cushion || plain.rim || plain.gloss);
}

}  // namespace
}  // namespace brim::test
