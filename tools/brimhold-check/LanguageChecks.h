#pragma once
// The texts of all eight languages held to English. English is the reference: every id it holds, and
// every id the catalogues or the sources ask for, is a text the game can show, so each language owes
// it. Where a language has a text, it keeps English's placeholders ("{0}") and markup tags, its tags
// open and close in order, a text that follows a count has each form its language needs, and every
// character it shows has a glyph in the language's face, as the baker builds that face from assets/fonts.
//
// Texts still to be translated are counted, one line a language, and listed one by one only when asked
// (a language that is being translated is not a broken one). A text that is there but wrong is a breach.

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "brimhold-check/Findings.h"
#include "brimhold-check/TextChecks.h"
#include "core/locale/Language.h"

namespace brim::check {

// One text as its table holds it.
struct LanguageText {
    std::string id;  // as written
    std::string value;
    std::string file;  // "data/locale/de/shop.json"
};

// A language's texts by id in capitals (look-ups ignore case), read from every table of its folder and
// from its one-file table when there is one. A table that cannot be read, and an id given twice, are
// breaches named in ioFindings; what could be read is kept.
struct LanguageTable {
    Language language = Language::EN;
    std::map<std::string, LanguageText> texts;
};
LanguageTable ReadLanguageTable(const std::filesystem::path& inTree, Language inLanguage, Findings& ioFindings);

// The placeholders of a text, each once, in order: {"{0}", "{1}"}. "{{" and "}}" are escaped braces.
std::vector<std::string> Placeholders(std::string_view inText);

// The markup tags a text opens, as written, in order (closing tags left out): "<color=red>", "<sprite name="i9">".
std::vector<std::string> OpenedTags(std::string_view inText);

// The first way the tags of a text fail to nest ("</size> closes <color=red>", "<size=30> is never
// closed", "</color> closes nothing"), or none.
std::optional<std::string> TagFault(std::string_view inText);

// The characters a text shows, its tags and placeholders left out, and spaces and line breaks too.
std::u32string ShownCharacters(std::string_view inText);

// The code points a face of assets/fonts holds once baked ("latin", "chinese", "korean"). Throws what
// the baker would throw for a face it cannot build.
std::set<char32_t> FaceCharacters(const std::filesystem::path& inFontsFolder, std::string_view inFace);

// The face a language is shown in.
std::string_view FaceOf(Language inLanguage);

// Placeholders, tags and glyphs of every text of inTable, against English. inGlyphs are the characters
// of the language's face; none skips the glyph check.
void CheckLanguageTexts(const LanguageTable& inTable, const LanguageTable& inEnglish,
                        const std::set<char32_t>* inGlyphs, Findings& ioFindings);

// The forms of every text that follows a count ("ID@one", "ID@few" ...): each language writes exactly the
// forms its plural rule gives counts (PluralCategoriesOf), no plain row beside them, and every text that
// English writes in forms is written in forms too.
void CheckPluralForms(const LanguageTable& inTable, const LanguageTable& inEnglish, Findings& ioFindings);

// A text a language still lacks, and where its English is ("English in data/locale/en/shop.json") or,
// when English lacks it too, who asks for it ("asked by quest 12").
struct Untranslated {
    std::string id;
    std::string where;
};

// The ids English holds or the game asks for that inTable lacks, by English's files and ids.
std::vector<Untranslated> UntranslatedTexts(const LanguageTable& inTable, const LanguageTable& inEnglish,
                                            const std::vector<TextAsk>& inAsks);

// Every language of the tree checked: faults of the texts there are, into ioFindings; the texts still to
// translate, one line each into ioUntranslated; and a line a language counting them into ioCounts.
void CheckAllLanguages(const std::filesystem::path& inTree, const std::vector<TextAsk>& inAsks, Findings& ioFindings,
                       Findings& ioUntranslated, std::vector<std::string>& ioCounts);

}  // namespace brim::check
