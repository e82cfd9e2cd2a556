// The magic fountain's amount, price and conversion, and the blacksmith's keep amounts: what they show,
// what a bad field falls back to, and what reaches the file when the menu closes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/ids/Option.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/MenusFixture.h"
#include "menus/services/UIMenuEssenceConversion.h"
#include "menus/services/UIMenuLiquidate.h"
#include "ui/SteppedBack.h"
#include "ui/WorldBox.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/widgets/UICheckbox.h"

namespace brim::test {

namespace {

class FountainAndKeepAmountsTest : public MenusFixture {
protected:
    FountainAndKeepAmountsTest() {
        saves->LoadFileForPlay(saves->GetFile(1));
        file = saves->GetCurrentFile();
    }
    std::shared_ptr<SaveFile> file;
};

TEST_F(FountainAndKeepAmountsTest, TheFountainOpensAtTheMostTheGoldBuysAndConvertsAfterTheQuestion) {
    file->gold = BigInteger(20'999);
    auto& menu = uiSystem->RequestMenu<UIMenuEssenceConversion>();
    Steps(2);
    EXPECT_EQ(menu.desiredEssence(), BigInteger(2));
    EXPECT_EQ(menu.txtEssenceEarned().GetText(), "2");
    EXPECT_EQ(menu.txtGoldCost().GetText(), locale.Get("X_GOLD", {"14,000"}));
    menu.ClickBtnConvertHigher();
    EXPECT_EQ(menu.desiredEssence(), BigInteger(1));
    menu.ClickBtnConvertLower();
    EXPECT_EQ(menu.desiredEssence(), BigInteger(2));

    const BigInteger essenceBefore = file->GetEssence();
    menu.ClickBtnConvert();
    EXPECT_EQ(uiSystem->DialogBox().Message(),
              locale.Get("ESSENCE_CONVERT_CONFIRM", {"14 <size=-5>K</size>", "2"}));  // the short form
    EXPECT_EQ(file->GetGold(), BigInteger(20'999));                                   // nothing moves before the yes
    uiSystem->DialogBox().PressYes();
    EXPECT_EQ(file->GetGold(), BigInteger(6'999));
    EXPECT_EQ(file->GetEssence(), essenceBefore + BigInteger(2));
    // The new top is what 6,999 gold buys: nothing, shown as one.
    EXPECT_EQ(menu.desiredEssence(), BigInteger(1));
    menu.ClickBtnConvert();
    EXPECT_EQ(uiSystem->DialogBox().Message(), locale.Get("NOT_ENOUGH_GOLD"));
    EXPECT_EQ(file->GetEssence(), essenceBefore + BigInteger(2));
}

// The question is smaller than the fountain's card: the card, its explanation's first line with it, steps
// out of sight under it rather than frame it, and comes back once the question is answered. A refusal
// stands over the card the same way. The dark backing stays.
TEST_F(FountainAndKeepAmountsTest, TheCardStepsBackWhileItsQuestionStands) {
    file->gold = BigInteger(20'999);
    auto& menu = uiSystem->RequestMenu<UIMenuEssenceConversion>();
    Steps(2);
    EXPECT_EQ(AlphasOfWidgets(menu).lowest, 1.f);
    for (const bool affordable : {true, false}) {
        SCOPED_TRACE(affordable ? "the question" : "the refusal");
        if (!affordable) file->gold = BigInteger(10);
        menu.ClickBtnConvert();
        Seconds(0.5f);
        ASSERT_TRUE(uiSystem->GetActiveDialogBox());
        EXPECT_EQ(AlphasOfWidgets(menu).highest, 0.f);
        EXPECT_EQ(CanvasGroup::Resolve(menu.backing->gameObject).alpha, 1.f);
        if (affordable)
            uiSystem->DialogBox().PressNo();
        else
            uiSystem->DialogBox().PressOk();
        Seconds(0.5f);
        EXPECT_FALSE(uiSystem->GetActiveDialogBox());
        EXPECT_EQ(AlphasOfWidgets(menu).lowest, 1.f);
    }
}

TEST_F(FountainAndKeepAmountsTest, BigGoldShowsSeparatedDigitsAndAShortQuestion) {
    file->gold = BigInteger::FromString("7000000000000");
    auto& menu = uiSystem->RequestMenu<UIMenuEssenceConversion>();
    Steps(2);
    EXPECT_EQ(menu.txtEssenceEarned().GetText(), "1,000,000,000");
    menu.ClickBtnConvert();
    const std::string question = uiSystem->DialogBox().Message();
    EXPECT_EQ(question.find("7,000,000,000,000"), std::string::npos) << question;
}

TEST_F(FountainAndKeepAmountsTest, KeepAmountsAreStoredOnlyWhenTheMenuCloses) {
    auto& menu = uiSystem->RequestMenu<UIMenuLiquidate>();
    Steps(2);
    EXPECT_EQ(menu.input(0).Text(), "12");
    EXPECT_EQ(menu.input(1).Text(), "99");
    EXPECT_EQ(menu.input(2).Text(), "6");
    EXPECT_EQ(menu.input(3).Text(), "12");
    EXPECT_TRUE(menu.chkShowLiquidateConfirmation().isChecked());

    menu.ClickBtnSetLiquidateToZero();
    menu.input(1).SetText("9999");
    menu.chkShowLiquidateConfirmation().SetCheck(false);
    EXPECT_EQ(file->GetOption(Option::LIQUIDATE_KEEP_NUM_ACCESSORY), 12);  // not yet
    log.events.clear();
    menu.Withdraw();
    Steps(2);
    EXPECT_EQ(file->GetOption(Option::LIQUIDATE_KEEP_NUM_ACCESSORY), 0);
    EXPECT_EQ(file->GetOption(Option::LIQUIDATE_KEEP_NUM_RESOURCE), 9999);
    EXPECT_EQ(file->GetOption(Option::LIQUIDATE_KEEP_NUM_EQUIPMENT), 0);
    EXPECT_EQ(file->GetOption(Option::LIQUIDATE_KEEP_NUM_GEM), 0);
    // Unticked means NO, not OFF: the blacksmith reads YES as "ask".
    EXPECT_EQ(file->GetOption(Option::SHOW_CONFIRMATION_BEFORE_LIQUIDATING), static_cast<int>(OptionValue::NO));
    EXPECT_EQ(log.Named(GlobalEvent::OPTION_SET).size(), 5u);

    // Opening again shows what was stored; defaults restore the four amounts and leave the box alone.
    auto& again = uiSystem->RequestMenu<UIMenuLiquidate>();
    Steps(2);
    EXPECT_EQ(again.input(1).Text(), "9999");
    EXPECT_FALSE(again.chkShowLiquidateConfirmation().isChecked());
    again.ClickBtnSetLiquidateToDefaults();
    EXPECT_EQ(again.input(0).Text(), "12");
    EXPECT_EQ(again.input(1).Text(), "99");
    EXPECT_FALSE(again.chkShowLiquidateConfirmation().isChecked());
}

// The two keep-amount buttons ("Defaults", "По умолчанию") keep their letters clear of the rim at both
// ends in every language: the longest shrink to fit rather than fill the button.
TEST_F(FountainAndKeepAmountsTest, TheKeepAmountButtonLabelsStandClearOfTheirRims) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    for (Language language : EnumValues<Language>()) {
        SCOPED_TRACE(EnumName(language));
        SpeakLanguage(language);
        auto& menu = uiSystem->RequestMenu<UIMenuLiquidate>();
        Steps(2);
        for (const char* name : {"Btn Defaults", "Btn Zero"}) {
            const GameObject* button = nullptr;
            for (const GameObject* child : menu.gameObject.Children())
                if (child->Name() == name) button = child;
            ASSERT_TRUE(button) << name;
            // The buttons are 30 high.
            EXPECT_TRUE(LettersClearOfEnds(*button->GetComponentInChildren<UIText>(), *button, 30.f));
        }
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
    locale.SetLanguage(Language::EN);
}

TEST_F(FountainAndKeepAmountsTest, AFieldWithoutAWholeNumberFallsBackToItsDefaultAndIsNeverStored) {
    file->SetOption(Option::LIQUIDATE_KEEP_NUM_GEM, 3);
    auto& menu = uiSystem->RequestMenu<UIMenuLiquidate>();
    Steps(2);
    menu.input(0).SetText("");
    menu.input(2).SetText("-4");
    menu.input(3).SetText("x1");
    menu.OnAnyLiquidateValueDeselected();  // any field let go puts every bad one right
    EXPECT_EQ(menu.input(0).Text(), "12");
    EXPECT_EQ(menu.input(2).Text(), "-4");  // a sign fits and parses: stored as it stands
    EXPECT_EQ(menu.input(3).Text(), "12");

    // A field still bad when the menu closes leaves its option as it was.
    menu.input(3).SetText("?");
    menu.Withdraw();
    Steps(2);
    EXPECT_EQ(file->GetOption(Option::LIQUIDATE_KEEP_NUM_EQUIPMENT), -4);
    EXPECT_EQ(file->GetOption(Option::LIQUIDATE_KEEP_NUM_GEM), 3);
}

TEST(WholeNumberParse, TakesWhatThePlayerMayTypeAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    const Case cases[] = {{"12", 12},
                          {" 7 ", 7},
                          {"-1", -1},
                          {"+3", 3},
                          {"", std::nullopt},
                          {"-", std::nullopt},
                          {"1.5", std::nullopt},
                          {"9a", std::nullopt},
                          {"99999999999", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(UIMenuLiquidate::ParseWholeNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace brim::test
