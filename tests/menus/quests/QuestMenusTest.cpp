// The quest card and the three quest menus: what a card shows, turning in a fetch quest, the claim
// queue, the give menu's own quest, and the log's two tabs.

#include <gtest/gtest.h>

#include <filesystem>

#include "adventure/skills/Skill.h"
#include "core/ids/QuestId.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/text/Font.h"
#include "menus/quests/QuestScreensFixture.h"
#include "menus/quests/UIMenuClaimQuests.h"
#include "menus/quests/UIMenuGiveQuest.h"
#include "menus/quests/UIMenuQuestLog.h"
#include "menus/quests/UIPanelQuest.h"
#include "ui/WorldBox.h"
#include "ui/input/CursorController.h"
#include "ui/lists/CellViewGeneric.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim::test {
namespace {

using QuestMenusTest = QuestScreensFixture;

TEST_F(QuestMenusTest, TheCardShowsItsTasksAndMovesItsLowerRuleUnderTheLast) {
    for (int id : {14, 4}) {
        file->GiveQuest(id);
        auto& menu = uiSystem->RequestMenu<UIMenuGiveQuest>();
        menu.SetQuest(LogQuest(id));
        const UIPanelQuest& card = menu.Panel();
        const int tasks = static_cast<int>(LogQuest(id)->tasks().size());
        for (int row = 0; row < UIPanelQuest::MAX_TASKS; ++row) EXPECT_EQ(card.TaskRowShown(row), row < tasks);
        EXPECT_FLOAT_EQ(card.LowerSeparatorY(), 40.f - 23.f * static_cast<float>(tasks)) << "quest " << id;
        EXPECT_EQ(card.SealText(), locale.Get("ACCEPT"));
        if (id == 14) {
            EXPECT_NE(card.TaskText(0).GetText().find("0/20"), std::string::npos) << "an open count shows its progress";
        }
        menu.Withdraw();
        Steps(2);
    }
}

// The wax seal is the card's one button: with a mouse, the cursor must point at it like at any other.
TEST_F(QuestMenusTest, TheCursorRaisesItsHandOverTheWaxSeal) {
    auto normal = std::make_shared<Sprite>(Sprite{.name = "cursor", .width = 8, .height = 8});
    auto hand = std::make_shared<Sprite>(Sprite{.name = "cursor_hover", .width = 8, .height = 8});
    CursorController& cursor = CursorController::Create(world.Create("Cursor Canvas"), app.GetInput(), normal, hand);
    services.cursorController = &cursor;
    file->GiveQuest(14);
    auto& menu = uiSystem->RequestMenu<UIMenuGiveQuest>();
    menu.SetQuest(LogQuest(14));
    Steps(2);
    Button& seal = menu.Panel().SealButton();
    ASSERT_TRUE(menu.Panel().SealShown());
    const auto corners = seal.gameObject.GetComponent<RectTransform>()->WorldCorners();
    const Canvas& root = seal.gameObject.GetComponentInParent<Canvas>()->RootCanvas();
    const glm::vec2 onSeal =
        glm::vec2(root.transform.InverseTransformPoint(glm::vec3((corners[0] + corners[2]) * 0.5f, 0)));
    app.GetInput().Push(InputEvent::PointerMove(ScreenOf(onSeal)));
    Steps(1);
    EXPECT_EQ(cursor.imgCursor->GetSprite(), hand);
    app.GetInput().Push(InputEvent::PointerMove(ScreenOf(onSeal + glm::vec2(0, 200))));
    Steps(1);
    EXPECT_EQ(cursor.imgCursor->GetSprite(), normal);
    services.cursorController = nullptr;
}

// Every quest's name fits the ribbon at the head of the card, the longest ones shrunk to fit.
TEST_F(QuestMenusTest, EveryQuestNameFitsItsRibbon) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    services.fonts.mainFont = Font::LoadWithOutline("assets/fonts", "latin");
    auto& menu = uiSystem->RequestMenu<UIMenuGiveQuest>();
    int shrunk = 0;
    for (const auto& quest : Quest::quests()) {
        const int id = quest->id();
        file->GiveQuest(id);
        menu.SetQuest(LogQuest(id));
        UIText& name = menu.Panel().NameText();
        const TextLayout& laid = name.Layout();
        ASSERT_FALSE(laid.lines.empty()) << "quest " << id;
        EXPECT_LE(laid.lines.size(), 1u) << "quest " << id;
        EXPECT_LE(laid.lines[0].width, UIPanelQuest::NAME_WIDTH) << name.GetText();
        shrunk += name.ShownSize() < 30.f ? 1 : 0;
    }
    EXPECT_GT(shrunk, 0) << "the catalogue has names too long for the full size";
}

// In the long-worded languages no quest's name is shrunk below three quarters of its size on its ribbon.
TEST_F(QuestMenusTest, NoQuestNameDropsBelowThreeQuartersOfItsSize) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    services.fonts.mainFont = Font::LoadWithOutline("assets/fonts", "latin");
    for (Language language : {Language::DE, Language::RU}) {
        locale.SetLanguage(language);
        auto& menu = uiSystem->RequestMenu<UIMenuGiveQuest>();
        for (const auto& quest : Quest::quests()) {
            if (!file->HasQuest(quest->id())) file->GiveQuest(quest->id());
            menu.SetQuest(LogQuest(quest->id()));
            UIText& name = menu.Panel().NameText();
            EXPECT_GE(name.ShownSize(), 0.75f * 30) << EnumName(language) << ": " << name.GetText();
        }
        menu.Withdraw();
        Seconds(0.3f);
    }
    locale.SetLanguage(Language::EN);
}

// The blacksmith's first fetch: the goods in hand tick the row and offer TURN_IN before the quest is
// complete; turning in takes the goods and pays.
TEST_F(QuestMenusTest, AFetchQuestIsTurnedInFromTheLogAndTakesTheGoods) {
    file->GiveQuest(21);
    file->AddItem("44", 1);
    auto& log = uiSystem->RequestMenu<UIMenuQuestLog>();
    Steps(3);
    UIPanelQuest& card = log.Panel();
    ASSERT_EQ(card.TargetQuest(), LogQuest(21));
    EXPECT_FALSE(LogQuest(21)->isComplete());
    EXPECT_TRUE(card.TaskTicked(0));
    ASSERT_TRUE(card.SealShown());
    EXPECT_EQ(card.SealText(), locale.Get("TURN_IN"));

    Click(card.SealButton());
    EXPECT_EQ(file->GetNumItemOwned("44"), BigInteger(std::int64_t{0}));
    EXPECT_TRUE(LogQuest(21)->rewardClaimed());
    EXPECT_TRUE(LogQuest(21)->isComplete()) << "claiming completes the fetch";
    EXPECT_EQ(this->log.Named(GlobalEvent::QUEST_CLAIMED), std::vector<std::string>{"QUEST_CLAIMED 21"});
    EXPECT_TRUE(log.NoQuestsTextShown()) << "the active tab is empty now";

    log.SetQuestType(UIMenuQuestLog::COMPLETE);
    ASSERT_EQ(log.Quests().size(), 1u);
    EXPECT_FALSE(card.SealShown()) << "a claimed quest has no seal";
    EXPECT_EQ(card.TaskText(0).GetText().find("1/"), std::string::npos) << "and no counters";
}

TEST_F(QuestMenusTest, TheClaimMenuPaysFinishedQuestsInLogOrderAndClosesAfterTheLast) {
    for (int id : {1, 2, 3}) GiveComplete(id);
    file->GiveQuest(4);  // open, not offered
    const BigInteger goldBefore = file->gold;
    Handle<UIMenuClaimQuests> claim = &uiSystem->RequestMenu<UIMenuClaimQuests>();
    claim->ShowAllCompletedQuests();
    Steps(3);
    std::vector<int> shown;
    for (int i = 0; i < 4 && claim; ++i) {
        shown.push_back(claim->Panel().TargetQuest()->id());
        claim->ClaimOrAcceptCurQuest();  // what the back key does
        Steps(2);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(claim) << "gone after the last";
    EXPECT_EQ(file->gold, goldBefore + BigInteger(std::int64_t{5 + 10 + 10}));
    EXPECT_FALSE(LogQuest(4)->rewardClaimed());
}

// The carpenter's quest pays in harder nails: once it is claimed from the card, "SWIFT_METAL" hits with
// its doubled multiplier at once, not only after some later claim.
TEST_F(QuestMenusTest, ClaimingTheCarpentersQuestPowersUpHisSkillAtOnce) {
    const auto carpenters = static_cast<std::int32_t>(QuestId::CARPENTER_POWER_UP_SKILL);
    const Skill& nails = Skill::GetSkill("SWIFT_METAL");
    ASSERT_FLOAT_EQ(nails.attackMultiplier, 2.f);
    GiveComplete(carpenters);
    Handle<UIMenuClaimQuests> claim = &uiSystem->RequestMenu<UIMenuClaimQuests>();
    claim->ShowAllCompletedQuests();
    Steps(3);
    claim->ClaimOrAcceptCurQuest();
    Steps(2);
    EXPECT_TRUE(file->HasCompletedQuestAndClaimedReward(carpenters));
    EXPECT_FLOAT_EQ(nails.attackMultiplier, 4.f);
    Skill::AugmentAllSkillsBasedOnSaveFile(SaveFile{});  // the registry outlives this test
}

TEST_F(QuestMenusTest, EachGiveMenuGoesOnlyForItsOwnQuest) {
    file->GiveQuest(1);
    file->GiveQuest(2);
    auto& first = uiSystem->RequestMenu<UIMenuGiveQuest>();
    first.SetQuest(LogQuest(1));
    auto& second = uiSystem->RequestMenu<UIMenuGiveQuest>();
    second.SetQuest(LogQuest(2));
    Steps(3);
    second.ClaimOrAcceptCurQuest();
    EXPECT_EQ(log.Named(GlobalEvent::QUEST_ACCEPTED), std::vector<std::string>{"QUEST_ACCEPTED 2"});
    EXPECT_TRUE(second.WithdrawRequested());
    EXPECT_FALSE(first.WithdrawRequested());
}

TEST_F(QuestMenusTest, TheActiveTabPutsFinishedQuestsFirstAndAnEmptyTabSaysSo) {
    file->GiveQuest(1);
    file->GiveQuest(2);
    GiveComplete(3);
    auto& log = uiSystem->RequestMenu<UIMenuQuestLog>();
    Steps(3);
    std::vector<int> order;
    for (const auto& each : log.Quests()) order.push_back(each->id());
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(log.Panel().TargetQuest()->id(), 3);
    EXPECT_EQ(log.Panel().SealText(), locale.Get("CLAIM"));

    log.SetQuestType(UIMenuQuestLog::COMPLETE);
    EXPECT_TRUE(log.NoQuestsTextShown());
    EXPECT_FALSE(log.Panel().gameObject.ActiveSelf());
    EXPECT_FLOAT_EQ(log.TabText(UIMenuQuestLog::ACTIVE).GetColor().a, 0.2f);
}

// The rows and the strap stand inside the board's rim, side by side, and the featured row holds its
// arrow: nothing pokes past the wooden frame or lies under the strap.
TEST_F(QuestMenusTest, TheLogsRowsAndStrapKeepInsideTheBoard) {
    for (int id : {1, 2, 14}) file->GiveQuest(id);
    auto& log = uiSystem->RequestMenu<UIMenuQuestLog>();
    Steps(3);
    const ListScrollerManager& list = log.List();
    const WorldRect board = WorldBox(list.imgBacking->Rect());
    const float rim = UIMenuQuestLog::BOARD_RIM * (board.maxX - board.minX) / UIMenuQuestLog::BOARD_SIZE.x;
    const WorldRect strap = WorldBox(list.imgScrollbarHandle->Rect());
    const WorldRect viewport = WorldBox(*list.rectTransformScroller);
    for (const WorldRect& each : {strap, viewport}) {
        EXPECT_GE(each.minX, board.minX + rim - 0.01f);
        EXPECT_LE(each.maxX, board.maxX - rim + 0.01f);
        EXPECT_GE(each.minY, board.minY + rim - 0.01f);
        EXPECT_LE(each.maxY, board.maxY - rim + 0.01f);
    }
    const std::vector<CellView*> rows = list.listScroller->ActiveCellViews();
    ASSERT_EQ(rows.size(), 3u);
    int arrows = 0;
    for (CellView* each : rows) {
        const WorldRect row = WorldBox(*each->gameObject.GetComponent<RectTransform>());
        EXPECT_GE(row.minX, board.minX + rim - 0.01f);
        EXPECT_LT(row.maxX, strap.minX) << "a row runs under the strap";
        const auto& cell = static_cast<CellViewGeneric&>(*each);
        if (!cell.IsHighlighted()) continue;
        ++arrows;
        const GameObject* arrow = cell.gameObject.Find("elements container/arrow_select_3");
        ASSERT_NE(arrow, nullptr);
        // The arrow's back is drawn from the second column of its 16 pixels.
        const float arrowLeft =
            arrow->transform.Position().x - 7.f * (row.maxX - row.minX) / list.rectTransformScroller->SizeDelta().x;
        EXPECT_GE(arrowLeft, viewport.minX - 0.01f) << "the list clips the arrow";
    }
    EXPECT_EQ(arrows, 1);
}

// The strap's peg shows only when there are more quests than rows in view; with every quest in view the
// board shows its bare groove, not a peg standing from end to end.
TEST_F(QuestMenusTest, TheLogsPegShowsOnlyWhenThereIsMoreToScroll) {
    for (const std::size_t given : {3u, 9u}) {
        for (std::size_t k = 0; k < given && k < Quest::quests().size(); ++k)
            if (!file->HasQuest(Quest::quests()[k]->id())) file->GiveQuest(Quest::quests()[k]->id());
        auto& log = uiSystem->RequestMenu<UIMenuQuestLog>();
        Steps(3);
        const ListScrollerManager& list = log.List();
        const bool moreThanShow = list.listScroller->ActiveCellViews().size() < given;
        EXPECT_EQ(moreThanShow, given == 9u) << given << " quests";
        EXPECT_EQ(list.imgScrollbarHandle->gameObject.ActiveInHierarchy(), moreThanShow) << given << " quests";
        EXPECT_TRUE(list.imgScrollbarBacking->gameObject.ActiveInHierarchy());
        log.Withdraw();
        Seconds(0.5f);
    }
}

TEST_F(QuestMenusTest, ARecipeRewardShowsNoQuantity) {
    for (const auto& each : Quest::quests()) {
        if (!each->HasACraftingRecipeReward()) continue;
        file->GiveQuest(each->id());
        auto& menu = uiSystem->RequestMenu<UIMenuGiveQuest>();
        menu.SetQuest(LogQuest(each->id()));
        const auto& rewards = each->rewardBundle().loot();
        for (std::size_t i = 0; i < rewards.size(); ++i)
            EXPECT_EQ(menu.Panel().RewardIcon(static_cast<int>(i))->txtQuantity().gameObject.ActiveSelf(),
                      rewards[i].lootType() != LootType::CRAFTING_RECIPE);
        return;
    }
    FAIL() << "no quest rewards a recipe";
}

}  // namespace
}  // namespace brim::test
