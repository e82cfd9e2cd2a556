/*
 * Checks how Locale loads a language, looks texts up and formats them, first on small JSON tables
 * held in memory and then on the game's own files. The fixture's loader serves its map by path;
 * SetLanguage reads a table through it, applies the font and then announces the switch on the
 * event queue. Look-ups depend on the loaded table and on GameContext's interaction mode, which
 * outlives a single test, so tests that change it reset it afterwards. The tests on the game's own
 * files need BRIMHOLD_SOURCE_DIR to name the source tree and fail without it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/context/GameContext.h"
#include "core/context/VersionInfo.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/VisualTheme.h"
#include "core/locale/Locale.h"
#include "core/util/NumberFormat.h"

namespace brim::test {
namespace {

// Gives each test a fresh Locale over in-memory tables and listens on its event queue. A test may
// replace an entry of tables at any time before the SetLanguage call that should read it.
class LocaleTest : public ::testing::Test, public IGlobalEventListener {
protected:
    // English is the working table and Spanish a valid but empty one. German, French and
    // Portuguese are each broken in their own way, and Korean and Chinese have no entry at all, so
    // loading them throws unless a test adds one.
    LocaleTest() {
        tables["data/locale/en_strings"] =
            R"({"strings": [{"id": "GREETING", "value": "Hello {0}, {1}!"}, {"id": "BETA", "value": "Beta"},
                            {"id": "TAP", "value": "Tap"}, {"id": "CLICK", "value": "Click"},
                            {"id": "GOOGLE", "value": "Google"}, {"id": "THEME_REGAL", "value": "Regal"},
                            {"id": "CHARACTER_nurse_NAME", "value": "Nurse"}]})";
        tables["data/locale/ru_strings"] = R"({"strings": [{"id": "GREETING", "value": "Privet"}]})";
        tables["data/locale/es_strings"] = R"({"strings": []})";
        // The same id stands twice, which has to fail the load rather than let one row win.
        tables["data/locale/de_strings"] = R"({"strings": [{"id": "A", "value": "1"}, {"id": "A", "value": "2"}]})";
        // The row has an id but no value.
        tables["data/locale/fr_strings"] = R"({"strings": [{"id": "A"}]})";
        // The JSON stops in the middle, so it cannot be parsed at all.
        tables["data/locale/pt_strings"] = R"({"strings": )";
        bus.AddListener(*this);
    }
    // GameContext is static and keeps the platform and interaction mode a test has set; without
    // the reset the next test would start in, say, mouse mode.
    void TearDown() override { GameContext::Reset(); }
    // Writes each event down as name/language/text, for example "LOCALE_SET/RU/Privet". The
    // look-up runs inside the announcement, so an event sent before the new table is in place
    // would record the old language's greeting.
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string> inParams) override {
        // Listeners read the new texts when they hear of the switch.
        heard.push_back(std::string(inEvent) + "/" + inParams[0] + "/" + locale.Get("GREETING"));
    }

    // The transparent comparator lets find take the loader's string_view without building a string
    // first.
    std::map<std::string, std::string, std::less<>> tables;
    GlobalEventQueue bus;
    // The queue is declared above because Locale is handed its address here; members are destroyed
    // in reverse order, so the queue also outlives the Locale.
    Locale locale{[this](std::string_view inPath) {
                      auto found = tables.find(inPath);
                      if (found == tables.end()) throw std::runtime_error("no such asset");
                      return found->second;
                  },
                  &bus};
    std::vector<std::string> heard;
};

TEST_F(LocaleTest, LooksUpInUpperCaseAndFillsPlaceholders) {
    locale.SetLanguage(Language::EN);
    EXPECT_EQ(locale.Get("greeting"), "Hello {0}, {1}!");
    // HasKey takes the id exactly as the table writes it; Get and Finds look it up in upper case.
    EXPECT_FALSE(locale.HasKey("greeting"));
    EXPECT_TRUE(locale.HasKey("GREETING"));
    EXPECT_FALSE(locale.HasKey("greetings"));
    EXPECT_TRUE(locale.Finds("greeting"));
    EXPECT_FALSE(locale.Finds("greetings"));
    EXPECT_TRUE(locale.HasKey("CHARACTER_nurse_NAME"));
    EXPECT_FALSE(locale.HasKey("CHARACTER_NURSE_NAME"));
    // The id is found although neither spelling is all upper case: both the asked id and the
    // table's id have to be folded for "CHARACTER_nurse_NAME" to match. HasKey above does no
    // folding, so it tells the two spellings apart.
    EXPECT_EQ(locale.Get("character_NURSE_name"), "Nurse");
    EXPECT_EQ(locale.Get("GREETING", {"Ada", "friend"}), "Hello Ada, friend!");
    // A placeholder without an argument stays in the text as written, so too few arguments are
    // visible on screen and do not throw.
    EXPECT_EQ(locale.Get("GREETING", {"Ada"}), "Hello Ada, {1}!");
    // Doubled braces are an escape: "{{0}}" comes out as a literal "{0}" and is not filled, while
    // the single "{0}" takes the argument.
    EXPECT_EQ(Locale::FormatComposite("{{0}} is {0}", std::vector<std::string>{"x"}), "{0} is x");
}

TEST_F(LocaleTest, MissingTextsShowTheMarkerAndAreRecorded) {
    locale.SetLanguage(Language::EN);
    EXPECT_EQ(locale.Get("NO_SUCH_TEXT"), "ϴ");
    locale.Get("NO_SUCH_TEXT");
    locale.Get("also_missing");
    // Three misses leave two entries: a repeated id is recorded once, in the order of first miss
    // and in the caller's spelling, not the upper case used for the look-up.
    EXPECT_EQ(locale.MissingIds(), (std::vector<std::string>{"NO_SUCH_TEXT", "also_missing"}));
}

TEST_F(LocaleTest, SwitchingSetsSeparatorsAndAnnouncesOnceAfterLoading) {
    locale.SetLanguage(Language::RU);
    EXPECT_EQ(locale.thousandsSeparatorSymbol(), " ");
    EXPECT_EQ(locale.decimalSeparatorSymbol(), ",");
    // Spanish uses the comma for thousands and the point for decimals here. Its table is empty, so
    // the separators cannot come from the table.
    locale.SetLanguage(Language::ES);
    EXPECT_EQ(locale.thousandsSeparatorSymbol(), ",");
    EXPECT_EQ(locale.decimalSeparatorSymbol(), ".");
    // One event per switch, and the Spanish one carries the missing marker because GREETING is not
    // in that table; the Russian text must not linger.
    EXPECT_EQ(heard, (std::vector<std::string>{"LOCALE_SET/RU/Privet", "LOCALE_SET/ES/ϴ"}));
    // The traits and the path can be asked for without loading the language: no Korean or Chinese
    // table exists in this test.
    EXPECT_EQ(TraitsOf(Language::KO).font, FontFamily::KOREAN);
    EXPECT_EQ(LocaleTablePath(Language::ZH), "data/locale/zh_strings");
}

TEST_F(LocaleTest, TheFontsAreInPlaceBeforeTheSwitchIsAnnounced) {
    std::vector<FontFamily> applied;
    std::vector<std::size_t> appliedWhenHeard;
    locale.SetFontApplier([&](FontFamily inFamily) { applied.push_back(inFamily); });
    // The watcher below takes the fixture's place on the queue, so that it alone judges the order
    // of font and event.
    bus.RemoveListener(*this);
    struct Watcher : IGlobalEventListener {
        std::function<void()> onHeard;
        void ReceiveGlobalEvent(GlobalEventName, GameObject*, std::span<const std::string>) override { onHeard(); }
    } watcher;
    // Notes how many fonts had been applied at the moment of the event. With the font first the
    // counts run 1, 2, 3, 4; if the event came first they would run 0, 1, 2, 3.
    watcher.onHeard = [&] { appliedWhenHeard.push_back(applied.size()); };
    bus.AddListener(watcher);
    tables["data/locale/ko_strings"] = R"({"strings": []})";
    tables["data/locale/zh_strings"] = R"({"strings": []})";
    for (Language language : {Language::KO, Language::ZH, Language::RU, Language::EN}) locale.SetLanguage(language);
    // Russian and English share a family, yet it appears twice: the applier is called on every
    // successful switch, not just when the family changes.
    EXPECT_EQ(applied, (std::vector<FontFamily>{FontFamily::KOREAN, FontFamily::CHINESE, FontFamily::LATIN_AND_CYRILLIC,
                                                FontFamily::LATIN_AND_CYRILLIC}));
    EXPECT_EQ(appliedWhenHeard, (std::vector<std::size_t>{1, 2, 3, 4}));
    // A table that fails to load changes no font.
    EXPECT_THROW(locale.SetLanguage(Language::DE), std::runtime_error);
    EXPECT_EQ(applied.size(), 4u);
    // The watcher is a local while the queue belongs to the fixture and lives on, so it has to
    // leave the queue before it goes out of scope.
    bus.RemoveListener(watcher);
}

TEST_F(LocaleTest, BrokenTablesFailAndKeepTheLanguage) {
    locale.SetLanguage(Language::EN);
    // Four ways to fail: a repeated id, a row without a value, cut-off JSON and a table the loader
    // cannot find. Each must surface as std::runtime_error, whatever its cause.
    for (Language bad : {Language::DE, Language::FR, Language::PT, Language::KO}) {
        SCOPED_TRACE(std::string(EnumName(bad)));
        EXPECT_THROW(locale.SetLanguage(bad), std::runtime_error);
        EXPECT_EQ(locale.curLang(), Language::EN);
        // The old texts still answer, so a load must be complete before it replaces anything;
        // clearing the table first would leave the player without texts.
        EXPECT_EQ(locale.Get("TAP"), "Tap");
    }
    // The single entry is the English switch from the start; a failed switch announces nothing.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(LocaleTest, AMouseWordingReplacesTheTouchOneOnlyWithAMouse) {
    tables["data/locale/en_strings"] =
        R"({"strings": [{"id": "PARTY_TIP", "value": "Tap a member, {0}."},
                        {"id": "PARTY_TIP@MOUSE", "value": "Click a member, {0}."},
                        {"id": "PLAIN", "value": "Tap"}]})";
    // Replaces the fixture's German table with one whose only row is a mouse wording without its
    // base text.
    tables["data/locale/de_strings"] = R"({"strings": [{"id": "LOST@MOUSE", "value": "Klick"}]})";
    locale.SetLanguage(Language::EN);
    EXPECT_EQ(locale.Get("party_tip", {"Ada"}), "Tap a member, Ada.");
    // IdShowing goes the other way, from a text as the table holds it, placeholders included, to
    // its id.
    EXPECT_EQ(locale.IdShowing("Tap a member, {0}."), "PARTY_TIP");

    // The mode changes after the table is loaded and no reload follows, so the wording has to be
    // chosen at each look-up.
    GameContext::SetInteractionMode(InteractMode::MOUSE);
    EXPECT_EQ(locale.Get("party_tip", {"Ada"}), "Click a member, Ada.");
    EXPECT_EQ(locale.Get("PARTY_TIP"), "Click a member, {0}.");
    EXPECT_EQ(locale.Get("PLAIN"), "Tap") << "a text without a mouse wording stays as it is";
    // The answer is the base id, without the mouse suffix. In this mode the touch text is not what
    // the game shows, so the next line gets an empty id for it.
    EXPECT_EQ(locale.IdShowing("Click a member, {0}."), "PARTY_TIP");
    EXPECT_EQ(locale.IdShowing("Tap a member, {0}."), "");
    EXPECT_FALSE(locale.Finds("PARTY_TIP@MOUSE")) << "a wording is no text of its own";

    // A wording for a text the table does not hold is a broken table.
    EXPECT_THROW(locale.SetLanguage(Language::DE), std::runtime_error);
    EXPECT_EQ(locale.curLang(), Language::EN);
}

TEST(PluralRules, EachLanguageGivesACountItsForm) {
    using enum PluralCategory;
    struct Case {
        Language language;
        std::vector<std::pair<std::uint64_t, PluralCategory>> counts;
    };
    // The Russian rows carry the hard cases, since the form depends on the last two digits. 21 and
    // 101 end in 1 and take ONE, but 11 and 111 take MANY; 22 and 122 take FEW, but 12 and 112
    // take MANY. French and Portuguese count 0 as ONE, and Chinese and Korean have a single form.
    const std::vector<Case> cases = {
        {Language::EN, {{0, OTHER}, {1, ONE}, {2, OTHER}, {5, OTHER}, {21, OTHER}, {101, OTHER}}},
        {Language::DE, {{0, OTHER}, {1, ONE}, {2, OTHER}, {21, OTHER}}},
        {Language::ES, {{0, OTHER}, {1, ONE}, {2, OTHER}, {21, OTHER}}},
        {Language::FR, {{0, ONE}, {1, ONE}, {2, OTHER}, {5, OTHER}, {21, OTHER}}},
        {Language::PT, {{0, ONE}, {1, ONE}, {2, OTHER}, {21, OTHER}}},
        {Language::RU,
         {{0, MANY},
          {1, ONE},
          {2, FEW},
          {4, FEW},
          {5, MANY},
          {11, MANY},
          {12, MANY},
          {14, MANY},
          {21, ONE},
          {22, FEW},
          {25, MANY},
          {101, ONE},
          {111, MANY},
          {112, MANY},
          {122, FEW},
          {1000001, ONE}}},
        {Language::ZH, {{0, OTHER}, {1, OTHER}, {2, OTHER}, {21, OTHER}}},
        {Language::KO, {{0, OTHER}, {1, OTHER}, {5, OTHER}}},
    };
    for (const Case& c : cases)
        for (const auto& [count, form] : c.counts)
            EXPECT_EQ(PluralCategoryOf(c.language, count), form) << EnumName(c.language) << " " << count;
    // What the rules can give is what a table must write.
    for (Language language : EnumValues<Language>()) {
        std::set<PluralCategory> given;
        // Going up to 199 covers every pair of last two digits twice, which is enough to bring out
        // each Russian form, the teens included.
        for (std::uint64_t count = 0; count < 200; ++count) given.insert(PluralCategoryOf(language, count));
        const std::vector<PluralCategory> owed = PluralCategoriesOf(language);
        // The set sorts by enum value, so PluralCategoriesOf has to list its forms in enum order
        // and without repeats to compare equal.
        EXPECT_EQ(std::vector<PluralCategory>(given.begin(), given.end()), owed) << EnumName(language);
    }
}

TEST_F(LocaleTest, ACountedTextTakesTheRowOfItsForm) {
    // Rows write the form in lower case and may add a mouse suffix after it, as in
    // "TIP@other@MOUSE". ONLY_OTHER and PLAIN are there for the two fall-backs.
    tables["data/locale/en_strings"] =
        R"({"strings": [{"id": "FISH@one", "value": "Catch {0} fish"}, {"id": "FISH@other", "value": "Catch {0} fishes"},
                        {"id": "TIP@one", "value": "Tap {0} member"}, {"id": "TIP@other", "value": "Tap {0} members"},
                        {"id": "TIP@other@MOUSE", "value": "Click {0} members"},
                        {"id": "PLAIN", "value": "{0} times"}, {"id": "ONLY_OTHER@other", "value": "{0} of it"}]})";
    tables["data/locale/ru_strings"] =
        R"({"strings": [{"id": "FISH@one", "value": "{0} рыба"}, {"id": "FISH@few", "value": "{0} рыбы"},
                        {"id": "FISH@many", "value": "{0} рыб"}, {"id": "HALF@one", "value": "{0} штука"}]})";
    tables["data/locale/ko_strings"] = R"({"strings": [{"id": "FISH@other", "value": "물고기 {0}마리"}]})";
    locale.SetLanguage(Language::EN);
    // The count chooses the row and the argument fills the placeholder; they are passed apart, so
    // the shown number is whatever text the caller hands in.
    EXPECT_EQ(locale.GetPlural("fish", 1, {"1"}), "Catch 1 fish");
    EXPECT_EQ(locale.GetPlural("FISH", 0, {"0"}), "Catch 0 fishes");
    EXPECT_EQ(locale.GetPlural("FISH", 21, {"21"}), "Catch 21 fishes");
    EXPECT_EQ(locale.GetPlural("ONLY_OTHER", 1, {"1"}), "1 of it") << "a form the table lacks falls to other";
    EXPECT_EQ(locale.GetPlural("PLAIN", 1, {"1"}), "1 times") << "an id without forms is its plain row";
    // FISH has no row of its own, only rows with forms, and still counts as found.
    EXPECT_TRUE(locale.Finds("FISH"));
    EXPECT_FALSE(locale.Finds("FISHES"));
    GameContext::SetInteractionMode(InteractMode::MOUSE);
    // Form first, then wording: 3 picks the other row, which has a mouse wording. 1 picks the one
    // row, which has none, so it keeps its touch text and does not borrow the wording of another
    // form.
    EXPECT_EQ(locale.GetPlural("TIP", 3, {"3"}), "Click 3 members");
    EXPECT_EQ(locale.GetPlural("TIP", 1, {"1"}), "Tap 1 member");
    const auto recorded = [&](const std::string& inId) {
        return std::find(locale.MissingIds().begin(), locale.MissingIds().end(), inId) != locale.MissingIds().end();
    };
    // Reaching a text through a fall-back is no miss. If it were recorded, MissingIds would fill
    // with ids the table does answer.
    for (const char* id : {"FISH", "TIP", "ONLY_OTHER", "PLAIN"}) EXPECT_FALSE(recorded(id)) << id;

    locale.SetLanguage(Language::RU);
    // 11 ends in 1 but takes the many form, while 21 takes the one form and 24 the few form.
    const std::vector<std::pair<std::int64_t, std::string>> russian = {
        {0, "0 рыб"}, {1, "1 рыба"}, {2, "2 рыбы"}, {5, "5 рыб"}, {11, "11 рыб"}, {21, "21 рыба"}, {24, "24 рыбы"}};
    for (const auto& [count, expected] : russian)
        EXPECT_EQ(locale.GetPlural("FISH", count, {std::to_string(count)}), expected);
    // No form for the count and no other: missing, like any text the table lacks.
    EXPECT_EQ(locale.GetPlural("HALF", 5, {"5"}), Locale::MISSING_TEXT);
    EXPECT_TRUE(recorded("HALF"));

    locale.SetLanguage(Language::KO);
    // Korean has one form, so a single row has to serve every count, 1 included.
    for (std::int64_t count : {0, 1, 2, 5, 21})
        EXPECT_EQ(locale.GetPlural("FISH", count, {std::to_string(count)}), "물고기 " + std::to_string(count) + "마리");
}

// PluralBase accepts the form in either case and returns nothing for an id that does not end in a
// form, so a caller can tell "no form" from a base. PluralSuffix writes the form in upper case.
TEST(PluralRows, TheFormOfARowIsReadFromItsSuffix) {
    EXPECT_EQ(Locale::PluralBase("QUEST_TASK_CATCH_FISH@few"), "QUEST_TASK_CATCH_FISH");
    EXPECT_EQ(Locale::PluralBase("A@OTHER"), "A");
    EXPECT_EQ(Locale::PluralBase("TIP@MOUSE"), std::nullopt);
    EXPECT_EQ(Locale::PluralBase("TIP@other@MOUSE"), std::nullopt) << "a mouse wording is no form of its own";
    EXPECT_EQ(Locale::PluralBase("PLAIN"), std::nullopt);
    EXPECT_EQ(Locale::PluralSuffix(PluralCategory::MANY), "@MANY");
}

// The game's own tables: every English text that tells the player to tap has a wording for a mouse that
// does not, and every language words for a mouse the same texts as English.
TEST(GameTexts, EveryTouchInstructionHasAMouseWordingInEveryLanguage) {
    const char* root = std::getenv("BRIMHOLD_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    const std::filesystem::path locales = std::filesystem::path(root) / "data/locale";
    // The same reader serves the direct checks and the Locale at the end. Binary mode keeps the
    // bytes as they are on every platform, and a file that cannot be opened throws instead of
    // passing as an empty text.
    auto read = [](const std::filesystem::path& inPath) {
        std::ifstream in(inPath, std::ios::binary);
        if (!in) throw std::runtime_error("no such asset");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // A language is a directory of table files here; their rows are merged into one map, because a
    // text and its wording are compared by id, not by file.
    auto tableOf = [&](std::string_view inLanguage) {
        std::map<std::string, std::string> texts;
        for (const auto& entry : std::filesystem::directory_iterator(locales / inLanguage))
            for (auto& [id, value] : Locale::ParseTable(read(entry.path()), entry.path().string())) texts[id] = value;
        return texts;
    };
    auto wordedIds = [](const std::map<std::string, std::string>& inTexts) {
        std::set<std::string> ids;
        for (const auto& [id, value] : inTexts)
            if (id.ends_with(Locale::MOUSE_WORDING_SUFFIX)) ids.insert(id);
        return ids;
    };

    const auto english = tableOf("en");
    // The word for the touch mode itself, a tap that is a knock and the owner's beer taps: none of them
    // tells the player what to do.
    const std::set<std::string> notInstructions = {"TAP", "DARK_LORD_PRIMAL_CONCLUSION_2_8",
                                                   "CONVO_INTRO_CUTSCENE_OWNER_2_6"};
    // Looks for whole words: it starts only where no letter stands before, collects the full run
    // of letters in lower case and compares that. "Tapping" counts, while "tape" and the "tap"
    // inside "staple" do not.
    auto saysTap = [](std::string_view inText) {
        // The cast matters because the texts are UTF-8: a byte above 127 can be a negative char,
        // which std::isalpha must not be given.
        auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
        for (std::size_t at = 0; at + 3 <= inText.size(); ++at) {
            if (at > 0 && letter(inText[at - 1])) continue;
            std::string word;
            for (std::size_t i = at; i < inText.size() && letter(inText[i]); ++i)
                word += static_cast<char>(std::tolower(static_cast<unsigned char>(inText[i])));
            if (word == "tap" || word == "taps" || word == "tapped" || word == "tapping") return true;
        }
        return false;
    };
    for (const auto& [id, value] : english) {
        const bool wording = id.ends_with(Locale::MOUSE_WORDING_SUFFIX);
        if (wording) {
            // A wording that still says tap would defeat its purpose, so the exceptions above do
            // not apply to it.
            EXPECT_FALSE(saysTap(value)) << id;
        } else if (saysTap(value) && !notInstructions.contains(id)) {
            EXPECT_TRUE(english.contains(id + std::string(Locale::MOUSE_WORDING_SUFFIX))) << id << ": " << value;
        }
    }
    const auto worded = wordedIds(english);
    // A lower bound on the wordings, so the comparisons below cannot pass just because none were
    // read.
    EXPECT_GE(worded.size(), 30u);

    // This test has no fixture to reset the context. The destructor does it on every way out,
    // including the early return of a failed ASSERT.
    struct ResetContext {
        ~ResetContext() { GameContext::Reset(); }
    } resetContext;
    GameContext::SetInteractionMode(InteractMode::MOUSE);
    for (std::string_view language : {"de", "fr", "pt", "ru", "zh", "es", "ko"}) {
        SCOPED_TRACE(std::string(language));
        const auto texts = tableOf(language);
        // The sets must match both ways: a wording missing from this language fails, and so does
        // one that English lacks.
        EXPECT_EQ(wordedIds(texts), worded);
        for (const std::string& id : worded) {
            const std::string base = id.substr(0, id.size() - Locale::MOUSE_WORDING_SUFFIX.size());
            // The set comparison has already reported a missing row; the guard keeps at() from
            // throwing and ending the test before the other ids are checked.
            if (texts.contains(id) && texts.contains(base)) {
                // A wording equal to its base text is most likely a copied row, which would show
                // touch instructions to a mouse.
                EXPECT_NE(texts.at(id), texts.at(base)) << id;
            }
        }
    }

    // And the game shows them: every table loads, and a mouse reads the mouse wording.
    Locale game([&](std::string_view inPath) { return read(std::filesystem::path(root) / inPath); }, nullptr,
                [&](std::string_view inDir) {
                    std::vector<std::string> paths;
                    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(root) / inDir))
                        paths.push_back(std::string(inDir) + "/" + entry.path().filename().string());
                    return paths;
                });
    for (Language language : {Language::EN, Language::DE, Language::FR, Language::PT, Language::RU, Language::ZH,
                              Language::ES, Language::KO}) {
        SCOPED_TRACE(std::string(EnumName(language)));
        ASSERT_NO_THROW(game.SetLanguage(language));
        // Get is called without arguments, so placeholders stay in place and the result can be
        // compared with the raw row.
        EXPECT_EQ(game.Get("DIALOG_PARTY_MENU"), tableOf(LanguageCode(language)).at("DIALOG_PARTY_MENU@MOUSE"));
    }
}

// Every language groups the digits of the records and the guild's floors ("Ebene 1.000") and cuts the HUD's
// amounts ("1,2 K") with its own separators.
TEST(NumberSeparators, EachLanguageGroupsAndCutsNumbersItsOwnWay) {
    // Any path yields an empty table, so the separators under test can come from the language
    // alone.
    Locale locale([](std::string_view) { return std::string(R"({"strings": []})"); });
    const struct {
        Language language;
        const char* grouped;
        const char* thousand;
        const char* cut;
    } cases[] = {
        {Language::EN, "1,238,567", "1,000", "1.2 K"}, {Language::DE, "1.238.567", "1.000", "1,2 K"},
        {Language::FR, "1.238.567", "1.000", "1,2 K"}, {Language::PT, "1.238.567", "1.000", "1,2 K"},
        {Language::RU, "1 238 567", "1 000", "1,2 K"}, {Language::ZH, "1,238,567", "1,000", "1.2 K"},
        {Language::ES, "1,238,567", "1,000", "1.2 K"}, {Language::KO, "1,238,567", "1,000", "1.2 K"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(EnumName(each.language)));
        locale.SetLanguage(each.language);
        EXPECT_EQ(CommaFormatStringNumber("1238567", locale), each.grouped);
        EXPECT_EQ(CommaFormatStringNumber("1000", locale), each.thousand);
        // 1234 is 1.234 thousand and is cut to one decimal, giving "1.2 K" or "1,2 K" by the
        // language's decimal mark.
        EXPECT_EQ(FormatBigInt(BigInteger(std::int64_t{1234}), locale), each.cut);
    }
}

// A figure written into a text takes the separators the screen prints beside it: Spanish prose that groups
// "1.440" under a screen that shows "1,440", or cuts "1,5x" where the screen cuts "1.5x", reads as two
// numbers. Flagged: the decimal mark before exactly three digits, and the grouping mark before one or two.
TEST(GameTexts, FiguresInTheTextsTakeTheSeparatorsTheScreenPrints) {
    const char* root = std::getenv("BRIMHOLD_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    const std::filesystem::path locales = std::filesystem::path(root) / "data/locale";
    auto digit = [](char inChar) { return std::isdigit(static_cast<unsigned char>(inChar)) != 0; };
    // Whether a figure of the text has inMark followed by from inFewest to inMost digits.
    auto writes = [&](std::string_view inText, std::string_view inMark, std::size_t inFewest, std::size_t inMost) {
        // The search starts at index 1 because a figure needs a digit before the mark; this also
        // keeps at - 1 inside the text.
        for (std::size_t at = inText.find(inMark, 1); at != std::string_view::npos; at = inText.find(inMark, at + 1)) {
            if (!digit(inText[at - 1])) continue;
            // The whole run of digits is counted before it is judged, so three digits after a
            // grouping mark are not mistaken for one or two.
            std::size_t digits = 0;
            while (at + inMark.size() + digits < inText.size() && digit(inText[at + inMark.size() + digits])) ++digits;
            if (digits >= inFewest && digits <= inMost) return true;
        }
        return false;
    };
    for (Language language : EnumValues<Language>()) {
        const LanguageTraits traits = TraitsOf(language);
        for (const auto& entry : std::filesystem::directory_iterator(locales / LanguageCode(language))) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            for (const auto& [id, value] : Locale::ParseTable(text.str(), entry.path().string())) {
                const std::string what = std::string(EnumName(language)) + " " + id + ": " + value;
                EXPECT_FALSE(writes(value, traits.decimalSeparator, 3, 3)) << what;
                // A space between two numbers is ordinary prose, so where it is the grouping mark,
                // as in Russian, this check would flag correct sentences.
                if (traits.thousandsSeparator != " ") {
                    EXPECT_FALSE(writes(value, traits.thousandsSeparator, 1, 2)) << what;
                }
            }
        }
    }
}

// The game's own tables hold, in every language, a whole sentence for each way of touching the screen: a
// mode word set into a sentence reads badly in most of them ("Noch einmal Tippen", "Toucher deux ...").
// And a word with two meanings has two texts: the warp's floor is not the arena's level.
TEST(GameTexts, SentencesOfTouchAndClickAreWrittenWholeAndMeaningsApart) {
    const char* root = std::getenv("BRIMHOLD_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    for (std::string_view language : {"en", "de", "fr", "pt", "ru", "zh", "es", "ko"}) {
        SCOPED_TRACE(std::string(language));
        std::map<std::string, std::string> texts;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(root) / "data/locale" / language)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            for (auto& [id, value] : Locale::ParseTable(text.str(), entry.path().string())) texts[id] = value;
        }
        for (const std::string id :
             {"BEGIN_GAME", "SWITCH_PARTY_MEMBERS", "INTERACT_AGAIN_TO_DEFEND", "DIALOG_BATTLE_1"}) {
            // Both the touch row and the mouse row must exist and hold no brace at all, because a
            // placeholder could be where a mode word gets inserted.
            for (const std::string& row : {id, id + std::string(Locale::MOUSE_WORDING_SUFFIX)}) {
                // ASSERT leaves the test at the first missing row, so the at() below it cannot
                // throw.
                ASSERT_TRUE(texts.contains(row)) << row;
                EXPECT_EQ(texts.at(row).find('{'), std::string::npos) << row << ": " << texts.at(row);
            }
        }
        for (const char* id : {"WARP_FLOOR", "ARENA_LEVEL", "PURCHASE_ACTIVE", "SET_GEM", "MAIL_SIGNATURE_X",
                               "SKILL_NAME_X", "SKILL_NAME_COST_X"})
            EXPECT_TRUE(texts.contains(id)) << id;
        // A missing id was reported by the loop above; here it would only make at() throw.
        if (texts.contains("WARP_FLOOR") && texts.contains("ARENA_LEVEL")) {
            EXPECT_NE(texts.at("WARP_FLOOR"), texts.at("ARENA_LEVEL"));
        }
    }
}

TEST_F(LocaleTest, LocalisedNamesOfTheContext) {
    locale.SetLanguage(Language::EN);
    GameContext::SetPlatform(Platform::WEB);
    // The web platform yields a fixed "-" for both names. Any look-up would have left an id
    // behind, as the fixture's table has no text for it.
    EXPECT_EQ(GameContext::GetPlatformName(locale), "-");
    EXPECT_EQ(GameContext::GetPlatformCloudName(locale), "-");
    EXPECT_TRUE(locale.MissingIds().empty()) << "the web name needs no look-up";
    GameContext::SetPlatform(Platform::GOOGLE_PLAY);
    EXPECT_EQ(GameContext::GetPlatformName(locale), "Google");

    GameContext::SetInteractionMode(InteractMode::MOUSE);
    // The mode's name is itself a text of the table: the mouse reads the CLICK row.
    EXPECT_EQ(GameContext::GetInteractionModeAsLocalizedString(locale), "Click");
    GameContext::SetInteractionMode(InteractMode::CONTROLLER);
    try {
        GameContext::GetInteractionModeAsLocalizedString(locale);
        // Reached only if the call did not throw; without this line a silent return would pass the
        // test.
        ADD_FAILURE() << "no text for the controller";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "localized string does not exist for interaction mode: CONTROLLER");
    }
    EXPECT_EQ(VisualTheme::GetName(locale, VisualTheme::REGAL), "Regal");

    EXPECT_EQ(VersionInfo("r_1.2.2_245").ToFormattedString(false, &locale), " 1.2.2");
    EXPECT_EQ(VersionInfo("b_1.2.2_245").ToFormattedString(true, &locale), "Beta 1.2.2.245");
    // Without a Locale the bare letter "b" stands in for the word, so a version can be formatted
    // before any table is loaded.
    EXPECT_EQ(VersionInfo("b_1.2.2_245").ToFormattedString(false, nullptr), "b 1.2.2");
}

}  // namespace
}  // namespace brim::test
