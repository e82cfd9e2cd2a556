// The stored fields of the character records come back as they were written, and the rest comes
// back from the catalogues once the after-load hooks have run.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "model/ModelFixture.h"
#include "model/characters/ClassData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/pets/PetData.h"
#include "model/relics/Relic.h"
#include "persistence/nrbf/Archive.h"

namespace brim::test {
namespace {

// Gathers one list of each stored record kind under a single archive root, so one write and one
// read cover all five. Party members are held by shared pointer and the other records by value.
struct Shelf {
    static constexpr std::string_view kStoredName = "Brimhold.Test.Shelf";
    std::vector<std::shared_ptr<PlayerCharacterData>> party;
    std::vector<ClassData> classData;
    std::vector<Relic> relics;
    std::vector<PetData> pets;
    std::vector<ClassEquipmentPreferences> loadouts;

    // The field names, not the member names, label the stored data: pets goes under "petData". One
    // template lists the fields for whichever archive type it is given.
    template <typename A>
    void Persist(A& a) {
        a.Field("party", party);
        a.Field("classData", classData);
        a.Field("relics", relics);
        a.Field("petData", pets);
        a.Field("loadouts", loadouts);
    }
};

class StoredFormTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Both the code catalogues and players.json must be loaded before a test body runs, since
        // the test starts by looking up the carpenter, a relic and a pet.
        BuildCodeCatalogues();
        PlayerCharacterData::LoadFromJsonText(FixtureText("players.json"), "players.json");
    }
};

TEST_F(StoredFormTest, RecordsComeBackWhole) {
    Shelf shelf;
    // The edits go to a copy, which also stays in memory as the yardstick for the reloaded member.
    auto carpenter = PlayerCharacterData::GetPlayerData("carpenter").GetPlayerCopy();
    carpenter->SetSkinColor(HexToColor("9d5633"));
    carpenter->EquipSlot("WEAPON_2", "12_4");
    carpenter->chefMenuChoices() = {"MEAL_1"};
    shelf.party.push_back(carpenter);

    ClassData record("carpenter");
    // The half point shows that fractions survive storage. 300.5 is exact in binary, so the plain
    // equality check further down is sound.
    record.IncreaseMasteryXp(300.5);
    record.CalculateMasteryLevelAndStatBoost();
    record.CopyLoadoutPreferencesFromClass(*carpenter);
    record.hair = 3;
    record.preventSpawn = true;
    record.IncrementUseCount();
    // push_back copies the record, so every change to it has to come before this line.
    shelf.classData.push_back(record);

    Relic relic = Relic::GetRelic("9").GetCopy();
    relic.LevelUp(20);
    shelf.relics.push_back(relic);
    PetData pet = PetData::GetPet("PUG").GetCopy();
    pet.IncreaseXp(600);
    pet.CalculateLevelAndStatBoost();
    shelf.pets.push_back(pet);
    ClassEquipmentPreferences loadout("carpenter");
    loadout.loadoutPreferences = record.loadoutPreferences();
    loadout.customNectarScriptId = "7";
    shelf.loadouts.push_back(loadout);

    std::vector<std::uint8_t> bytes = persist::ArchiveWriter::Write(shelf);
    Shelf loaded;
    persist::ArchiveReader::Read(bytes, loaded);
    // The hooks are called by hand after reading, and the loops take references so that the stored
    // elements are changed, not copies. Loadouts get no hook and are compared as read.
    for (auto& member : loaded.party) member->OnDeserialized();
    for (ClassData& data : loaded.classData) data.OnDeserialized();
    for (Relic& owned : loaded.relics) owned.OnDeserialized();
    for (PetData& owned : loaded.pets) owned.OnDeserialized();

    // An assertion is used here because the next line indexes the list without a bounds check.
    ASSERT_EQ(loaded.party.size(), 1u);
    const PlayerCharacterData& member = *loaded.party[0];
    EXPECT_EQ(member.id(), "carpenter");
    EXPECT_EQ(member.GetSkinColor(), HexToColor("9d5633"));
    EXPECT_EQ(member.equipmentSlots(), carpenter->equipmentSlots());
    EXPECT_EQ(member.chefMenuChoices(), carpenter->chefMenuChoices());
    EXPECT_EQ(member.baseStats(), carpenter->baseStats());  // from the prototype, not the file
    EXPECT_EQ(member.hireCost, 15u);

    const ClassData& data = loaded.classData.at(0);
    EXPECT_EQ(data.masteryXp(), 300.5);
    EXPECT_EQ(data.masteryLevel(), record.masteryLevel());
    EXPECT_EQ(data.masteryBonusStats(), record.masteryBonusStats());
    EXPECT_EQ(data.loadoutPreferences(), record.loadoutPreferences());
    EXPECT_EQ(data.hair, 3);
    EXPECT_TRUE(data.preventSpawn);
    EXPECT_EQ(data.useCount(), 1u);
    // The script id "7" was set on the separate loadout and not on this class record, which
    // therefore still reports -1.
    EXPECT_EQ(data.customNectarScriptId(), -1);

    EXPECT_EQ(loaded.relics.at(0).level(), relic.level());
    EXPECT_EQ(loaded.relics.at(0).amountInvested(), relic.amountInvested());
    EXPECT_EQ(loaded.relics.at(0).stats(), relic.stats());
    // These are fixed figures for 600 XP, so a mistake shared by the pet before and after storage
    // would still show.
    EXPECT_EQ(loaded.pets.at(0).level(), 4);
    EXPECT_EQ(loaded.pets.at(0).stats().Get("gold_find"), 8);
    EXPECT_EQ(loaded.loadouts, shelf.loadouts);
}

}  // namespace
}  // namespace brim::test
