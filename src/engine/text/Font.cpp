/*
 * Builds a font from a JSON description and its page image, and answers glyph lookups by code
 * point. Load parses the JSON, loads the page, checks each glyph against it and only then
 * constructs the Font, so a bad file ends in an exception and never in a half-filled font. The
 * constructor indexes the glyphs and settles the fallback that Find returns for a missing code
 * point. LoadWithOutline runs Load once or twice and links the second font to the first.
 */
#include "engine/text/Font.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/assets/SpriteAtlas.h"

namespace brim {

Font::Font(FontMetrics inMetrics, std::vector<Glyph> inGlyphs, std::shared_ptr<const TexturePage> inPage)
    : metrics(std::move(inMetrics)), page(std::move(inPage)) {
    // The message reads the member, because inMetrics has already been moved from. The same goes
    // for page and inPage.
    if (!page) throw AssetError(fmt::format("Font '{}' has no page", metrics.name));
    if (metrics.size <= 0) throw AssetError(fmt::format("Font '{}' has a size of {}", metrics.name, metrics.size));
    glyphs.reserve(inGlyphs.size());
    // When a code point occurs twice, the later glyph replaces the earlier one.
    for (const Glyph& glyph : inGlyphs) glyphs[glyph.codePoint] = glyph;
    for (char32_t candidate : {U'\uFFFD', U'\u03F4', U'?'}) {
        if (auto found = glyphs.find(candidate); found != glyphs.end()) {
            // This points into the map's own node, which stays put while the element exists, so
            // the glyph must not be erased later. Copying is deleted because a copied pointer
            // would still refer to the first font.
            fallback = &found->second;
            break;
        }
    }
    if (fallback == nullptr) {
        // With none of the candidates present, a missing character becomes a blank half the font
        // size wide. The division is in integers, so size 15 gives 7.
        emptyFallback.advance = static_cast<float>(metrics.size / 2);
        fallback = &emptyFallback;
    }
}

const Glyph& Font::Find(char32_t inCodePoint) const {
    auto found = glyphs.find(inCodePoint);
    return found != glyphs.end() ? found->second : *fallback;
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& inJsonPath) {
    std::ifstream in(inJsonPath);
    if (!in) throw AssetError(fmt::format("Font file '{}' cannot be read", inJsonPath.string()));
    FontMetrics metrics;
    std::vector<Glyph> glyphs;
    std::string pageName;
    try {
        const auto json = nlohmann::json::parse(in);
        metrics.name = json.at("font").get<std::string>();
        metrics.size = json.at("size").get<int>();
        metrics.lineHeight = json.at("lineHeight").get<int>();
        metrics.ascent = json.at("ascent").get<int>();
        metrics.descent = json.at("descent").get<int>();
        pageName = json.at("page").get<std::string>();
        for (const auto& entry : json.at("glyphs")) {
            glyphs.push_back(Glyph{.codePoint = entry.at("cp").get<char32_t>(),
                                   .x = entry.at("x").get<int>(),
                                   .y = entry.at("y").get<int>(),
                                   .w = entry.at("w").get<int>(),
                                   .h = entry.at("h").get<int>(),
                                   .xOffset = entry.at("xoff").get<float>(),
                                   .yOffset = entry.at("yoff").get<float>(),
                                   .advance = entry.at("adv").get<float>(),
                                   .scale = entry.value("scale", 1.f)});
        }
    } catch (const nlohmann::json::exception& error) {
        // A syntax error, a missing key and a value of the wrong type all arrive here, and callers
        // see them as an AssetError naming the file.
        throw AssetError(fmt::format("Font file '{}' is malformed: {}", inJsonPath.string(), error.what()));
    }

    auto page = LoadTexturePage((inJsonPath.parent_path() / pageName).string());
    const int width = page->Width();
    const int height = page->Height();
    for (const Glyph& glyph : glyphs) {
        // Negating the comparison refuses NaN along with zero and negative scales.
        if (!(glyph.scale > 0)) {
            throw AssetError(fmt::format("Font file '{}': glyph {} has a scale of {}", inJsonPath.string(),
                                         static_cast<std::uint32_t>(glyph.codePoint), glyph.scale));
        }
        if (glyph.x < 0 || glyph.y < 0 || glyph.w < 0 || glyph.h < 0 || glyph.x + glyph.w > width ||
            glyph.y + glyph.h > height) {
            throw AssetError(fmt::format("Font file '{}': glyph {} lies outside its page", inJsonPath.string(),
                                         static_cast<std::uint32_t>(glyph.codePoint)));
        }
    }
    return std::make_shared<Font>(std::move(metrics), std::move(glyphs), std::move(page));
}

std::shared_ptr<Font> Font::LoadWithOutline(const std::filesystem::path& inDirectory, const std::string& inName) {
    auto font = Load(inDirectory / (inName + ".json"));
    const auto outlinePath = inDirectory / (inName + "_outline.json");
    if (std::filesystem::exists(outlinePath)) font->SetOutlinedFace(Load(outlinePath));
    return font;
}

}  // namespace brim
