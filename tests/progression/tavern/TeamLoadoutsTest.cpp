// Saved parties at the recruiter's desk, on a real save file and the small class table of the tavern's
// tests: what slots cost, what a saved party remembers and what hiring it back brings.

#include <gtest/gtest.h>

#include <functional>

#include "base/Random.h"
#include "core/ids/GlobalEvent.h"
#include "model/cosmetics/CosmeticItem.h"
#include "model/meals/MealData.h"
#include "persistence/save/TeamLoadout.h"
#include "progression/save/FileFixture.h"
#include "progression/tavern/Hiring.h"
#include "progression/tavern/TeamLoadouts.h"

namespace brim::test {
namespace {

// Ids from the real item catalogue that SetUp loads. Wear puts them on, and the hire-back test
// expects the same ids in the same slots.
constexpr std::string_view kWeapon = "1";
constexpr std::string_view kShield = "2";

// Each test gets its own file with three nectars bought, and an empty party. The tests build a
// party with Hire and Wear, hand it to TeamLoadouts, and then read back the file, the party and
// the event log.
class TeamLoadoutsTest : public FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        // The catalogue is reached through static calls and outlives a single test, so the last
        // test's items are dropped before the same list is read in again.
        Item::ClearCatalogue();
        Item::LoadFromJsonText(Read(SourceDir() / "data/item_data.json"), "item_data.json");
        CosmeticItem::LoadFromJsonText(Read(SourceDir() / "data/cosmetic_item_data.json"), "cosmetic_item_data.json");
        MealData::CreateMeals();
        CharacterData::InitCharacterCollection();
        PlayerCharacterData::LoadFromJsonText(Read(SourceDir() / "tests/progression/tavern/fixtures/players.json"),
                                              "players.json");
        // Owning these nectars is what lets the three classes be hired back. The carpenter's is
        // left out, and the lost-nectar case below depends on that; the nectar junkie is hired
        // without one.
        for (const char* nectar : {"NECTAR_MINER", "NECTAR_HUNTRESS", "NECTAR_CHEF"}) file->AddPurchase(nectar);
    }
    // Hires straight into the party at no cost in gold: the hire-back test makes five such hires,
    // then adds 25,000 and counts on exactly 5,000 being left after the loadout is paid for.
    std::shared_ptr<PlayerCharacterData> Hire(std::string_view inClass) {
        file->AddClassData(inClass);
        return HireIntoParty(*file, PlayerCharacterData::GetPlayerData(inClass), {}, dice).hired;
    }
    // EquipSlot is called on the member alone, so the file first gets one of the item and
    // afterwards brings its own equip counts up to date.
    void Wear(PlayerCharacterData& ioMember, std::string_view inSlot, std::string_view inItem) {
        file->AddItem(inItem, 1);
        ioMember.EquipSlot(inSlot, std::string(inItem));
        file->UpdateEquipCounts();
    }
    // Ids in party order, so one comparison covers both who is there and where they stand. Empty
    // places do not show: four members give four ids, although the saved form keeps places five
    // and six as null.
    std::vector<std::string> PartyClasses() const {
        std::vector<std::string> out;
        for (const auto& member : file->GetParty()) out.push_back(member->id());
        return out;
    }

    // The fixed seed makes each run of a test draw the same numbers for its hires.
    Random dice{11};
};

TEST_F(TeamLoadoutsTest, SlotsOpenOneAtATimeForGoldOrAllAtOnceForCaps) {
    EXPECT_TRUE(file->TeamLoadoutSlotIsUnlocked(1));
    EXPECT_EQ(TeamLoadouts::SlotGoldPrice(2), BigInteger(std::int64_t{1'000'000}));
    EXPECT_EQ(TeamLoadouts::SlotGoldPrice(5), BigInteger(std::int64_t{1'000'000'000'000}));
    // Slot 1 is open from the start and has no price, so asking for one throws instead of
    // answering zero.
    EXPECT_THROW(TeamLoadouts::SlotGoldPrice(1), std::invalid_argument);

    // One coin short of slot 3's price. The next coin makes 1,000,000,000, which is just enough,
    // and the empty purse afterwards shows that the whole price was taken.
    file->AddGold(BigInteger(std::int64_t{999'999'999}));
    EXPECT_EQ(TeamLoadouts::CheckUnlockSlot(*file, 3, PaidWith::GOLD), Refusal{"NOT_ENOUGH_GOLD"});
    file->AddGold(BigInteger(1));
    ASSERT_EQ(TeamLoadouts::CheckUnlockSlot(*file, 3, PaidWith::GOLD), std::nullopt);
    TeamLoadouts::UnlockSlot(*file, 3, PaidWith::GOLD);
    EXPECT_TRUE(file->TeamLoadoutSlotIsUnlocked(3));
    // Slots need not be bought in order: slot 3 is open while slot 2 is still shut.
    EXPECT_FALSE(file->TeamLoadoutSlotIsUnlocked(2));
    EXPECT_TRUE(file->gold.IsZero());
    // The purse is empty here, so this answer also shows that an open slot is reported ahead of
    // missing gold.
    EXPECT_EQ(TeamLoadouts::CheckUnlockSlot(*file, 3, PaidWith::GOLD), Refusal{"LOADOUT_SLOT_OPEN_ALREADY"});

    file->AddCaps(299);
    EXPECT_EQ(TeamLoadouts::CheckUnlockSlot(*file, 2, PaidWith::CAPS), Refusal{"NOT_ENOUGH_CAPS"});
    file->AddCaps(1);
    // Naming slot 2 and paying 300 caps opens all the slots. Slot 3, bought with gold before,
    // neither blocks the purchase nor lowers its price.
    TeamLoadouts::UnlockSlot(*file, 2, PaidWith::CAPS);
    for (int slot = 2; slot <= TeamLoadouts::SLOT_COUNT; ++slot) EXPECT_TRUE(file->TeamLoadoutSlotIsUnlocked(slot));
    EXPECT_EQ(file->caps, 0);
}

// The rows fit six times half the best level, rounded down, plus 20. Level 6,662 gives 6 * 3,331 +
// 20 = 20,006 and level 10,001 gives 6 * 5,000 + 20 = 30,020, while level 0 would give 20 and is
// raised to 20,000.
TEST_F(TeamLoadoutsTest, TheHireCostIsTheTavernsForSixButNeverBelowTwentyThousand) {
    struct Case {
        std::int64_t best;
        std::int64_t cost;
    };
    for (const Case& each : {Case{0, 20'000}, Case{6'660, 20'000}, Case{6'662, 20'006}, Case{10'001, 30'020}}) {
        // The update below only ever raises a level, so clearing first keeps each row independent
        // of the ones before it.
        file->ClearHighestLevels();
        file->UpdateHighestLevelCompletedIfHigher(DungeonId::PRIMAL, BigInteger(each.best));
        EXPECT_EQ(TeamLoadouts::HireCost(*file), BigInteger(each.cost)) << "best level " << each.best;
    }
}

// A party of four saved and hired back: the same classes in the same places, the same gear, the chef's
// meals, the classes' scripts and the pet; the two empty places stay empty.
TEST_F(TeamLoadoutsTest, ASavedPartyIsHiredBackWhole) {
    EXPECT_EQ(TeamLoadouts::CheckSaveParty(*file, 1), Refusal{"CANT_SAVE_EMPTY_PARTY"});
    auto miner = Hire("miner");
    Wear(*miner, "WEAPON_1", kWeapon);
    Wear(*miner, "SHIELD_1", kShield);
    auto chef = Hire("chef");
    chef->chefMenuChoices() = MealData::GenerateDefaultChefMenu();
    // With its ends swapped the menu is no longer the default one, so a chef who came back with a
    // fresh default menu would fail the comparison at the end.
    std::swap(chef->chefMenuChoices().front(), chef->chefMenuChoices().back());
    const std::vector<std::string> meals = chef->chefMenuChoices();
    Hire("nectar_junkie");
    Hire("huntress");
    const std::int32_t script = file->AddNewNectarScriptWithName("Pickaxe First")->id;
    file->GetClassData("miner")->SetCustomNectarScriptId(script);
    file->AddPetData("TURTLE");
    file->EquipPet("TURTLE");

    ASSERT_EQ(TeamLoadouts::CheckSaveParty(*file, 1), std::nullopt);
    TeamLoadouts::SaveParty(*file, 1, "Diggers");
    const std::shared_ptr<TeamLoadout> saved = file->GetTeamLoadout(1);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->name, "Diggers");
    EXPECT_EQ(saved->petId, "TURTLE");
    // The loadout keeps the script's number as text, and an empty text stands for no script of the
    // member's own.
    EXPECT_EQ(saved->members[0]->customNectarScriptId, std::to_string(script));
    EXPECT_TRUE(saved->members[2]->customNectarScriptId.empty());  // the junkie runs the default
    // Unfilled places are kept as null members, so code that walks a saved party must test each
    // one.
    EXPECT_EQ(saved->members[4], nullptr);
    EXPECT_EQ(saved->members[5], nullptr);

    // Meanwhile the party changes, the miner's script is forgotten and the pet is put away.
    file->DeleteParty();
    // Someone is standing in the party when the loadout is hired. If Hire added to the party
    // instead of replacing it, this junkie would come first in the list below.
    Hire("nectar_junkie");
    file->GetClassData("miner")->UnsetCustomNectarScriptId();
    file->UnequipCurrentPet();

    // No level has been completed, so the lowest price applies: 25,000 - 20,000 leaves 5,000.
    file->AddGold(BigInteger(std::int64_t{25'000}));
    ASSERT_EQ(TeamLoadouts::CheckHire(*file, *saved, true), std::nullopt);
    // The hires and the pet above have sent events too; clearing them makes the checks below speak
    // of this hire alone.
    log.events.clear();
    TeamLoadouts::Hire(*file, *saved, true, dice);
    EXPECT_EQ(file->gold, BigInteger(std::int64_t{5'000}));
    EXPECT_EQ(PartyClasses(), (std::vector<std::string>{"miner", "chef", "nectar_junkie", "huntress"}));
    EXPECT_EQ(file->GetParty()[0]->GetEquipmentIdInSlot("WEAPON_1"), kWeapon);
    EXPECT_EQ(file->GetParty()[0]->GetEquipmentIdInSlot("SHIELD_1"), kShield);
    EXPECT_EQ(file->GetParty()[1]->chefMenuChoices(), meals);
    EXPECT_EQ(file->GetClassData("miner")->customNectarScriptId(), script);
    EXPECT_EQ(file->curPetId, "TURTLE");
    ASSERT_FALSE(log.events.empty());
    EXPECT_EQ(log.events.back(), GlobalEvent::PARTY_ORDER_CHANGED.text());  // said once, when the party stands
}

// The recruiter's commits check their own verdicts: refused, each answers with the refusal and leaves
// the party and the stored file as they were, to the byte.
TEST_F(TeamLoadoutsTest, ARecruiterCommitItsCheckRefusesIsRefusedAndChangesNothing) {
    // Builds loadouts by hand, without SaveParty, so that parties can be tried which the desk
    // would not let anyone assemble. The members are cleared first, leaving exactly the classes
    // given.
    const auto loadoutOf = [](std::initializer_list<const char*> inClasses) {
        auto loadout = std::make_shared<TeamLoadout>();
        loadout->members.clear();
        for (const char* id : inClasses) loadout->members.push_back(std::make_shared<ClassEquipmentPreferences>(id));
        return loadout;
    };
    const auto lostNectar = loadoutOf({"nectar_junkie", "carpenter"});
    const auto two = loadoutOf({"miner", "nectar_junkie"});
    // Junkies may repeat and this hire asks for no gold, so the number of members is the one thing
    // left to refuse.
    const auto seven = loadoutOf({"nectar_junkie", "nectar_junkie", "nectar_junkie", "nectar_junkie", "nectar_junkie",
                                  "nectar_junkie", "nectar_junkie"});
    // The chefs are kept apart by a junkie, so comparing neighbours would not be enough to find
    // the second one.
    const auto twoChefs = loadoutOf({"chef", "nectar_junkie", "chef"});
    struct Case {
        const char* what;
        // Held back as a function, because the loop must set up the party and take its snapshots
        // before the commit runs.
        std::function<Verdict()> commit;
        Refusal refusal;
        bool emptyParty = false;
    };
    const Case cases[] = {
        {"a party that lost a nectar",
         [&] { return TeamLoadouts::Hire(*file, *lostNectar, false, dice); },
         {"MISSING_NECTARS"}},
        {"a party short of its gold", [&] { return TeamLoadouts::Hire(*file, *two, true, dice); }, {"NOT_ENOUGH_GOLD"}},
        {"seven in one party", [&] { return TeamLoadouts::Hire(*file, *seven, false, dice); }, {"PARTY_FULL"}},
        {"two chefs in one party",
         [&] { return TeamLoadouts::Hire(*file, *twoChefs, false, dice); },
         {"CAN_ONLY_HIRE_ONE_X", {PlayerCharacterData::GetPlayerData("chef").name()}}},
        {"a slot short of its gold",
         [&] { return TeamLoadouts::UnlockSlot(*file, 2, PaidWith::GOLD); },
         {"NOT_ENOUGH_GOLD"}},
        {"every slot short of its caps",
         [&] { return TeamLoadouts::UnlockSlot(*file, 2, PaidWith::CAPS); },
         {"NOT_ENOUGH_CAPS"}},
        {"saving nobody", [&] { return TeamLoadouts::SaveParty(*file, 1, "Nobody"); }, {"CANT_SAVE_EMPTY_PARTY"}, true},
    };
    // Each row starts again from one huntress, or from nobody where emptyParty is set. The
    // snapshots come after that hire, so any difference found later is the commit's doing.
    for (const Case& c : cases) {
        file->DeleteParty();
        if (!c.emptyParty) Hire("huntress");
        const std::vector<std::uint8_t> stored = file->ToBytes();
        const std::vector<std::string> party = PartyClasses();
        Verdict answer;
        EXPECT_NO_THROW(answer = c.commit()) << c.what;  // a refusal is an answer, not a fault
        EXPECT_EQ(answer, Verdict(c.refusal)) << c.what;
        EXPECT_EQ(PartyClasses(), party) << c.what;
        // Wrapped in EXPECT_TRUE, a mismatch names the case without printing the bytes of both
        // files.
        EXPECT_TRUE(file->ToBytes() == stored) << c.what;
    }
}

TEST_F(TeamLoadoutsTest, ALostNectarOrAMissingScriptOrPetStopsOnlyWhatItMust) {
    Hire("huntress");
    Hire("miner");
    file->GetClassData("miner")->SetCustomNectarScriptId(file->AddNewNectarScriptWithName("Gone Soon")->id);
    file->AddPetData("SHARK");
    file->EquipPet("SHARK");
    TeamLoadouts::SaveParty(*file, 1, "");
    const std::shared_ptr<TeamLoadout> saved = file->GetTeamLoadout(1);

    // A soft reset takes the huntress's nectar: nothing may be paid for a party that cannot come.
    auto reset = std::make_shared<SaveFile>();
    reset->Init();
    // The miner's nectar is here but not the huntress's, and there is plenty of gold, so the
    // refusals below can only come from the missing nectar, whichever way the hire is paid.
    reset->AddPurchase("NECTAR_MINER");
    reset->AddGold(BigInteger(std::int64_t{1'000'000}));
    EXPECT_EQ(TeamLoadouts::CheckHire(*reset, *saved, true), Refusal{"MISSING_NECTARS"});
    EXPECT_EQ(TeamLoadouts::CheckHire(*reset, *saved, false), Refusal{"MISSING_NECTARS"});

    // With the nectars but without the script and the pet, the members come and the rest stays as it was.
    reset->AddPurchase("NECTAR_HUNTRESS");
    // The miner needs class data of his own in this file, since his script setting is read from it
    // after the hire.
    reset->AddClassData("miner");
    EXPECT_EQ(TeamLoadouts::CheckHire(*reset, *saved, false), std::nullopt);
    TeamLoadouts::Hire(*reset, *saved, false, dice);
    EXPECT_EQ(reset->GetPartySize(), 2);
    // -1 means no custom script. The saved number belongs to a script this file does not have, so
    // it must not be written here.
    EXPECT_EQ(reset->GetClassData("miner")->customNectarScriptId(), -1);
    EXPECT_TRUE(reset->curPetId.empty());
    EXPECT_EQ(reset->gold, BigInteger(std::int64_t{1'000'000}));  // the ad paid

    // One coin below the lowest price of 20,000, which applies because this file has no completed
    // levels.
    reset->gold = BigInteger(std::int64_t{19'999});
    EXPECT_EQ(TeamLoadouts::CheckHire(*reset, *saved, true), Refusal{"NOT_ENOUGH_GOLD"});
}

}  // namespace
}  // namespace brim::test
