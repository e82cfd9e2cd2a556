#pragma once
// The texts of the current language. Every text the player sees is a locale id looked up here, with
// optional parameters in place of "{0}", "{1}" ...; numbers are written with the language's separators.
// Switching the language loads its table and announces "LOCALE_SET" on the bus, and everything that
// shows text sets its texts and fonts again.
//
// Some texts tell the player to touch something. A table may give such a text a second wording for a
// player with a mouse, in a row whose id is the text's own followed by "@MOUSE"; while the interaction
// mode is MOUSE that wording is shown in its place, and a touch screen never sees it.
//
// A text that follows a count is written once for each form its language gives a counted noun (see
// PluralCategoryOf), in rows whose ids are the text's own followed by "@one", "@few", "@many" or "@other":
// "QUEST_TASK_CATCH_FISH@one" and "QUEST_TASK_CATCH_FISH@other". GetPlural picks the row for the count.
//
// A missing id is never the player's problem: it shows as "ϴ", goes to the diagnostics log and is
// recorded, so that a scripted run can fail on it.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/locale/Language.h"

namespace brim {

class GlobalEventQueue;

class Locale {
public:
    // What stands for a text that is missing.
    static constexpr std::string_view MISSING_TEXT = "ϴ";

    // Reads a text asset by its resource path ("data/locale/en_strings"); throws when there is none.
    using AssetReader = std::function<std::string(std::string_view inResourcePath)>;

    // Lists the resource paths of the topic tables in a folder ("data/locale/en"); may be none.
    using FolderLister = std::function<std::vector<std::string>(std::string_view inResourceDir)>;

    // Puts the fonts of a language's family in place for every text element to take.
    using FontApplier = std::function<void(FontFamily inFamily)>;

    // No language yet: every Get is missing until SetLanguage. inBus may be none.
    explicit Locale(AssetReader inReader, GlobalEventQueue* inBus = nullptr, FolderLister inLister = {});

    // Called at every switch of language, once the new table is in place and before "LOCALE_SET", so
    // that the listeners that set their texts again find the language's fonts already set.
    void SetFontApplier(FontApplier inApplier) { fontApplier = std::move(inApplier); }

    // The suffix of a row that words a text for a mouse: "DIALOG_PARTY_MENU@MOUSE".
    static constexpr std::string_view MOUSE_WORDING_SUFFIX = "@MOUSE";

    // A language's texts are its table ("data/locale/en_strings") when there is one, joined with every
    // topic table of its folder ("data/locale/en/*.json"), so that texts can be written a topic a file.
    // Loads the language's table, sets its fonts, then broadcasts "LOCALE_SET" with its name. A table
    // that is missing, unreadable, holds an id twice or words for a mouse a text it does not hold throws
    // std::runtime_error and leaves the current language in place.
    void SetLanguage(Language inLanguage);

    // The text of inId (looked up in upper case), in its mouse wording when it has one and the
    // interaction mode is MOUSE, its placeholders filled when parameters are given; without parameters
    // the text comes back as it stands, braces and all.
    std::string Get(std::string_view inId, std::span<const std::string> inParams = {}) const;
    std::string Get(std::string_view inId, std::initializer_list<std::string> inParams) const;
    // The text of inId for inCount things: the row of the form the language gives inCount, else its
    // "@other" row, else a plain row inId; its placeholders filled as Get fills them. The caller passes the
    // count, written as it should be shown, among inParams.
    std::string GetPlural(std::string_view inId, std::int64_t inCount,
                          std::span<const std::string> inParams = {}) const;
    std::string GetPlural(std::string_view inId, std::int64_t inCount,
                          std::initializer_list<std::string> inParams) const;
    // The suffix of the row of a form: "@ONE" for PluralCategory::ONE, as ids are kept in capitals.
    static std::string PluralSuffix(PluralCategory inCategory);
    // The text id a row of a form belongs to, or none when inId names no form: "A@few" gives "A".
    static std::optional<std::string_view> PluralBase(std::string_view inId);

    // True when the table holds inId exactly as its row writes it, with no change of case: a table
    // holding "GREETING" has "GREETING" but not "greeting", though Get finds both.
    bool HasKey(std::string_view inId) const;
    // Whether Get finds a text for inId (looked up in upper case, like Get), or GetPlural finds forms of it.
    bool Finds(std::string_view inId) const;
    // Whether the table writes inId only in rows of forms, so that only GetPlural finds it.
    bool IsCounted(std::string_view inId) const;
    // The id whose text, as Get shows it, is exactly inText (a text without parameters); empty when there
    // is none.
    std::string IdShowing(std::string_view inText) const;

    std::optional<Language> curLang() const { return language; }
    std::string_view decimalSeparatorSymbol() const { return traits.decimalSeparator; }
    std::string_view thousandsSeparatorSymbol() const { return traits.thousandsSeparator; }
    FontFamily font() const { return traits.font; }

    // Every id asked for and not found since the start, each once, in the order first asked.
    const std::vector<std::string>& MissingIds() const { return missing; }

    // Parses a table file: {"strings": [{"id": ..., "value": ...}, ...]}, keyed by the ids in upper case.
    // Throws std::runtime_error naming inWhere on bad JSON, a row without both texts, or an id given twice.
    // outIdsAsWritten, when given, receives the ids as the rows write them.
    static std::unordered_map<std::string, std::string> ParseTable(
        std::string_view inJson, std::string_view inWhere, std::unordered_set<std::string>* outIdsAsWritten = nullptr);

    // Composite formatting: "{0}" is the first parameter, "{{" and "}}" stand for braces. A placeholder
    // beyond the parameters stays as written.
    static std::string FormatComposite(std::string_view inText, std::span<const std::string> inParams);

private:
    AssetReader reader;
    GlobalEventQueue* bus;
    FolderLister lister;
    FontApplier fontApplier;
    std::optional<Language> language;
    LanguageTraits traits = TraitsOf(Language::EN);
    std::unordered_map<std::string, std::string> strings;
    std::unordered_map<std::string, std::string> mouseWordings;  // by the id of the text they replace
    std::unordered_set<std::string> idsAsWritten;
    std::unordered_set<std::string> counted;  // the ids that have rows of forms, in capitals
    mutable std::vector<std::string> missing;

    // The text Get shows for a found id: its mouse wording when that applies.
    const std::string& Shown(const std::string& inKey, const std::string& inText) const;
};

}  // namespace brim
