/*
 * Holds every language's text tables to the English ones and reports the differences as findings.
 * CheckAllLanguages drives the work: it reads English first, since each later step compares
 * against it, then takes each language through table reading, text checks, plural checks and the
 * list of missing texts. Tables are keyed by id in capitals, and plural rows such as "A@FEW" are
 * folded onto "A" wherever a text must count once. The text scanners share TagAt and
 * PlaceholderAt, so they agree on what is markup and what is a placeholder. A malformed table or a
 * face that cannot be baked becomes a finding, and the run goes on.
 */
#include "brimhold-check/LanguageChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/EnumNames.h"
#include "brimhold-bake/font/FontFace.h"
#include "brimhold-bake/font/FontStep.h"
#include "brimhold-bake/font/GlyphSource.h"
#include "core/locale/Locale.h"

namespace brim::check {

namespace {

// Works byte by byte; the cast to unsigned char is needed because toupper is undefined for
// negative values, which the bytes of UTF-8 text can be where char is signed.
std::string Upper(std::string inText) {
    for (char& c : inText) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return inText;
}

// A file that cannot be opened gives an empty string, not an error; ReadTableFile then fails to
// parse it and reports it as not a table.
std::string ReadFile(const std::filesystem::path& inPath) {
    std::ifstream in(inPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Adds the rows of one file to ioTable. A file of the wrong shape adds nothing, while a bad row is
// reported and skipped so that the good rows around it still count.
void ReadTableFile(const std::filesystem::path& inPath, const std::string& inName, LanguageTable& ioTable,
                   Findings& ioFindings) {
    // The false argument makes the parser return a discarded value instead of throwing, so broken
    // JSON ends in the same finding as a wrong shape.
    const nlohmann::json document = nlohmann::json::parse(ReadFile(inPath), nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("strings") ||
        !document["strings"].is_array()) {
        ioFindings.AddForFile(inName, "not a table of texts: {\"strings\": [{\"id\": ..., \"value\": ...}]}");
        return;
    }
    // Rows are counted from 1 and bad ones count too, so the number in a finding matches the
    // position in the file.
    std::size_t row = 0;
    for (const auto& entry : document["strings"]) {
        ++row;
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() || !entry.contains("value") ||
            !entry["value"].is_string()) {
            ioFindings.AddForFile(inName, fmt::format("row {} needs the texts \"id\" and \"value\"", row));
            continue;
        }
        LanguageText text{entry["id"].get<std::string>(), entry["value"].get<std::string>(), inName};
        const std::string key = Upper(text.id);
        // emplace leaves an existing entry alone, so the first row read under an id wins and "at"
        // points to it; the finding can therefore name both the repeating file and the one that
        // holds the id.
        const auto [at, fresh] = ioTable.texts.emplace(key, text);
        if (!fresh) ioFindings.AddForFile(inName, "repeats the id " + text.id + " of " + at->second.file);
    }
}

// A markup tag at inAt of inText, as the text layout reads it: its name ("color", "/color", "sprite")
// and its length, or none for brackets that are only brackets.
struct Tag {
    std::string name;
    std::size_t length = 0;
};

// inAt must lie inside inText. The tag ends at the first '>' after it, and the length counts both
// brackets: for color=red in brackets at 0, close is 10, the name is "color" and the length is 11.
std::optional<Tag> TagAt(std::string_view inText, std::size_t inAt) {
    if (inText[inAt] != '<') return std::nullopt;
    const std::size_t close = inText.find('>', inAt + 1);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view inner = inText.substr(inAt + 1, close - inAt - 1);
    const Tag tag{std::string(inner.substr(0, inner.find_first_of("= "))), close - inAt + 1};
    // A closing tag must hold its name and nothing more; "/color " with a trailing space has the
    // right name but is treated as plain text.
    if (tag.name == "/color" || tag.name == "/size") return inner == tag.name ? std::optional(tag) : std::nullopt;
    // An opening tag needs '=' directly after its name and at least one character of value:
    // "size=3" passes, while "size=" (5 characters, not more than 4 + 1) and "size 30" do not.
    if ((tag.name == "color" || tag.name == "size") && inner.size() > tag.name.size() + 1 &&
        inner[tag.name.size()] == '=')
        return tag;
    if (tag.name == "sprite" && inner.starts_with("sprite name=")) return tag;
    return std::nullopt;
}

// A placeholder at inAt ("{0}" to "{999}") and its length, or 0.
std::size_t PlaceholderAt(std::string_view inText, std::size_t inAt) {
    if (inText[inAt] != '{') return 0;
    const std::size_t close = inText.find('}', inAt + 1);
    // The distance to the closing brace is the number of digits plus one, so "{999}" gives 4 and
    // passes, "{1000}" gives 5 and does not, and the empty "{}" is refused too.
    if (close == std::string_view::npos || close == inAt + 1 || close - inAt > 4) return 0;
    for (std::size_t k = inAt + 1; k < close; ++k)
        if (!std::isdigit(static_cast<unsigned char>(inText[k]))) return 0;
    return close - inAt + 1;
}

std::string Join(const std::vector<std::string>& inParts) {
    if (inParts.empty()) return "none";
    std::string joined;
    for (const std::string& part : inParts) joined += (joined.empty() ? "" : " ") + part;
    return joined;
}

// Cuts long texts by bytes, not characters, to keep a finding short.
std::string Quoted(std::string_view inText) {
    constexpr std::size_t kShown = 40;
    if (inText.size() <= kShown) return fmt::format("\"{}\"", inText);
    // Steps back while the first byte left out is a UTF-8 continuation byte, so no character is
    // split. With three-byte characters byte 40 lies inside the fourteenth, so the cut moves to 39
    // and thirteen whole characters are shown.
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(inText[cut]) & 0xC0) == 0x80) --cut;
    return fmt::format("\"{}...\"", inText.substr(0, cut));
}

// The id a text is owed under: a row of a form is owed as its text's id ("A@FEW" as "A").
std::string OwedKey(const std::string& inKey) {
    const auto base = Locale::PluralBase(inKey);
    return base ? std::string(*base) : inKey;
}

// The English text a translation is held to: the same row, or for a form English does not write (or a
// plain row where English writes forms), its other form, else any form it writes.
const LanguageText* EnglishFor(const std::string& inKey, const LanguageTable& inEnglish) {
    // The same row goes first so that each form is compared with its own English wording. Failing
    // that, "A@FEW" is held to "A@OTHER", and only then to the first form found in enum order.
    if (const auto same = inEnglish.texts.find(inKey); same != inEnglish.texts.end()) return &same->second;
    const std::string id = OwedKey(inKey);
    if (const auto other = inEnglish.texts.find(id + Locale::PluralSuffix(PluralCategory::OTHER));
        other != inEnglish.texts.end())
        return &other->second;
    for (PluralCategory form : EnumValues<PluralCategory>())
        if (const auto any = inEnglish.texts.find(id + Locale::PluralSuffix(form)); any != inEnglish.texts.end())
            return &any->second;
    return nullptr;
}

// The ids of inTable that have rows of forms, in capitals, with the forms they write.
std::map<std::string, std::set<PluralCategory>> CountedIds(const LanguageTable& inTable) {
    std::map<std::string, std::set<PluralCategory>> counted;
    // The form name starts one past the base, after the '@': for "A@FEW" the base has size 1 and
    // substr(2) gives "FEW". The dereference relies on PluralBase giving a base only when the rest
    // names a form.
    for (const auto& [key, text] : inTable.texts)
        if (const auto base = Locale::PluralBase(key))
            counted[std::string(*base)].insert(*EnumFromName<PluralCategory>(key.substr(base->size() + 1)));
    return counted;
}

std::string Lower(std::string_view inText) {
    std::string lower(inText);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

// Compares two sets for each counted id, the forms written and the forms the language's rule
// needs, and reports the extra and the lacking ones separately.
void CheckPluralForms(const LanguageTable& inTable, const LanguageTable& inEnglish, Findings& ioFindings) {
    const std::vector<PluralCategory> owed = PluralCategoriesOf(inTable.language);
    const std::string name(EnumName(inTable.language));
    const auto counted = CountedIds(inTable);
    for (const auto& [id, forms] : counted) {
        // Forms of one id may sit in different files; findings about the id as a whole name the
        // file of its first form in enum order. The id comes from CountedIds, so that row exists,
        // and at() relies on PluralSuffix spelling it as the key does.
        const std::string& file = inTable.texts.at(id + Locale::PluralSuffix(*forms.begin())).file;
        for (PluralCategory form : forms)
            if (std::find(owed.begin(), owed.end(), form) == owed.end())
                ioFindings.AddForFile(file, fmt::format("{}@{}: {} counts nothing as {}", id, Lower(EnumName(form)),
                                                        name, Lower(EnumName(form))));
        // Gathers all lacking forms into one finding per id: if a language needs one, few and
        // other and "A" has only one, the list reads "A@few, A@other".
        std::string lacking;
        for (PluralCategory form : owed)
            if (!forms.contains(form)) lacking += (lacking.empty() ? "" : ", ") + id + "@" + Lower(EnumName(form));
        if (!lacking.empty())
            ioFindings.AddForFile(
                file, fmt::format("{}: follows a count but lacks the form {} that {} needs", id, lacking, name));
        if (const auto plain = inTable.texts.find(id); plain != inTable.texts.end())
            ioFindings.AddForFile(plain->second.file,
                                  fmt::format("{}: a plain row beside the forms of a text that follows a count", id));
    }
    // A text English counts is counted in every language, or a count of one reads as a count of many.
    if (inTable.language == Language::EN) return;
    // Looks only at ids the language writes as a plain row with no forms. A plain row beside forms
    // was reported above, and an id the language lacks altogether is left to UntranslatedTexts.
    for (const auto& [id, forms] : CountedIds(inEnglish))
        if (const auto plain = inTable.texts.find(id); plain != inTable.texts.end() && !counted.contains(id))
            ioFindings.AddForFile(
                plain->second.file,
                fmt::format("{}: English follows a count here, so {} needs the forms {}", id, name, [&] {
                    std::string list;
                    for (PluralCategory form : owed) list += (list.empty() ? "@" : ", @") + Lower(EnumName(form));
                    return list;
                }()));
}

LanguageTable ReadLanguageTable(const std::filesystem::path& inTree, Language inLanguage, Findings& ioFindings) {
    LanguageTable table;
    table.language = inLanguage;
    const std::string code = LanguageCode(inLanguage);
    const std::filesystem::path locale = inTree / "data/locale";
    // The one-file table is read before the folder, so when both hold an id, its row is kept and
    // the folder's is the repeat.
    const std::filesystem::path single = locale / (code + "_strings.json");
    if (std::filesystem::is_regular_file(single))
        ReadTableFile(single, "data/locale/" + code + "_strings.json", table, ioFindings);
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(locale / code))
        for (const auto& entry : std::filesystem::directory_iterator(locale / code))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // directory_iterator gives no fixed order. Sorting makes the winner of a repeated id, and the
    // order of the findings, the same on every run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        ReadTableFile(file, "data/locale/" + code + "/" + file.filename().string(), table, ioFindings);
    return table;
}

std::vector<std::string> Placeholders(std::string_view inText) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < inText.size(); ++i) {
        // Doubled braces are stepped over as a pair before a placeholder is looked for: "{{0}}"
        // yields none, while "{{{0}}}" yields "{0}" from its third brace on.
        if ((inText[i] == '{' || inText[i] == '}') && i + 1 < inText.size() && inText[i + 1] == inText[i]) {
            ++i;
            continue;
        }
        if (const std::size_t length = PlaceholderAt(inText, i)) {
            std::string placeholder(inText.substr(i, length));
            if (std::find(found.begin(), found.end(), placeholder) == found.end()) found.push_back(placeholder);
            // The loop adds the last step itself, so moving on by length - 1 lands on the
            // character after the placeholder.
            i += length - 1;
        }
    }
    // Shorter goes first, so "{2}" comes before "{10}", which plain text order would reverse. With
    // the repeats dropped above, two texts compare equal whatever order or number of times they
    // use their placeholders.
    std::sort(found.begin(), found.end(), [](const std::string& inA, const std::string& inB) {
        return inA.size() != inB.size() ? inA.size() < inB.size() : inA < inB;
    });
    return found;
}

// Neither sorts nor drops repeats, unlike Placeholders, so a translation that reorders its tags or
// changes a tag's value differs from English.
std::vector<std::string> OpenedTags(std::string_view inText) {
    std::vector<std::string> opened;
    for (std::size_t i = 0; i < inText.size(); ++i)
        if (const auto tag = TagAt(inText, i)) {
            if (tag->name[0] != '/') opened.emplace_back(inText.substr(i, tag->length));
            i += tag->length - 1;
        }
    return opened;
}

// Keeps a stack of open tags, and each closing tag must match the newest one. With color=red
// opened and then size=30, a "/color" is reported as closing size=30. Sprites stand alone and
// never enter the stack.
std::optional<std::string> TagFault(std::string_view inText) {
    std::vector<std::pair<std::string, std::string>> open;  // name, as written
    for (std::size_t i = 0; i < inText.size(); ++i) {
        const auto tag = TagAt(inText, i);
        if (!tag) continue;
        const std::string written(inText.substr(i, tag->length));
        i += tag->length - 1;
        if (tag->name == "sprite") continue;
        if (tag->name[0] != '/') {
            open.emplace_back(tag->name, written);
        } else if (open.empty()) {
            return written + " closes nothing";
        } else if (open.back().first != tag->name.substr(1)) {
            return written + " closes " + open.back().second;
        } else {
            open.pop_back();
        }
    }
    // Reached only when every closing tag matched; of several tags left open, the innermost is
    // named.
    if (!open.empty()) return open.back().second + " is never closed";
    return std::nullopt;
}

// Scans bytes, which is sound for UTF-8 because the bytes of a multi-byte character never equal
// the ASCII marks tested here. Only the four ASCII blanks are left out, so a no-break space still
// needs a glyph.
std::u32string ShownCharacters(std::string_view inText) {
    std::string shown;
    for (std::size_t i = 0; i < inText.size(); ++i) {
        if (const auto tag = TagAt(inText, i)) {
            i += tag->length - 1;
        } else if (const std::size_t length = PlaceholderAt(inText, i)) {
            i += length - 1;
        } else if ((inText[i] == '{' || inText[i] == '}') && i + 1 < inText.size() && inText[i + 1] == inText[i]) {
            // Writes one brace for the doubled pair; the increment here and the loop's own
            // together pass both.
            shown += inText[i++];
        } else if (inText[i] != ' ' && inText[i] != '\n' && inText[i] != '\t' && inText[i] != '\r') {
            shown += inText[i];
        }
    }
    try {
        return bake::DecodeUtf8(shown);
    } catch (const std::invalid_argument&) {
        // Text that does not decode comes back as the single replacement character, so the caller
        // looks that one up in the face instead of the text's own characters.
        return U"\uFFFD";
    }
}

std::set<char32_t> FaceCharacters(const std::filesystem::path& inFontsFolder, std::string_view inFace) {
    const bake::FontFace face =
        bake::LoadFace(bake::ParseFontSpec(inFontsFolder / (std::string(inFace) + ".font")), bake::HexFontPath());
    std::set<char32_t> held;
    for (const bake::InkGlyph& glyph : face.glyphs) held.insert(glyph.cp);
    return held;
}

// The name returned is also the stem of the face's .font file and the key under which
// CheckAllLanguages keeps the baked face. Font families without a case of their own fall to
// "latin".
std::string_view FaceOf(Language inLanguage) {
    switch (TraitsOf(inLanguage).font) {
        case FontFamily::CHINESE:
            return "chinese";
        case FontFamily::KOREAN:
            return "korean";
        default:
            return "latin";
    }
}

void CheckLanguageTexts(const LanguageTable& inTable, const LanguageTable& inEnglish,
                        const std::set<char32_t>* inGlyphs, Findings& ioFindings) {
    const bool isEnglish = inTable.language == Language::EN;
    for (const auto& [key, text] : inTable.texts) {
        const LanguageText* english = EnglishFor(key, inEnglish);
        // After this guard english is non-null for every language but English, which the
        // comparison below relies on. A text without an English counterpart gets this one finding
        // and no further checks.
        if (!isEnglish && !english) {
            ioFindings.AddForFile(text.file, text.id + ": English has no such text, so the game never asks for it");
            continue;
        }
        if (!isEnglish) {
            const std::string& source = english->value;
            if (Placeholders(text.value) != Placeholders(source))
                ioFindings.AddForFile(text.file,
                                      fmt::format("{}: placeholders {} where English has {}", text.id,
                                                  Join(Placeholders(text.value)), Join(Placeholders(source))));
            if (OpenedTags(text.value) != OpenedTags(source))
                ioFindings.AddForFile(text.file, fmt::format("{}: tags {} where English has {}", text.id,
                                                             Join(OpenedTags(text.value)), Join(OpenedTags(source))));
        }
        // From here on the checks need no reference, so English texts go through them as well.
        if (const auto fault = TagFault(text.value)) ioFindings.AddForFile(text.file, text.id + ": " + *fault);
        if (!inGlyphs) continue;
        std::string lacking;
        for (char32_t cp : ShownCharacters(text.value))
            if (!inGlyphs->contains(cp) && lacking.find(bake::EncodeUtf8(cp)) == std::string::npos)
                lacking += fmt::format("{}{} (U+{:04X})", lacking.empty() ? "" : ", ", bake::EncodeUtf8(cp),
                                       static_cast<unsigned>(cp));
        if (!lacking.empty())
            ioFindings.AddForFile(text.file, fmt::format("{}: the {} face has no glyph for {} in {}", text.id,
                                                         FaceOf(inTable.language), lacking, Quoted(text.value)));
    }
}

std::vector<Untranslated> UntranslatedTexts(const LanguageTable& inTable, const LanguageTable& inEnglish,
                                            const std::vector<TextAsk>& inAsks) {
    // A text that follows a count is owed once, whatever forms it is written in.
    std::set<std::string> held;
    // Any one form marks the whole text as held; forms that are lacking are for CheckPluralForms
    // to report.
    for (const auto& [key, text] : inTable.texts) held.insert(OwedKey(key));
    std::vector<const LanguageText*> fromEnglish;
    std::set<std::string> listed;
    // The insert into listed lets only the first row of a counted text through: "A@ONE" and
    // "A@OTHER" give one entry for "A". The pointers refer into inEnglish, which outlives them.
    for (const auto& [key, text] : inEnglish.texts)
        if (!held.contains(OwedKey(key)) && listed.insert(OwedKey(key)).second) fromEnglish.push_back(&text);
    std::sort(fromEnglish.begin(), fromEnglish.end(), [](const LanguageText* inA, const LanguageText* inB) {
        return inA->file != inB->file ? inA->file < inB->file : inA->id < inB->id;
    });
    std::vector<Untranslated> missing;
    for (const LanguageText* text : fromEnglish) {
        // The base is taken from the id as written, not from the key in capitals, so the report
        // keeps the table's spelling.
        const auto base = Locale::PluralBase(text->id);
        missing.push_back({base ? std::string(*base) : text->id, "English in " + text->file});
    }
    // What the game asks for and English lacks is English's fault first; each language lacks it too.
    std::set<std::string> seen;
    const auto countedInEnglish = CountedIds(inEnglish);
    for (const TextAsk& ask : inAsks) {
        const std::string key = Upper(ask.id);
        // An ask for "A" is met in English by rows such as "A@ONE", which only countedInEnglish
        // can tell, since texts has no plain "A". An id asked for several times is listed once,
        // with its first asker.
        if (!inEnglish.texts.contains(key) && !held.contains(key) && !countedInEnglish.contains(key) &&
            seen.insert(key).second)
            missing.push_back({ask.id, "asked by " + ask.askedBy});
    }
    return missing;
}

void CheckAllLanguages(const std::filesystem::path& inTree, const std::vector<TextAsk>& inAsks, Findings& ioFindings,
                       Findings& ioUntranslated, std::vector<std::string>& ioCounts) {
    const LanguageTable english = ReadLanguageTable(inTree, Language::EN, ioFindings);
    // The set of distinct texts each language is measured against. With "A@ONE", "A@OTHER" and "B"
    // in English and asks for "b" and "C", it holds A, B and C.
    std::set<std::string> owed;
    for (const auto& [key, text] : english.texts) owed.insert(OwedKey(key));
    for (const TextAsk& ask : inAsks) owed.insert(Upper(ask.id));

    const std::filesystem::path fonts = inTree / "assets/fonts";
    const bool haveFonts = std::filesystem::is_directory(fonts);
    // Languages share faces, so each face is baked once, when the first language that uses it
    // comes up.
    std::map<std::string, std::optional<std::set<char32_t>>, std::less<>> faces;
    for (Language language : EnumValues<Language>()) {
        const LanguageTable table =
            language == Language::EN ? english : ReadLanguageTable(inTree, language, ioFindings);
        const std::string faceName(FaceOf(language));
        if (haveFonts && !faces.contains(faceName)) {
            // The entry is made before baking and stays empty if that throws, so a broken face is
            // neither tried nor reported again for the next language.
            auto& face = faces[faceName];
            try {
                face = FaceCharacters(fonts, faceName);
            } catch (const std::exception& error) {
                ioFindings.AddForFile("assets/fonts/" + faceName + ".font",
                                      std::string("the face cannot be baked: ") + error.what());
            }
        }
        const auto face = faces.find(faceName);
        // Null when there is no fonts folder or the face failed to bake; CheckLanguageTexts then
        // skips only the glyph check.
        const std::set<char32_t>* glyphs = face != faces.end() && face->second ? &*face->second : nullptr;
        CheckLanguageTexts(table, english, glyphs, ioFindings);
        CheckPluralForms(table, english, ioFindings);
        if (language == Language::EN) continue;

        const std::string code = LanguageCode(language);
        const std::vector<Untranslated> missing = UntranslatedTexts(table, english, inAsks);
        for (const Untranslated& text : missing)
            ioUntranslated.AddForFile("data/locale/" + code,
                                      fmt::format("no {} text {} ({})", code, text.id, text.where));
        // Each missing entry stands for a different key in owed, so the subtraction cannot wrap
        // below zero. Of the owed A, B and C, a language with only "A" holds 1 of 3, with 2 to
        // translate.
        ioCounts.push_back(
            fmt::format("brimhold-check: {} holds {} of the {} texts the game can ask for ({} to translate)", code,
                        owed.size() - missing.size(), owed.size(), missing.size()));
    }
}

}  // namespace brim::check
