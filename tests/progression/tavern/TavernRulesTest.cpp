// Hiring and the patron draw, read against a real save file on a small class table: the nectar junkie,
// three tavern classes behind their nectars, and the chef.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

#include "base/Random.h"
#include "core/ids/DungeonId.h"
#include "core/ids/GameStat.h"
#include "core/ids/Option.h"
#include "model/cosmetics/CosmeticItem.h"
#include "model/meals/MealData.h"
#include "progression/save/FileFixture.h"
#include "progression/tavern/Hiring.h"
#include "progression/tavern/PatronDraw.h"

namespace brim::test {
namespace {

// Shares one save file, one seeded dice and freshly loaded tables per test. The catalogues are
// reached through static calls, so SetUp loads them again before each test, and a test may replace
// the class table without disturbing the next one.
class TavernRulesTest : public FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        // The real items and looks: hiring dresses the new member and gives some classes their own gear.
        Item::ClearCatalogue();
        Item::LoadFromJsonText(Read(SourceDir() / "data/item_data.json"), "item_data.json");
        CosmeticItem::LoadFromJsonText(Read(SourceDir() / "data/cosmetic_item_data.json"), "cosmetic_item_data.json");
        MealData::CreateMeals();
        CharacterData::InitCharacterCollection();
        PlayerCharacterData::LoadFromJsonText(Read(SourceDir() / "tests/progression/tavern/fixtures/players.json"),
                                              "players.json");
    }
    static const PlayerCharacterData& Class(std::string_view inId) { return PlayerCharacterData::GetPlayerData(inId); }
    void Unlock(std::string_view inNectar) { file->AddPurchase(inNectar); }
    void Furnish(int inStools, int inTables) {
        for (int i = 0; i < inStools; ++i) file->AddPurchase("STOOLS");
        for (int i = 0; i < inTables; ++i) file->AddPurchase("TABLES");
    }

    // The fixed seed makes each test repeat the same draws from run to run, since gtest builds a
    // new fixture per test. Tests that sweep seeds make their own Random instead.
    Random dice{7};
};

TEST_F(TavernRulesTest, HireIsRefusedInOrderPartyThenOnePerPartyThenGold) {
    struct Case {
        int partySize;
        bool huntressInParty;
        std::int64_t gold;
        std::string_view classId;
        std::optional<std::string> refusal;
    };
    // The first row breaks all three rules at once, and each later refusal drops the reason that
    // came before it, so the answer shows which check runs first. 89 and 90 gold sit on either
    // side of the huntress's price; the junkie rows show that he may be hired repeatedly and
    // without gold, even into the sixth and last place.
    const Case cases[] = {
        {.partySize = 6, .huntressInParty = true, .gold = 0, .classId = "huntress", .refusal = "PARTY_FULL"},
        {.partySize = 1, .huntressInParty = true, .gold = 0, .classId = "huntress", .refusal = "CAN_ONLY_HIRE_ONE_X"},
        {.partySize = 1, .huntressInParty = false, .gold = 89, .classId = "huntress", .refusal = "NOT_ENOUGH_GOLD"},
        {.partySize = 1, .huntressInParty = false, .gold = 90, .classId = "huntress", .refusal = std::nullopt},
        {.partySize = 5, .huntressInParty = false, .gold = 0, .classId = "nectar_junkie", .refusal = std::nullopt},
        {.partySize = 3, .huntressInParty = false, .gold = 0, .classId = "nectar_junkie", .refusal = std::nullopt},
    };
    for (const Case& each : cases) {
        file = std::make_shared<SaveFile>();
        file->Init();
        // She goes in before the junkies because the loop below counts her: for a size of 6 it
        // adds five junkies, for a size of 1 none.
        if (each.huntressInParty) HireIntoParty(*file, Class("huntress"), {}, dice);
        while (file->GetPartySize() < each.partySize) HireIntoParty(*file, Class("nectar_junkie"), {}, dice);
        file->AddGold(each.gold);
        const Verdict verdict = CheckHire(*file, Class(each.classId));
        // A Verdict is empty when the hire is allowed. Just the locale id is compared, since
        // CAN_ONLY_HIRE_ONE_X also carries the class name.
        EXPECT_EQ(verdict ? std::optional(verdict->localeId) : std::nullopt, each.refusal)
            << each.classId << " with " << each.partySize << " in the party and " << each.gold << " gold";
        // The commit gives the same verdict; refused, it changes nothing of the file.
        const BigInteger gold = file->GetGold();
        // Declared by value, so it keeps the member pointers as they were before the commit and
        // can be compared after it.
        const auto party = file->GetParty();
        const std::uint64_t hires = file->GetGameStat(GameStat::PATRONS_HIRED);
        const HireResult hire = HireFromTavern(*file, Class(each.classId), false, std::nullopt, dice);
        EXPECT_EQ(hire.refusal ? std::optional(hire.refusal->localeId) : std::nullopt, each.refusal) << each.classId;
        EXPECT_EQ(hire.hired == nullptr, each.refusal.has_value()) << each.classId;
        if (each.refusal) {
            EXPECT_EQ(file->GetGold(), gold) << each.classId;
            EXPECT_EQ(file->GetParty(), party) << each.classId;
            EXPECT_EQ(file->GetGameStat(GameStat::PATRONS_HIRED), hires) << each.classId;
        }
    }
}

TEST_F(TavernRulesTest, PaidHireSpendsTheCostWearsThePatronsSkinAndIsCounted) {
    file->AddGold(100);
    const Rgba patronSkin = HexToColor("9d5633");
    auto hired = HireFromTavern(*file, Class("huntress"), true, patronSkin, dice).hired;
    // The huntress costs 90, as the refusal at 89 gold shows: 100 - 90 = 10.
    EXPECT_EQ(file->GetGold(), BigInteger(10));
    ASSERT_EQ(file->GetPartySize(), 1);
    EXPECT_EQ(file->GetParty().front(), hired);
    EXPECT_NE(hired.get(), &Class("huntress"));  // the party holds a copy, never the catalogue row
    EXPECT_EQ(hired->GetSkinColor(), patronSkin);
    EXPECT_EQ(file->GetGameStat(GameStat::PATRONS_HIRED), 1u);
}

// Firing checks its own verdict: the last member is never fired, and the refusal leaves the party and
// the count as they were; with two, the member goes and the firing is counted.
TEST_F(TavernRulesTest, FiringTheLastMemberIsRefusedAndChangesNothing) {
    struct Case {
        int partySize;
        bool fired;
    };
    // One member is the refused edge, two the smallest party that may lose someone, six a full
    // one.
    for (const Case c : {Case{1, false}, Case{2, true}, Case{6, true}}) {
        file = std::make_shared<SaveFile>();
        file->Init();
        while (file->GetPartySize() < c.partySize) HireIntoParty(*file, Class("nectar_junkie"), {}, dice);
        // Holding the shared pointer keeps the member alive after Fire drops it from the party, so
        // it can still be searched for below. The search compares pointers, which tells him apart
        // from the other junkies of the same class.
        const auto member = file->GetParty().back();
        const Verdict verdict = Fire(*file, *member);
        EXPECT_EQ(verdict ? std::optional(verdict->localeId) : std::nullopt,
                  c.fired ? std::nullopt : std::optional<std::string>("FIRE_ONLY_PARTY_MEMBER"))
            << c.partySize;
        EXPECT_EQ(file->GetPartySize(), c.fired ? c.partySize - 1 : c.partySize) << c.partySize;
        EXPECT_EQ(file->GetGameStat(GameStat::PATRONS_FIRED), c.fired ? 1u : 0u) << c.partySize;
        EXPECT_EQ(std::ranges::count(file->GetParty(), member), c.fired ? 0 : 1) << c.partySize;
    }
    file = std::make_shared<SaveFile>();
    file->Init();
    EXPECT_EQ(CheckFire(*file, Class("nectar_junkie")), Refusal{"FIRE_NOT_IN_PARTY"});  // nobody to fire
}

// The tavern's commits check their own verdicts: refused, each answers with the refusal and leaves the
// stored file as it was, to the byte.
TEST_F(TavernRulesTest, ATavernCommitItsCheckRefusesIsRefusedAndChangesNothing) {
    // setUp brings a new file to the state that gets refused, and commit then makes the attempt.
    // They are kept apart so that the file's bytes can be recorded between the two.
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::function<Verdict()> commit;
        Refusal refusal;
    };
    // Tops the party up to inSize, counting those already there. Junkies serve as filler because a
    // party may hold several of them.
    const auto fill = [&](int inSize) {
        while (file->GetPartySize() < inSize) HireIntoParty(*file, Class("nectar_junkie"), {}, dice);
    };
    // The lambdas reach file through this when they are called, not when the table is built, so
    // they act on the SaveFile that the loop below puts in place for each case.
    const Case cases[] = {
        {"hiring for free into a full party",
         [&] { fill(6); },
         [&] { return HireIntoParty(*file, Class("chef"), {}, dice).refusal; },
         {"PARTY_FULL"}},
        {"hiring a second chef for free",
         [&] { HireIntoParty(*file, Class("chef"), {}, dice); },
         [&] { return HireIntoParty(*file, Class("chef"), {}, dice).refusal; },
         {"CAN_ONLY_HIRE_ONE_X", {Class("chef").name()}}},  // the message names the class
        {"firing the only member",
         [&] { fill(1); },
         [&] { return Fire(*file, *file->GetParty().front()); },
         {"FIRE_ONLY_PARTY_MEMBER"}},
        {"the beds short of their price",
         [&] {
             file->AddPurchase("BEDS");
             fill(2);
             file->tavernPatronLimit = 0;
         },
         [&] { return RefreshTavern(*file); },
         {"NOT_ENOUGH_GOLD"}},
    };
    for (const Case& c : cases) {
        file = std::make_shared<SaveFile>();
        file->Init();
        c.setUp();
        // Taken after setUp and before commit; any earlier and the setup's own hires would count
        // as changes.
        const std::vector<std::uint8_t> stored = file->ToBytes();
        const std::size_t party = file->GetParty().size();
        Verdict answer;
        EXPECT_NO_THROW(answer = c.commit()) << c.what;  // a refusal is an answer, not a fault
        EXPECT_EQ(answer, Verdict(c.refusal)) << c.what;
        EXPECT_EQ(file->GetParty().size(), party) << c.what;
        EXPECT_TRUE(file->ToBytes() == stored) << c.what;
    }
}

TEST_F(TavernRulesTest, ChefKeepsOnlyAMenuOfTheDefaultLength) {
    const std::vector<std::string> defaults = MealData::GenerateDefaultChefMenu();
    // The defaults in reverse have the right length but another order, so getting them back proves
    // that the given menu was kept and not replaced.
    std::vector<std::string> fitting(defaults.rbegin(), defaults.rend());
    std::vector<std::string> tooShort(defaults.begin(), defaults.end() - 1);

    // One chef to a party: each is hired into an empty one.
    EXPECT_EQ(HireIntoParty(*file, Class("chef"), {.chefMenuChoices = &fitting}, dice).hired->chefMenuChoices(),
              fitting);
    // Without an empty party the next chef would be refused, and the test would follow a null
    // hired.
    file->DeleteParty();
    EXPECT_EQ(HireIntoParty(*file, Class("chef"), {.chefMenuChoices = &tooShort}, dice).hired->chefMenuChoices(),
              defaults);
    file->DeleteParty();
    EXPECT_EQ(HireIntoParty(*file, Class("chef"), {}, dice).hired->chefMenuChoices(), defaults);
}

TEST_F(TavernRulesTest, DinnerBoyOfAFileThatDressesNobodyGetsHisOwnGearWithoutDuplicates) {
    file->SetOption(Option::AUTO_EQUIP, static_cast<int>(OptionValue::OFF));
    // One of each item is already owned, so a count of 2 afterwards would mean the hire had
    // granted a duplicate.
    file->AddItem("171", 1);
    file->AddItem("172", 1);
    file->AddItem("173", 1);
    // The flag is set on a copy, because Class returns the shared row. GetCopy's result needs the
    // cast before isDinnerBoy can be reached.
    auto dinnerBoy = std::dynamic_pointer_cast<PlayerCharacterData>(Class("nectar_junkie").GetCopy());
    dinnerBoy->isDinnerBoy = true;

    auto hired = HireIntoParty(*file, *dinnerBoy, {}, dice).hired;
    EXPECT_EQ(file->GetNumItemOwned("171"), BigInteger(1));
    EXPECT_EQ(file->GetNumItemOwned("172"), BigInteger(1));
    EXPECT_EQ(file->GetNumItemOwned("173"), BigInteger(1));
    EXPECT_EQ(hired->GetEquipmentIdInSlot("ARMOR_1"), "171");
    const std::string weapon = hired->GetEquipmentIdInSlot("WEAPON_1");
    EXPECT_TRUE(weapon == "172" || weapon == "173") << weapon;
}

TEST_F(TavernRulesTest, BareRoomSeatsTheJunkieAloneAtTheFirstPlace) {
    Unlock("NECTAR_CARPENTER");
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // Each draw stores the number it seated as the limit, here 1, and a stored limit caps the
        // next draw. Without clearing it, every seed after the first would be tested against the
        // previous room's count.
        file->ClearPatronLimit();
        Random roll(seed);
        const PatronDraw room = DrawPatrons(*file, roll);
        ASSERT_EQ(room.patrons.size(), 1u);
        EXPECT_EQ(room.patrons[0].spawnPoint, 0);
        EXPECT_EQ(room.patrons[0].patronClass->id(), "nectar_junkie");
        EXPECT_FALSE(room.patrons[0].facesRight);
        for (const DrawnJunk& junk : room.junk) {
            EXPECT_GT(junk.spawnPoint, 0);
            EXPECT_TRUE(junk.junkNum >= 1 && junk.junkNum <= 10);
        }
        EXPECT_EQ(file->tavernPatronLimit, 1);
    }
}

TEST_F(TavernRulesTest, FullyFurnishedRoomSeatsSixForCertainAndLeavesNoJunk) {
    Unlock("NECTAR_CARPENTER");
    Unlock("NECTAR_HUNTRESS");
    Unlock("NECTAR_MINER");
    file->AddPurchase("STOOLS", true);
    file->AddPurchase("TABLES", true);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        file->ClearPatronLimit();
        Random roll(seed);
        const PatronDraw room = DrawPatrons(*file, roll);
        // Six is the sure minimum; the dice may seat more, so the limit below is compared with the
        // actual count.
        EXPECT_GE(room.patrons.size(), 6u);
        EXPECT_TRUE(room.junk.empty());
        for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(room.patrons[i].spawnPoint, static_cast<int>(i));
        EXPECT_EQ(file->tavernPatronLimit, static_cast<int>(room.patrons.size()));
    }
}

TEST_F(TavernRulesTest, StoredLimitCapsTheRoom) {
    Unlock("NECTAR_CARPENTER");
    file->AddPurchase("STOOLS", true);
    file->AddPurchase("TABLES", true);
    // A furnished room seats at least six, so getting two shows that the stored limit decides.
    file->tavernPatronLimit = 2;
    PatronDraw room = DrawPatrons(*file, dice);
    ASSERT_EQ(room.patrons.size(), 2u);
    EXPECT_EQ(room.patrons[0].patronClass->id(), "nectar_junkie");

    // 0 is a real limit and not a sign for none, which is -1: the room stays empty, without even
    // junk, and the draw leaves the 0 in place.
    file->tavernPatronLimit = 0;
    room = DrawPatrons(*file, dice);
    EXPECT_TRUE(room.patrons.empty());
    EXPECT_TRUE(room.junk.empty());
    EXPECT_EQ(file->tavernPatronLimit, 0);
}

TEST_F(TavernRulesTest, NoClassFillsMoreThanThreePlacesUnlessItIsTheOnlyOne) {
    Unlock("NECTAR_CARPENTER");
    Unlock("NECTAR_HUNTRESS");
    file->AddPurchase("STOOLS", true);
    file->AddPurchase("TABLES", true);
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        file->ClearPatronLimit();
        Random roll(seed);
        std::map<std::string, int> counts;
        // The loop binds to a member of the temporary PatronDraw, which keeps the whole draw alive
        // until the loop ends.
        for (const DrawnPatron& each : DrawPatrons(*file, roll).patrons) ++counts[each.patronClass->id()];
        EXPECT_LE(counts["carpenter"], 3);
        EXPECT_LE(counts["huntress"], 3);
    }
    // The junkie is the commonest class, the last of the table, and may fill every place when alone.
    const std::vector<const PlayerCharacterData*> classes = ClassesAvailableToSpawn(*file);
    EXPECT_EQ(classes.back()->id(), "nectar_junkie");
}

TEST_F(TavernRulesTest, FileWithoutHireableClassesSeatsOnlyJunkies) {
    // Replaces the table from SetUp with a single row. With just one class to draw from, the cap
    // of three per class must give way or the places could not be filled.
    CharacterData::InitCharacterCollection();
    PlayerCharacterData::LoadFromJsonText(
        R"({"player_characters": [{"id": "nectar_junkie", "gender": "MALE", "body": 1, "head": 1, "mouth": 1,
            "hands": 1, "hair": 1, "outfit": 1, "accessory": 0, "eyes": 1, "base_stats": ["hp=30", "atk=3", "mp=0",
            "spd=default"], "equippable_slots": "wsa", "can_hire_in_tavern": "no", "can_only_hire_one_per_party": "no",
            "hire_cost": 0, "purchase_prereqs": [], "skills": ""}]})",
        "junkie.json");
    file->AddPurchase("STOOLS", true);
    file->AddPurchase("TABLES", true);
    const PatronDraw room = DrawPatrons(*file, dice);
    EXPECT_GT(room.patrons.size(), 6u);  // more than three of the one class
    for (const DrawnPatron& each : room.patrons) EXPECT_EQ(each.patronClass->id(), "nectar_junkie");
}

TEST_F(TavernRulesTest, BedsRefreshTheRoomForItsPriceAndNothingElse) {
    file->AddPurchase("BEDS");
    HireIntoParty(*file, Class("nectar_junkie"), {}, dice);
    HireIntoParty(*file, Class("nectar_junkie"), {}, dice);
    file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, BigInteger(41));
    file->tavernPatronLimit = 0;
    // Two in the party at best level 41: 2 x 20 + 20.
    file->AddGold(59);
    // The price is 60, so 59 gold is one short. Check and commit must agree, and the refused
    // commit leaves the limit at 0.
    ASSERT_EQ(CheckRefreshTavern(*file), Verdict(Refusal{"NOT_ENOUGH_GOLD"}));
    EXPECT_EQ(RefreshTavern(*file), Verdict(Refusal{"NOT_ENOUGH_GOLD"}));
    EXPECT_EQ(file->tavernPatronLimit, 0);
    // 59 + 1 = 60 meets the price exactly, which is enough and leaves nothing over.
    file->AddGold(1);
    ASSERT_EQ(CheckRefreshTavern(*file), std::nullopt);
    RefreshTavern(*file);
    EXPECT_EQ(file->GetGold(), BigInteger(0));
    // -1 means no stored limit, so the draw at the end picks its own number again and the room
    // fills.
    EXPECT_EQ(file->tavernPatronLimit, -1);
    EXPECT_EQ(file->GetGameStat(GameStat::BEDS_USED), 1u);
    EXPECT_FALSE(DrawPatrons(*file, dice).patrons.empty());
}

}  // namespace
}  // namespace brim::test
