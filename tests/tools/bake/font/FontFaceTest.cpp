/*
 * Checks baked fonts against the real specs under assets/fonts: which characters they cover, how
 * much room text takes, how glyphs pack into a page, and how faults in a spec are reported. A spec
 * goes through ParseFontSpec and LoadFace to become a face; Outlined can add a border of ink, and
 * PackFace turns a face into pixels plus JSON. One Latin face, loaded on first use, is shared
 * between tests and serves as the yardstick for the Chinese and Korean faces. Tests that read the
 * assets need BRIMHOLD_SOURCE_DIR set or a working directory at the source root.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "brimhold-bake/font/FontFace.h"
#include "brimhold-bake/font/FontPage.h"
#include "brimhold-bake/font/FontSheet.h"
#include "brimhold-bake/font/FontStep.h"

namespace brim::test {
namespace {

using namespace bake;

// Without BRIMHOLD_SOURCE_DIR the path is relative, so it resolves against the directory the test
// binary was started in.
std::filesystem::path FontsDir() {
    const char* root = std::getenv("BRIMHOLD_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "assets" / "fonts";
}

// The function-local static loads the face on the first call and hands out the same object
// afterwards, so glyph pointers taken from it stay valid across tests. If loading throws, the
// static stays unset and the next caller tries again.
const FontFace& Latin() {
    static const FontFace face = LoadFace(ParseFontSpec(FontsDir() / "latin.font"), HexFontPath());
    return face;
}

// Greedy word wrap at inWidth native pixels; the number of lines.
int WrappedLines(const FontFace& inFace, const std::u32string& inText, double inWidth) {
    // Starts at one, so an empty text still counts as a line.
    int lines = 1;
    double pen = 0;
    const double space = TextWidth(inFace, U" ");
    std::size_t start = 0;
    while (start < inText.size()) {
        std::size_t end = inText.find(U' ', start);
        if (end == std::u32string::npos) end = inText.size();
        const double word = TextWidth(inFace, inText.substr(start, end - start));
        if (pen > 0 && pen + space + word > inWidth) {
            ++lines;
            pen = word;
        } else {
            pen += (pen > 0 ? space : 0) + word;
        }
        // Steps over the space. After the last word end is the text's size, so start passes it and
        // the loop stops.
        start = end + 1;
    }
    return lines;
}

TEST(LatinFont, DrawsEveryLetterOfItsLanguages) {
    const std::u32string needed =
        U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
        U" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"
        U"ÄÖÜäöüßẞ"                                                             // German
        U"ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸàâæçéèêëîïôœùûüÿ«»"                                   // French
        U"ÁÀÂÃÇÉÊÍÓÔÕÚÜáàâãçéêíóôõúüºª"                                         // Portuguese
        U"ÁÉÍÑÓÚÜáéíñóúü¡¿"                                                     // Spanish
        U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя№"  // Russian
        U"„“”‘’‚–—…·°%€£¥¢₽×÷±−→←↑↓≥≤≠ϴ";
    // Gaps are gathered first, so that a single failure lists the whole set rather than stopping
    // at the first.
    std::u32string missing;
    for (char32_t cp : needed)
        if (!Latin().Find(cp)) missing += cp;
    // The lambda is called on the spot, but gtest evaluates the streamed message only when the
    // expectation fails.
    EXPECT_TRUE(missing.empty()) << "missing: " << [&] {
        std::string s;
        for (char32_t cp : missing) s += EncodeUtf8(cp);
        return s;
    }();
}

TEST(LatinFont, MetricsSettleOnTheTightestBoxes) {
    const FontFace& face = Latin();
    // Held as a double so that the divisions below don't truncate; the metrics are compared as
    // fractions of the size.
    const double size = face.size;
    const InkGlyph* capital = face.Find(U'H');
    ASSERT_NE(capital, nullptr);
    EXPECT_NEAR(capital->rise / size, 0.45, 0.03);
    // The top of this range, 0.70, is just what the three-line box below allows: 3 * 0.70 * 20 =
    // 42.
    EXPECT_NEAR(face.lineHeight / size, 0.67, 0.03);
    const std::u32string prose = U"The innkeeper counts the gold twice before she hands over the key to the cellar.";
    // Average advance per character, again as a fraction of the size; it decides how many
    // characters fit on a dialogue line.
    EXPECT_NEAR(static_cast<double>(TextWidth(face, prose)) / prose.size() / size, 0.37, 0.03);

    // Three lines of size 20 in a box 42 high.
    EXPECT_LE(3 * face.lineHeight * 20.0 / size, 42.0);
    // The dialogue box, 370x74 at size 24, holds a line of dialogue of 110 characters in any language.
    const double scale = 24.0 / size;
    for (const std::u32string& line :
         {std::u32string(U"Wer hätte gedacht, dass ausgerechnet der Wirt den größten Schatz unter den Dielen seiner "
                         U"Schänke hütet?"),
          std::u32string(U"Гном поклялся, что вернёт долг ещё до заката, но с тех пор его никто не видел ни в городе, "
                         U"ни в шахтах."),
          std::u32string(
              U"MÁS ALLÁ DE LAS CAVERNAS ESPERA UNA PUERTA QUE NADIE HA ABIERTO EN MIL AÑOS, ¡Y HOY LA ABRIREMOS!")}) {
        // A u32string holds one element per code point, so size() counts characters here, not
        // UTF-8 bytes. This guards the samples themselves: a longer one would test more than the
        // box promises.
        EXPECT_LE(line.size(), 110u);
        // Dividing by the scale takes the box into the face's native pixels, the unit WrappedLines
        // measures in. For a face of size 27 the scale is 24/27, and 370 becomes 416.25.
        const int lines = WrappedLines(face, line, 370.0 / scale);
        // At a line height of 0.67 of the size a line takes about 16.1 pixels, so four lines
        // (64.3) fit in 74 and five (80.4) don't.
        EXPECT_LE(lines * face.lineHeight * scale, 74.0) << lines << " lines";
    }
}

TEST(FontPage, PacksEveryGlyphApartAndAsDrawn) {
    const FontFace outlined = Outlined(Latin());
    const FontPage page = PackFace(outlined);
    // Must hold before the loop, which uses the same index for the placed glyphs and for the plain
    // Latin face's glyphs.
    ASSERT_EQ(page.placed.size(), outlined.glyphs.size());
    for (std::size_t i = 0; i < page.placed.size(); ++i) {
        const PlacedGlyph& a = page.placed[i];
        const InkGlyph& g = *a.glyph;
        // Pairing by index relies on outlining and packing both keeping the order of the glyphs.
        EXPECT_EQ(g.advance, Latin().glyphs[i].advance) << "the outline keeps the plain face's advances";
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                // Rows run one after another with four bytes a pixel. For a glyph placed at (10,
                // 3) in an image 256 wide, its cell (2, 1) begins at byte ((3 + 1) * 256 + 10 + 2)
                // * 4 = 4144.
                const std::uint8_t* p = &page.image.pixels[((a.y + y) * page.image.width + a.x + x) * 4];
                const std::uint8_t v = g.ink[y * g.width + x];
                // Alpha is all or nothing: zero ink must be fully clear and any other ink value
                // fully opaque, with no smoothing in between.
                EXPECT_EQ(p[3], v ? 255 : 0);
                // Ink value 2 marks the outline; other inked cells are the letter's body and have
                // no colour check here.
                if (v == 2) {
                    EXPECT_LT(p[0], 64) << "outline pixels are dark";
                }
            }
        // Starting at i + 1 compares each pair once and keeps a glyph from being tested against
        // itself.
        for (std::size_t k = i + 1; k < page.placed.size(); ++k) {
            const PlacedGlyph& b = page.placed[k];
            // The strict comparisons demand a free row or column between boxes, so that neighbours
            // can't bleed into each other. A box at x 0 with width 5 passes against one at x 6,
            // but not against one at x 5, which would touch it.
            const bool apart = a.x + g.width < b.x || b.x + b.glyph->width < a.x || a.y + g.height < b.y ||
                               b.y + b.glyph->height < a.y;
            // A glyph of zero width occupies no pixels, so its position can't collide with
            // anything.
            EXPECT_TRUE(g.width == 0 || b.glyph->width == 0 || apart)
                << "U+" << std::hex << static_cast<std::uint32_t>(g.cp);
        }
    }
    // This searches the raw text, so it also depends on the JSON being written without a space
    // after the colon.
    EXPECT_NE(page.json.find("\"font\":\"latin_outline\""), std::string::npos);
}

TEST(FontSpec, FaultsAndHexListsNameTheirFile) {
    const auto dir = std::filesystem::temp_directory_path() / "brimhold-font-spec-test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "bad.font") << "size 16\nline 11\nascent 9\nweight bold\n";
    try {
        ParseFontSpec(dir / "bad.font");
        ADD_FAILURE() << "an unknown key passed";
    } catch (const SourceError& error) {
        // The unknown key sits on the fourth line, after three good ones, so the expected number
        // proves that lines are counted from 1 up to the fault.
        EXPECT_NE(std::string(error.what()).find("bad.font:4: expected size"), std::string::npos) << error.what();
    }
    // A listed character the hex font lacks is a fault, not a silent gap.
    std::ofstream(dir / "few.txt") << "; a comment line\n\xEE\x80\x80\n";
    std::ofstream(dir / "few.font") << "size 27\nline 18\nascent 15\ndescent 3\nhex-list few.txt\n";
    // Parsing and loading run in one expression, so the fault may come from either; what is pinned
    // down is its type.
    EXPECT_THROW(LoadFace(ParseFontSpec(dir / "few.font"), HexFontPath()), SourceError);
    std::filesystem::remove_all(dir);
}

TEST(HexFaces, DrawDigitsAndLatinAsLargeAsTheLatinFace) {
    // Against the size, a digit or letter of the Chinese and Korean faces stands as tall, reaches as far
    // and is inked as boldly as in English: they are our own Latin glyphs, drawn at the same proportions.
    for (const char* name : {"chinese", "korean"}) {
        const FontFace face = LoadFace(ParseFontSpec(FontsDir() / (std::string(name) + ".font")), HexFontPath());
        for (char32_t cp : std::u32string_view(U"0123456789ABHMWgkmx%+:")) {
            const InkGlyph* ours = face.Find(cp);
            const InkGlyph* latin = Latin().Find(cp);
            // These two stop the test instead of carrying on, because the pointers are
            // dereferenced right after.
            ASSERT_NE(ours, nullptr) << name;
            ASSERT_NE(latin, nullptr);
            const double size = face.size, latinSize = Latin().size;
            // A glyph's scale turns its own pixels into the face's. If a face had size 16 and
            // Latin size 20, the scale would be 0.8, and a rise of 9 would give 9 * 0.8 / 16 =
            // 0.45, the same as 9 / 20.
            EXPECT_DOUBLE_EQ(ours->rise * ours->scale / size, latin->rise / latinSize)
                << name << " U+" << std::hex << static_cast<std::uint32_t>(cp);
            EXPECT_DOUBLE_EQ(ours->height * ours->scale / size, latin->height / latinSize) << name;
            EXPECT_DOUBLE_EQ(ours->advance * ours->scale / size, latin->advance / latinSize) << name;
            // The ink must match cell for cell: the grid is carried over unresampled, and the
            // change of size lives in the scale alone.
            EXPECT_EQ(ours->ink, latin->ink) << name;
        }
        // Hangul and Hanzi stay the hex font's, one pixel a pixel.
        EXPECT_EQ(face.Find(std::string_view(name) == "korean" ? U'\uD55C' : U'\u4E2D')->scale, 1);
        // The outlined face keeps the scale, and the page says it with the place in the face's pixels.
        const FontFace outlined = Outlined(face);
        EXPECT_EQ(outlined.Find(U'7')->scale, face.Find(U'7')->scale);
        const double ratio = static_cast<double>(face.size) / Latin().size;
        const auto json = nlohmann::json::parse(PackFace(face).json);
        bool found = false;
        for (const auto& glyph : json.at("glyphs")) {
            if (glyph.at("cp").get<std::uint32_t>() != U'H') continue;
            found = true;
            EXPECT_DOUBLE_EQ(glyph.at("scale").get<double>(), ratio);
            EXPECT_DOUBLE_EQ(glyph.at("adv").get<double>(), Latin().Find(U'H')->advance * ratio);
            // The offset runs from the top of the line down to the top of the glyph. With an
            // ascent of 14, a rise of 9 and a ratio of 0.8 it is 14 - 7.2 = 6.8, so fractions must
            // survive into the JSON.
            EXPECT_DOUBLE_EQ(glyph.at("yoff").get<double>(), face.ascent - Latin().Find(U'H')->rise * ratio);
        }
        // Without this, a page lacking the letter would pass, since the checks in the loop would
        // not run.
        EXPECT_TRUE(found) << name;
    }
}

TEST(HexFaces, CoverEveryHangulSyllableAndTheCommonHanzi) {
    const FontFace korean = LoadFace(ParseFontSpec(FontsDir() / "korean.font"), HexFontPath());
    // The range holds 11172 syllables; the assertion stops at the first gap rather than printing
    // thousands of failures.
    for (char32_t cp = 0xAC00; cp <= 0xD7A3; ++cp)
        ASSERT_NE(korean.Find(cp), nullptr) << std::hex << static_cast<std::uint32_t>(cp);
    const FontFace chinese = LoadFace(ParseFontSpec(FontsDir() / "chinese.font"), HexFontPath());
    for (char32_t cp : std::u32string_view(U"勇者们在地下城里找到了金币和宝箱，“欢迎！”"))
        ASSERT_NE(chinese.Find(cp), nullptr) << std::hex << static_cast<std::uint32_t>(cp);
    EXPECT_GE(chinese.glyphs.size(), 6763u);
    const InkGlyph* han = chinese.Find(U'城');
    EXPECT_EQ(han->advance, 16);
    EXPECT_NEAR(static_cast<double>(chinese.lineHeight) / chinese.size, 0.67, 0.01);
}

// Every character of every text table can be drawn by the face its language uses.
TEST(TextTables, EveryCharacterHasAGlyphInItsLanguagesFace) {
    // Two parents up from assets/fonts is the source root, which also holds data/locale.
    const auto locale = FontsDir().parent_path().parent_path() / "data" / "locale";
    ASSERT_TRUE(std::filesystem::is_directory(locale)) << locale;
    std::map<std::string, FontFace> faces;
    int texts = 0;
    for (const auto& language : std::filesystem::directory_iterator(locale)) {
        const std::string code = language.path().filename().string();
        const std::string faceName = code == "zh" ? "chinese" : code == "ko" ? "korean" : "latin";
        // The arguments of emplace are evaluated even when the key exists, so the check beforehand
        // is what saves languages on the same face from loading it again.
        if (!faces.count(faceName))
            faces.emplace(faceName, LoadFace(ParseFontSpec(FontsDir() / (faceName + ".font")), HexFontPath()));
        const FontFace& face = faces.at(faceName);
        for (const auto& table : std::filesystem::directory_iterator(language.path())) {
            std::ifstream in(table.path());
            const nlohmann::json json = nlohmann::json::parse(in);
            for (const auto& entry : json.at("strings")) {
                ++texts;
                const std::string value = entry.at("value").get<std::string>();
                for (char32_t cp : DecodeUtf8(value)) {
                    // A line break moves the pen and needs no glyph.
                    if (cp == U'\n' || face.Find(cp)) continue;
                    // Reports and goes on, so one run shows the gaps of all the tables. A
                    // character missing in several texts is reported for each occurrence.
                    ADD_FAILURE() << table.path() << " " << entry.at("id") << ": U+" << std::hex
                                  << static_cast<std::uint32_t>(cp) << " '" << EncodeUtf8(cp) << "' has no glyph in "
                                  << faceName << " (draw it, or add it to the face's character list)";
                }
            }
        }
    }
    // Keeps an empty locale directory from passing as full coverage.
    EXPECT_GT(texts, 0);
}

}  // namespace
}  // namespace brim::test
