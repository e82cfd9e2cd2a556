#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/context/GameContext.h"
#include "core/context/VersionInfo.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/VisualTheme.h"
#include "core/locale/Locale.h"

namespace brim {
namespace {

class LocaleTest : public ::testing::Test, public IGlobalEventListener {
protected:
    LocaleTest() {
        tables["data/locale/en_strings"] =
            R"({"strings": [{"id": "GREETING", "value": "Hello {0}, {1}!"}, {"id": "BETA", "value": "Beta"},
                            {"id": "TAP", "value": "Tap"}, {"id": "CLICK", "value": "Click"},
                            {"id": "GOOGLE", "value": "Google"}, {"id": "THEME_REGAL", "value": "Regal"},
                            {"id": "CHARACTER_nurse_NAME", "value": "Nurse"}]})";
        tables["data/locale/ru_strings"] = R"({"strings": [{"id": "GREETING", "value": "Privet"}]})";
        tables["data/locale/es_strings"] = R"({"strings": []})";
        tables["data/locale/de_strings"] = R"({"strings": [{"id": "A", "value": "1"}, {"id": "A", "value": "2"}]})";
        tables["data/locale/fr_strings"] = R"({"strings": [{"id": "A"}]})";
        tables["data/locale/pt_strings"] = R"({"strings": )";
        bus.AddListener(*this);
    }
    void TearDown() override { GameContext::Reset(); }
    void ReceiveGlobalEvent(std::string_view inEvent, GameObject*, std::span<const std::string> inParams) override {
        // Listeners read the new texts when they hear of the switch.
        heard.push_back(std::string(inEvent) + "/" + inParams[0] + "/" + locale.Get("GREETING"));
    }

    std::map<std::string, std::string, std::less<>> tables;
    GlobalEventQueue bus;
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
    EXPECT_EQ(locale.Get("character_NURSE_name"), "Nurse");
    EXPECT_EQ(locale.Get("GREETING", {"Ada", "friend"}), "Hello Ada, friend!");
    EXPECT_EQ(locale.Get("GREETING", {"Ada"}), "Hello Ada, {1}!");
    EXPECT_EQ(Locale::FormatComposite("{{0}} is {0}", std::vector<std::string>{"x"}), "{0} is x");
}

TEST_F(LocaleTest, MissingTextsShowTheMarkerAndAreRecorded) {
    locale.SetLanguage(Language::EN);
    EXPECT_EQ(locale.Get("NO_SUCH_TEXT"), "ϴ");
    locale.Get("NO_SUCH_TEXT");
    locale.Get("also_missing");
    EXPECT_EQ(locale.MissingIds(), (std::vector<std::string>{"NO_SUCH_TEXT", "also_missing"}));
}

TEST_F(LocaleTest, SwitchingSetsSeparatorsAndAnnouncesOnceAfterLoading) {
    locale.SetLanguage(Language::RU);
    EXPECT_EQ(locale.thousandsSeparatorSymbol(), " ");
    EXPECT_EQ(locale.decimalSeparatorSymbol(), ",");
    locale.SetLanguage(Language::ES);
    EXPECT_EQ(locale.thousandsSeparatorSymbol(), ",");
    EXPECT_EQ(locale.decimalSeparatorSymbol(), ".");
    EXPECT_EQ(heard, (std::vector<std::string>{"LOCALE_SET/RU/Privet", "LOCALE_SET/ES/ϴ"}));
    EXPECT_EQ(TraitsOf(Language::KO).font, FontFamily::KOREAN);
    EXPECT_EQ(LocaleTablePath(Language::ZH), "data/locale/zh_strings");
}

TEST_F(LocaleTest, TheFontsAreInPlaceBeforeTheSwitchIsAnnounced) {
    std::vector<FontFamily> applied;
    std::vector<std::size_t> appliedWhenHeard;
    locale.SetFontApplier([&](FontFamily inFamily) { applied.push_back(inFamily); });
    bus.RemoveListener(*this);
    struct Watcher : IGlobalEventListener {
        std::function<void()> onHeard;
        void ReceiveGlobalEvent(std::string_view, GameObject*, std::span<const std::string>) override { onHeard(); }
    } watcher;
    watcher.onHeard = [&] { appliedWhenHeard.push_back(applied.size()); };
    bus.AddListener(watcher);
    tables["data/locale/ko_strings"] = R"({"strings": []})";
    tables["data/locale/zh_strings"] = R"({"strings": []})";
    for (Language language : {Language::KO, Language::ZH, Language::RU, Language::EN}) locale.SetLanguage(language);
    EXPECT_EQ(applied, (std::vector<FontFamily>{FontFamily::KOREAN, FontFamily::CHINESE, FontFamily::LATIN_AND_CYRILLIC,
                                                FontFamily::LATIN_AND_CYRILLIC}));
    EXPECT_EQ(appliedWhenHeard, (std::vector<std::size_t>{1, 2, 3, 4}));
    // A table that fails to load changes no font.
    EXPECT_THROW(locale.SetLanguage(Language::DE), std::runtime_error);
    EXPECT_EQ(applied.size(), 4u);
    bus.RemoveListener(watcher);
}

TEST_F(LocaleTest, BrokenTablesFailAndKeepTheLanguage) {
    locale.SetLanguage(Language::EN);
    for (Language bad : {Language::DE, Language::FR, Language::PT, Language::KO}) {
        SCOPED_TRACE(std::string(EnumName(bad)));
        EXPECT_THROW(locale.SetLanguage(bad), std::runtime_error);
        EXPECT_EQ(locale.curLang(), Language::EN);
        EXPECT_EQ(locale.Get("TAP"), "Tap");
    }
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(LocaleTest, LocalisedNamesOfTheContext) {
    locale.SetLanguage(Language::EN);
    GameContext::SetPlatform(Platform::WEB);
    EXPECT_EQ(GameContext::GetPlatformName(locale), "-");
    EXPECT_EQ(GameContext::GetPlatformCloudName(locale), "-");
    EXPECT_TRUE(locale.MissingIds().empty()) << "the web name needs no look-up";
    GameContext::SetPlatform(Platform::GOOGLE_PLAY);
    EXPECT_EQ(GameContext::GetPlatformName(locale), "Google");

    GameContext::SetInteractionMode(InteractMode::MOUSE);
    EXPECT_EQ(GameContext::GetInteractionModeAsLocalizedString(locale), "Click");
    GameContext::SetInteractionMode(InteractMode::CONTROLLER);
    try {
        GameContext::GetInteractionModeAsLocalizedString(locale);
        ADD_FAILURE() << "no text for the controller";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "localized string does not exist for interaction mode: CONTROLLER");
    }
    EXPECT_EQ(VisualTheme::GetName(locale, VisualTheme::REGAL), "Regal");

    EXPECT_EQ(VersionInfo("r_1.2.2_245").ToFormattedString(false, &locale), " 1.2.2");
    EXPECT_EQ(VersionInfo("b_1.2.2_245").ToFormattedString(true, &locale), "Beta 1.2.2.245");
    EXPECT_EQ(VersionInfo("b_1.2.2_245").ToFormattedString(false, nullptr), "b 1.2.2");
}

}  // namespace
}  // namespace brim
