// The recruiter's desk: the slots of saved parties as the player pages through them, opening one,
// saving, naming, tearing out and hiring back, and the special characters' gates.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/assets/Sprite.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Masks.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "menus/common/UIMenuSetScriptName.h"
#include "menus/party/PartyMenusFixture.h"
#include "menus/party/UIMenuHire.h"
#include "menus/recruiter/UIMenuRecruiter.h"
#include "persistence/save/TeamLoadout.h"
#include "ui/GamePools.h"
#include "ui/SteppedBack.h"
#include "ui/WorldBox.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/widgets/UIButtonBuy.h"

namespace brim::test {
namespace {

// The helpers let steps pass around what they do, so a test can read the desk or a dialog straight
// after calling one of them without stepping the game itself.
class RecruiterTest : public PartyMenusFixture {
protected:
    RecruiterTest() {
        // services holds only the address of pools, which belongs to this fixture, so the address
        // must be taken back when the fixture goes.
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
    }
    // This body runs before pools is destroyed and before the base fixture is torn down, so the
    // base does not work with the address of a member that is already gone.
    ~RecruiterTest() override { services.pools = nullptr; }

    UIMenuRecruiter& Open() {
        auto& menu = uiSystem->RequestMenu<UIMenuRecruiter>();
        Steps(2);
        return menu;
    }
    // Two steps pass before the look-up, to give a box requested by the last click time to stand.
    // The result is null when no dialog is open, so callers must check it.
    UIDialogBox* Dialog() {
        Steps(2);
        return uiSystem->GetActiveDialogBox();
    }
    // Reads a dialog and closes it with No, so a question taken this way is also refused. The
    // message is copied before the button is pressed, while the box is sure to be there. Without a
    // dialog it returns an empty string, which then fails the comparison in the test instead of
    // crashing it.
    std::string TakeDialog() {
        UIDialogBox* box = Dialog();
        if (!box) return "";
        std::string message = box->Message();
        box->PressNo();
        Steps(2);
        return message;
    }
    // The assertion leaves only this helper when no dialog stands; the calling test runs on with
    // the failure recorded.
    void Yes() {
        ASSERT_NE(Dialog(), nullptr);
        Dialog()->PressYes();
        Steps(2);
    }
    // Sprite names in the order of the portraits. A portrait without a sprite gives an empty
    // string, so that an index here is still the index of the place.
    static std::vector<std::string> Faces(const UIMenuRecruiter& inMenu) {
        std::vector<std::string> out;
        for (UIImage* each : inMenu.portraits()) out.push_back(each->GetSprite() ? each->GetSprite()->name : "");
        return out;
    }
    // Ids in party order, so a comparison with this list checks the places as well as the members.
    std::vector<std::string> PartyClasses() const {
        std::vector<std::string> out;
        for (const auto& member : file->GetParty()) out.push_back(member->id());
        return out;
    }

    GamePools pools;
};

// A locked slot and an open one show opposite sets of controls, and paging has to switch them both
// ways.
TEST_F(RecruiterTest, TheSlotsWrapAndANewFileHasOnlyTheFirstOpen) {
    UIMenuRecruiter& menu = Open();
    EXPECT_EQ(menu.curLoadoutNumber(), 1);
    EXPECT_EQ(menu.txtLoadoutName().GetText(), locale.Get("LOADOUT_SLOT_X", {"1"}));
    EXPECT_TRUE(menu.btnSaveCurPartyToLoadout().sceneObject->ActiveSelf());
    EXPECT_FALSE(menu.btnEditLoadoutName().gameObject.ActiveSelf());
    EXPECT_FALSE(menu.btnBuy().gameObject.ActiveSelf());
    // The open slot has no saved party yet, so all six places show the mystery face. An empty
    // place within a saved party shows another sprite, char_portrait_none.
    EXPECT_EQ(Faces(menu), std::vector<std::string>(6, "char_portrait_mystery_1"));

    // One step back from slot 1 lands on 5, which makes five slots, and one step forward from
    // there returns to 1.
    menu.ClickBtnPrevSlot();
    EXPECT_EQ(menu.curLoadoutNumber(), 5);
    menu.ClickBtnNextSlot();
    EXPECT_EQ(menu.curLoadoutNumber(), 1);
    menu.ClickBtnNextSlot();
    EXPECT_EQ(menu.curLoadoutNumber(), 2);
    // Slot 2 is locked: two offers to buy it replace the save button, and the portraits are
    // hidden.
    EXPECT_TRUE(menu.btnBuy().gameObject.ActiveSelf());
    EXPECT_TRUE(menu.btnBuy2().gameObject.ActiveSelf());
    EXPECT_FALSE(menu.btnSaveCurPartyToLoadout().sceneObject->ActiveSelf());
    EXPECT_FALSE(menu.portraits().front()->gameObject.ActiveSelf());
    EXPECT_EQ(menu.btnBuy().purchasePrice(), BigInteger(std::int64_t{1'000'000}));
    EXPECT_EQ(menu.btnBuy2().purchasePrice(), BigInteger(300));
    EXPECT_EQ(menu.btnBuy2().purchaseCurrencyType(), Currency::CAPS);
}

// A saved party's faces each sit in a seat that clips them, the seats apart from one another and no larger
// than the square an empty place draws, so that hired and empty places are framed alike and no face
// reaches over its neighbour.
TEST_F(RecruiterTest, EveryFaceOfASavedPartySitsInASeatOfItsOwn) {
    // Two members for six places: indices 0 and 1 hold faces, and index 2 is the first empty
    // place, used below as the measure for the square.
    for (const char* id : {"miner", "nurse"}) Member(id);
    UIMenuRecruiter& menu = Open();
    menu.ClickBtnSaveCurPartyToLoadout();
    TakeDialog();
    ASSERT_EQ(Faces(menu)[0], "char_portrait_miner_1");
    ASSERT_EQ(Faces(menu)[2], "char_portrait_none");
    std::vector<WorldRect> seats;
    for (UIImage* face : menu.portraits()) {
        // The seat is the portrait's parent object. The mask has to sit there, because it is the
        // parent's box that cuts off what the face draws beyond it.
        GameObject* seat = face->gameObject.Parent();
        ASSERT_NE(seat, nullptr);
        EXPECT_NE(seat->GetComponent<RectMask>(), nullptr) << face->gameObject.Name() << " is not clipped";
        EXPECT_TRUE(seat->ActiveInHierarchy());
        seats.push_back(WorldBox(*seat));
    }
    // Only seats that follow one another are compared: 0 with 1, 1 with 2 and so on.
    for (std::size_t i = 1; i < seats.size(); ++i) EXPECT_FALSE(Overlap(seats[i - 1], seats[i])) << "seat " << i;
    const UIImage& empty = *menu.portraits()[2];
    // The drawn box means something only when the sprite has a width, so the comparison is left
    // out otherwise. seats was filled in portrait order, so index 2 is the same place in both
    // lists.
    if (empty.GetSprite() && empty.GetSprite()->rect.width > 0) {
        EXPECT_TRUE(Holds(DrawnBox(empty), seats[2])) << "a face reaches beyond the square of an empty place";
    }
}

// Slot 3 is bought while slot 2 is still locked: the slots need not be opened in order.
TEST_F(RecruiterTest, BuyingASlotOpensOnlyThatSlot) {
    file->AddGold(BigInteger(std::int64_t{1'000'000'005}));
    UIMenuRecruiter& menu = Open();
    menu.ClickBtnNextSlot();
    menu.ClickBtnNextSlot();
    ASSERT_EQ(menu.curLoadoutNumber(), 3);
    // The handler is called directly with the button as its argument, without a press or a
    // confirmation. It takes the price itself: 1,000,000,005 gold less 1,000,000,000 for the third
    // slot leaves 5.
    menu.OnPurchaseChoiceValidated(menu.btnBuy());
    EXPECT_TRUE(file->TeamLoadoutSlotIsUnlocked(3));
    EXPECT_FALSE(file->TeamLoadoutSlotIsUnlocked(2));
    EXPECT_EQ(file->gold, BigInteger(5));
    EXPECT_TRUE(menu.btnSaveCurPartyToLoadout().sceneObject->ActiveSelf());
    EXPECT_FALSE(menu.btnBuy().gameObject.ActiveSelf());
}

// One party goes through the whole round: refused while empty, saved, refused for want of nectars,
// hired over another party, and refused for want of gold. Each stage relies on the purchases and
// gold left by the one before.
TEST_F(RecruiterTest, APartyOfFourIsSavedAndHiredBackInItsPlaces) {
    UIMenuRecruiter& menu = Open();
    menu.ClickBtnSaveCurPartyToLoadout();
    EXPECT_EQ(TakeDialog(), locale.Get("CANT_SAVE_EMPTY_PARTY"));

    for (const char* id : {"miner", "nurse", "nectar_junkie", "carpenter"}) Member(id);
    menu.ClickBtnSaveCurPartyToLoadout();
    EXPECT_EQ(TakeDialog(), locale.Get("PARTY_SAVED_TO_SLOT_X", {"1"}));
    ASSERT_NE(menu.targetLoadout(), nullptr);
    // Four members fill the first four places in party order, and the last two show the empty
    // place's sprite.
    EXPECT_EQ(Faces(menu), (std::vector<std::string>{"char_portrait_miner_1", "char_portrait_nurse_1",
                                                     "char_portrait_nectar_junkie_1", "char_portrait_carpenter_1",
                                                     "char_portrait_none", "char_portrait_none"}));
    EXPECT_TRUE(menu.btnHirePartyWithGold().sceneObject->ActiveSelf());
    EXPECT_TRUE(menu.btnDeleteLoadout().gameObject.ActiveSelf());
    EXPECT_FALSE(menu.btnSaveCurPartyToLoadout().sceneObject->ActiveSelf());
    // The label's 20 K is the price of all four together, and it matches the 20,000 gold given
    // further down.
    EXPECT_EQ(menu.btnHirePartyWithGold().text->GetText(), locale.Get("X_GOLD", {"20 <size=-5>K</size>"}));

    // Without the nectars the party cannot come back, whatever it costs.
    file->DeleteParty();
    // The file has no gold at this point either, yet the refusal names the nectars: they are
    // checked before the price.
    menu.ClickBtnHirePartyWithGold();
    EXPECT_EQ(TakeDialog(), locale.Get("MISSING_NECTARS"));
    // Three nectars are enough for four members, since the nectar junkie needs none.
    for (const char* nectar : {"NECTAR_MINER", "NECTAR_NURSE", "NECTAR_CARPENTER"}) file->AddPurchase(nectar);

    // With a party standing the desk asks first; No changes nothing.
    Member("nurse");
    file->AddGold(BigInteger(std::int64_t{20'000}));
    menu.ClickBtnHirePartyWithGold();
    EXPECT_EQ(TakeDialog(), locale.Get("REPLACE_CUR_PARTY"));
    EXPECT_EQ(PartyClasses(), std::vector<std::string>{"nurse"});
    menu.ClickBtnHirePartyWithGold();
    // Yes answers the question about the standing party, and the hiring then reports in a second
    // dialog, taken on the next line.
    Yes();
    EXPECT_EQ(TakeDialog(), locale.Get("PARTY_HIRED"));
    // The nurse who stood alone is replaced, not kept: the order is that of the saved party, with
    // her in second place.
    EXPECT_EQ(PartyClasses(), (std::vector<std::string>{"miner", "nurse", "nectar_junkie", "carpenter"}));
    EXPECT_TRUE(file->gold.IsZero());

    // With nobody in the party there is nothing to ask about; short of gold, nothing happens.
    file->DeleteParty();
    // The nectars are still owned and the gold was spent to zero, so this attempt gets as far as
    // the price.
    menu.ClickBtnHirePartyWithGold();
    EXPECT_EQ(TakeDialog(), locale.Get("NOT_ENOUGH_GOLD"));
    EXPECT_TRUE(file->GetParty().empty());
}

// The desk remembers the name of a deleted party only while its slot stays in view.
TEST_F(RecruiterTest, ATornOutPartysNameComesBackOnlyIfSavedAgainAtOnce) {
    Member("miner");
    UIMenuRecruiter& menu = Open();
    menu.ClickBtnSaveCurPartyToLoadout();
    TakeDialog();
    menu.ClickBtnEditLoadoutName();
    Steps(2);
    auto* entry = uiSystem->GetActiveMenu<UIMenuSetScriptName>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->txtLabel->GetText(), locale.Get("NAME"));
    // The name is handed over as if typed. The tags in it must survive as plain characters, both
    // in the loadout and in the label.
    entry->ENameChosen("<b>Rock</b> Crew");
    EXPECT_EQ(menu.targetLoadout()->name, "<b>Rock</b> Crew");
    EXPECT_EQ(menu.txtLoadoutName().GetText(), locale.Get("LOADOUT_SLOT_X", {"1"}) + " (<b>Rock</b> Crew)");
    EXPECT_FALSE(menu.txtLoadoutName().RichText());  // a typed name shows its brackets

    menu.ClickBtnDeleteLoadout();
    Yes();
    EXPECT_EQ(file->GetTeamLoadout(1), nullptr);
    // Deleting the saved party leaves the miner in the current one, so it can be saved again
    // without hiring anybody.
    menu.ClickBtnSaveCurPartyToLoadout();
    TakeDialog();
    EXPECT_EQ(file->GetTeamLoadout(1)->name, "<b>Rock</b> Crew");

    menu.ClickBtnDeleteLoadout();
    Yes();
    // Paging away and back to the same slot is enough to forget the name, so the next save starts
    // with an empty one.
    menu.ClickBtnNextSlot();
    menu.ClickBtnPrevSlot();
    menu.ClickBtnSaveCurPartyToLoadout();
    TakeDialog();
    EXPECT_EQ(file->GetTeamLoadout(1)->name, "");
}

TEST_F(RecruiterTest, ASpecialCharacterWaitsForHisNectar) {
    UIMenuRecruiter& menu = Open();
    EXPECT_EQ(menu.specialCharacterButtons().size(), 4u);  // no janitor for a file that never met him
    menu.ClickBtnHireSpecialCharacter("wizard");
    const std::string refusal = TakeDialog();
    // Only the character's name is looked for, so the rest of the refusal's wording may change.
    EXPECT_NE(refusal.find(PlayerCharacterData::GetPlayerData("wizard").name()), std::string::npos);
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuHire>(), nullptr);

    file->AddPurchase("NECTAR_WIZARD");
    menu.ClickBtnHireSpecialCharacter("wizard");
    Steps(2);
    ASSERT_NE(uiSystem->GetActiveMenu<UIMenuHire>(), nullptr);
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuHire>()->targetCharacterData()->id(), "wizard");

    // The janitor's gate is an empty string: no nectar stands for him.
    const std::pair<std::string_view, std::string_view> gates[] = {
        {"chef", "NECTAR_CHEF"},
        {"wizard", "NECTAR_WIZARD"},
        {"blacksmith", "NECTAR_BLACKSMITH"},
        {"tavern_owner", "NECTAR_TAVERN_OWNER"},
        {"janitor", ""},
    };
    for (const auto& [id, nectar] : gates) EXPECT_EQ(UIMenuRecruiter::SpecialCharacterGate(id), nectar) << id;
}

// Everything the desk opens is smaller than the desk: while the hire card, the name entry or a dialog stands
// over it, the desk steps out of sight rather than frame it, its dark backing kept, and it comes back
// once what covered it has gone.
TEST_F(RecruiterTest, TheDeskStepsBackWhileWhatItOpenedStandsOverIt) {
    // The chef's nectar opens his hire card, while the wizard's is left out on purpose of the
    // dialog case below, which needs his refusal.
    file->AddPurchase("NECTAR_CHEF");
    UIMenuRecruiter& menu = Open();
    Member("miner");
    menu.ClickBtnSaveCurPartyToLoadout();  // a saved party, for a name to be given
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->PressOk();
    // Time for the desk to come back from under the dialog just closed, so that the first case
    // starts with it in full view.
    Seconds(0.5f);
    struct Case {
        const char* cover;
        std::function<void()> open;
        std::function<void()> close;
    };
    // The closing functions look up the active menu when they are called, because the cover does
    // not exist yet while this table is built.
    const Case cases[] = {
        {"the hire card", [&] { menu.ClickBtnHireSpecialCharacter("chef"); },
         [&] { uiSystem->GetActiveMenu<UIMenuHire>()->Withdraw(); }},
        {"the name entry", [&] { menu.ClickBtnEditLoadoutName(); },
         [&] { uiSystem->GetActiveMenu<UIMenuSetScriptName>()->Withdraw(); }},
        {"a dialog", [&] { menu.ClickBtnHireSpecialCharacter("wizard"); }, [&] { uiSystem->DialogBox().PressOk(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cover);
        ExpectStepsBackUnder(menu, c.open, c.close, [&] { Seconds(0.5f); });
    }
}

}  // namespace
}  // namespace brim::test
