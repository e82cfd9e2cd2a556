// Reading picture sources: the line grammar of docs/art.md. One pass over the lines of each file; a part's
// lines are kept as text and read again, with its parameters filled in, wherever the part is used.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>
#include <set>
#include <sstream>

#include "brimhold-bake/BakeStep.h"
#include "brimhold-bake/art/ArtSource.h"

namespace brim::bake {
namespace {

// Turns picture source text into an ArtBook of ramps and sprites, where a sprite is a size, a
// pivot and an ordered list of layers. Reader drops comments and blank lines, then lets the first
// word of a line decide: a header closes the open block and may start another, and other lines go
// to the open part or sprite. Sprite lines run through ReadBody, which comes back to itself
// through UsePart when a line names a part. Ramps, parts, global keys and shared sprites stay in
// the Reader from file to file, so reading order matters. Mistakes in the text throw SourceError
// with file and line.
struct RawLine {
    std::filesystem::path file;
    // Counts the physical lines of the file from 1, dropped blank and comment lines included, so
    // that an error message points at the right place.
    int line = 0;
    std::string text;
};

// The body is stored unchecked. A mistake in it shows only when a sprite uses the part, and is
// then reported at the body's own line, because each RawLine carries its file and number.
struct Part {
    // No default (nullopt) means that a use must give the value. A header word such as "tip=" is
    // different: it has a default, the empty text.
    std::vector<std::pair<std::string, std::optional<std::string>>> params;  // name, default
    std::vector<RawLine> body;
};

// What a part's use adds to each layer it brings in.
struct Placement {
    // Maps a ramp's name to the name that replaces it.
    std::map<std::string, std::string> swap;
    std::vector<Motion> motions;
    // Empty means that the use sets no limit on frames.
    std::vector<int> only;
    std::optional<double> depth;
    // Starts with a space when not empty, so it can be appended straight to the text of a line
    // before that is cut into tokens.
    std::string words;  // layer words (far, flat, fur, ...) given to every shape line
};

// Follows std::getline: an empty text gives no items and a trailing separator adds none, so "1,2,"
// gives two. An empty item in the middle is kept, so "1,,2" gives three, and Number then refuses
// the empty one.
std::vector<std::string> Split(const std::string& inText, char inBy) {
    std::vector<std::string> out;
    std::string item;
    std::istringstream stream(inText);
    while (std::getline(stream, item, inBy)) out.push_back(item);
    return out;
}

// Cuts at any run of white space and never returns an empty token, which is what lets callers look
// at the first character or the first token of a line that passed the blank-line test.
std::vector<std::string> Tokens(const std::string& inText) {
    std::vector<std::string> out;
    std::istringstream stream(inText);
    for (std::string token; stream >> token;) out.push_back(token);
    return out;
}

// Numbers may be small sums so that parts can place things relative to their parameters: 12+$x*2.
class Arithmetic {
public:
    // Keeps a reference, not a copy, so the string must outlive this object. Evaluate works once
    // per object, since the reading position is not set back.
    explicit Arithmetic(const std::string& inText) : text(inText) {}
    std::optional<double> Evaluate() {
        const auto value = Sum();
        // The whole text must be used up, so "12px" is refused instead of being read as 12.
        if (!value || at != text.size()) return std::nullopt;
        return value;
    }

private:
    // Usual precedence by descent: Sum is built of Products, and Products of Unary values. Both
    // loops fold from the left, so 10-4-3 is 3, and 12+3*2 is 12+6 = 18 because Product takes 3*2
    // before Sum adds. Spaces are not skipped, so a sum has to be written as one token.
    std::optional<double> Sum() {
        auto value = Product();
        while (value && at < text.size() && (text[at] == '+' || text[at] == '-')) {
            const char op = text[at++];
            const auto rhs = Product();
            if (!rhs) return std::nullopt;
            *value = op == '+' ? *value + *rhs : *value - *rhs;
        }
        return value;
    }
    std::optional<double> Product() {
        auto value = Unary();
        while (value && at < text.size() && (text[at] == '*' || text[at] == '/')) {
            const char op = text[at++];
            const auto rhs = Unary();
            // Division by zero counts as a malformed number, which keeps infinities out of sizes
            // and coordinates.
            if (!rhs || (op == '/' && *rhs == 0)) return std::nullopt;
            *value = op == '*' ? *value * *rhs : *value / *rhs;
        }
        return value;
    }
    // Calls itself after a minus, so "--3" is 3 and "-(2+1)" is -3. There is no unary plus: "+3"
    // finds no digit at its start and is refused.
    std::optional<double> Unary() {
        if (at < text.size() && text[at] == '-') {
            ++at;
            auto value = Unary();
            if (value) *value = -*value;
            return value;
        }
        if (at < text.size() && text[at] == '(') {
            ++at;
            auto value = Sum();
            if (!value || at >= text.size() || text[at] != ')') return std::nullopt;
            ++at;
            return value;
        }
        const size_t start = at;
        while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.')) ++at;
        // Nothing was consumed: the text ended or another character stands where a value belongs,
        // as in "12+" or "$x".
        if (at == start) return std::nullopt;
        try {
            return std::stod(text.substr(start, at - start));
        } catch (...) {
            // std::stod throws on a lone "." and on a value too large for a double. Both become
            // the same "expected a number" error at the source line.
            return std::nullopt;
        }
    }

    const std::string& text;
    size_t at = 0;
};

// Tells where the numbers of a shape line end and its words begin. Looking at the first character
// is enough, because parameters have been filled in by then and a number or sum can start only
// with a digit, a minus, a dot or a parenthesis.
bool LooksNumeric(const std::string& inToken) {
    const char c = inToken[0];
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '(';
}

const std::map<std::string, ShapeKind> kShapes = {
    {"ball", ShapeKind::Ball}, {"limb", ShapeKind::Limb}, {"blob", ShapeKind::Blob},   {"poly", ShapeKind::Poly},
    {"box", ShapeKind::Box},   {"line", ShapeKind::Line}, {"spray", ShapeKind::Spray},
};
const std::map<std::string, Finish> kFinishes = {
    {"flat", Finish::Flat}, {"bevel", Finish::Bevel}, {"metal", Finish::Metal},
    {"glow", Finish::Glow}, {"face", Finish::Face},
};
const std::map<std::string, Surface> kSurfaces = {
    {"scales", Surface::Scales}, {"fur", Surface::Fur},     {"bricks", Surface::Bricks},
    {"planks", Surface::Planks}, {"tiles", Surface::Tiles},
};
// Words that a part's use hands on to the shape and lamp lines of its body. UsePart tests this set
// before it takes positional values, so none of these words can be given to a parameter by
// position; written as name=word it can.
const std::set<std::string> kLayerFlags = {"far",   "on",   "soft",   "flat",    "bevel",  "metal",
                                           "glow",  "face", "scales", "fur",     "bricks", "planks",
                                           "tiles", "rim",  "gloss",  "cushion", "broad"};
// A single-word line made of one of these ends a grid in a sprite instead of becoming one of its
// rows.
const std::set<std::string> kHeaders = {"ramp", "key", "part", "sprite", "preview", "light"};

// Six digits give an opaque colour, eight carry the alpha last. The narrowing casts keep the low
// byte of each shift: for ff800040, v >> 16 is ff80 and leaves 80 as green, and the last byte 40
// is the alpha. The digit test comes first so that std::stoul cannot throw or accept a sign.
std::optional<Rgba> ParseHex(const std::string& inText) {
    if (inText.size() != 6 && inText.size() != 8) return std::nullopt;
    for (char c : inText)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    const unsigned long v = std::stoul(inText, nullptr, 16);
    if (inText.size() == 6) return Rgba{std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v), 255};
    return Rgba{std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
}

class Reader {
public:
    explicit Reader(ArtBook& inBook, Redeclared inRedeclared = Redeclared::Refused)
        : book(inBook), redeclared(inRedeclared) {}

    void ReadFile(const std::filesystem::path& inFile, bool inKeepSprites) {
        std::ifstream stream(inFile);
        if (!stream) throw std::runtime_error("brimhold-bake: cannot read " + inFile.string());
        std::stringstream text;
        text << stream.rdbuf();
        ReadText(text.str(), inFile, inKeepSprites);
    }

    // May be called for several files in turn. keep and fileCushion start afresh for each, while
    // ramps, parts, global keys and lent sprites carry over, which is how own files see what the
    // shared ones declare.
    void ReadText(const std::string& inText, const std::filesystem::path& inFile, bool inKeepSprites) {
        keep = inKeepSprites;
        fileCushion = false;
        std::istringstream stream(inText);
        std::string text;
        std::vector<RawLine> lines;
        for (int number = 1; std::getline(stream, text); ++number) {
            const size_t hash = text.find('#');
            // The cut is made before anything else looks at the line, so "#" can be neither a grid
            // key nor part of a colour.
            if (hash != std::string::npos) text.erase(hash);
            if (Tokens(text).empty()) continue;
            lines.push_back({inFile, number, text});
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::vector<std::string> tokens = Tokens(lines[i].text);
            const RawLine& raw = lines[i];
            if (tokens[0] == "ramp") {
                ReadRamp(raw, tokens);
                // A ramp also ends the open part or sprite. A key line after it is therefore
                // global, and a shape line after it has no block to belong to and is refused.
                CloseBlock();
            } else if (tokens[0] == "key" && !sprite && !part) {
                ReadKeys(raw, tokens, globalKeys);
            } else if (tokens[0] == "part") {
                CloseBlock();
                ReadPartHeader(raw, tokens);
            } else if (tokens[0] == "sprite" || tokens[0] == "preview") {
                CloseBlock();
                ReadSpriteHeader(raw, tokens);
            } else if (tokens[0] == "light") {
                // The light of the sprites below it in this file.
                CloseBlock();
                if (tokens.size() != 2 || (tokens[1] != "cushion" && tokens[1] != "form"))
                    Fail(raw, "expected 'light form' or 'light cushion'");
                fileCushion = tokens[1] == "cushion";
            } else if (part) {
                // Key lines land here too while a part is open. They take effect when the part is
                // used, and only inside that use.
                part->body.push_back(raw);
            } else if (sprite) {
                // A grid takes the single-word lines that follow it as its rows.
                size_t next = i + 1;
                std::vector<RawLine> block{raw};
                if (tokens[0] == "grid")
                    while (next < lines.size() && Tokens(lines[next].text).size() == 1 &&
                           !kHeaders.contains(Tokens(lines[next].text)[0]))
                        block.push_back(lines[next++]);
                // Sprite lines are read at once, one at a time, with no parameters; a "$name" in
                // them therefore fails as unknown. Only a grid is passed as several lines, since
                // ReadBody has to find its rows in the same list.
                ReadBody(block, Placement{}, {}, 0);
                // The loop adds one, so this goes on with the first line that is not a row.
                i = next - 1;
            } else {
                throw SourceError(raw.file, raw.line,
                                  "expected ramp, key, part, sprite, preview or light, got '" + tokens[0] + "'");
            }
        }
        CloseBlock();
    }

private:
    [[noreturn]] void Fail(const RawLine& inRaw, const std::string& inWhat) {
        throw SourceError(inRaw.file, inRaw.line, inWhat);
    }

    // Ends whatever is open and is harmless when nothing is. It has to run before a new header is
    // read, because ReadSpriteHeader looks for its from= base among finished sprites and sets
    // padMoved for the new one.
    void CloseBlock() {
        if (sprite && sprite->pad > 0) {
            // The canvas grows on every side and everything drawn so far moves with it; layers a variant
            // copied from a padded base have moved already.
            const int pad = sprite->pad;
            // With pad=4 a 32x48 sprite becomes 40x56 and its centre pivot moves from 16,24 to
            // 20,28. Source coordinates stay those of the unpadded canvas, because the shift is
            // added to the layers as their last motion.
            sprite->w += 2 * pad;
            sprite->h += 2 * pad;
            sprite->pivotX += pad;
            sprite->pivotY += pad;
            for (size_t i = padMoved; i < sprite->layers.size(); ++i)
                sprite->layers[i].motions.push_back(
                    {Motion::Kind::Fixed, {1, 0, 0, 1, static_cast<double>(pad), static_cast<double>(pad)}});
        }
        // Reset even when no sprite was open, so that the next sprite's own layers are not taken
        // for ones already moved.
        padMoved = 0;
        if (sprite) {
            if (keep)
                book.sprites.push_back(std::move(*sprite));
            else
                lent.push_back(std::move(*sprite));
        }
        sprite.reset();
        part = nullptr;
        localKeys.clear();
    }

    double Number(const RawLine& inRaw, const std::string& inToken) {
        const auto value = Arithmetic(inToken).Evaluate();
        if (!value) Fail(inRaw, "expected a number, got '" + inToken + "'");
        return *value;
    }

    // Both limits are inclusive. A missing value arrives as an empty list and fails the count,
    // unless inMin is 0.
    std::vector<double> Numbers(const RawLine& inRaw, const std::string& inList, size_t inMin, size_t inMax,
                                const std::string& inWord) {
        std::vector<double> out;
        for (const std::string& item : Split(inList, ',')) out.push_back(Number(inRaw, item));
        if (out.size() < inMin || out.size() > inMax)
            Fail(inRaw,
                 inWord + " expects " +
                     (inMin == inMax ? std::to_string(inMin) : std::to_string(inMin) + " to " + std::to_string(inMax)) +
                     " numbers");
        return out;
    }

    // The tokens are "ramp", the name and five colours, seven in all; index 0 is the darkest tone
    // and index 4 the lightest. Those are the tones 0 to 4 that keys and grids refer to.
    void ReadRamp(const RawLine& inRaw, const std::vector<std::string>& inTokens) {
        if (inTokens.size() != 7) Fail(inRaw, "expected 'ramp NAME' and five colours rrggbb, dark to light");
        Ramp ramp;
        for (int i = 0; i < 5; ++i) {
            const auto colour = ParseHex(inTokens[2 + i]);
            if (!colour) Fail(inRaw, "expected a colour rrggbb, got '" + inTokens[2 + i] + "'");
            ramp[i] = *colour;
        }
        if (redeclared == Redeclared::Refused && parts.contains(inTokens[1]))
            Fail(inRaw, "ramp name '" + inTokens[1] + "' is taken by a part");
        RefuseRedeclared(inRaw, "ramp", inTokens[1], rampsAt);
        book.ramps[inTokens[1]] = ramp;
    }

    // A second part of a name reshapes every picture read after it, and a second ramp repaints every picture
    // of the set, the earlier ones included; where the reader refuses that, it names the first declaration.
    void RefuseRedeclared(const RawLine& inRaw, const char* inWhat, const std::string& inName,
                          std::map<std::string, RawLine>& ioDeclaredAt) {
        if (redeclared == Redeclared::LaterWins) return;
        // try_emplace leaves an existing entry alone, so "first" is the first declaration whether
        // or not this one is new.
        const auto [first, isNew] = ioDeclaredAt.try_emplace(inName, inRaw);
        if (isNew) return;
        Fail(inRaw, std::string(inWhat) + " '" + inName + "' is declared already, at " + first->second.file.string() +
                        ":" + std::to_string(first->second.line) + "; give this one a name of its own");
    }

    // Reads words such as k=bone:3: the key is one character, the ramp lies between "=" and ":",
    // and the tone may be a sum that is cut to a whole number. Five characters is the shortest
    // valid word, as in k=b:3. A key given again replaces the earlier one in the same map.
    void ReadKeys(const RawLine& inRaw, const std::vector<std::string>& inTokens, std::map<char, Ink>& outKeys) {
        for (size_t i = 1; i < inTokens.size(); ++i) {
            const std::string& token = inTokens[i];
            const size_t colon = token.find(':');
            if (token.size() < 5 || token[1] != '=' || colon == std::string::npos)
                Fail(inRaw, "expected a key c=RAMP:TONE, got '" + token + "'");
            const std::string ramp = token.substr(2, colon - 2);
            const int tone = static_cast<int>(Number(inRaw, token.substr(colon + 1)));
            RequireRamp(inRaw, ramp);
            if (tone < 0 || tone > 4) Fail(inRaw, "expected a tone 0 to 4 in '" + token + "'");
            outKeys[token[0]] = {ramp, tone};
        }
    }

    void RequireRamp(const RawLine& inRaw, const std::string& inRamp) {
        if (!book.ramps.contains(inRamp)) Fail(inRaw, "unknown ramp '" + inRamp + "' (declare it with 'ramp')");
    }

    void ReadPartHeader(const RawLine& inRaw, const std::vector<std::string>& inTokens) {
        if (inTokens.size() < 2) Fail(inRaw, "expected 'part NAME [param[=default] ...]'");
        // ReadBody tries ramps before parts, so a part with a ramp's name could never be reached.
        // A shape's name is refused as well.
        if (book.ramps.contains(inTokens[1]) || kShapes.contains(inTokens[1]))
            Fail(inRaw, "part name '" + inTokens[1] + "' is taken by a ramp or a shape");
        RefuseRedeclared(inRaw, "part", inTokens[1], partsAt);
        Part& made = parts[inTokens[1]];
        // Where later declarations win, the entry may hold an earlier part; without this its
        // parameters and body lines would stay in front of the new ones.
        made = Part{};
        for (size_t i = 2; i < inTokens.size(); ++i) {
            const size_t eq = inTokens[i].find('=');
            if (eq == std::string::npos)
                made.params.push_back({inTokens[i], std::nullopt});
            else
                made.params.push_back({inTokens[i].substr(0, eq), inTokens[i].substr(eq + 1)});
        }
        // std::map keeps its elements in place when others are added, so this pointer stays good
        // until CloseBlock clears it.
        part = &made;
    }

    void ReadSpriteHeader(const RawLine& inRaw, const std::vector<std::string>& inTokens) {
        if (inTokens.size() < 4) Fail(inRaw, "expected '" + inTokens[0] + " NAME WIDTH HEIGHT [words]'");
        Sprite made;
        made.name = inTokens[1];
        made.file = inRaw.file;
        made.line = inRaw.line;
        made.preview = inTokens[0] == "preview";
        made.cushion = fileCushion;
        // Fractions are cut off before the range test, so 0.5 becomes 0 and is refused.
        made.w = static_cast<int>(Number(inRaw, inTokens[2]));
        made.h = static_cast<int>(Number(inRaw, inTokens[3]));
        if (made.w < 1 || made.h < 1 || made.w > 4096 || made.h > 4096)
            Fail(inRaw, "expected a size from 1 to 4096, got " + inTokens[2] + "x" + inTokens[3]);
        // The pivot starts at the centre, and pivot=bottom changes only its height. Both use the
        // size from the header; CloseBlock moves the pivot if there is a pad.
        made.pivotX = made.w / 2.0;
        made.pivotY = made.h / 2.0;
        std::map<std::string, std::string> swap;
        // Points into book.sprites or lent. It stays valid through this method because the
        // previous sprite was stored before the header was read and nothing is added to either
        // list until the next CloseBlock.
        const Sprite* base = nullptr;
        for (size_t i = 4; i < inTokens.size(); ++i) {
            const std::string& token = inTokens[i];
            const size_t eq = token.find('=');
            // A word without "=" gets an empty value, so a bare "frames" or "pad" fails as a
            // missing number.
            const std::string word = token.substr(0, eq), value = eq == std::string::npos ? "" : token.substr(eq + 1);
            if (word == "mirror") {
                made.mirror = true;
            } else if (word == "loop") {
                made.loop = true;
            } else if (word == "frames") {
                made.frames = static_cast<int>(Number(inRaw, value));
                // Set by frames= and by first=, so even frames=1 is told apart from a sprite that
                // names neither.
                made.numbered = true;
                if (made.frames < 1 || made.frames > 64) Fail(inRaw, "expected frames from 1 to 64");
            } else if (word == "first") {
                made.first = static_cast<int>(Number(inRaw, value));
                made.numbered = true;
            } else if (word == "pivot") {
                if (value == "bottom") {
                    made.pivotY = made.h;
                } else if (value != "centre") {
                    const auto xy = Numbers(inRaw, value, 2, 2, "pivot");
                    made.pivotX = xy[0];
                    made.pivotY = xy[1];
                }
            } else if (word == "border") {
                const auto n = Numbers(inRaw, value, 1, 4, "border");
                // Numbers lets one to four through, so two and three are turned away here. A
                // single number is used for all sides: border=6 gives 6,6,6,6.
                if (n.size() != 1 && n.size() != 4) Fail(inRaw, "border expects 1 or 4 numbers (l,b,r,t)");
                std::array<int, 4> sides{};
                for (int s = 0; s < 4; ++s) sides[s] = static_cast<int>(n[n.size() == 1 ? 0 : s]);
                made.border = sides;
            } else if (word == "from") {
                base = FindAny(value);
                if (!base) Fail(inRaw, "expected an earlier sprite after from=, got '" + value + "'");
            } else if (word == "swap") {
                ReadSwap(inRaw, value, swap);
            } else if (word == "pad") {
                made.pad = static_cast<int>(Number(inRaw, value));
                if (made.pad < 1 || made.pad > 64) Fail(inRaw, "expected pad from 1 to 64");
            } else if (word == "coarse") {
                made.coarse = static_cast<int>(Number(inRaw, value));
                if (made.coarse < 1 || made.coarse > 16) Fail(inRaw, "expected coarse from 1 to 16");
            } else if (word == "light") {
                if (value != "cushion" && value != "form") Fail(inRaw, "expected light=form or light=cushion");
                made.cushion = value == "cushion";
            } else if (word == "haze") {
                const auto colour = ParseHex(value);
                if (!colour) Fail(inRaw, "expected haze=rrggbb");
                made.haze = *colour;
            } else {
                Fail(inRaw, "unknown word '" + token +
                                "' (expected frames=, first=, pivot=, border=, from=, swap=, haze=, coarse=, pad=, "
                                "light=, loop or mirror)");
            }
        }
        if (base) {
            // The variant gets copies, so swapping ramps here leaves the base as it was. It waits
            // until the whole header is read, which lets from= and swap= come in either order.
            made.layers = base->layers;
            made.cushion = made.cushion || base->cushion;
            for (Layer& layer : made.layers) Swap(layer, swap);
            // A variant of a padded sprite stands on the same grown canvas: give it the base's size.
            if (base->pad > 0) {
                if (made.pad > 0) Fail(inRaw, "a variant of a padded sprite takes its base's pad; give it no pad=");
                made.pad = base->pad;
                // Suppose the base has five layers and pad 4. Those five already end with the
                // shift by 4, so CloseBlock must start at index 5 and move only what the variant
                // adds. The canvas still has to grow, since the header gives the size before
                // padding.
                padMoved = made.layers.size();
            }
        } else if (!swap.empty()) {
            Fail(inRaw, "swap= on a sprite needs from=");
        }
        sprite = std::move(made);
    }

    // Looks among the kept sprites first and then among those of shared files, so an own sprite
    // hides a shared one of the same name.
    const Sprite* FindAny(const std::string& inName) {
        if (sprite && sprite->name == inName) return nullptr;
        for (const auto* list : {&book.sprites, &lent})
            for (const Sprite& s : *list)
                if (s.name == inName) return &s;
        return nullptr;
    }

    void ReadSwap(const RawLine& inRaw, const std::string& inValue, std::map<std::string, std::string>& outSwap) {
        for (const std::string& pair : Split(inValue, ',')) {
            const size_t colon = pair.find(':');
            if (colon == std::string::npos) Fail(inRaw, "expected swap=FROM:TO[,FROM:TO], got '" + pair + "'");
            // Only the ramp swapped to must exist. A FROM that no layer uses has no effect and
            // raises no error.
            RequireRamp(inRaw, pair.substr(colon + 1));
            outSwap[pair.substr(0, colon)] = pair.substr(colon + 1);
        }
    }

    // Looks each ramp up once and does not follow the result further, so swap=a:b,b:a exchanges
    // the two. Grid keys hold their own ramp names and are swapped along with the layer's.
    static void Swap(Layer& ioLayer, const std::map<std::string, std::string>& inSwap) {
        if (inSwap.contains(ioLayer.ramp)) ioLayer.ramp = inSwap.at(ioLayer.ramp);
        for (auto& [key, ink] : ioLayer.keys)
            if (inSwap.contains(ink.ramp)) ink.ramp = inSwap.at(ink.ramp);
    }

    // Fills in a part's parameters: $name becomes its value.
    static std::string Substitute(const std::string& inText, const std::map<std::string, std::string>& inArgs) {
        std::string out;
        for (size_t i = 0; i < inText.size(); ++i) {
            if (inText[i] != '$') {
                out += inText[i];
                continue;
            }
            // Takes the longest run of letters, digits and underscores, so "$x2" means a parameter
            // x2, not x followed by 2. To join a value and a digit in a sum, put an operator
            // between them: $x*2.
            size_t end = i + 1;
            while (end < inText.size() && (std::isalnum(static_cast<unsigned char>(inText[end])) || inText[end] == '_'))
                ++end;
            const std::string name = inText.substr(i + 1, end - i - 1);
            const auto found = inArgs.find(name);
            // An unknown name is left with its "$" so that ReadBody can find it and report it.
            // Values are inserted as they are and not searched again, so a default cannot refer to
            // another parameter.
            out += found == inArgs.end() ? "$" + name : found->second;
            i = end - 1;
        }
        return out;
    }

    // Appends the layers of these lines to the open sprite, so a sprite must be open. inDepth is 0
    // for the sprite's own lines and one more for each part around them. inPlacement is what those
    // parts add, and inArgs holds only the values of the innermost part.
    void ReadBody(const std::vector<RawLine>& inLines, const Placement& inPlacement,
                  const std::map<std::string, std::string>& inArgs, int inDepth) {
        for (size_t i = 0; i < inLines.size(); ++i) {
            // A copy, because the part's stored body must keep its "$name" marks for the next use.
            RawLine raw = inLines[i];
            raw.text = Substitute(raw.text, inArgs);
            if (raw.text.find('$') != std::string::npos)
                Fail(raw, "unknown parameter in '" + raw.text.substr(raw.text.find('$')) + "'");
            std::vector<std::string> tokens = Tokens(raw.text);
            if (tokens[0] == "grid") {
                std::vector<std::string> rows;
                // Rows are the following lines of exactly one word, taken as written: parameters
                // are filled in on the grid line but not in its rows.
                while (i + 1 < inLines.size() && Tokens(inLines[i + 1].text).size() == 1)
                    rows.push_back(Tokens(inLines[++i].text)[0]);
                ReadGrid(raw, tokens, rows, inPlacement);
            } else if (tokens[0] == "key") {
                ReadKeys(raw, tokens, localKeys);
            } else if (tokens[0] == "stamp") {
                ReadStamp(raw, tokens, inPlacement);
            } else if (tokens[0] == "+") {
                // "+" may add only to a layer made at the same nesting depth. Without the depth
                // test, a "+" in a sprite just after a part's use would change the last layer that
                // the part brought in.
                if (sprite->layers.empty() || sprite->layers.back().kind == Layer::Kind::Grid ||
                    sprite->layers.back().kind == Layer::Kind::Stamp || lastLayerDepth != inDepth)
                    Fail(raw, "'+' needs a shape layer just before it");
                ReadShapeLine(raw, tokens, 1, sprite->layers.back(), true);
            } else if (book.ramps.contains(tokens[0]) || tokens[0] == "lamp") {
                // Appending puts the use's words after the line's own, and the last finish or
                // surface read wins. A body line ending in "bevel" in a part used with "flat"
                // becomes flat. For nested parts the outermost use comes last and wins.
                if (!inPlacement.words.empty()) tokens = Tokens(raw.text + inPlacement.words);
                Layer layer;
                layer.line = raw.line;
                layer.kind = tokens[0] == "lamp" ? Layer::Kind::Lamp : Layer::Kind::Shapes;
                layer.ramp = tokens[0];
                ReadShapeLine(raw, tokens, 1, layer, false);
                Place(layer, inPlacement);
                sprite->layers.push_back(std::move(layer));
                lastLayerDepth = inDepth;
            } else if (parts.contains(tokens[0])) {
                UsePart(raw, tokens, inPlacement, inDepth);
            } else {
                Fail(raw, "expected a ramp, lamp, '+', grid, key, stamp or a part, got '" + tokens[0] + "'");
            }
        }
    }

    // A layer brought in by a part takes the part's placement after its own motions.
    static void Place(Layer& ioLayer, const Placement& inPlacement) {
        Swap(ioLayer, inPlacement.swap);
        // Motions are kept in the order in which they apply: first the layer's own, then those of
        // the part that holds it, then those of the parts around that.
        ioLayer.motions.insert(ioLayer.motions.end(), inPlacement.motions.begin(), inPlacement.motions.end());
        if (!inPlacement.only.empty()) {
            if (ioLayer.only.empty())
                ioLayer.only = inPlacement.only;
            else {
                std::vector<int> both;
                for (int f : ioLayer.only)
                    if (std::find(inPlacement.only.begin(), inPlacement.only.end(), f) != inPlacement.only.end())
                        both.push_back(f);
                // Only frames allowed by both stay: only=0,1 in a part used with only=1,2 leaves
                // frame 1. With only=2,3 nothing is common, and an empty list would lift the limit
                // altogether, so -1 stands in as a frame number that matches none.
                ioLayer.only = both.empty() ? std::vector<int>{-1} : both;
            }
        }
        // A depth given at the part's use replaces the one written on the layer.
        if (inPlacement.depth) ioLayer.depth = *inPlacement.depth;
    }

    // Returns false, with nothing added, when the word is not a motion, so callers can try it
    // among their other words. A motion word with the wrong count of numbers throws instead.
    bool ReadMotionWord(const RawLine& inRaw, const std::string& inWord, const std::string& inValue,
                        std::vector<Motion>& outMotions) {
        Motion motion;
        if (inWord == "move") {
            const auto n = Numbers(inRaw, inValue, 2, 2, "move");
            motion = {Motion::Kind::Move, {n[0], n[1]}};
        } else if (inWord == "swing") {
            const auto n = Numbers(inRaw, inValue, 3, 3, "swing");
            motion = {Motion::Kind::Swing, {n[0], n[1], n[2]}};
        } else if (inWord == "grow") {
            const auto n = Numbers(inRaw, inValue, 3, 3, "grow");
            motion = {Motion::Kind::Grow, {n[0], n[1], n[2]}};
        } else {
            return false;
        }
        outMotions.push_back(motion);
        return true;
    }

    std::vector<int> ReadOnly(const RawLine& inRaw, const std::string& inValue) {
        std::vector<int> frames;
        for (double f : Numbers(inRaw, inValue, 1, 64, "only")) frames.push_back(static_cast<int>(f));
        return frames;
    }

    // Reads a shape name, its numbers and then its words, starting at inAt. The numbers belong to
    // the new shape, but most words are stored on ioLayer. A word on a "+" line therefore changes
    // the whole layer, and motions given there are added for all of its shapes.
    void ReadShapeLine(const RawLine& inRaw, const std::vector<std::string>& inTokens, size_t inAt, Layer& ioLayer,
                       bool inMelted) {
        if (inAt >= inTokens.size() || !kShapes.contains(inTokens[inAt]))
            Fail(inRaw,
                 "expected a shape (ball, limb, blob, poly, box, line, spray) after '" + inTokens[inAt - 1] + "'");
        Shape shape{kShapes.at(inTokens[inAt]), {}};
        size_t i = inAt + 1;
        for (; i < inTokens.size() && LooksNumeric(inTokens[i]); ++i)
            shape.numbers.push_back(Number(inRaw, inTokens[i]));
        std::array<double, 5> spray{0, 0, 0, 0, 0};  // vx, vy, spread, gravity, seed
        double width = 1;
        for (; i < inTokens.size(); ++i) {
            const std::string& token = inTokens[i];
            const size_t eq = token.find('=');
            const std::string word = token.substr(0, eq), value = eq == std::string::npos ? "" : token.substr(eq + 1);
            if (kFinishes.contains(word))
                ioLayer.finish = kFinishes.at(word);
            else if (kSurfaces.contains(word))
                ioLayer.surface = kSurfaces.at(word);
            else if (word == "on")
                ioLayer.on = true;
            else if (word == "far")
                ioLayer.far = true;
            else if (word == "soft")
                ioLayer.soft = true;
            else if (word == "rim")
                ioLayer.rim = true;
            else if (word == "gloss")
                ioLayer.gloss = true;
            else if (word == "cushion")
                ioLayer.cushion = true;
            else if (word == "broad")
                ioLayer.broad = true;
            else if (word == "dim")
                ioLayer.dim = true;
            else if (word == "rough")
                ioLayer.rough = Number(inRaw, value);
            else if (word == "depth")
                ioLayer.depth = Number(inRaw, value);
            else if (word == "scatter") {
                const auto n = Numbers(inRaw, value, 3, 3, "scatter");
                ioLayer.scatter = std::array<double, 3>{n[0], n[1], n[2]};
            } else if (word == "fade") {
                const auto n = Numbers(inRaw, value, 2, 2, "fade");
                ioLayer.fade = std::array<double, 2>{n[0], n[1]};
            } else if (word == "alpha") {
                const auto n = Numbers(inRaw, value, 1, 2, "alpha");
                // With one number both ends are equal: alpha=0.5 gives 0.5 and 0.5.
                ioLayer.alpha = {n[0], n.back()};
            } else if (word == "only")
                ioLayer.only = ReadOnly(inRaw, value);
            else if (word == "w" && shape.kind == ShapeKind::Line)
                width = Number(inRaw, value);
            else if (word == "vel" && shape.kind == ShapeKind::Spray) {
                const auto n = Numbers(inRaw, value, 2, 2, "vel");
                spray[0] = n[0];
                spray[1] = n[1];
            } else if (word == "spread" && shape.kind == ShapeKind::Spray)
                spray[2] = Number(inRaw, value);
            else if (word == "gravity" && shape.kind == ShapeKind::Spray)
                spray[3] = Number(inRaw, value);
            else if (word == "seed" && shape.kind == ShapeKind::Spray)
                spray[4] = Number(inRaw, value);
            else if (!ReadMotionWord(inRaw, word, value, ioLayer.motions))
                Fail(inRaw, "unknown word '" + token + "' (see docs/art.md for the words a layer takes)");
        }
        // Must run before the lines below, which append values that the source did not count among
        // the numbers; afterwards the counts would no longer match.
        CheckCount(inRaw, inTokens[inAt], shape);
        // The width goes last, after the points, so a line's list has an odd length: two points
        // and a width make five numbers. A spray ends up with nine, its own four and then the five
        // from its words.
        if (shape.kind == ShapeKind::Line) shape.numbers.push_back(width);
        if (shape.kind == ShapeKind::Spray) shape.numbers.insert(shape.numbers.end(), spray.begin(), spray.end());
        // A ball given one radius is round: "ball 8 8 5" is stored as 8 8 5 5, so later code can
        // count on four numbers.
        if (shape.kind == ShapeKind::Ball && shape.numbers.size() == 3) shape.numbers.push_back(shape.numbers[2]);
        if (inMelted && !ioLayer.shapes.empty() && ioLayer.shapes.back().kind == ShapeKind::Line &&
            shape.kind != ShapeKind::Line)
            Fail(inRaw, "a line melts only into lines");
        // A melted shape sits where its layer's part placed it: its placement is already among the motions.
        ioLayer.shapes.push_back(std::move(shape));
    }

    void CheckCount(const RawLine& inRaw, const std::string& inName, const Shape& inShape) {
        const size_t n = inShape.numbers.size();
        bool ok = true;
        std::string expected;
        switch (inShape.kind) {
            case ShapeKind::Ball:
                ok = n == 3 || n == 4;
                expected = "cx cy rx [ry]";
                break;
            case ShapeKind::Limb:
                ok = n >= 6 && n % 3 == 0;
                expected = "x y r, two or more times";
                break;
            case ShapeKind::Blob:
            case ShapeKind::Poly:
                ok = n >= 6 && n % 2 == 0;
                expected = "x y, three or more times";
                break;
            case ShapeKind::Box:
                ok = n == 4;
                expected = "x y w h";
                break;
            case ShapeKind::Line:
                ok = n >= 4 && n % 2 == 0;
                expected = "x y, two or more times";
                break;
            case ShapeKind::Spray:
                ok = n == 4;
                expected = "count x y r";
                break;
        }
        if (!ok) Fail(inRaw, inName + " expects " + expected + ", got " + std::to_string(n) + " numbers");
    }

    void ReadGrid(const RawLine& inRaw, const std::vector<std::string>& inTokens,
                  const std::vector<std::string>& inRows, const Placement& inPlacement) {
        if (inTokens.size() < 3) Fail(inRaw, "expected 'grid X Y [RAMP] [words]' and rows below it");
        Layer layer;
        layer.kind = Layer::Kind::Grid;
        layer.line = inRaw.line;
        layer.gridX = Number(inRaw, inTokens[1]);
        layer.gridY = Number(inRaw, inTokens[2]);
        layer.keys = globalKeys;
        // Later writes win: the sprite's or part's own keys replace global ones, and a ramp named
        // on the grid line then takes the characters 0 to 4 for its five tones. The layer holds
        // its own copy, so key lines further down do not change this grid.
        for (const auto& [c, ink] : localKeys) layer.keys[c] = ink;
        size_t i = 3;
        if (i < inTokens.size() && book.ramps.contains(inTokens[i])) {
            for (int tone = 0; tone < 5; ++tone) layer.keys[char('0' + tone)] = {inTokens[i], tone};
            ++i;
        }
        for (; i < inTokens.size(); ++i) {
            const size_t eq = inTokens[i].find('=');
            const std::string word = inTokens[i].substr(0, eq),
                              value = eq == std::string::npos ? "" : inTokens[i].substr(eq + 1);
            if (word == "only")
                layer.only = ReadOnly(inRaw, value);
            else if (word == "alpha") {
                const auto n = Numbers(inRaw, value, 1, 2, "alpha");
                layer.alpha = {n[0], n.back()};
            } else if (word == "on")
                layer.on = true;
            else if (!ReadMotionWord(inRaw, word, value, layer.motions))
                Fail(inRaw,
                     "unknown word '" + inTokens[i] + "' for a grid (expected a ramp, only=, alpha=, on or a motion)");
        }
        if (inRows.empty()) Fail(inRaw, "expected the grid's rows on the lines below it");
        for (size_t r = 0; r < inRows.size(); ++r) {
            // Every row is measured against the first, so the grid is a full rectangle.
            if (inRows[r].size() != inRows[0].size())
                Fail({inRaw.file, inRaw.line + int(r) + 1, ""}, "expected grid rows of one width (" +
                                                                    std::to_string(inRows[0].size()) + "), got " +
                                                                    std::to_string(inRows[r].size()));
            for (char c : inRows[r])
                if (c != '.' && !layer.keys.contains(c))
                    Fail({inRaw.file, inRaw.line + int(r) + 1, ""},
                         std::string("grid key '") + c + "' is not defined (add key " + c + "=RAMP:TONE)");
        }
        layer.rows = inRows;
        // Comes after the keys are complete, so that a ramp swap from the part's use reaches them
        // too.
        Place(layer, inPlacement);
        sprite->layers.push_back(std::move(layer));
        // No depth is ever -1, so a "+" after a grid is refused.
        lastLayerDepth = -1;
    }

    void ReadStamp(const RawLine& inRaw, const std::vector<std::string>& inTokens, const Placement& inPlacement) {
        if (inTokens.size() < 4) Fail(inRaw, "expected 'stamp SPRITE X Y [frame=N] [mirror]'");
        Layer layer;
        layer.kind = Layer::Kind::Stamp;
        layer.line = inRaw.line;
        // The name is stored without looking it up, so a stamp may name a sprite that this reader
        // has not met yet.
        layer.stamp = inTokens[1];
        layer.gridX = Number(inRaw, inTokens[2]);
        layer.gridY = Number(inRaw, inTokens[3]);
        for (size_t i = 4; i < inTokens.size(); ++i) {
            const size_t eq = inTokens[i].find('=');
            const std::string word = inTokens[i].substr(0, eq),
                              value = eq == std::string::npos ? "" : inTokens[i].substr(eq + 1);
            if (word == "frame")
                layer.stampFrame = static_cast<int>(Number(inRaw, value));
            else if (word == "mirror")
                layer.far = true;
            else if (word == "tint") {
                layer.tint = ParseHex(value);
                if (!layer.tint) Fail(inRaw, "expected tint=rrggbb");
            } else if (word == "only")
                layer.only = ReadOnly(inRaw, value);
            else if (!ReadMotionWord(inRaw, word, value, layer.motions))
                Fail(inRaw, "unknown word '" + inTokens[i] +
                                "' for a stamp (expected frame=, tint=, mirror, only= or a motion)");
        }
        Place(layer, inPlacement);
        sprite->layers.push_back(std::move(layer));
        lastLayerDepth = -1;
    }

    // Turns one use of a part into a Placement and a set of parameter values, then reads the
    // stored body with them. Words are tried in a fixed order, placement words before parameters,
    // so a parameter called at, scale, rotate, swap, only, depth or like a motion cannot be set by
    // name; it would have to be given by position.
    void UsePart(const RawLine& inRaw, const std::vector<std::string>& inTokens, const Placement& inOuter,
                 int inDepth) {
        // Uses made at depths 0 to 7 pass, which allows eight parts inside one another. Without a
        // limit, a part that names itself would recurse until the stack ran out.
        if (inDepth >= 8) Fail(inRaw, "parts are nested too deep (a part uses itself?)");
        const Part& used = parts.at(inTokens[0]);
        std::map<std::string, std::string> args;
        Placement placement;
        std::array<double, 6> fixed{1, 0, 0, 1, 0, 0};
        size_t positional = 0;
        std::vector<Motion> motions;
        // The six numbers a,b,c,d,e,f mean x' = a*x + c*y + e and y' = b*x + d*y + f. The old
        // matrix is copied first because each new entry needs several of the old ones.
        auto compose = [&](std::array<double, 6> m) {  // fixed = m after fixed
            const auto f = fixed;
            fixed = {m[0] * f[0] + m[2] * f[1], m[1] * f[0] + m[3] * f[1],        m[0] * f[2] + m[2] * f[3],
                     m[1] * f[2] + m[3] * f[3], m[0] * f[4] + m[2] * f[5] + m[4], m[1] * f[4] + m[3] * f[5] + m[5]};
        };
        std::array<double, 2> at{0, 0};
        double scale = 1, rotate = 0;
        bool mirror = false, flip = false;
        for (size_t i = 1; i < inTokens.size(); ++i) {
            const std::string& token = inTokens[i];
            const size_t eq = token.find('=');
            const std::string word = token.substr(0, eq), value = eq == std::string::npos ? "" : token.substr(eq + 1);
            if (eq == std::string::npos && word == "mirror")
                mirror = true;
            else if (eq == std::string::npos && word == "flip")
                flip = true;
            else if (eq == std::string::npos && kLayerFlags.contains(word))
                placement.words += " " + word;
            else if (eq == std::string::npos) {
                if (positional >= used.params.size()) Fail(inRaw, "too many values for part '" + inTokens[0] + "'");
                // Bare words fill the parameters in the order they were declared. For "part eye x
                // y r=2", the use "eye 10 20" sets x and y and leaves r to its default.
                args[used.params[positional++].first] = token;
            } else if (word == "at") {
                const auto n = Numbers(inRaw, value, 2, 2, "at");
                at = {n[0], n[1]};
            } else if (word == "scale")
                scale = Number(inRaw, value);
            else if (word == "rotate")
                rotate = Number(inRaw, value);
            else if (word == "swap")
                ReadSwap(inRaw, value, placement.swap);
            else if (word == "only")
                placement.only = ReadOnly(inRaw, value);
            else if (word == "depth")
                placement.depth = Number(inRaw, value);
            else if (ReadMotionWord(inRaw, word, value, motions)) {
            } else if (std::any_of(used.params.begin(), used.params.end(), [&](auto& p) { return p.first == word; }))
                args[word] = value;
            else
                Fail(inRaw, "part '" + inTokens[0] + "' has no parameter '" + word + "'");
        }
        // Runs after all words are read, so a default never hides a given value. Unset parameters
        // without a default stop the reading here, at the line of the use and not somewhere in the
        // body.
        for (const auto& [name, fallback] : used.params)
            if (!args.contains(name)) {
                if (!fallback) Fail(inRaw, "part '" + inTokens[0] + "' needs a value for '" + name + "'");
                args[name] = *fallback;
            }
        const double rad = rotate * std::numbers::pi / 180;
        // The order is fixed, whatever order the words were written in: mirror, flip and scale
        // about the part's origin, then the rotation, then the move to at=. With scale=2,
        // rotate=90 and at=10,5 the point 3,0 goes to 6,0, then to 0,6, and ends at 10,11.
        compose({mirror ? -scale : scale, 0, 0, flip ? -scale : scale, 0, 0});
        compose({std::cos(rad), std::sin(rad), -std::sin(rad), std::cos(rad), 0, 0});
        compose({1, 0, 0, 1, at[0], at[1]});
        placement.motions.push_back({Motion::Kind::Fixed, fixed});
        // The use's own move, swing and grow follow the fixed placement, so their numbers are in
        // the space the part was placed into, not in the part's own coordinates.
        placement.motions.insert(placement.motions.end(), motions.begin(), motions.end());
        // The outer placement comes after this one.
        for (const auto& [from, to] : inOuter.swap) {
            for (auto& [k, v] : placement.swap)
                if (v == from) v = to;
            if (!placement.swap.contains(from)) placement.swap[from] = to;
        }
        placement.motions.insert(placement.motions.end(), inOuter.motions.begin(), inOuter.motions.end());
        placement.words += inOuter.words;
        if (placement.only.empty()) placement.only = inOuter.only;
        if (!placement.depth) placement.depth = inOuter.depth;
        // A part's body sees the keys of whoever uses it and may set its own. Putting the saved
        // ones back keeps those from leaking into the lines after the use.
        const auto savedKeys = localKeys;
        ReadBody(used.body, placement, args, inDepth + 1);
        localKeys = savedKeys;
    }

    ArtBook& book;
    Redeclared redeclared;
    std::map<std::string, RawLine> rampsAt, partsAt;  // where each ramp and part was first declared
    std::vector<Sprite> lent;                         // sprites of shared files: usable with from=, not baked
    std::map<std::string, Part> parts;
    // Global keys come from key lines outside any block and last for the life of the Reader. Local
    // ones belong to the open sprite, and CloseBlock clears them.
    std::map<char, Ink> globalKeys, localKeys;
    std::optional<Sprite> sprite;
    // Points into parts while a part is open, null otherwise. Headers run CloseBlock first, so a
    // part and a sprite are not open together.
    Part* part = nullptr;
    // Whether finished sprites go into the book or only into lent.
    bool keep = true;
    bool fileCushion = false;  // `light cushion` above: the sprites below are lit as cushions
    size_t padMoved = 0;       // layers of the open sprite that a padded base has moved already
    // Nesting depth at which the last shape or lamp layer was made, or -1 after a grid or stamp;
    // "+" compares it with its own depth.
    int lastLayerDepth = -1;
};

}  // namespace

// Returns the first match, or null when there is none. The pointer refers into sprites and is
// valid only while that vector is not changed.
const Sprite* ArtBook::Find(const std::string& inName) const {
    for (const Sprite& sprite : sprites)
        if (sprite.name == inName) return &sprite;
    return nullptr;
}

// Shared files must come first, since a ramp or part has to be known when a sprite line uses it.
// Their ramps stay in the returned book, but their sprites do not: those live in the Reader and go
// away with it. Variants made from them hold copies of the layers and are not affected.
ArtBook ReadArt(const std::vector<std::filesystem::path>& inSharedFiles,
                const std::vector<std::filesystem::path>& inOwnFiles, Redeclared inRedeclared) {
    ArtBook book;
    Reader reader(book, inRedeclared);
    for (const auto& file : inSharedFiles) reader.ReadFile(file, false);
    for (const auto& file : inOwnFiles) reader.ReadFile(file, true);
    return book;
}

// Keeps the sprites it reads and refuses names declared twice, as the Reader does by default.
// inName is not opened; it serves as the file name in errors and in the sprites.
ArtBook ReadArtText(const std::string& inText, const std::filesystem::path& inName) {
    ArtBook book;
    Reader(book).ReadText(inText, inName, true);
    return book;
}

}  // namespace brim::bake
