#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/util/OutsideAddresses.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/text/Font.h"
#include "menus/MenusFixture.h"
#include "menus/options/UIMenuLanguage.h"
#include "menus/options/UIMenuOptions.h"
#include "menus/options/UIMenuOptionsAdvanced.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/input/GameInputModule.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim::test {
namespace {

using OptionsTest = MenusFixture;

// The story holding the pointer to what lies beneath the options (the first battle's lesson, a
// dialogue) would leave them with a close button that no longer answers: they give way, the further
// options with them. A hold that still reaches their close button leaves them open.
TEST_F(OptionsTest, TheOptionsGiveWayWhenTheStoryHoldsThePointerElsewhere) {
    GameInputModule input(app.GetEventSystem());
    services.customInputModule = &input;
    struct Case {
        std::vector<std::string> held;
        bool open;
    };
    for (const Case& c : {Case{{"pooled_CreatureSprite_0"}, false}, Case{{"UIDialogueBox"}, false},
                          Case{{"Btn Close"}, true}, Case{{GameInputModule::ANY}, true}}) {
        SCOPED_TRACE(c.held.front());
        auto& menu = uiSystem->RequestMenu<UIMenuOptions>();
        Click(*menu.GetChildByName("Btn More")->GetComponent<Button>());
        Steps(2);
        ASSERT_NE(uiSystem->GetActiveMenu<UIMenuOptionsAdvanced>(), nullptr);
        input.RestrictToNames(c.held);
        Steps(2);
        EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuOptions>() != nullptr, c.open);
        EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuOptionsAdvanced>() != nullptr, c.open);
        input.LiftRestriction();
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
    services.customInputModule = nullptr;
}

TEST_F(OptionsTest, SliderValuesRoundHalvesToEven) {
    for (auto [value, stored] : {std::pair{49.5f, 50}, {50.5f, 50}, {51.5f, 52}, {0.f, 0}, {100.f, 100}})
        EXPECT_EQ(UIMenuOptions::RoundVolume(value), stored) << value;
}

// The volume is a percentage from end to end: the slider stores 0 to 100 and the audio system is handed
// the same 0 to 100, not a fraction that it would divide a second time.
TEST_F(OptionsTest, VolumesAreStoredAsPercentagesAndSurviveARestart) {
    auto& menu = uiSystem->RequestMenu<UIMenuOptions>();
    Steps(2);
    EXPECT_FLOAT_EQ(menu.sldMusic().Value(), 100);
    menu.sldGlobalVolume().SetValue(40.4f);
    menu.sldMusic().SetValue(25);
    menu.sldSfx().SetValue(0);
    EXPECT_EQ(saves->GetGlobalVolume(), 40);
    EXPECT_EQ(saves->GetGlobalMusicVolume(), 25);
    EXPECT_EQ(saves->GetGlobalSfxVolume(), 0);
    menu.Withdraw();
    SaveManager& again = Restarted();
    EXPECT_EQ(again.GetGlobalVolume(), 40);
    EXPECT_EQ(again.GetGlobalMusicVolume(), 25);
    EXPECT_EQ(again.GetGlobalSfxVolume(), 0);
}

// The window may close over the open menu: the volumes moved since the last write are written then, and
// nothing is written when none has moved.
TEST_F(OptionsTest, VolumesMovedSurviveTheGameClosingOverTheOpenMenu) {
    auto& menu = uiSystem->RequestMenu<UIMenuOptions>();
    Steps(2);
    menu.sldGlobalVolume().SetValue(30);
    menu.SaveVolumesIfMoved();
    const std::filesystem::path save = folder.path / SaveManager::FILE_NAME;
    std::filesystem::remove(save);
    menu.SaveVolumesIfMoved();  // written already: nothing more to write
    EXPECT_FALSE(std::filesystem::exists(save));
    menu.sldGlobalVolume().SetValue(45);
    menu.SaveVolumesIfMoved();
    EXPECT_EQ(Restarted().GetGlobalVolume(), 45);
}

TEST_F(OptionsTest, TheFileOptionsAreStoredWhenTheMenuCloses) {
    saves->LoadFileForPlay(saves->GetFile(1));
    SaveFile& file = *saves->GetCurrentFile();
    auto& menu = uiSystem->RequestMenu<UIMenuOptions>();
    Steps(2);
    EXPECT_EQ(menu.slctAutoEquip().curData(), std::to_string(file.GetOption(Option::AUTO_EQUIP)));
    Click(menu.slctAutoEquip().ArrowRight());
    EXPECT_EQ(file.GetOption(Option::AUTO_EQUIP), static_cast<int>(OptionValue::ON));  // not yet
    Click(*menu.btnClose);
    EXPECT_EQ(file.GetOption(Option::AUTO_EQUIP), static_cast<int>(OptionValue::OFF));
    EXPECT_EQ(log.Named(GlobalEvent::OPTION_SET), (std::vector<std::string>{"OPTION_SET 2", "OPTION_SET 1"}));
}

TEST_F(OptionsTest, TheExitButtonFollowsTheModuleAndTheFirstTripCannotBeLeft) {
    saves->LoadFileForPlay(saves->GetFile(1));
    auto& town = uiSystem->RequestMenu<UIMenuOptions>();
    town.SetupForModule("TOWN");
    town.SetupForModule("DUNGEON");  // only the first counts
    Steps(2);
    EXPECT_EQ(town.btnExit().text->GetText(), "Exit to Title");
    Click(*town.btnExit().button);
    Steps(30);
    uiSystem->DialogBox().PressYes();
    EXPECT_EQ(loader.requests, std::vector<std::string>{"TITLE_SCREEN NONE"});

    auto& dungeon = uiSystem->RequestMenu<UIMenuOptions>();
    dungeon.SetupForModule("DUNGEON");
    EXPECT_FALSE(dungeon.btnExit().sceneObject->ActiveSelf());  // story segment 50 not yet done
}

// A dialog is smaller than the options card: the card steps out of sight under it rather than frame it,
// the exit button added for the module with the rest, and comes back once the dialog is answered. The dark
// backing stays.
TEST_F(OptionsTest, TheCardStepsBackWhileADialogStandsOverIt) {
    saves->LoadFileForPlay(saves->GetFile(1));
    saves->GetCurrentFile()->MarkStorySegmentComplete(UIMenuOptions::FIRST_TRIP_SEGMENT);
    // No forum address, so that its button asks for the page this build cannot open; the address comes
    // back however the test ends.
    struct ForumCleared {
        std::string kept = std::exchange(OutsideAddresses::Get().forum, "");
        ~ForumCleared() { OutsideAddresses::Get().forum = kept; }
    } forumCleared;
    struct Case {
        const char* module;
        const char* button;
        const char* asks;
    };
    for (const Case& c : {Case{.module = "TOWN", .button = "Btn Exit", .asks = "EXIT_TO_TITLE"},
                          Case{.module = "DUNGEON", .button = "Btn Exit", .asks = "EXIT_TO_TOWN"},
                          Case{.module = "TOWN", .button = "Btn icon_forum", .asks = "PAGE_UNAVAILABLE"}}) {
        SCOPED_TRACE(c.asks);
        auto& menu = uiSystem->RequestMenu<UIMenuOptions>();
        menu.SetupForModule(c.module);
        Steps(2);
        const auto alphas = [&menu] {
            std::vector<std::pair<std::string, float>> each;
            for (const GameObject* part : menu.gameObject.Children())
                if (part != &menu.backing->gameObject)
                    each.emplace_back(part->Name(), CanvasGroup::Resolve(*part).alpha);
            return each;
        };
        const auto allAt = [&alphas](float inAlpha) {
            std::vector<std::pair<std::string, float>> each = alphas();
            for (auto& [name, alpha] : each) alpha = inAlpha;
            return each;
        };
        EXPECT_EQ(alphas(), allAt(1.f));
        Click(*menu.GetChildByName(c.button)->GetComponent<Button>());
        Seconds(0.5f);
        ASSERT_EQ(uiSystem->DialogBox().Message(), locale.Get(c.asks));
        EXPECT_EQ(alphas(), allAt(0.f));
        EXPECT_EQ(CanvasGroup::Resolve(menu.backing->gameObject).alpha, 1.f);
        if (std::string(c.asks) == "PAGE_UNAVAILABLE")
            uiSystem->DialogBox().PressOk();
        else
            uiSystem->DialogBox().PressNo();
        Seconds(0.5f);
        EXPECT_FALSE(uiSystem->GetActiveDialogBox());
        EXPECT_FALSE(menu.WithdrawRequested());
        EXPECT_EQ(alphas(), allAt(1.f));
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
}

// Beneath the advanced options, whose own larger card frames a dialog raised there, the options card
// does not step back: only the card on top makes way.
TEST_F(OptionsTest, OnlyTheCardOnTopStepsBackForADialog) {
    saves->LoadFileForPlay(saves->GetFile(1));
    auto& menu = uiSystem->RequestMenu<UIMenuOptions>();
    menu.SetupForModule("TOWN");
    Steps(2);
    uiSystem->RequestMenu<UIMenuOptionsAdvanced>();
    Steps(2);
    ASSERT_NE(uiSystem->GetTopMenu(), &menu);
    uiSystem->RequestOkDialog("a word from the advanced options");
    Seconds(0.5f);
    ASSERT_TRUE(uiSystem->GetActiveDialogBox());
    for (const GameObject* part : menu.gameObject.Children())
        EXPECT_EQ(CanvasGroup::Resolve(*part).alpha, 1.f) << part->Name();
    uiSystem->DialogBox().PressOk();
    uiSystem->DestroyAllMenus();
    Steps(1);
}

TEST_F(OptionsTest, TheIssueFormGetsItsFieldsPercentEncoded) {
    OutsideAddresses::Get().issueForm = "https://forms.test/issue";
    const std::string url = UIMenuOptionsAdvanced::IssueReportUrl("a&b=c d", "Beta 1.2.0 (300)");
    EXPECT_EQ(url, "https://forms.test/issue?player=a%26b%3Dc%20d&version=Beta%201.2.0%20%28300%29");
    std::string opened;
    UIMenuOptions::openUrl = [&](const std::string& inUrl) { opened = inUrl; };
    auto& menu = uiSystem->RequestMenu<UIMenuOptionsAdvanced>();
    menu.ClickBtnReportIssue();
    UIMenuOptions::openUrl = nullptr;
    OutsideAddresses::Get().issueForm.clear();
    EXPECT_NE(opened.find("player=n%2Fa&"), std::string::npos) << opened;
}

// Only web pages leave the game, whatever address a build setting or a form hands over.
TEST_F(OptionsTest, OnlyWebPagesAreOpened) {
    std::vector<std::string> opened;
    UIMenuOptions::openUrl = [&](const std::string& inUrl) { opened.push_back(inUrl); };
    for (const char* url : {"https://forum.test/brimhold", "http://chat.test", "mailto:anyone@test?bcc=x@test",
                            "file:///etc/passwd", "javascript:alert(1)", "https://", "https://a b.test"})
        UIMenuOptions::OpenUrl(url);
    UIMenuOptions::openUrl = nullptr;
    EXPECT_EQ(opened, (std::vector<std::string>{"https://forum.test/brimhold", "http://chat.test"}));
}

TEST_F(OptionsTest, APageWithNoAddressInThisBuildSaysItIsUnavailable) {
    ASSERT_TRUE(OutsideAddresses::Get().issueForm.empty());
    bool opened = false;
    UIMenuOptions::openUrl = [&](const std::string&) { opened = true; };
    auto& menu = uiSystem->RequestMenu<UIMenuOptionsAdvanced>();
    menu.ClickBtnReportIssue();
    UIMenuOptions::openUrl = nullptr;
    EXPECT_FALSE(opened);
    Steps(2);
    EXPECT_EQ(uiSystem->DialogBox().Message(), locale.Get("PAGE_UNAVAILABLE"));
}

TEST_F(OptionsTest, DesktopsOfferTheDisplaysOwnSizeUnlessItIsAlreadyListed) {
    EXPECT_EQ(UIMenuOptionsAdvanced::AllowedResolutions({1920, 1200}).size(), 4u);
    EXPECT_EQ(UIMenuOptionsAdvanced::AllowedResolutions({1920, 1200}).back(), (std::pair{1920, 1200}));
    EXPECT_EQ(UIMenuOptionsAdvanced::AllowedResolutions({1920, 1080}).size(), 3u);
}

// A window sized by hand is on no list of sizes: the box shows it all the same, and "Apply" with nothing
// touched keeps it rather than shrinking the window to the first size listed.
TEST_F(OptionsTest, TheDisplayBoxShowsAWindowSizedByHandAndApplyKeepsIt) {
    GameContext::SetPlatform(Platform::STEAM);  // the display group is the desktops'
    std::pair<int, int> applied{0, 0};
    UIMenuOptionsAdvanced::display = {.windowSize =
                                          [] {
                                              return std::pair{1320, 566};
                                          },
                                      .displaySize =
                                          [] {
                                              return std::pair{1920, 1080};
                                          },
                                      .isFullscreen = [] { return false; },
                                      .vsyncIsOn = [] { return true; },
                                      .apply =
                                          [&](int inWidth, int inHeight, bool, bool) {
                                              applied = {inWidth, inHeight};
                                          }};
    auto& menu = uiSystem->RequestMenu<UIMenuOptionsAdvanced>();
    Steps(2);
    ASSERT_NE(menu.slctResolution(), nullptr);
    EXPECT_EQ(menu.slctResolution()->curLabel(), "1320 x 566");
    EXPECT_EQ(menu.allowedResolutions(),
              (std::vector<std::pair<int, int>>{{660, 371}, {1320, 566}, {1280, 720}, {1920, 1080}}));
    menu.ClickBtnApply();
    UIMenuOptionsAdvanced::display = {};
    EXPECT_EQ(applied, (std::pair{1320, 566}));
    EXPECT_EQ(saves->GetPreferredResolution(), (std::pair<float, float>{1320, 566}));
}

TEST_F(OptionsTest, RunningInTheBackgroundIsStoredAndAppliedToTheGameAtOnce) {
    GameContext::SetPlatform(Platform::STEAM);  // the setting is the desktops'
    services.app = &app;
    auto& menu = uiSystem->RequestMenu<UIMenuOptionsAdvanced>();
    Steps(2);
    ASSERT_NE(menu.slctRunInBackground(), nullptr);
    EXPECT_EQ(menu.slctRunInBackground()->curData(), std::to_string(static_cast<int>(OptionValue::YES)));
    menu.slctRunInBackground()->SetCurLabelByData(std::to_string(static_cast<int>(OptionValue::NO)));
    EXPECT_TRUE(app.RunInBackground()) << "not before the menu closes";
    menu.Withdraw();
    services.app = nullptr;
    EXPECT_FALSE(app.RunInBackground());
    EXPECT_FALSE(saves->GetRunInBackground());
}

TEST_F(OptionsTest, LowPowerModeExplainsItselfOnlyWhenSwitchedOn) {
    saves->LoadFileForPlay(saves->GetFile(1));
    auto& menu = uiSystem->RequestMenu<UIMenuOptionsAdvanced>();
    Steps(2);
    menu.slctLowPowerMode().PrevLabel();  // OFF -> ON
    EXPECT_EQ(uiSystem->DialogBox().Message(), locale.Get("DIALOG_LOW_POWER_MODE"));
    uiSystem->DialogBox().PressOk();
    menu.slctLowPowerMode().NextLabel();  // back to OFF: nothing to explain
    Steps(2);
    EXPECT_EQ(uiSystem->GetActiveDialogBox(), nullptr);
    menu.slctLowPowerMode().PrevLabel();
    uiSystem->DialogBox().PressOk();
    menu.Withdraw();
    EXPECT_EQ(saves->GetCurrentFile()->GetOption(Option::LOW_POWER_MODE), static_cast<int>(OptionValue::ON));
}

TEST_F(OptionsTest, APickedLanguageIsAppliedAndSurvivesARestart) {
    auto& menu = uiSystem->RequestMenu<UIMenuLanguage>();
    Steps(2);
    Click(*menu.ButtonFor(Language::DE).button);
    EXPECT_EQ(locale.curLang(), Language::DE);
    EXPECT_EQ(log.Named(GlobalEvent::LOCALE_SET).back(), "LOCALE_SET DE");
    EXPECT_EQ(uiSystem->DialogBox().Message(), locale.Get("LANGUAGE_UPDATED", {"DE"}));
    EXPECT_EQ(menu.ButtonFor(Language::KO).text->GetText(), "한국어");
    EXPECT_EQ(Restarted().GetPreferredLanguage(), Language::DE);
}

// A label too long for its box is shrunk to fit; no label of the options may drop below three quarters of
// its size in any language ("Auto-Ausrüsten", "Автоснаряжение").
TEST_F(OptionsTest, EveryLabelKeepsThreeQuartersOfItsSizeInEveryLanguage) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    for (Language language : {Language::EN, Language::DE, Language::FR, Language::PT, Language::RU, Language::ZH,
                              Language::ES, Language::KO}) {
        SpeakLanguage(language);
        auto& menu = uiSystem->RequestMenu<UIMenuOptions>();
        Steps(2);
        for (UIText* text : menu.gameObject.GetComponentsInChildren<UIText>()) {
            if (!text->AutoSize() || text->GetText().empty()) continue;
            EXPECT_GE(text->Layout().fontSize, 0.75f * text->AutoSizeMax())
                << EnumName(language) << ": \"" << text->GetText() << "\" in " << text->gameObject.Name();
        }
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
    locale.SetLanguage(Language::EN);
}

}  // namespace
}  // namespace brim::test
