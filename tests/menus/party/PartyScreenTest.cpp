#include <gtest/gtest.h>

#include "core/context/GameContext.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "hud/hud/UIHUD.h"
#include "menus/party/PartyMenusFixture.h"
#include "menus/party/UIMenuParty.h"
#include "menus/party/UIMenuPartyStats.h"
#include "menus/party/UIPartySlot.h"
#include "model/relics/Relic.h"
#include "presentation/characters/CharacterPortraitRenderer.h"
#include "ui/system/UIFlags.h"
#include "ui/widgets/UIPanelCurrencyDisplay.h"

namespace brim::test {
namespace {

// A shop-like menu that wants the money strip in sight above it.
class UIMenuWithMoney : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuWithMoney";

protected:
    void Awake() override {
        SetFlags(UIFlags::ShowCurrencyDisplay);
        UIManager::Awake();
    }
};

class PartyScreenTest : public PartyMenusFixture {
protected:
    UIMenuParty& Open() {
        auto& menu = uiSystem->RequestMenu<UIMenuParty>();
        menu.portraitRenderer = &portraits;
        menu.RefreshCharacters();
        Steps(2);
        return menu;
    }
    void Hire(int inCount) {
        static const char* const classes[] = {"nectar_junkie", "janitor", "carpenter", "miner", "nurse", "thief"};
        for (int i = 0; i < inCount; ++i) Member(classes[i]);
    }
    static glm::vec2 At(const Component& inWidget) { return glm::vec2(inWidget.transform.LocalPosition()); }

    CharacterPortraitRenderer portraits{glm::vec3(0.f)};
};

// Up to three members stand in one centred column; four to six in two columns of three.
TEST_F(PartyScreenTest, PanelsStandInOneColumnOrTwo) {
    struct Layout {
        int members;
        std::vector<glm::vec2> places;
    };
    const Layout layouts[] = {
        {.members = 1, .places = {{0, 0}}},
        {.members = 2, .places = {{0, 52}, {0, -52}}},
        {.members = 3, .places = {{0, 124}, {0, 20}, {0, -84}}},
        {.members = 4, .places = {{-164, 124}, {-164, 20}, {-164, -84}, {164, 124}}},
        {.members = 6, .places = {{-164, 124}, {-164, 20}, {-164, -84}, {164, 124}, {164, 20}, {164, -84}}},
    };
    for (const Layout& layout : layouts) {
        file->DeleteParty();
        Hire(layout.members);
        UIMenuParty& menu = Open();
        ASSERT_EQ(menu.partySlots().size(), layout.places.size());
        for (std::size_t i = 0; i < layout.places.size(); ++i) {
            EXPECT_EQ(At(*menu.partySlots()[i]), layout.places[i]) << layout.members << " members, panel " << i;
            EXPECT_EQ(menu.partySlots()[i]->targetCharacter(), file->GetParty()[i]);
        }
        EXPECT_EQ(menu.btnSwitch().gameObject.ActiveSelf(), layout.members >= 2);
        EXPECT_EQ(menu.txtNoParty().GetText(), "");
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
}

TEST_F(PartyScreenTest, AnEmptyPartySaysSoAndItsBonusesAreNone) {
    UIMenuParty& menu = Open();
    EXPECT_TRUE(menu.partySlots().empty());
    EXPECT_EQ(menu.txtNoParty().GetText(), locale.Get("NO_PARTY_MEMBERS"));
    EXPECT_EQ(menu.txtHireSome().GetText(), "(" + locale.Get("HIRE_SOME") + ")");
    EXPECT_FALSE(menu.btnSwitch().gameObject.ActiveSelf());
    Click(menu.btnPartyStats());
    Steps(2);
    auto* popup = uiSystem->GetActiveMenu<UIMenuPartyStats>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtStats().GetText(), locale.Get("NO_BONUS_STATS"));
}

// Tap one, tap another: they trade places in the file at once, the panels jump, and the screen stays in
// switch mode for the next swap. The source tapped again is let go; taps during the jump are ignored.
TEST_F(PartyScreenTest, TwoTapsSwapMembersAndTheScreenStaysReadyForMore) {
    Hire(3);
    const auto first = file->GetParty()[0], second = file->GetParty()[1], third = file->GetParty()[2];
    UIMenuParty& menu = Open();
    Click(menu.btnSwitch());
    ASSERT_TRUE(menu.switchModeActive());
    EXPECT_NE(menu.txtSwitchInfo().GetText(), "");
    Click(menu.partySlots()[0]->btnSwitch());
    EXPECT_TRUE(menu.partySlots()[0]->isRequestingSwitch());
    Click(menu.partySlots()[0]->btnSwitch());
    EXPECT_EQ(menu.switchTarget1(), nullptr);
    EXPECT_FALSE(menu.partySlots()[0]->isRequestingSwitch());

    Click(menu.partySlots()[0]->btnSwitch());
    Click(menu.partySlots()[2]->btnSwitch());
    EXPECT_TRUE(menu.isPerformingSwitch());
    EXPECT_EQ(file->GetParty(), (std::vector{third, second, first}));  // written before the jump
    EXPECT_FALSE(menu.btnPartyStats().Interactable());
    menu.OnSlotSwitchRequested(*menu.partySlots()[1]);  // mid-jump
    Seconds(0.4f);
    EXPECT_FALSE(menu.isPerformingSwitch());
    EXPECT_EQ(file->GetParty(), (std::vector{third, second, first}));
    EXPECT_EQ(log.Named(GlobalEvent::PARTY_ORDER_CHANGED).size(), 1u);
    EXPECT_TRUE(menu.switchModeActive());
    EXPECT_EQ(menu.switchTarget1(), nullptr);
    EXPECT_TRUE(menu.btnPartyStats().Interactable());
    EXPECT_EQ(menu.partySlots()[0]->targetCharacter(), third);
    EXPECT_EQ(menu.partySlots()[0]->txtName().GetText(), "1. " + third->name());

    Click(menu.btnSwitch());
    EXPECT_FALSE(menu.switchModeActive());
    EXPECT_EQ(menu.txtSwitchInfo().GetText(), "");
}

TEST_F(PartyScreenTest, AMemberFiredElsewhereLeavesThePanelsAtOnce) {
    Hire(2);
    UIMenuParty& menu = Open();
    file->RemovePartyMember(*file->GetParty()[1]);
    bus.BroadcastEvent(GlobalEvent::CHAR_FIRED);
    ASSERT_EQ(menu.partySlots().size(), 1u);
    EXPECT_EQ(At(*menu.partySlots()[0]), glm::vec2(0, 0));
    EXPECT_FALSE(menu.btnSwitch().gameObject.ActiveSelf());
}

// The round buttons of the bottom-left corner stand whole on screen, side by side at one height: the
// stats button in the corner's margin, the switch 45 px on, the relic toggle after them.
TEST_F(PartyScreenTest, CornerButtonsStandWholeOnScreenInOneRow) {
    Hire(2);
    file->IncrementDimension();
    UIMenuParty& menu = Open();
    ASSERT_NE(menu.btnRelicToggle(), nullptr);
    struct Corner {
        const char* name;
        const Button* button;
        glm::vec2 at;
    };
    const Corner corners[] = {
        {"stats", &menu.btnPartyStats(), {55, 30}},
        {"switch", &menu.btnSwitch(), {100, 30}},
        {"relics", menu.btnRelicToggle(), {143, 30}},
    };
    float rightOfLast = 0;
    for (const Corner& corner : corners) {
        const auto& rect = *corner.button->gameObject.GetComponent<RectTransform>();
        EXPECT_EQ(rect.AnchoredPosition(), corner.at) << corner.name;
        EXPECT_GE(rect.OffsetMin().y, 0.f) << corner.name << " is cut off by the bottom edge";
        EXPECT_GE(rect.OffsetMin().x, rightOfLast) << corner.name << " overlaps the button before it";
        rightOfLast = rect.OffsetMax().x;
    }
}

// In switch mode the instruction in the bottom row stands clear of every button beside it: none of them
// covers a word of it, above all not the first one, which says how to pick.
TEST_F(PartyScreenTest, TheSwitchInstructionStandsClearOfTheButtonsBesideIt) {
    Hire(2);
    file->IncrementDimension();
    UIMenuParty& menu = Open();
    Click(menu.btnSwitch());
    ASSERT_NE(menu.txtSwitchInfo().GetText(), "");
    ASSERT_NE(menu.btnRelicToggle(), nullptr);
    const auto bounds = [](const Component& inWidget) {
        const auto corners = inWidget.gameObject.GetComponent<RectTransform>()->WorldCorners();
        return std::pair{glm::vec2(corners[0]), glm::vec2(corners[2])};
    };
    const auto [textMin, textMax] = bounds(menu.txtSwitchInfo());
    GameObject* close = menu.gameObject.Find("Btn Close");
    ASSERT_NE(close, nullptr);
    const std::pair<const char*, const Component*> beside[] = {
        {"stats", &menu.btnPartyStats()},
        {"switch", &menu.btnSwitch()},
        {"relics", menu.btnRelicToggle()},
        {"relic check", menu.imgRelicCheck()},
        {"close", close->GetComponent<RectTransform>()},
    };
    for (const auto& [name, widget] : beside) {
        const auto [min, max] = bounds(*widget);
        const bool apart = max.x <= textMin.x || min.x >= textMax.x || max.y <= textMin.y || min.y >= textMax.y;
        EXPECT_TRUE(apart) << "the " << name << " button covers the instruction";
    }
}

// From the second dimension the screen can leave the relics out; closing it always counts them again.
TEST_F(PartyScreenTest, RelicsMayBeLeftOutUntilTheScreenCloses) {
    Hire(1);
    EXPECT_EQ(Open().btnRelicToggle(), nullptr);
    uiSystem->DestroyAllMenus();
    Steps(1);

    file->IncrementDimension();
    UIMenuParty& menu = Open();
    ASSERT_NE(menu.btnRelicToggle(), nullptr);
    EXPECT_TRUE(menu.imgRelicCheck()->gameObject.ActiveSelf());
    Click(*menu.btnRelicToggle());
    EXPECT_TRUE(menu.RelicsLeftOut());
    EXPECT_FALSE(menu.imgRelicCheck()->gameObject.ActiveSelf());
    EXPECT_EQ(menu.partySlots().size(), 1u);
    menu.Withdraw();
    Seconds(1);
    EXPECT_TRUE(Open().imgRelicCheck()->gameObject.ActiveSelf());
}

// The switch changes what the screen shows, and nothing else: a relic that lends the member stats is
// left out of his panel while it is off, the next trip's order still counts relics, and the screen opens
// again with them counted.
TEST_F(PartyScreenTest, TheRelicSwitchChangesOnlyWhatTheScreenShows) {
    Hire(1);
    file->IncrementDimension();
    const Relic* lending = nullptr;
    for (const Relic& relic : Relic::relics())
        if (relic.type() == RelicType::CLASS && relic.targetClass() == "nectar_junkie") lending = &relic;
    ASSERT_NE(lending, nullptr);
    const std::string bare = Open().partySlots()[0]->txtStats().GetText();
    uiSystem->DestroyAllMenus();
    Steps(1);
    file->AddRelic(std::make_shared<Relic>(lending->GetCopy()));

    UIMenuParty& menu = Open();
    const std::string counted = menu.partySlots()[0]->txtStats().GetText();
    ASSERT_NE(counted, bare);
    Click(*menu.btnRelicToggle());
    EXPECT_EQ(menu.partySlots()[0]->txtStats().GetText(), bare);
    EXPECT_FALSE(GameContext::nextTrip.relicsOff);
    EXPECT_FALSE(GameContext::runningTrip.relicsOff);
    menu.Withdraw();
    Seconds(1);
    EXPECT_EQ(Open().partySlots()[0]->txtStats().GetText(), counted);
}

// The corner buttons stand where the town's money and key counters are: the counters are out of sight
// while the screen is on top, come back for a menu opened over it that shows them, and once it closes.
TEST_F(PartyScreenTest, TheCountersStepAwayFromTheCornerButtons) {
    uiSystem->SetHUDFactory([](GameObject& inObject) -> UIManager& { return inObject.AddComponent<UIHUD>(); });
    auto& hud = static_cast<UIHUD&>(uiSystem->RequestHUD());
    hud.SetupForModule("TOWN");
    Steps(2);
    const GameObject& strip = uiSystem->currencyDisplay()->gameObject;
    ASSERT_TRUE(strip.ActiveSelf());
    Hire(2);
    UIMenuParty& menu = Open();
    EXPECT_FALSE(strip.ActiveSelf()) << "the counters show between the round buttons";
    auto& over = uiSystem->RequestMenu<UIMenuWithMoney>();
    Steps(2);
    EXPECT_TRUE(strip.ActiveSelf()) << "the menu above wants the money in sight";
    over.Withdraw();
    Seconds(1);
    EXPECT_FALSE(strip.ActiveSelf());
    menu.Withdraw();
    Seconds(1);
    EXPECT_TRUE(strip.ActiveSelf());
    uiSystem->DestroyHUD();
    Steps(1);
}

}  // namespace
}  // namespace brim::test
