/*
 * Drives the hire card through its public widgets and checks what it shows, how a hire is carried
 * out and which screens it opens. Each test takes a patron from the fixture, a fresh copy of a
 * class's data that has not joined the party, and links it to a requested card. The link's first
 * argument decides the path of a click on the hire button: a host is handed the request, while
 * null leaves the card to hire into the save file itself. Results are read from the widgets, the
 * recorded host, the file's party and gold, and the event log.
 */
#include <gtest/gtest.h>

#include "core/ids/PurchaseId.h"
#include "engine/canvas/Masks.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "menus/party/IHireHost.h"
#include "menus/party/PartyMenusFixture.h"
#include "menus/party/UIMenuCharacterStatsAndLoadout.h"
#include "menus/party/UIMenuHire.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/widgets/UIDisc.h"
#include "ui/widgets/UIPanelBasicStats.h"

namespace brim::test {
namespace {

using HireCardTest = PartyMenusFixture;

// Notes the last request and hires nobody, so whatever the card does after the click is its own
// doing.
class RecordingHost : public IHireHost {
public:
    void AttemptToHire(GameObject* inCharacter, const std::shared_ptr<PlayerCharacterData>& inData,
                       bool inUseClassLoadout) override {
        // Only the address is kept, so the test has to hold its own shared_ptr for as long as it
        // compares.
        asked = inData.get();
        onScreen = inCharacter;
        useLoadout = inUseClassLoadout;
    }
    const PlayerCharacterData* asked = nullptr;
    GameObject* onScreen = nullptr;
    bool useLoadout = false;
};

TEST_F(HireCardTest, TheCardShowsThePriceOrFreeAndTheBasicStats) {
    // The texts are read with no step after the link, so linking has to fill them at once.
    auto& paid = uiSystem->RequestMenu<UIMenuHire>();
    paid.LinkToTownCharacterData(nullptr, nullptr, Patron("carpenter"));
    EXPECT_EQ(paid.txtHireCost().GetText(), "10");
    EXPECT_EQ(paid.txtCharacterName().GetText(), PlayerCharacterData::GetPlayerData("carpenter").name());
    EXPECT_EQ(paid.panelBasicStats().textBox(0).GetText(), "60");
    EXPECT_EQ(paid.panelBasicStats().textBox(2).GetText(), "10");
    auto& free = uiSystem->RequestMenu<UIMenuHire>();
    free.LinkToTownCharacterData(nullptr, nullptr, Patron("nectar_junkie"));
    EXPECT_EQ(free.txtHireCost().GetText(), "FREE!");
    EXPECT_EQ(free.panelBasicStats().textBox(2).GetText(), "0");  // zeros are shown on the card
}

// The face is seen through the ring's round window: clipped to a disc of the window's size on the ring's
// middle, the bust moved onto the window's pixel grid, the rim left clear.
TEST_F(HireCardTest, TheFaceIsClippedToTheRingsWindow) {
    auto& card = uiSystem->RequestMenu<UIMenuHire>();
    card.LinkToTownCharacterData(nullptr, nullptr, Patron("nectar_junkie"));
    Steps(2);
    GameObject& window = card.objPortrait();
    ASSERT_NE(window.GetComponent<UIDisc>(), nullptr);
    ASSERT_NE(window.GetComponent<SpriteMask>(), nullptr);
    EXPECT_FALSE(window.GetComponent<SpriteMask>()->ShowMaskGraphic());
    const RectTransform& disc = *window.GetComponent<RectTransform>();
    EXPECT_EQ(disc.SizeDelta(), glm::vec2(UIMenuHire::RING_WINDOW));
    // The ring is picked out by its sprite's name among the card's direct children; if several
    // matched, the last would win.
    const GameObject* ring = nullptr;
    for (std::size_t i = 0; i < card.gameObject.ChildCount(); ++i)
        if (const UIImage* image = card.gameObject.Child(i)->GetComponent<UIImage>();
            image && image->GetSprite() && image->GetSprite()->name == "char_body_portrait_bg_2")
            ring = card.gameObject.Child(i);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(glm::vec2(window.transform.LocalPosition()), glm::vec2(ring->transform.LocalPosition()));
    ASSERT_EQ(window.ChildCount(), 1u);
    const GameObject& bust = *window.Child(0);
    const glm::vec2 size = bust.GetComponent<RectTransform>()->SizeDelta();
    // Distance from the window's lower left corner to the bust's, both measured from their
    // centres. With a window 40 wide and a bust 33 wide, x = 0.5 gives 0.5 - 16.5 + 20 = 4, a
    // whole pixel, while x = 0 gives 3.5 and fails.
    const glm::vec2 left =
        glm::vec2(bust.transform.LocalPosition()) - size / 2.f + glm::vec2(UIMenuHire::RING_WINDOW) / 2.f;
    EXPECT_EQ(left, glm::round(left)) << "the bust's pixels straddle the window's edge";
}

// The card hires through its host and closes only when the hire is announced.
TEST_F(HireCardTest, TheHostHiresAndTheAnnouncementClosesTheCard) {
    RecordingHost town;
    GameObject& patron = world.Create("Patron");
    auto& card = uiSystem->RequestMenu<UIMenuHire>();
    Steps(2);
    auto data = Patron("janitor");
    card.LinkToTownCharacterData(&town, &patron, data);
    Click(*card.btnHire().button);
    EXPECT_EQ(town.asked, data.get());
    EXPECT_EQ(town.onScreen, &patron);
    EXPECT_TRUE(town.useLoadout);
    EXPECT_TRUE(card.isPresented);
    // The test announces the hire in the host's place. The request to withdraw is checked with no
    // step between, so the card must react during the broadcast.
    bus.BroadcastEvent(GlobalEvent::CHAR_HIRED, nullptr, std::vector<std::string>{"janitor"});
    EXPECT_TRUE(card.WithdrawRequested());
}

TEST_F(HireCardTest, WithoutATownTheTavernRulesHireAndRefuse) {
    // The price of 10 leaves 15, enough for a second carpenter, so the later refusal cannot come
    // from lack of gold.
    file->gold = 25;
    auto& card = uiSystem->RequestMenu<UIMenuHire>();
    Steps(2);
    card.LinkToTownCharacterData(nullptr, nullptr, Patron("carpenter"));
    Click(*card.btnHire().button);
    ASSERT_EQ(file->GetPartySize(), 1);
    EXPECT_EQ(file->GetParty()[0]->id(), "carpenter");
    EXPECT_EQ(file->gold, BigInteger(15));
    EXPECT_EQ(log.Named(GlobalEvent::CHAR_HIRED), std::vector<std::string>{"CHAR_HIRED carpenter"});
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuHire>(), nullptr);

    // A second carpenter is refused: the card stays, the gold stays, a dialog explains.
    auto& again = uiSystem->RequestMenu<UIMenuHire>();
    Steps(2);
    // This is a new copy, so the refusal cannot rest on meeting the same object twice.
    again.LinkToTownCharacterData(nullptr, nullptr, Patron("carpenter"));
    Click(*again.btnHire().button);
    Steps(2);
    EXPECT_EQ(file->GetPartySize(), 1);
    EXPECT_EQ(file->gold, BigInteger(15));
    ASSERT_NE(uiSystem->GetActiveDialogBox(), nullptr);
    EXPECT_EQ(uiSystem->GetActiveDialogBox()->Message(),
              locale.Get("CAN_ONLY_HIRE_ONE_X", {PlayerCharacterData::GetPlayerData("carpenter").name()}));
    EXPECT_FALSE(again.WithdrawRequested());
}

TEST_F(HireCardTest, APatronsStatsScreenOffersNoFiringAndNoLoadout) {
    file->AddPurchase(PurchaseId::COAT_CHECK);
    auto& card = uiSystem->RequestMenu<UIMenuHire>();
    Steps(2);
    card.LinkToTownCharacterData(nullptr, nullptr, Patron("janitor"));
    Click(card.btnStatsAndLoadout());
    auto* stats = uiSystem->GetActiveMenu<UIMenuCharacterStatsAndLoadout>();
    ASSERT_NE(stats, nullptr);
    // The stats screen must hold the very patron on the card, not another copy of his class.
    EXPECT_EQ(stats->targetCharacter(), card.targetCharacterData());
    EXPECT_FALSE(stats->btnFire().sceneObject->ActiveSelf());
    EXPECT_FALSE(stats->btnSaveLoadout().gameObject.ActiveSelf());
}

}  // namespace
}  // namespace brim::test
