/*
 * Opens the class book on a prepared save file and checks what it shows, and what it writes back,
 * for the class it features. A test sets up purchases, scripts or mastery in the file, opens the
 * book through Open, features a class by handing its row to OnCellSelected, and then reads the
 * widgets and the class's record. The script box and the tavern tick are held back by the book:
 * the record changes when another class is featured or the book closes. Several tests therefore
 * look at the record on both sides of such a turn, and the order of their selections matters.
 */
#include <gtest/gtest.h>

#include "core/ids/PurchaseId.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "menus/classes/UIMenuClassData.h"
#include "menus/classes/UIMenuCustomizeClass.h"
#include "menus/party/PartyMenusFixture.h"
#include "model/characters/ClassData.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/lists/CellViewGeneric.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/widgets/UICheckbox.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim::test {
namespace {

class ClassDataTest : public PartyMenusFixture {
protected:
    // Classes are added only where the file lacks them, so that Record and Cell find them. With
    // the default in front, the script box reads default, Careful, Reckless, in the order the
    // scripts are made here.
    ClassDataTest() {
        for (const char* id : {"miner", "chef", "nurse"})
            if (!file->HasClassData(id)) file->AddClassData(id);
        first = file->AddNewNectarScriptWithName("Careful")->id;
        second = file->AddNewNectarScriptWithName("Reckless")->id;
    }
    UIMenuClassData& Open() {
        auto& menu = uiSystem->RequestMenu<UIMenuClassData>();
        Steps(2);
        return menu;
    }
    void Close(UIMenuClassData& inMenu) {
        inMenu.Withdraw();
        Steps(2);
    }
    // The row is found by the class's index in classes(), so rows and list must keep the same
    // order. The row has to be live in the scroller, as the result of CellViewAt is dereferenced
    // as it comes.
    CellViewGeneric& Cell(UIMenuClassData& inMenu, std::string_view inClass) {
        const auto& list = inMenu.classes();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->characterId() == inClass)
                return *static_cast<CellViewGeneric*>(inMenu.scroller().listScroller->CellViewAt(static_cast<int>(i)));
        throw std::runtime_error("no such class in the book");
    }
    // The class must already be in the file; the dark lord's test adds him before asking.
    ClassData& Record(std::string_view inClass) { return *file->GetClassData(inClass); }

    std::int32_t first = 0;
    std::int32_t second = 0;
};

TEST_F(ClassDataTest, TheBookListsTheFilesClassesAndFeaturesTheFirst) {
    UIMenuClassData& menu = Open();
    ASSERT_EQ(menu.classes().size(), file->GetAllClassData().size());
    EXPECT_EQ(menu.classes().front()->characterId(), "nectar_junkie");
    // Compared by address: the featured class is the file's own record from the list, not an equal
    // copy.
    EXPECT_EQ(menu.featuredClass(), menu.classes().front().get());
    EXPECT_TRUE(menu.classDetails().ActiveSelf());
    EXPECT_TRUE(Cell(menu, "nectar_junkie").IsHighlighted());
    EXPECT_FALSE(Cell(menu, "miner").IsHighlighted());
    EXPECT_EQ(Cell(menu, "miner").txtName().GetText(), PlayerCharacterData::GetPlayerData("miner").name());
    // Written on the page in the book's ink, as every book's rows are.
    const Color ink = Color::FromBytes(0x37, 0x21, 0x07);
    EXPECT_EQ(Cell(menu, "miner").txtName().GetColor(), ink);
    EXPECT_EQ(menu.slctScript()->txtLabel().GetColor(), ink);
    EXPECT_EQ(Cell(menu, "miner").imgBacking().GetSprite()->name, "panel_13");  // the book's own row

    menu.OnCellSelected(Cell(menu, "miner"));
    EXPECT_EQ(menu.featuredClass()->characterId(), "miner");
    EXPECT_TRUE(Cell(menu, "miner").IsHighlighted());
    EXPECT_FALSE(Cell(menu, "nectar_junkie").IsHighlighted());
}

// The box lists the default and then every script of the file; a class whose script is gone shows the
// default, and is stored so once the book saves it.
TEST_F(ClassDataTest, TheScriptBoxShowsEachClassesOwnScript) {
    // Bought before the book opens, since without the arena the box stays hidden.
    file->AddPurchase(PurchaseId::ARENA);
    Record("miner").SetCustomNectarScriptId(second);
    // No script of the file has the id 77, which makes this the class whose script is gone.
    Record("nurse").SetCustomNectarScriptId(77);
    UIMenuClassData& menu = Open();
    ASSERT_NE(menu.slctScript(), nullptr);
    ASSERT_EQ(menu.slctScript()->Labels().size(), 3u);
    EXPECT_EQ(menu.slctScript()->Labels()[2], locale.Get("ACTIVE_SCRIPT", {"Reckless"}));
    EXPECT_EQ(menu.slctScript()->Labels()[0], locale.Get("ACTIVE_SCRIPT", {locale.Get("DEFAULT")}));

    struct Case {
        const char* id;
        std::string data;
    };
    // The nurse comes last on purpose: closing then saves her with the default showing, which
    // turns her 77 into -1. The miner is turned away from with his own script showing and keeps
    // it.
    for (const Case& each :
         {Case{"nectar_junkie", "DEFAULT"}, Case{"miner", std::to_string(second)}, Case{"nurse", "DEFAULT"}}) {
        SCOPED_TRACE(each.id);
        menu.OnCellSelected(Cell(menu, each.id));
        EXPECT_TRUE(menu.slctScript()->gameObject.ActiveSelf());
        EXPECT_EQ(menu.slctScript()->curData(), each.data);
    }
    Close(menu);
    EXPECT_EQ(Record("nurse").customNectarScriptId(), -1);
    EXPECT_EQ(Record("miner").customNectarScriptId(), second);
    EXPECT_FALSE(file->FlagIsSet(Flag::ASSIGNED_A_NECTAR_SCRIPT));  // the book closed on the default
}

TEST_F(ClassDataTest, AChosenScriptIsStoredOnlyWhenThePlayerTurnsAwayOrCloses) {
    file->AddPurchase(PurchaseId::ARENA);
    Record("nurse").SetCustomNectarScriptId(first);
    UIMenuClassData& menu = Open();
    menu.OnCellSelected(Cell(menu, "miner"));
    // One step from the default lands on the first script, Careful.
    menu.slctScript()->NextLabel();
    EXPECT_EQ(Record("miner").customNectarScriptId(), -1);  // stepping through changes nothing yet

    // Featuring the nurse is what stores the miner's choice, so the box has to be read for him
    // before it is set to hers.
    menu.OnCellSelected(Cell(menu, "nurse"));
    EXPECT_EQ(Record("miner").customNectarScriptId(), first);
    EXPECT_EQ(menu.slctScript()->curData(), std::to_string(first));  // the nurse shows her own

    menu.slctScript()->NextLabel();
    EXPECT_EQ(Record("nurse").customNectarScriptId(), first);
    Close(menu);
    EXPECT_EQ(Record("nurse").customNectarScriptId(), second);
    // Here the book closes on a real script, so the flag is raised, unlike in the test above.
    EXPECT_TRUE(file->FlagIsSet(Flag::ASSIGNED_A_NECTAR_SCRIPT));
}

// Without the arena no class shows a script, and the chef never does; leaving keeps what they had.
TEST_F(ClassDataTest, AHiddenScriptBoxKeepsTheStoredScript) {
    // While the box is hidden its value says nothing about the class, so closing must leave the
    // stored script alone.
    Record("miner").SetCustomNectarScriptId(second);
    Record("chef").SetCustomNectarScriptId(first);
    {
        UIMenuClassData& menu = Open();
        menu.OnCellSelected(Cell(menu, "miner"));
        EXPECT_FALSE(menu.slctScript()->gameObject.ActiveSelf());
        Close(menu);
        EXPECT_EQ(Record("miner").customNectarScriptId(), second);
    }
    file->AddPurchase(PurchaseId::ARENA);
    UIMenuClassData& menu = Open();
    menu.OnCellSelected(Cell(menu, "chef"));
    EXPECT_FALSE(menu.slctScript()->gameObject.ActiveSelf());
    // The chef is left with his box hidden and the box then goes on to the miner's script; neither
    // record may pick up the other's id.
    menu.OnCellSelected(Cell(menu, "miner"));
    EXPECT_TRUE(menu.slctScript()->gameObject.ActiveSelf());
    Close(menu);
    EXPECT_EQ(Record("chef").customNectarScriptId(), first);
    EXPECT_EQ(Record("miner").customNectarScriptId(), second);
}

TEST_F(ClassDataTest, TheTavernTickNeedsTapSelectAndAClassThatDrinksThere) {
    UIMenuClassData& without = Open();
    EXPECT_FALSE(without.chkCanSpawn()->gameObject.ActiveSelf());
    Close(without);

    file->AddPurchase(PurchaseId::TAP_SELECT);
    UIMenuClassData& menu = Open();
    menu.OnCellSelected(Cell(menu, "miner"));
    ASSERT_TRUE(menu.chkCanSpawn()->gameObject.ActiveSelf());
    EXPECT_TRUE(menu.chkCanSpawn()->isChecked());
    // The tick and the record have opposite senses: unticked means preventSpawn is true, but not
    // before the miner is turned away from.
    menu.chkCanSpawn()->SetCheck(false);
    EXPECT_FALSE(Record("miner").preventSpawn);

    menu.OnCellSelected(Cell(menu, "chef"));  // the chef is never a patron
    EXPECT_FALSE(menu.chkCanSpawn()->gameObject.ActiveSelf());
    EXPECT_TRUE(Record("miner").preventSpawn);
    // The box comes back unticked from the record, having been hidden for the chef in between.
    menu.OnCellSelected(Cell(menu, "miner"));
    EXPECT_FALSE(menu.chkCanSpawn()->isChecked());
}

TEST_F(ClassDataTest, TheBarFillsWithProgressAndIsFullAtTheTop) {
    ClassData& miner = Record("miner");
    // Twice what level 50 asks, so the miner is past the last level; the level is then worked out
    // from the XP.
    miner.IncreaseMasteryXp(MasteryReward::GetXPRequiredForLevel(50) * 2);
    miner.CalculateMasteryLevelAndStatBoost();
    UIMenuClassData& menu = Open();
    EXPECT_EQ(menu.imgMasteryProgressBarTop().Rect().SizeDelta().x, 0.f);  // a new junkie has none
    menu.OnCellSelected(Cell(menu, "miner"));
    // An exact match: XP beyond the last level must not draw the bar longer than its full width.
    EXPECT_EQ(menu.imgMasteryProgressBarTop().Rect().SizeDelta().x, UIMenuClassData::PROGRESS_BAR_WIDTH);
    // The tag and the number are sought together, so that the same digits elsewhere in the text do
    // not count.
    EXPECT_NE(menu.txtClassLevel().GetText().find("</color>" + std::to_string(miner.masteryLevel())),
              std::string::npos);
}

TEST_F(ClassDataTest, TheDarkLordKeepsHisWardrobeShutBelowHisSkinLevel) {
    file->AddClassData("dark_lord");
    UIMenuClassData& menu = Open();
    menu.OnCellSelected(Cell(menu, "dark_lord"));
    menu.ClickBtnCustomize();
    Steps(2);
    ASSERT_NE(uiSystem->GetActiveDialogBox(), nullptr);
    EXPECT_EQ(uiSystem->GetActiveDialogBox()->Message(), locale.Get("DARK_LORD_CANT_CUSTOMIZE"));
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuCustomizeClass>(), nullptr);

    ClassData& lord = Record("dark_lord");
    // The level is looked up by its reward, so the test still holds if the reward moves to another
    // level.
    lord.IncreaseMasteryXp(MasteryReward::GetXPRequiredForLevel(
        lord.GetLevelRequiredForMasteryRewardType(MasteryRewardType::CHANGE_DARK_LORD_SKIN)));
    lord.CalculateMasteryLevelAndStatBoost();
    // The same book is asked again without being reopened, so his level has to be read at the
    // moment of the click.
    menu.ClickBtnCustomize();
    Steps(2);
    ASSERT_NE(uiSystem->GetActiveMenu<UIMenuCustomizeClass>(), nullptr);
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuCustomizeClass>()->targetClass(), &lord);
}

}  // namespace
}  // namespace brim::test
