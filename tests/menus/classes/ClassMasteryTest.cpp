#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/context/GameContext.h"
#include "core/util/NumberFormat.h"
#include "engine/canvas/ListScroller.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/text/Font.h"
#include "menus/classes/CellViewMasteryLevel.h"
#include "menus/classes/UIMenuClassMastery.h"
#include "menus/party/PartyMenusFixture.h"
#include "model/characters/ClassData.h"
#include "ui/dialogs/UIDialogBox.h"

namespace brim::test {
namespace {

class ClassMasteryTest : public PartyMenusFixture {
protected:
    UIMenuClassMastery& OpenAtLevel(std::string_view inClass, int inLevel) {
        if (!file->HasClassData(inClass)) file->AddClassData(inClass);
        ClassData& record = *file->GetClassData(inClass);
        record.IncreaseMasteryXp(MasteryReward::GetXPRequiredForLevel(inLevel));
        record.CalculateMasteryLevelAndStatBoost();
        auto& menu = uiSystem->RequestMenu<UIMenuClassMastery>();
        menu.SetTargetClass(record);
        Steps(2);
        return menu;
    }
    static CellViewMasteryLevel* Row(UIMenuClassMastery& inMenu, int inLevel) {
        return static_cast<CellViewMasteryLevel*>(inMenu.scroller().CellViewAt(inLevel - 1));
    }
};

TEST_F(ClassMasteryTest, TheListOpensAtTheTopOrWhereTheClassHasGot) {
    UIMenuClassMastery& early = OpenAtLevel("nurse", 5);
    ASSERT_EQ(early.targetClass()->masteryLevel(), 5);
    EXPECT_EQ(early.scroller().NumberOfCells(), 50);
    EXPECT_EQ(early.scroller().ScrollPosition(), 0.f);
    EXPECT_EQ(early.txtMasteryInfo().GetText(), early.targetClass()->PrintMasteryDataToString(true, true));

    UIMenuClassMastery& later = OpenAtLevel("miner", 30);
    EXPECT_NEAR(later.scroller().NormalizedScrollPosition(), 30.f / 50.f, 0.01f);
}

// Every fifth level is a taller row in large gold; the levels reached are lit, the rest dimmed.
TEST_F(ClassMasteryTest, RowsShowTheirLevelRewardAndWhetherTheClassHasGotThere) {
    UIMenuClassMastery& menu = OpenAtLevel("nurse", 3);
    EXPECT_EQ(menu.GetCellViewSize(menu.scroller(), 3), UIMenuClassMastery::ROW_HEIGHT);
    EXPECT_EQ(menu.GetCellViewSize(menu.scroller(), 4), UIMenuClassMastery::MILESTONE_ROW_HEIGHT);
    ASSERT_NE(Row(menu, 5), nullptr);
    EXPECT_NE(Row(menu, 5)->txtLevel().GetText().find("<size=58><color=yellow>5</color>"), std::string::npos);
    EXPECT_NE(Row(menu, 4)->txtLevel().GetText().find("<size=25><color=white>4</color>"), std::string::npos);
    EXPECT_EQ(Row(menu, 3)->imgBacking().GetColor(), Color::White());
    // White on the pale reached backing: both texts draw outlined.
    EXPECT_TRUE(Row(menu, 3)->txtLevel().Outline());
    EXPECT_TRUE(Row(menu, 3)->txtReward().Outline());
    EXPECT_NE(Row(menu, 4)->imgBacking().GetColor(), Color::White());

    EXPECT_EQ(Row(menu, 1)->txtReward().GetText(), "-");
    menu.OnCellSelected(*Row(menu, 1));
    Steps(2);
    EXPECT_EQ(uiSystem->GetActiveDialogBox(), nullptr);  // nothing to explain at level 1

    int rewarded = 2;
    while (!Row(menu, rewarded)->targetReward()) ++rewarded;
    EXPECT_EQ(Row(menu, rewarded)->txtReward().GetText(), Row(menu, rewarded)->targetReward()->ToString());
    menu.OnCellSelected(*Row(menu, rewarded));
    Steps(2);
    ASSERT_NE(uiSystem->GetActiveDialogBox(), nullptr);
    const std::string xp = FormatBigInt(BigInteger(MasteryReward::GetXPRequiredForLevel(rewarded)), locale, true, 5);
    const std::string tail = locale.Get("REQUIRES_X_XP", {xp});
    const std::string& message = uiSystem->GetActiveDialogBox()->Message();
    ASSERT_GE(message.size(), tail.size());
    EXPECT_EQ(message.substr(message.size() - tail.size()), tail);
}

// The large number of every fifth level is drawn in the plain face over a thin dark rim of its own, set
// off less than two units all round: the outlined face, grown to that size, swells into a black block
// that fills the gaps and holes of the digits. A row taken over by an ordinary level drops the rim.
TEST_F(ClassMasteryTest, ALargeLevelNumberHasAThinRimNotABlock) {
    UIMenuClassMastery& menu = OpenAtLevel("nurse", 3);
    CellViewMasteryLevel* row = Row(menu, 5);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->txtLevel().Outline());
    const glm::vec2 at = glm::vec2(row->txtLevel().transform.LocalPosition());
    for (const UIText* rim : row->txtLevelRim()) {
        EXPECT_TRUE(rim->gameObject.ActiveSelf());
        EXPECT_EQ(rim->GetColor(), Color::Black());
        EXPECT_NE(rim->GetText().find("<size=58>5</size>"), std::string::npos);
        const float apart = glm::length(glm::vec2(rim->transform.LocalPosition()) - at);
        EXPECT_GT(apart, 0.f);
        EXPECT_LT(apart, 2.f);
    }
    EXPECT_TRUE(Row(menu, 4)->txtLevel().Outline());
    for (const UIText* rim : Row(menu, 4)->txtLevelRim()) EXPECT_FALSE(rim->gameObject.ActiveSelf());

    row->SetMasteryRewardAndLevel(std::nullopt, 6, false);
    EXPECT_TRUE(row->txtLevel().Outline());
    for (const UIText* rim : row->txtLevelRim()) EXPECT_FALSE(rim->gameObject.ActiveSelf());
}

// The rim's copies stand off by whole screen pixels at every window scale, the same on opposite sides,
// so that the rim is even all round the number.
TEST_F(ClassMasteryTest, TheLargeNumbersRimIsEvenAtEveryScale) {
    const float before = GameContext::canvasScaleFactor;
    for (const float canvas : {1.f, 2.f, 2.91f}) {
        GameContext::canvasScaleFactor = canvas;
        UIMenuClassMastery& menu = OpenAtLevel("nurse", 3);
        CellViewMasteryLevel* row = Row(menu, 5);
        ASSERT_NE(row, nullptr);
        const glm::vec2 at = glm::vec2(row->txtLevel().transform.LocalPosition());
        glm::vec2 sum(0.f);
        for (const UIText* rim : row->txtLevelRim()) {
            const glm::vec2 off = (glm::vec2(rim->transform.LocalPosition()) - at) * canvas;
            EXPECT_NEAR(off.x, std::round(off.x), 1e-3f) << canvas;
            EXPECT_NEAR(off.y, std::round(off.y), 1e-3f) << canvas;
            EXPECT_GE(glm::length(off), 1.f - 1e-3f) << canvas;
            sum += off;
        }
        EXPECT_NEAR(sum.x, 0.f, 1e-3f) << canvas;
        EXPECT_NEAR(sum.y, 0.f, 1e-3f) << canvas;
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
    GameContext::canvasScaleFactor = before;
}

// The title is shrunk to fit its line; in no language may it drop below three quarters of its size
// ("Meisterschaftsbelohnungen").
TEST_F(ClassMasteryTest, TheTitleKeepsThreeQuartersOfItsSizeInEveryLanguage) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    for (Language language : {Language::EN, Language::DE, Language::FR, Language::PT, Language::RU, Language::ZH,
                              Language::ES, Language::KO}) {
        SpeakLanguage(language);
        UIMenuClassMastery& menu = OpenAtLevel("nurse", 5);
        for (UIText* text : menu.gameObject.GetComponentsInChildren<UIText>()) {
            if (text->GetText() != locale.Get("MASTERY_REWARDS")) continue;
            EXPECT_GE(text->Layout().fontSize, 0.75f * text->AutoSizeMax()) << EnumName(language);
        }
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
    locale.SetLanguage(Language::EN);
}

}  // namespace
}  // namespace brim::test
