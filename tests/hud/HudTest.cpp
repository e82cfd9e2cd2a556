// The head-up display: its captions, the switch of automatic combat and the options button that follows
// it, the loot landing in the purse, and the lock that silences it.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "adventure/skills/Skill.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/PurchaseId.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "hud/HudFixture.h"
#include "hud/hud/HudMenus.h"
#include "hud/hud/UIButtonAuto.h"
#include "hud/hud/UIHUD.h"
#include "presentation/ViewServices.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/system/UIRenderOrder.h"
#include "ui/widgets/UIPanelCurrencyDisplay.h"

namespace brim::test {
namespace {

// A menu over the town with its title where the menus put theirs, across the top-left corner.
class UIMenuTitled : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuTitled";

protected:
    void Awake() override {
        UIManager::Awake();
        AddBacking(0.8f);
        AddTitle("WARP", false, -300, 131);
    }
};

class HudTest : public HudFixture {
protected:
    UIHUD& Hud(const std::string& inModule) {
        uiSystem->SetHUDFactory([](GameObject& inObject) -> UIManager& { return inObject.AddComponent<UIHUD>(); });
        auto& hud = static_cast<UIHUD&>(uiSystem->RequestHUD());
        hud.SetupForModule(inModule);
        Steps(2);
        return hud;
    }
    static bool OptionsEnabled(UIHUD& inHud) { return inHud.btnOptions().Interactable(); }
};

TEST_F(HudTest, TheTownNamesTheDimensionItIsIn) {
    struct Case {
        int dimension;
        std::string caption;
        bool relics;
    };
    for (const Case& c : {Case{1, "", false}, Case{5, locale.Get("DIMENSION_X", {"5"}), true},
                          Case{10, locale.Get("RUIN"), true}, Case{11, locale.Get("WARRIORS_DIMENSION"), true}}) {
        file->curDimension = c.dimension;
        UIHUD& hud = Hud("TOWN");
        EXPECT_EQ(hud.txtDimension()->GetText(), c.caption) << "dimension " << c.dimension;
        EXPECT_TRUE(hud.txtDimension()->Outline()) << "white on a pale sky reads only outlined";
        EXPECT_EQ(hud.btnRelics() != nullptr, c.relics) << "dimension " << c.dimension;
        ASSERT_NE(hud.GetChildByName("Btn Questlog"), nullptr);
        uiSystem->DestroyHUD();
        Steps(1);
    }
}

TEST_F(HudTest, AutomaticCombatKeepsTheOptionsOffUntilTheNextManualTurn) {
    Hire({"nurse"});
    Adventure& trip = Trip();
    UIHUD& hud = Hud("DUNGEON");
    hud.AttachToAdventure(trip);
    EXPECT_TRUE(OptionsEnabled(hud));
    EXPECT_EQ(hud.btnAuto()->txtAuto().GetText(), "AUTO OFF");

    hud.btnAuto()->button().Press();  // the pictures are drawn in their own tests; here the press is enough
    EXPECT_TRUE(file->OptionSetTo(Option::AUTO_COMBAT, static_cast<int>(OptionValue::ON)));
    EXPECT_EQ(hud.btnAuto()->txtAuto().GetText(), "AUTO ON");
    EXPECT_FALSE(OptionsEnabled(hud));
    EXPECT_EQ(log.Named(GlobalEvent::OPTION_SET), std::vector<std::string>{"OPTION_SET 0"});

    std::vector<std::string> opened;
    HudMenus::openOptions = [&](const std::string& inModule) { opened.push_back(inModule); };
    hud.ForceOpenOptionsIfPossible();
    EXPECT_TRUE(opened.empty());

    hud.ForceToggleAutoIfPossible();  // the back key while the trip plays itself
    EXPECT_TRUE(file->OptionSetTo(Option::AUTO_COMBAT, static_cast<int>(OptionValue::OFF)));
    EXPECT_FALSE(OptionsEnabled(hud)) << "off again, the options wait for the party's own turn";

    CharacterData& member = *trip.playerTeam.members.front();
    trip.ECharacterActivated.Emit(trip, member);
    EXPECT_TRUE(OptionsEnabled(hud));
    hud.ForceOpenOptionsIfPossible();
    EXPECT_EQ(opened, std::vector<std::string>{"DUNGEON"});
    HudMenus::Clear();
}

// The round switch's label fits inside its rim in both states in every language, in its own face, at
// three quarters of its size or more; Chinese stands on one line at full size ("自动关"), and where a label
// takes two lines ("AUTO" over "AUS") their glyphs do not touch.
TEST_F(HudTest, TheAutoSwitchsLabelFitsItsRimInBothStatesInEveryLanguage) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    for (Language language : EnumValues<Language>()) {
        SpeakLanguage(language);
        UIHUD& hud = Hud("DUNGEON");
        for (bool on : {false, true}) {
            if (on)
                hud.btnAuto()->ShowAutoOn();
            else
                hud.btnAuto()->ShowAutoOff();
            UIText& label = hud.btnAuto()->txtAuto();
            const TextLayout& laid = label.Layout();
            const std::string what = std::string(EnumName(language)) + ": " + label.GetText();
            EXPECT_EQ(label.Spill(), glm::vec2(0.f)) << what;
            EXPECT_GE(laid.fontSize, 0.75f * label.AutoSizeMax()) << what;
            if (language == Language::ZH) {
                EXPECT_EQ(laid.lines.size(), 1u) << what;
                EXPECT_FLOAT_EQ(laid.fontSize, label.AutoSizeMax()) << what;
            }
            // The glyphs of each line, as the heights they are drawn between.
            std::vector<glm::vec2> rows(laid.lines.size(), glm::vec2(1e9f, -1e9f));
            for (const LaidGlyph& glyph : laid.glyphs) {
                const float middle = glyph.min.y + glyph.size.y / 2;
                for (std::size_t l = 0; l < laid.lines.size(); ++l) {
                    if (middle > laid.lines[l].top || middle < laid.lines[l].bottom) continue;
                    rows[l] = {std::min(rows[l].x, glyph.min.y), std::max(rows[l].y, glyph.min.y + glyph.size.y)};
                }
            }
            for (std::size_t l = 1; l < rows.size(); ++l) EXPECT_GT(rows[l - 1].x, rows[l].y) << what;
        }
        uiSystem->DestroyHUD();
        Steps(1);
    }
    locale.SetLanguage(Language::EN);
}

TEST_F(HudTest, TheLevelCaptionFollowsTheTripAndTheKeysShowInThePurse) {
    Hire({"nurse"});
    Adventure& trip = Trip();
    trip.keys = 3;
    file->AddPurchase(PurchaseId::ODDITY_FPH, true);
    file->SetPurchaseActiveState(PurchaseId::ODDITY_FPH, true);
    UIHUD& hud = Hud("DUNGEON");
    hud.AttachToAdventure(trip);
    EXPECT_EQ(hud.currencyDisplay()->txtCaps().GetText(), "3");
    EXPECT_TRUE(hud.txtLevel()->Outline()) << "white on a pale sky or sunlit sand reads only outlined";
    ASSERT_NE(hud.txtFPH(), nullptr);
    EXPECT_TRUE(hud.txtFPH()->Outline()) << "the pace under the floor reads over the same skies";
    trip.battleNum = 12345;
    trip.EBattleStarted.Emit(trip);
    EXPECT_EQ(hud.txtLevel()->GetText(), locale.Get("DUNGEON_LEVEL_X", {"12,345"}));
    trip.trip.forceWarpAtNextPaths = true;
    trip.EBattleStarted.Emit(trip);
    EXPECT_EQ(hud.txtLevel()->GetText(), locale.Get("DUNGEON_LEVEL_X", {"12,345"}) + "*");
    trip.keys = 1;
    trip.EAdventureKeyUsed.Emit(trip);
    EXPECT_EQ(hud.currencyDisplay()->txtCaps().GetText(), "1");
}

TEST_F(HudTest, TheSkillNameRisesFromInvisibleEachTimeAndTheHudIsWhereLootLands) {
    UIHUD& hud = Hud("DUNGEON");
    EXPECT_EQ(ViewServices::lootDestinations, &hud);
    bus.BroadcastEvent(GlobalEvent::SHOW_SKILL_NAME_REQUESTED, nullptr, {"HEAL"});
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(hud.txtActiveSkillName()->GetColor().a, 1.f);
    bus.BroadcastEvent(GlobalEvent::SHOW_SKILL_NAME_REQUESTED, nullptr, {"STRIKE"});
    EXPECT_LT(hud.txtActiveSkillName()->GetColor().a, 0.5f);
    EXPECT_EQ(hud.txtActiveSkillName()->GetText(), Skill::GetSkill("STRIKE").name());
    bus.BroadcastEvent(GlobalEvent::HIDE_SKILL_NAME_REQUESTED);
    EXPECT_EQ(hud.txtActiveSkillName()->GetText(), "");
    uiSystem->DestroyHUD();
    Steps(1);
    EXPECT_EQ(ViewServices::lootDestinations, nullptr);
}

TEST_F(HudTest, ALockedHudHearsNothingAndDoesNotCatchUp) {
    UIHUD& hud = Hud("TOWN");
    hud.LockGlobalEventUpdates();
    file->AddGold(500);
    EXPECT_EQ(hud.currencyDisplay()->txtGold().GetText(), "0");
    hud.UnlockGlobalEventUpdates();
    EXPECT_EQ(hud.currencyDisplay()->txtGold().GetText(), "0");
    bus.BroadcastEvent(GlobalEvent::CHEST_OPENED);
    EXPECT_EQ(hud.currencyDisplay()->txtGold().GetText(), "500");
}

TEST_F(HudTest, TheTavernSwapsTheOptionsForItsOwnButtons) {
    UIHUD& hud = Hud("TOWN");
    bus.BroadcastEvent(GlobalEvent::ENTERED_TAVERN);
    EXPECT_FALSE(hud.btnOptions().gameObject.ActiveSelf());
    ASSERT_EQ(hud.tempIcons().size(), 1u);
    ASSERT_NE(hud.GetChildByName("Btn Exit"), nullptr);
    hud.GetChildByName("Btn Exit")->GetComponent<Button>()->Press();
    EXPECT_EQ(log.Named(GlobalEvent::TOWN_REQUEST), std::vector<std::string>{"TOWN_REQUEST close_tavern"});
    bus.BroadcastEvent(GlobalEvent::EXITED_TAVERN);
    Steps(1);
    EXPECT_TRUE(hud.btnOptions().gameObject.ActiveSelf());
    EXPECT_EQ(hud.GetChildByName("Btn Exit"), nullptr);
}

TEST_F(HudTest, BattleCreditsShowTheirButtonOnTheFrameTheyWait) {
    UIHUD& hud = Hud("TOWN");
    EXPECT_FALSE(hud.btnCollectCredits()->gameObject.ActiveSelf());
    file->battleCreditsEarnedButNotCollected = 5;
    Steps(1);
    EXPECT_TRUE(hud.btnCollectCredits()->gameObject.ActiveSelf());
    file->battleCreditsEarnedButNotCollected = 0;
    Steps(1);
    EXPECT_FALSE(hud.btnCollectCredits()->gameObject.ActiveSelf());
}

// The info book and the dimension's name sit where the menus write their titles, and the quest bag, the
// mail and the relics where the larger books reach: while a menu stands over the town they all step out of
// sight, the buttons letting the pointer through, and they come back once the menu has gone. A dialog
// alone leaves them be.
TEST_F(HudTest, TheTownsCornersStepBackWhileAMenuStandsOverTheTown) {
    file->curDimension = 3;
    file->AddPurchase(PurchaseId::MAILBOX, true);
    UIHUD& hud = Hud("TOWN");
    ASSERT_NE(hud.btnMail(), nullptr);
    ASSERT_NE(hud.btnRelics(), nullptr);
    const std::vector<GameObject*> corners = {&hud.btnPlayerBook()->gameObject,
                                              &hud.txtDimension()->gameObject,
                                              &hud.btnQuestLog()->gameObject,
                                              hud.GetChildByName("Quest Bag"),
                                              &hud.txtQuestNotifications()->gameObject,
                                              &hud.btnRelics()->gameObject,
                                              &hud.btnMail()->gameObject,
                                              hud.txtMailNotifications()->gameObject.Parent()};
    const auto alphas = [&corners] {
        std::vector<float> out;
        for (GameObject* each : corners) out.push_back(CanvasGroup::Resolve(*each).alpha);
        return out;
    };
    const std::vector<float> shown(corners.size(), 1.f), hidden(corners.size(), 0.f);
    const auto pointer = [&hud] { return CanvasGroup::Resolve(hud.btnQuestLog()->gameObject).blocksRaycasts; };
    EXPECT_EQ(alphas(), shown);
    uiSystem->RequestOkDialog("a word on the street");
    Seconds(0.5f);
    EXPECT_EQ(alphas(), shown);
    uiSystem->DialogBox().PressOk();
    auto& beneath = uiSystem->RequestMenu<UIMenuTitled>();
    beneath.SetStaticRenderOrder(UIRenderOrder::ROOM_OVERLAY);
    Seconds(0.5f);
    EXPECT_EQ(alphas(), shown);
    EXPECT_TRUE(pointer());
    beneath.Withdraw();
    Seconds(0.5f);
    auto& menu = uiSystem->RequestMenu<UIMenuTitled>();
    Seconds(0.5f);
    EXPECT_EQ(alphas(), hidden);
    EXPECT_FALSE(pointer());
    menu.Withdraw();
    Seconds(0.5f);
    EXPECT_EQ(alphas(), shown);
    EXPECT_TRUE(pointer());
}

// The floor, the pace and the log's book stand in the trip's top corner, where a tall panel's edges (the
// log's) run: while a menu stands over the trip they step out of sight, the book letting the pointer
// through, and come back once it has gone. A dialog alone leaves them be.
TEST_F(HudTest, TheTripsCornerStepsBackWhileAMenuStandsOverTheTrip) {
    Hire({"nurse"});
    Adventure& trip = Trip();
    for (const std::string_view purchase : {PurchaseId::ODDITY_FPH, std::string_view("ADVENTURE_LOG")}) {
        file->AddPurchase(purchase, true);
        file->SetPurchaseActiveState(purchase, true);
    }
    UIHUD& hud = Hud("DUNGEON");
    hud.AttachToAdventure(trip);
    ASSERT_NE(hud.txtFPH(), nullptr);
    GameObject* book = hud.GetChildByName("Btn Log");
    ASSERT_NE(book, nullptr);
    const auto alphas = [&] {
        return std::vector{CanvasGroup::Resolve(hud.txtLevel()->gameObject).alpha,
                           CanvasGroup::Resolve(hud.txtFPH()->gameObject).alpha, CanvasGroup::Resolve(*book).alpha};
    };
    const std::vector<float> shown{1.f, 1.f, 1.f}, hidden{0.f, 0.f, 0.f};
    EXPECT_EQ(alphas(), shown);
    uiSystem->RequestOkDialog("a word in the dark");
    Seconds(0.5f);
    EXPECT_EQ(alphas(), shown);
    uiSystem->DialogBox().PressOk();
    // The door and chest rooms are drawn beneath the HUD, so the corner stays in sight and takes clicks.
    const std::vector<std::function<std::function<void()>()>> rooms{
        [&hud] { return [&room = hud.RequestAltPathRoom()] { room.Withdraw(); }; },
        [&hud] { return [&room = hud.RequestTreasureRoom()] { room.Withdraw(); }; }};
    for (const auto& open : rooms) {
        const std::function<void()> close = open();
        Seconds(0.5f);
        EXPECT_EQ(alphas(), shown);
        EXPECT_TRUE(CanvasGroup::Resolve(*book).blocksRaycasts);
        close();
        Seconds(0.5f);
    }
    auto& menu = uiSystem->RequestMenu<UIMenuTitled>();
    Seconds(0.5f);
    EXPECT_EQ(alphas(), hidden);
    EXPECT_FALSE(CanvasGroup::Resolve(*book).blocksRaycasts);
    menu.Withdraw();
    Seconds(0.5f);
    EXPECT_EQ(alphas(), shown);
    EXPECT_TRUE(CanvasGroup::Resolve(*book).blocksRaycasts);
}

}  // namespace
}  // namespace brim::test
