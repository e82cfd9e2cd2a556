// The info book and what it opens: the records' pages over a file, the achievements' grid and card, the
// report that says only what happened, and the credits rising through their page.

#include "core/context/GameContext.h"
#include "core/ids/GameStat.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/text/Font.h"
#include "hud/HudFixture.h"
#include "menus/info/UIMenuAchievements.h"
#include "menus/info/UIMenuCredits.h"
#include "menus/info/UIMenuGameInfo.h"
#include "menus/info/UIMenuRecords.h"
#include "model/characters/CharacterData.h"
#include "model/characters/ClassData.h"
#include "model/relics/Relic.h"
#include "story/Achievement.h"
#include "ui/dialogs/UIDialogBox.h"

namespace brim::test {
namespace {

// The menus' hooks and the platform are static and outlive a test, so this fixture puts them back
// when each test ends. Each test sets up the fixture's save file first, then opens a menu and
// steps the UI until it can be read.
class InfoBookTest : public HudFixture {
protected:
    InfoBookTest() { Achievement::CreateAchievements(); }
    ~InfoBookTest() override {
        // The report test's hook captures that test's locals by reference, so it must not stay set
        // once the test has returned.
        UIMenuAchievements::reportAllUnlockedAchievements = nullptr;
        UIMenuCredits::readCreditsText = nullptr;
        GameContext::SetPlatform(Platform::GOOGLE_PLAY);
    }
    // Finds a row by its label, built from the current language's own words and label form, so it
    // follows a change of language. A missing row is a recorded failure and gives an empty string,
    // so the test carries on to its other checks.
    std::string Value(int inPage, std::string_view inStatName) {
        const std::string label = locale.Get("LABEL_X", {locale.Get("STAT_" + std::string(inStatName))});
        for (const auto& line : UIMenuRecords::PageLines(*file, inPage))
            if (line.label == label) return line.value;
        ADD_FAILURE() << inStatName << " is not on page " << inPage << " as " << label << "; the first is "
                      << UIMenuRecords::PageLines(*file, inPage).front().label;
        return {};
    }
    // With no dialog open this gives an empty string, so a report that says nothing fails on the
    // comparison instead of on a null pointer.
    std::string DialogText() {
        UIDialogBox* box = uiSystem->GetActiveDialogBox();
        return box ? box->Message() : std::string();
    }
};

TEST_F(InfoBookTest, ANewFilesRecordsAreNoughtsAndItsFavouriteIsTheJunkie) {
    EXPECT_EQ(Value(1, "RELICS"), "0/" + std::to_string(Relic::relics().size()));
    EXPECT_EQ(Value(2, "BATTLES_WON"), "0") << "an absent line fails above";
    EXPECT_EQ(Value(2, "AVERAGE_TRIP"), locale.GetPlural("X_BATTLES", 0, {"0"}));
    // With nobody sent down yet the name stands alone, without the share in brackets that a used
    // class gets.
    EXPECT_EQ(Value(6, "FAVORITE_CHARACTER"), CharacterData::Get("nectar_junkie").name());
    for (int page = 1; page <= UIMenuRecords::PAGE_COUNT; ++page)
        EXPECT_LE(UIMenuRecords::PageLines(*file, page).size(), 13u) << "page " << page << " fits the book";
}

TEST_F(InfoBookTest, RecordsWorkOutTheirFiguresAndGroupTheirThousands) {
    file->SetGameStat(GameStat::TOTAL_GOLD_EARNED, 1234567);
    file->SetGameStat(GameStat::DUNGEON_TRIPS, 4);
    file->SetGameStat(GameStat::BATTLES_WON, 30);
    file->SetGameStat(GameStat::BATTLES_LOST, 3);
    file->SetGameStat(GameStat::FLOORS_MOPPED, 12);
    file->SetGameStat(GameStat::JANITOR_ELITES_SLAIN, 2);
    EXPECT_EQ(Value(1, "TOTAL_GOLD_EARNED"), "1,234,567");
    EXPECT_EQ(Value(2, "AVERAGE_TRIP"), locale.GetPlural("X_BATTLES", 8, {"8"})) << "33 battles over 4 trips, whole";
    // Two stats share this row: the 12 floors, then the 2 elites in brackets.
    EXPECT_EQ(Value(3, "FLOORS_MOPPED"), "12 (2)");

    // A file without a boss rush score has no row for it. The new file's check of 13 rows at most
    // never sees that row, so the full page is counted here.
    EXPECT_EQ(UIMenuRecords::PageLines(*file, 2).size(), 12u);
    file->SetGameStat(GameStat::BOSS_RUSH_HIGH_SCORE, 9);
    EXPECT_EQ(UIMenuRecords::PageLines(*file, 2).size(), 13u) << "the boss rush takes the page's last row";

    // Two classes sent down equally often: the one earlier in the file's list is the favourite.
    Hire({"thief", "miner"});
    // Set by hand to match the uses counted below, 4 + 4, so that the thief's 4 of 8 come out as
    // 50%.
    file->SetGameStat(GameStat::TOTAL_PATRONS_TAKEN_INTO_BATTLE, 8);
    for (int i = 0; i < 4; ++i) {
        file->GetClassData("thief")->IncrementUseCount();
        file->GetClassData("miner")->IncrementUseCount();
    }
    EXPECT_EQ(UIMenuRecords::FavouriteCharacter(*file).classId, "thief");
    EXPECT_EQ(Value(6, "FAVORITE_CHARACTER"), CharacterData::Get("thief").name() + " (50%)");
    // The miner now leads by 5 to 4, which shows that the list's order settles ties only.
    file->GetClassData("miner")->IncrementUseCount();
    EXPECT_EQ(UIMenuRecords::FavouriteCharacter(*file).classId, "miner");

    auto& book = uiSystem->RequestMenu<UIMenuRecords>();
    Steps(2);
    EXPECT_FALSE(book.btnPageTurnLeft().gameObject.ActiveInHierarchy()) << "no page before the first";
    // Ten turns must end on the last page, neither running past it nor wrapping round to the
    // first.
    for (int i = 0; i < 10; ++i) book.ClickBtnPageRight();
    EXPECT_EQ(book.curStatGroup(), UIMenuRecords::PAGE_COUNT);
    EXPECT_FALSE(book.btnPageTurnRight().gameObject.ActiveInHierarchy());
    // Page 2 ran to 13 lines on the way here, so the eleventh row was in use; a box left uncleared
    // would still show that page's text.
    EXPECT_EQ(book.textBoxesRight()[10]->GetText(), "") << "rows past the page's lines are empty";
}

TEST_F(InfoBookTest, RecordsTakeTheLanguagesColonAndWordForMinutes) {
    // Four digits, so that every language has to show its thousands separator.
    file->SetGameStat(GameStat::MINUTES_PLAYED, 1234);
    struct Case {
        Language language;
        std::string colon;
        std::string playtime;
    };
    const Case cases[] = {
        {Language::EN, ":", "1,234 min"},
        {Language::FR, "\u00A0:", "1.234\u00A0min"},
        {Language::ZH, "\uFF1A", "1,234分钟"},
        {Language::RU, ":", "1 234\u00A0мин"},
    };
    for (const Case& c : cases) {
        // The lines are made in the language of the moment, so it is set before they are asked
        // for.
        locale.SetLanguage(c.language);
        const UIMenuRecords::Line first = UIMenuRecords::PageLines(*file, 1).front();
        EXPECT_EQ(first.label, locale.Get("STAT_PLAYTIME") + c.colon) << EnumName(c.language);
        EXPECT_EQ(first.value, c.playtime) << EnumName(c.language);
    }
    locale.SetLanguage(Language::EN);
}

TEST_F(InfoBookTest, TheGridMarksWhatIsNotEarnedAndKeepsSecretsSecret) {
    const Achievement* secret = nullptr;
    const Achievement* open = nullptr;
    // The conditional picks which pointer to assign, so each ends on the last achievement of its
    // kind. Neither may be number 1, which is unlocked next and would carry no mark.
    for (const Achievement& each : Achievement::achievements()) (each.isHidden() ? secret : open) = &each;
    ASSERT_TRUE(secret && open);
    file->UnlockAchievement(1);

    auto& grid = uiSystem->RequestMenu<UIMenuAchievements>();
    Steps(2);
    ASSERT_EQ(grid.achievementButtons().size(), 32u);
    EXPECT_EQ(grid.achievementButtons()[4]->gameObject.GetComponent<RectTransform>()->AnchoredPosition(),
              glm::vec2(51, 106))
        << "the fifth stands across the gutter";
    // Eight stand in a row, 54 apart. Index 31 is column 7 of row 3: three columns right of the
    // fifth, 51 + 162 = 213, and three rows down, 106 - 162 = -56.
    EXPECT_EQ(grid.achievementButtons()[31]->gameObject.GetComponent<RectTransform>()->AnchoredPosition(),
              glm::vec2(213, -56));
    EXPECT_EQ(grid.overlays()[0], nullptr) << "an earned one is shown bare";
    // Ids count from 1 and the overlays from 0.
    const UIImage* secretMark = grid.overlays()[static_cast<std::size_t>(secret->id() - 1)];
    const UIImage* lockedMark = grid.overlays()[static_cast<std::size_t>(open->id() - 1)];
    ASSERT_TRUE(secretMark && lockedMark);
    EXPECT_EQ(secretMark->GetSprite()->name, "achievement_hidden");
    EXPECT_FLOAT_EQ(lockedMark->GetColor().a, 0.8f);
    EXPECT_FALSE(lockedMark->RaycastTarget()) << "the icon under the mark still takes the tap";

    grid.ClickBtnAchievement(*secret);
    auto* card = uiSystem->GetActiveMenu<UIMenuAchievement>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->txtName().GetText(), locale.Get("QUESTION_MARKS"));
    EXPECT_EQ(card->txtDesc().GetText(), locale.Get("ACHIEVEMENT_HIDDEN"));
    file->UnlockAchievement(secret->id());
    // One card is filled three times over, so each call must replace what the last one left: the
    // mark goes for the earned secret and has to come back for the plain one that is still locked.
    card->SetAchievement(*secret);
    EXPECT_EQ(card->txtName().GetText(), secret->name());
    EXPECT_EQ(card->overlay(), nullptr);
    card->SetAchievement(*open);
    EXPECT_EQ(card->txtDesc().GetText(), open->description()) << "a plain one tells what to do";
    ASSERT_NE(card->overlay(), nullptr);
    EXPECT_EQ(card->overlay()->GetSprite()->name, "achievement_locked");
}

TEST_F(InfoBookTest, TheReportSaysSentOnlyWhenSomethingWasSent) {
    struct Case {
        bool connected;
        bool reached;
        std::string_view said;
    };
    // No hook at all and a hook that reports failure must read the same to the player; only a hook
    // that returns true earns the word "sent".
    for (const Case& c :
         {Case{false, false, "GAME_SERVICES_UNAVAILABLE"}, Case{true, false, "GAME_SERVICES_UNAVAILABLE"},
          Case{true, true, "ACHIEVEMENT_REPORT_SENT"}}) {
        int asked = 0;
        UIMenuAchievements::reportAllUnlockedAchievements = nullptr;
        if (c.connected)
            UIMenuAchievements::reportAllUnlockedAchievements = [&](const SaveFile&) {
                // Counted to show that one press asks exactly once, and that a failed report is
                // not quietly tried again.
                ++asked;
                return c.reached;
            };
        auto& grid = uiSystem->RequestMenu<UIMenuAchievements>();
        Steps(2);
        ASSERT_NE(grid.btnReportToServer(), nullptr);
        grid.ClickBtnReportToServer();
        Steps(1);
        EXPECT_EQ(DialogText(), locale.Get(c.said));
        EXPECT_EQ(asked, c.connected ? 1 : 0);
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
    // The platform is switched before the menu is requested, since on the web the button is not
    // made at all, rather than made and hidden.
    GameContext::SetPlatform(Platform::WEB);
    auto& web = uiSystem->RequestMenu<UIMenuAchievements>();
    EXPECT_EQ(web.btnReportToServer(), nullptr);
}

TEST_F(InfoBookTest, TheBookOpensItsScreensOverItselfAndTheCreditsRiseAndComeRound) {
    auto& book = uiSystem->RequestMenu<UIMenuGameInfo>();
    Steps(2);
    book.ClickBtnRecords();
    Steps(2);
    ASSERT_NE(uiSystem->GetActiveMenu<UIMenuRecords>(), nullptr);
    uiSystem->GetActiveMenu<UIMenuRecords>()->Withdraw();
    // Gives the records time to finish closing before the top menu is asked for.
    Seconds(1);
    EXPECT_EQ(uiSystem->GetTopMenu(), &book) << "the book is open beneath";

    // The credits measure themselves in the game's own face.
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    services.fonts.mainFont = Font::LoadWithOutline("assets/fonts", "latin");
    UIMenuCredits::readCreditsText = [] { return std::string("{0}\nus\n{1}\nyou\n{2}\nthem\n\n\n\n\n"); };
    book.ClickBtnCredits();
    Steps(1);
    auto* credits = uiSystem->GetActiveMenu<UIMenuCredits>();
    ASSERT_NE(credits, nullptr);
    EXPECT_NE(credits->txtCredits().GetText().find(locale.Get("CREDITS_PUBLISHER")), std::string::npos);
    const float height = credits->txtCredits().Rect().SizeDelta().y;
    ASSERT_GT(height, 0.f);
    // Both ends hang on the measured height. For a text 400 high, the rise comes round at 400 +
    // 333.9 = 733.9 and begins again at -520.
    EXPECT_FLOAT_EQ(credits->creditsOriginY(), -(height + 120));
    EXPECT_FLOAT_EQ(credits->creditsLoopY(), height + 0.9f * 371);
    const float start = credits->txtCredits().transform.LocalPosition().y;
    Seconds(1);
    // The text climbs 30 units a second; the tolerance of one unit allows for the size of a step.
    EXPECT_NEAR(credits->txtCredits().transform.LocalPosition().y - start, 30.f, 1.f);
    // The wait reckons with a first position near 0 and the 30 units already climbed. At a height
    // of 400 that leaves 703.9 units, about 23.5 seconds, and the extra tenth carries the text
    // over the loop's end. Had it not come round, it would now stand hundreds of units above its
    // start.
    Seconds((credits->creditsLoopY() - 30.f) / 30.f + 0.1f);
    EXPECT_LT(credits->txtCredits().transform.LocalPosition().y, start + 10.f) << "back below the page";
}

}  // namespace
}  // namespace brim::test
