/*
 * Reads an atlas description from JSON into pages, sprite entries and an index by name. Read loads
 * the file and hands its text to Parse, which checks each value through Reader as it goes; the
 * first mismatch throws AssetError, so a caller gets a complete layout or none. Find then answers
 * from the name index, whose values are positions in entries, so the two must stay in step.
 */
#include "engine/assets/AtlasLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/SafeFile.h"
#include "engine/assets/AssetError.h"

namespace brim {

namespace {
using nlohmann::json;

// Typed access to JSON members that reports a mismatch as an AssetError naming the source, the
// place and what was expected. It keeps only a view of the source name, which must outlive it.
class Reader {
public:
    explicit Reader(std::string_view inSource) : source(inSource) {}

    [[noreturn]] void Fail(std::string_view inWhere, std::string_view inExpected) const {
        throw AssetError(fmt::format("{}: {}: expected {}", source, inWhere, inExpected));
    }

    // The reference points into the document, so it is good only while that stays alive and
    // unchanged.
    const json& Member(const json& inObject, const char* inKey, std::string_view inWhere) const {
        auto found = inObject.find(inKey);
        if (found == inObject.end()) Fail(inWhere, fmt::format("a member \"{}\"", inKey));
        return *found;
    }
    int Whole(const json& inObject, const char* inKey, std::string_view inWhere, int inMin = 0) const {
        const json& value = Member(inObject, inKey, inWhere);
        // The type test must come first: get on a text value would throw the JSON library's own
        // exception instead of AssetError. The cap of 1 << 20 (1048576) keeps sums of two such
        // values, as Parse forms them, well within int.
        if (!value.is_number_integer() || value.get<long long>() < inMin || value.get<long long>() > 1 << 20) {
            Fail(inWhere, fmt::format("\"{}\" to be a whole number of at least {}", inKey, inMin));
        }
        return value.get<int>();
    }
    // Takes whole numbers as well and sets no range, so a pivot may lie outside 0 to 1.
    float Fraction(const json& inObject, const char* inKey, std::string_view inWhere) const {
        const json& value = Member(inObject, inKey, inWhere);
        if (!value.is_number()) Fail(inWhere, fmt::format("\"{}\" to be a number", inKey));
        return value.get<float>();
    }
    std::string Text(const json& inObject, const char* inKey, std::string_view inWhere) const {
        const json& value = Member(inObject, inKey, inWhere);
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            Fail(inWhere, fmt::format("\"{}\" to be a non-empty text", inKey));
        }
        return value.get<std::string>();
    }

private:
    std::string_view source;
};

SpriteBorder ReadBorder(const Reader& inReader, const json& inValue, std::string_view inWhere) {
    // The parser stores whole numbers without a minus sign as unsigned, so this one test refuses
    // -1, 1.5 and texts alike. The order is that of the message below: left, bottom, right, top.
    if (!inValue.is_array() || inValue.size() != 4 ||
        !std::all_of(inValue.begin(), inValue.end(), [](const json& v) { return v.is_number_unsigned(); })) {
        inReader.Fail(inWhere, "\"border\" to be four whole numbers: left, bottom, right, top");
    }
    return SpriteBorder{.left = inValue[0].get<int>(),
                        .bottom = inValue[1].get<int>(),
                        .right = inValue[2].get<int>(),
                        .top = inValue[3].get<int>()};
}
}  // namespace

AtlasLayout AtlasLayout::Parse(std::string_view inJson, std::string_view inSource) {
    Reader reader(inSource);
    // With exceptions off, broken JSON comes back as a discarded value and fails below with the
    // source named.
    json document = json::parse(inJson, nullptr, false);
    if (document.is_discarded() || !document.is_object()) reader.Fail("the file", "a JSON object");

    AtlasLayout layout;
    // A bundle of loose pictures may name itself as a bundle.
    layout.name = reader.Text(document, document.contains("bundle") ? "bundle" : "atlas", "the file");
    // Pages come before sprites because each sprite's page index is checked against their number.
    const json& pages = reader.Member(document, "pages", "the file");
    if (!pages.is_array()) reader.Fail("\"pages\"", "a list of page file names");
    for (const json& page : pages) {
        if (!page.is_string() || page.get_ref<const std::string&>().empty()) {
            reader.Fail("\"pages\"", "a list of page file names");
        }
        const std::string& file = page.get_ref<const std::string&>();
        // Refuses "sub/a.png" as well as the parent folder "..".
        if (file.find('/') != std::string::npos || file == "..") reader.Fail(file, "a file name beside the atlas");
        layout.pages.push_back(file);
    }

    const json& sprites = reader.Member(document, "sprites", "the file");
    if (!sprites.is_array()) reader.Fail("\"sprites\"", "a list of sprites");
    layout.entries.reserve(sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const json& item = sprites[i];
        // Errors go by position until the name has been read, and by name from then on.
        const std::string where = fmt::format("sprite {}", i);
        if (!item.is_object()) reader.Fail(where, "an object");
        Entry entry;
        // An alias into entry: what is set through it lands in the entry that is moved into the
        // list at the end of the round.
        Sprite& sprite = entry.sprite;
        sprite.name = reader.Text(item, "name", where);
        const std::string named = fmt::format("sprite \"{}\"", sprite.name);
        entry.page = static_cast<std::size_t>(reader.Whole(item, "page", named));
        // Whole has already refused negatives, so the cast cannot wrap. With two pages, 0 and 1
        // pass and 2 fails; with no pages every sprite fails.
        if (entry.page >= layout.pages.size()) reader.Fail(named, fmt::format("a page below {}", layout.pages.size()));
        sprite.rect = PixelRect{.x = reader.Whole(item, "x", named),
                                .y = reader.Whole(item, "y", named),
                                .width = reader.Whole(item, "w", named),
                                .height = reader.Whole(item, "h", named)};
        sprite.offsetX = reader.Whole(item, "ox", named);
        sprite.offsetY = reader.Whole(item, "oy", named);
        // The untrimmed size must be at least 1 each way, while the trimmed rect above may be 0
        // wide or high.
        sprite.width = reader.Whole(item, "sw", named, 1);
        sprite.height = reader.Whole(item, "sh", named, 1);
        // Touching the edge is allowed: offset 4 and width 60 fit a sprite 64 wide, width 61 does
        // not.
        if (sprite.offsetX + sprite.rect.width > sprite.width || sprite.offsetY + sprite.rect.height > sprite.height) {
            reader.Fail(named, "the trimmed pixels to lie inside the untrimmed size");
        }
        sprite.pivotX = reader.Fraction(item, "px", named);
        sprite.pivotY = reader.Fraction(item, "py", named);
        // The border is optional; without the key it stays unset. It is measured against the
        // untrimmed size, so left 10 and right 22 just fit a width of 32.
        if (auto border = item.find("border"); border != item.end()) {
            sprite.border = ReadBorder(reader, *border, named);
            if (sprite.border->left + sprite.border->right > sprite.width ||
                sprite.border->bottom + sprite.border->top > sprite.height) {
                reader.Fail(named, "a border that fits inside the sprite");
            }
        }
        // Runs before push_back, so the current size is the index this entry is about to take.
        // emplace leaves an existing name in place and returns false, which is how a duplicate
        // shows.
        if (!layout.byName.emplace(sprite.name, layout.entries.size()).second) {
            reader.Fail(named, "each sprite name once");
        }
        layout.entries.push_back(std::move(entry));
    }
    return layout;
}

AtlasLayout AtlasLayout::Read(const std::string& inPath) {
    auto text = ReadTextFile(inPath);
    // Kept apart from the errors of Parse, so that an absent file is not reported as bad JSON.
    if (!text) throw AssetError(fmt::format("{}: the file is missing or unreadable", inPath));
    return Parse(*text, inPath);
}

// Gives null for an unknown name. The pointer leads into this layout's own entries, so it must not
// be used after the layout is gone.
const AtlasLayout::Entry* AtlasLayout::Find(std::string_view inName) const {
    auto found = byName.find(std::string(inName));
    return found == byName.end() ? nullptr : &entries[found->second];
}

}  // namespace brim
