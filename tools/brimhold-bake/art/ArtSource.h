#pragma once
// The picture sources as the painter needs them: the shared palette of five-tone ramps, reusable parts,
// and sprites made of layers of shapes. ReadArt parses the text of docs/art.md into this and throws a
// SourceError naming file and line for anything it cannot read; parts are expanded while reading, so a
// Sprite holds everything needed to paint it.

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "brimhold-bake/art/Image.h"

namespace brim::bake {

// Five tones, dark to light; the first is the outline.
using Ramp = std::array<Rgba, 5>;

enum class ShapeKind { Ball, Limb, Blob, Poly, Box, Line, Spray };
enum class Finish { Cushion, Flat, Bevel, Metal, Glow, Face };
enum class Surface { None, Scales, Fur, Bricks, Planks, Tiles };

struct Shape {
    ShapeKind kind = ShapeKind::Ball;
    std::vector<double> numbers;
};

// A change of place over the frames of a sprite, or a fixed placement (a part's `at`, `mirror`, ...).
struct Motion {
    enum class Kind { Fixed, Move, Swing, Grow } kind = Kind::Fixed;
    std::array<double, 6> values{};  // Fixed: an affine matrix a b c d e f (x' = a x + c y + e)
};

// One pixel of a hand-placed grid: a ramp and a tone.
struct Ink {
    std::string ramp;
    int tone = 0;
};

struct Layer {
    enum class Kind { Shapes, Lamp, Grid, Stamp } kind = Kind::Shapes;
    int line = 0;
    std::string ramp;
    std::vector<Shape> shapes;
    std::vector<Motion> motions;  // applied in order, first to last
    Finish finish = Finish::Cushion;
    Surface surface = Surface::None;
    bool on = false, far = false, soft = false, dim = false;
    // The light: by default a layer is lit together with the figure it belongs to; `cushion` lights it
    // alone, inflated, as buildings and scenery are drawn. `rim` draws its dark edge even where it lies
    // over its own material, `gloss` gives it a highlight; `broad` keeps most of its own roundness under
    // the figure's light and takes no core shadow (a face on a bust the figure would turn from the light).
    bool cushion = false, rim = false, gloss = false, broad = false;
    double rough = 0;
    std::optional<std::array<double, 3>> scatter;  // count, width, height
    std::optional<std::array<double, 2>> fade;     // tone at top, tone at bottom
    std::array<double, 2> alpha{1, 1};             // opacity at the first and the last frame
    double depth = 0;                              // 0 near .. 3 far: dulled toward the sprite's haze
    std::vector<int> only;                         // frames it shows in; empty: all
    // Grid: rows of keys at (x, y) of the sprite, after the layer's motions.
    double gridX = 0, gridY = 0;
    std::vector<std::string> rows;
    std::map<char, Ink> keys;
    // Stamp: another sprite's frame, its pivot placed at (x, y).
    std::string stamp;
    int stampFrame = 0;
    std::optional<Rgba> tint;  // multiplies the stamp, as the game tints skin and eyes
};

struct Sprite {
    std::string name;
    std::filesystem::path file;
    int line = 0;
    int w = 0, h = 0;
    int frames = 1;
    bool numbered = false;  // frames named name_<first+i>, even a single one
    int first = 0;
    double pivotX = 0, pivotY = 0;             // pixels, y down
    std::optional<std::array<int, 4>> border;  // nine-slice l, b, r, t
    bool mirror = false;
    bool loop = false;     // frames play round (0 1 2 3 0 ..): the motions go out and come back
    int coarse = 1;        // painted, then redrawn in blocks of this many pixels (the low-resolution looks)
    int pad = 0;           // pixels added on every side, the drawing and its pivot moved with them
    bool preview = false;  // only drawn on contact sheets
    bool cushion = false;  // every layer lit alone, inflated (light=cushion)
    Rgba haze{40, 36, 64, 255};
    std::vector<Layer> layers;

    std::string FrameName(int inFrame) const { return numbered ? name + "_" + std::to_string(first + inFrame) : name; }
    // The pivot's x in the painted frame: a mirrored sprite's picture is flipped, and its pivot with it.
    double ShownPivotX() const { return mirror ? w - pivotX : pivotX; }
};

struct ArtBook {
    std::map<std::string, Ramp> ramps;
    std::vector<Sprite> sprites;
    const Sprite* Find(const std::string& inName) const;
};

// What a second `ramp` or `part` of a name already declared does. An atlas is read from one folder and the
// shared one, where a second part would silently reshape every picture read after it and a second ramp
// repaint every picture of the set, so it is an error, and so it is on the contact sheet of a file of one
// folder, read as its atlas reads it. The sheet of a shared file, or of one outside the folders, reads the
// whole tree, whose folders may each name a ramp or a part their own way, and there the later one wins.
enum class Redeclared { Refused, LaterWins };

// Reads every file in order into one book: palette and parts of earlier files are known to later ones.
// inOwnFiles are the files whose sprites are kept; the others only lend ramps, keys and parts.
ArtBook ReadArt(const std::vector<std::filesystem::path>& inSharedFiles,
                const std::vector<std::filesystem::path>& inOwnFiles, Redeclared inRedeclared = Redeclared::Refused);
ArtBook ReadArtText(const std::string& inText, const std::filesystem::path& inName = "text.art");

}  // namespace brim::bake
