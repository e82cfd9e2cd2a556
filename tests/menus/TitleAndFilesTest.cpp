#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

#include "adventure/adventure/RuleCatalogues.h"
#include "base/SafeFile.h"
#include "base/Trace.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/input/Input.h"
#include "menus/MenusFixture.h"
#include "menus/files/UIMenuFileAndNews.h"
#include "menus/files/UIPanelFileInfo.h"
#include "menus/files/UIPanelNews.h"
#include "menus/options/UIMenuLanguage.h"
#include "menus/title/UIMenuTextArea.h"
#include "menus/title/UIMenuTitle.h"
#include "persistence/save/DataFolderLock.h"
#include "persistence/save/QuickStart.h"
#include "persistence/save/SaveManager.h"
#include "progression/story/StorySegment.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/notifications/UINotificationSystem.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim::test {
namespace {

using TitleTest = MenusFixture;

TEST_F(TitleTest, TheAudioToggleSwitchesBetweenSilenceAndFullAndIsKept) {
    saves->SetGlobalVolume(0);
    auto& title = uiSystem->RequestMenu<UIMenuTitle>();
    Steps(2);
    EXPECT_EQ(title.AudioToggle().GetSprite(), builder.GetUISprite("btn_audio_off"));
    title.ClickBtnAudioToggle();
    EXPECT_EQ(saves->GetGlobalVolume(), 100);
    title.ClickBtnAudioToggle();
    EXPECT_EQ(saves->GetGlobalVolume(), 0);
}

TEST_F(TitleTest, BeginOpensOneFileScreenAndTheLanguageButtonItsMenu) {
    auto& title = uiSystem->RequestMenu<UIMenuTitle>();
    Steps(2);
    EXPECT_EQ(title.txtBegin().GetText(), "Tap to Begin");
    title.ClickBtnBegin();
    title.ClickBtnBegin();
    EXPECT_EQ(uiSystem->GetNumActiveMenus(), 2);
    title.ClickBtnSetLang();
    EXPECT_NE(uiSystem->GetActiveMenu<UIMenuLanguage>(), nullptr);
}

// The file screen's news box lets the title show through: the prompt must not read through it, and it
// is back, still a button, once the files are closed.
// The prompt and the corner controls (the languages, the sound) step aside while a menu stands over the
// title, and come back with the title on top.
TEST_F(TitleTest, ThePromptStepsAsideWhileAMenuStandsOverTheTitle) {
    auto& title = uiSystem->RequestMenu<UIMenuTitle>();
    Steps(2);
    auto cornersShown = [&] {
        int shown = 0;
        for (const char* name : {"Btn Audio", "Btn Language", "Txt Language"})
            shown += title.gameObject.FindDescendant(name)->ActiveInHierarchy() ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(title.txtBegin().GetColor().a, 1.f);
    EXPECT_EQ(cornersShown(), 3);
    title.ClickBtnBegin();
    Seconds(0.5f);
    EXPECT_EQ(title.txtBegin().GetColor().a, 0.f);
    EXPECT_EQ(cornersShown(), 0);
    uiSystem->GetActiveMenu<UIMenuFileAndNews>()->Withdraw();
    Steps(2);
    EXPECT_EQ(title.txtBegin().GetColor().a, 1.f);
    EXPECT_EQ(cornersShown(), 3);
    EXPECT_TRUE(title.txtBegin().gameObject.FindDescendant("Btn Begin")->ActiveInHierarchy());
    // The languages' own menu keeps the corner that shows its choice.
    uiSystem->RequestMenu<UIMenuLanguage>();
    Steps(2);
    EXPECT_EQ(cornersShown(), 3);
}

TEST_F(TitleTest, TheBackKeyAlwaysAsksBeforeLeaving) {
    auto& title = uiSystem->RequestMenu<UIMenuTitle>();
    Steps(2);
    int quits = 0;
    UIMenuTitle::quitApplication = [&] { ++quits; };
    title.ForceCloseIfPossible();
    EXPECT_EQ(uiSystem->DialogBox().Message(), locale.Get("EXIT_GAME"));
    uiSystem->DialogBox().ForceDefaultChoiceIfPossible();  // the back key again answers No
    EXPECT_EQ(quits, 0);
    title.ForceCloseIfPossible();
    uiSystem->DialogBox().PressYes();
    UIMenuTitle::quitApplication = nullptr;
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(title.WithdrawRequested());
}

// What became of the save data is told at the title, once; a second running copy can only say why it
// may not go on, and closes.
TEST_F(TitleTest, TheSaveDataNoticeIsToldOnceAndASecondCopyOnlyCloses) {
    uiSystem->DestroyAllMenus();
    ASSERT_TRUE(ReplaceFile(saves->GetSavePath(), std::string_view("torn")));
    Restarted();
    uiSystem->RequestMenu<UIMenuTitle>();
    Steps(2);
    ASSERT_NE(uiSystem->GetActiveDialogBox(), nullptr);
    EXPECT_EQ(uiSystem->DialogBox().Message(), locale.Get(SaveManager::NOTICE_UNREADABLE_KEPT_ASIDE));
    uiSystem->DialogBox().PressOk();
    uiSystem->DestroyAllMenus();
    Steps(1);
    uiSystem->RequestMenu<UIMenuTitle>();
    Steps(2);
    EXPECT_EQ(uiSystem->GetActiveDialogBox(), nullptr);
    uiSystem->DestroyAllMenus();
    Steps(1);

    SaveManager second(folder.path);
    ASSERT_FALSE(second.LoadGameData());
    services.saveManager = &second;
    int quits = 0;
    UIMenuTitle::quitApplication = [&] { ++quits; };
    auto& title = uiSystem->RequestMenu<UIMenuTitle>();
    Steps(2);
    EXPECT_EQ(uiSystem->DialogBox().Message(), locale.Get(SaveManager::NOTICE_DATA_FOLDER_IN_USE));
    uiSystem->DialogBox().PressOk();
    EXPECT_EQ(quits, 1);
    title.ClickBtnBegin();
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuFileAndNews>(), nullptr);
    EXPECT_EQ(uiSystem->DialogBox().Message(), locale.Get(SaveManager::NOTICE_DATA_FOLDER_IN_USE));
    UIMenuTitle::quitApplication = nullptr;
    uiSystem->DestroyAllMenus();
    Steps(1);

    // A folder that cannot be written to is named as such, not as another copy at work.
    ScratchFolder readOnlyFolder;
    SaveManager readOnly(readOnlyFolder.path);
    DataFolderLock::simulatedOpenError = EROFS;
    const bool loaded = readOnly.LoadGameData();
    DataFolderLock::simulatedOpenError = 0;
    ASSERT_FALSE(loaded);
    services.saveManager = &readOnly;
    const int quitsBefore = quits;
    UIMenuTitle::quitApplication = [&] { ++quits; };
    uiSystem->RequestMenu<UIMenuTitle>();
    Steps(2);
    EXPECT_EQ(uiSystem->DialogBox().Message(), locale.Get(SaveManager::NOTICE_DATA_FOLDER_READ_ONLY));
    uiSystem->DialogBox().PressOk();
    EXPECT_GT(quits, quitsBefore);
    UIMenuTitle::quitApplication = nullptr;
    uiSystem->DestroyAllMenus();
    Steps(1);
    services.saveManager = saves.get();
}

// Saving that fails in play is told there and then, once however many saves fail, and again when a save
// goes through; nothing waits for the title.
TEST_F(TitleTest, SavingThatFailsInPlayIsToldWhereItFailsAndWhenItWorksAgain) {
    UINotificationSystem& layer = uiSystem->RequestNotificationSystem();
    Steps(2);
    const auto FailedSave = [&] {
        FileFaults::FailStep(2);
        EXPECT_FALSE(saves->SaveGameData());
        FileFaults::FailStep(0);
    };
    FailedSave();
    Steps(2);
    EXPECT_TRUE(layer.MainNotificationIsVisible());
    EXPECT_EQ(layer.MainNotificationText(), locale.Get(SaveManager::NOTICE_SAVING_FAILS));
    for (int i = 0; i < 3; ++i) FailedSave();
    Seconds(3);
    EXPECT_FALSE(layer.MainNotificationIsVisible());
    EXPECT_EQ(layer.QueuedCount(), 0u);
    ASSERT_TRUE(saves->SaveGameData());
    Steps(2);
    EXPECT_EQ(layer.MainNotificationText(), locale.Get(SaveManager::NOTICE_SAVING_WORKS_AGAIN));
    EXPECT_FALSE(saves->TakeTitleNotice());
}

// The hidden top-left corner opens the developer menu in a development build, and it is the only button
// there. A build without the development setting (or a shell that gives no menu to open) has no corner.
TEST_F(TitleTest, TheDeveloperCornerExistsOnlyWithADeveloperMenuToOpen) {
    int opened = 0;
    UIMenuTitle::openDebugMenu = [&] { ++opened; };
    auto& title = uiSystem->RequestMenu<UIMenuTitle>();
    Steps(2);
    int corners = 0;
    for (Button* button : title.gameObject.GetComponentsInChildren<Button>(true)) {
        corners += button->gameObject.Name() == "Btn Debug";
    }
    if constexpr (GameContext::ALLOW_DEBUG) {
        EXPECT_EQ(corners, 1);
        Click(glm::vec2(-330 + 30, 185.5f - 30));
        EXPECT_EQ(opened, 1);
    } else {
        EXPECT_EQ(corners, 0);
    }
    uiSystem->DestroyAllMenus();
    Steps(1);

    UIMenuTitle::openDebugMenu = nullptr;
    auto& plain = uiSystem->RequestMenu<UIMenuTitle>();
    Steps(2);
    EXPECT_EQ(plain.gameObject.FindDescendant("Btn Debug"), nullptr);
    Click(glm::vec2(-330 + 30, 185.5f - 30));
    EXPECT_EQ(opened, GameContext::ALLOW_DEBUG ? 1 : 0);
}

// The fizz and the sparkles belong to the same picture: both rise and glint within the title's view.
TEST_F(TitleTest, BubblesAndSparklesShareTheTitlesView) {
    const float bubbleLeft = UIMenuTitle::SCENE_CENTRE_X - UIMenuTitle::FIZZ_HALF_WIDTH;
    const float bubbleRight = UIMenuTitle::SCENE_CENTRE_X + UIMenuTitle::FIZZ_HALF_WIDTH;
    const float sparkleLeft = UIMenuTitle::SCENE_CENTRE_X - UIMenuTitle::SPARKLE_WIDTH / 2;
    const float sparkleRight = UIMenuTitle::SCENE_CENTRE_X + UIMenuTitle::SPARKLE_WIDTH / 2;
    const float halfView = 6.6f / 2;  // the native width in world units
    EXPECT_LE(bubbleLeft, sparkleLeft);
    EXPECT_GE(bubbleRight, sparkleRight);
    EXPECT_GE(bubbleLeft, -halfView);
    EXPECT_LE(bubbleRight, halfView);

    auto& title = uiSystem->RequestMenu<UIMenuTitle>();
    EXPECT_EQ(title.FizzCounter(), 60);  // the stream starts full
    Seconds(1);
    EXPECT_GE(title.FizzCounter(), 60 + 20);  // one every 0.04 s
}

TEST_F(TitleTest, ThePageThatCannotBeClosedStays) {
    auto& page = uiSystem->RequestMenu<UIMenuTextArea>();
    page.SetText(locale.Get("LOG_INTO_KW"));
    page.DisableClose();
    Steps(2);
    page.ForceCloseIfPossible();
    Click(glm::vec2(-300, -160));
    EXPECT_FALSE(page.WithdrawRequested());
}

// The web's title waits for a login on the game's web page; no other platform and no development run does.
TEST_F(TitleTest, OnlyTheWebAsksForItsPageLoginBeforeTheTitle) {
    struct Case {
        Platform platform;
        bool loggedIn;
        bool development;
        bool asksForLogin;
    };
    const Case cases[] = {
        {Platform::WEB, false, false, true},          {Platform::WEB, true, false, false},
        {Platform::WEB, false, true, false},          {Platform::STEAM, false, false, false},
        {Platform::GOOGLE_PLAY, false, false, false},
    };
    const bool tracing = Trace::IsEnabled();
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(EnumName(each.platform)) + (each.loggedIn ? " logged in" : "") +
                     (each.development ? " development" : ""));
        GameContext::SetPlatform(each.platform);
        Trace::SetEnabled(each.development);
        UIMenuTitle::OpenTitleOrPortalLogin(each.loggedIn);
        Steps(2);
        UIMenuTextArea* page = uiSystem->GetActiveMenu<UIMenuTextArea>();
        EXPECT_EQ(page != nullptr, each.asksForLogin);
        EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuTitle>() != nullptr, !each.asksForLogin);
        if (page) {
            EXPECT_EQ(page->txtText().GetText(), locale.Get("LOG_INTO_KW"));
            page->ForceCloseIfPossible();
            Steps(2);
            EXPECT_FALSE(page->WithdrawRequested());
        }
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
    Trace::SetEnabled(tracing);
}

using FilesTest = MenusFixture;

TEST_F(FilesTest, PlayTimeReadsDaysHoursAndMinutes) {
    EXPECT_EQ(UIPanelFileInfo::FormatPlayTime(3000), "02:02:00");
    EXPECT_EQ(UIPanelFileInfo::FormatPlayTime(59), "00:00:59");
    EXPECT_EQ(UIPanelFileInfo::FormatPlayTime(1440), "01:00:00");
}

TEST_F(FilesTest, TheChooserStepsThroughTheThreeFilesAndNamesTheCloudOne) {
    GameContext::SetPlatform(Platform::GOOGLE_PLAY);
    auto& menu = uiSystem->RequestMenu<UIMenuFileAndNews>();
    Seconds(0.5f);
    EXPECT_EQ(menu.curFileNum(), 1);
    EXPECT_EQ(menu.panelFileInfo().txtMainInfo().GetText(), "New File");
    EXPECT_EQ(menu.panelFileInfo().txtTimeInfo().GetText(), "-");
    EXPECT_EQ(menu.CloudNotice().GetText(), "");
    Click(menu.slctFileNum().ArrowRight());
    EXPECT_EQ(menu.curFileNum(), 2);
    EXPECT_EQ(menu.CloudNotice().GetText(), locale.Get("FILE_NOT_CLOUD_ENABLED", {locale.Get("GOOGLE_CLOUD")}));
    EXPECT_EQ(saves->GetLastExaminedFile(), saves->GetFile(2));
    Click(menu.slctFileNum().ArrowLeft());
    Click(menu.slctFileNum().ArrowLeft());
    EXPECT_EQ(menu.curFileNum(), 3);
}

TEST_F(FilesTest, TheFilePanelComesDownAndTheNewsUpAsTheScreenOpens) {
    auto& menu = uiSystem->RequestMenu<UIMenuFileAndNews>();
    Steps(1);
    const auto y = [](Component& inPanel) { return inPanel.transform.LocalPosition().y; };
    EXPECT_GT(y(menu.panelFileInfo()), UIMenuFileAndNews::PANEL_FILE_POSITION.y + 50);
    EXPECT_LT(y(menu.panelNews()), UIMenuFileAndNews::PANEL_NEWS_POSITION.y - 50);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(y(menu.panelFileInfo()), UIMenuFileAndNews::PANEL_FILE_POSITION.y);
    EXPECT_FLOAT_EQ(y(menu.panelNews()), UIMenuFileAndNews::PANEL_NEWS_POSITION.y);
}

TEST_F(FilesTest, ANewFileStartsTheIntroAndAPlayedOneTheTown) {
    auto& menu = uiSystem->RequestMenu<UIMenuFileAndNews>();
    Seconds(0.5f);
    Click(glm::vec2(-60, 60));  // on the file panel, clear of its counters
    EXPECT_EQ(loader.requests, std::vector<std::string>{"CUTSCENE_BOOKEND NONE"});
    EXPECT_EQ(saves->GetCurrentFile(), saves->GetFile(1));
    EXPECT_FALSE(saves->GetFile(1)->IsNew());

    menu.ShowFile(1);  // a used file now
    EXPECT_NE(menu.panelFileInfo().txtMainInfo().GetText().find("Dimension 1 | Lv. "), std::string::npos);
    menu.ClickBtnMainFile();
    EXPECT_EQ(loader.requests.back(), "TOWN FULL");
}

// Shift on a new file skips the early game, but only for a player who has been deep into the castle on
// some played file. File 2 is that played file at the given castle level; file 1 is the new one tapped.
struct QuickStartCase {
    const char* name;
    std::optional<Key> held;
    std::int64_t castleLevel;
    bool quickStart;
};
void PrintTo(const QuickStartCase& inCase, std::ostream* outStream) { *outStream << inCase.name; }

class QuickStartTest : public MenusFixture, public ::testing::WithParamInterface<QuickStartCase> {
protected:
    QuickStartTest() {
        // The game's own classes: the eleventh dimension brings every nectar and the class it unlocks.
        BuildRuleCatalogues(rules.dataFiles);
        services.input = &keys;
    }
    void Hold(Key inKey) {
        keys.Push(InputEvent::KeyDown(inKey));
        keys.BeginStep();
    }
    void PlayFile2To(std::int64_t inCastleLevel) {
        const std::shared_ptr<SaveFile> played = saves->GetFile(2);
        played->StartFresh();
        played->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, BigInteger(inCastleLevel));
    }
    Input keys;
};

TEST_P(QuickStartTest, ANewFileTappedWithShiftStartsAtTheEleventhDimensionOnlyAfterTheDeepCastle) {
    const QuickStartCase& c = GetParam();
    if (c.held) Hold(*c.held);
    PlayFile2To(c.castleLevel);
    const persist::Guid account = saves->GetFile(1)->GetGuid();
    auto& menu = uiSystem->RequestMenu<UIMenuFileAndNews>();
    Seconds(0.5f);
    Click(glm::vec2(-60, 60));

    const std::shared_ptr<SaveFile> entered = saves->GetFile(1);
    EXPECT_EQ(saves->GetCurrentFile(), entered);
    EXPECT_FALSE(entered->IsNew());
    if (!c.quickStart) {
        EXPECT_EQ(loader.requests, std::vector<std::string>{"CUTSCENE_BOOKEND NONE"});
        EXPECT_EQ(entered->GetCurDimension(), 1);
        EXPECT_FALSE(entered->FlagIsSet(Flag::SEEN_INTRO_CUTSCENE));
        return;
    }
    // Past the opening and straight into town, in a slot that keeps its account and the panel showing it.
    EXPECT_EQ(loader.requests, std::vector<std::string>{"TOWN FULL"});
    EXPECT_EQ(entered->GetCurDimension(), 11);
    EXPECT_TRUE(entered->FlagIsSet(Flag::SEEN_INTRO_CUTSCENE));
    EXPECT_EQ(entered->GetGuid(), account);
    EXPECT_EQ(menu.panelFileInfo().targetFile(), entered);
    EXPECT_EQ(saves->GetLastExaminedFile(), entered);
    // Written at once: the quick start is there after a restart without anything else saving it.
    EXPECT_EQ(Restarted().GetFile(1)->GetCurDimension(), 11);
}

INSTANTIATE_TEST_SUITE_P(HeldAndReached, QuickStartTest,
                         ::testing::Values(QuickStartCase{"LeftShiftDeepCastle", Key::LEFT_SHIFT, 1'000'000, true},
                                           QuickStartCase{"RightShiftDeeperCastle", Key::RIGHT_SHIFT, 4'000'000, true},
                                           QuickStartCase{"NoShiftDeepCastle", std::nullopt, 1'000'000, false},
                                           QuickStartCase{"ShiftOneLevelShort", Key::LEFT_SHIFT, 999'999, false},
                                           QuickStartCase{"OtherKeyDeepCastle", Key::LEFT_CTRL, 1'000'000, false}),
                         [](const ::testing::TestParamInfo<QuickStartCase>& inInfo) {
                             return std::string(inInfo.param.name);
                         });

TEST_F(QuickStartTest, ShiftOnAPlayedFileEntersItAsItIs) {
    Hold(Key::LEFT_SHIFT);
    PlayFile2To(2'000'000);
    saves->GetFile(1)->StartFresh();
    saves->GetFile(1)->AddGold(BigInteger(1234));
    auto& menu = uiSystem->RequestMenu<UIMenuFileAndNews>();
    Seconds(0.5f);
    menu.ClickBtnMainFile();
    EXPECT_EQ(loader.requests, std::vector<std::string>{"TOWN FULL"});
    EXPECT_EQ(saves->GetCurrentFile()->GetCurDimension(), 1);
    EXPECT_EQ(saves->GetCurrentFile()->GetGold(), BigInteger(1234));
}

// A quick start stands where a player arriving in the dimension stands: the first town still waiting for
// its wizard, later ones on the passage that leads into them, and past the tenth the primal land's.
TEST_F(QuickStartTest, AQuickStartStandsOnThePassageIntoItsDimension) {
    namespace S = StorySegment;
    struct Case {
        std::int32_t dimension;
        std::int32_t segment;
    };
    for (const Case c :
         {Case{1, S::NEED_WIZARD}, Case{2, S::TRAVEL_TO_D2}, Case{3, S::TRAVEL_TO_D3}, Case{6, S::TRAVEL_TO_D6},
          Case{10, S::TRAVEL_TO_D10}, Case{11, S::TRAVEL_TO_D11}, Case{12, S::TRAVEL_TO_D11}}) {
        SaveFile file;
        file.Init();
        SetDimensionInFile(file, c.dimension, 0, 0);
        EXPECT_EQ(file.GetCurDimension(), c.dimension);
        EXPECT_EQ(file.GetCurStorySegment(), c.segment) << "dimension " << c.dimension;
        EXPECT_FALSE(file.HasCompletedStorySegment(c.segment)) << "dimension " << c.dimension;
        EXPECT_EQ(file.HasCompletedStorySegment(S::NEED_WIZARD), c.dimension > 1) << "dimension " << c.dimension;
    }
}

}  // namespace
}  // namespace brim::test
