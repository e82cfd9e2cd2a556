/*
 * Loads four player classes from JSON and follows party members made from them through equipping,
 * skills, stats, hiring and looks. A test usually hires a copy of a class, puts items, relics or
 * class records into the FakeFile, equips items by id and then calls RebuildSkillList before
 * CalculateModifiedStats, because skills add to the stats. Slots store item ids, and the items
 * behind them are looked up in the file passed to each call. The class prototypes are shared, so
 * changes are made on hired copies.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "model/FakeFile.h"
#include "model/ModelFixture.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/characters/RelicsLeftOut.h"
#include "model/characters/SkinColor.h"
#include "model/cosmetics/CosmeticItem.h"
#include "progression/mastery/MasteryReward.h"
#include "progression/purchases/Purchasable.h"

namespace brim::test {
namespace {

nlohmann::json ReadClassFixture(const std::string& inName) { return nlohmann::json::parse(FixtureText(inName)); }

// Keeps order and repeats, since the skill tests expect SHARPEN twice in one case and once in
// another.
std::vector<std::string> Ids(const std::vector<const SkillFacts*>& inSkills) {
    std::vector<std::string> ids;
    for (const SkillFacts* skill : inSkills) ids.push_back(skill->id);
    return ids;
}

// Lists empty slots as well as filled ones, so it shows which slots a character has and not what
// is worn.
std::vector<std::string> SlotIds(const PlayerCharacterData& inCharacter) {
    std::vector<std::string> ids;
    for (const EquipmentSlot& slot : inCharacter.equipmentSlots()) ids.push_back(slot.id());
    return ids;
}

class PlayerTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        BuildCodeCatalogues();
        Item::ClearCatalogue();
        // Skills have to be registered before a row, item or mastery reward can bring them. The
        // second argument marks a passive skill: REVENGE is one and so sorts behind the active
        // skills in the lists below.
        RegisterSkill("SHARPEN", false, 7);
        RegisterSkill("REVENGE", true);
        fixture = ReadClassFixture("players.json");
        PlayerCharacterData::LoadFromJsonValue(fixture, "players.json");
    }

    // Always alters row 1, the carpenter, and reloads the whole table, so a clash with a later row
    // shows up too. A key the row lacks is added.
    std::string ErrorWithCell(const std::string& inKey, const nlohmann::json& inValue) {
        // SetUp has filled the collection with the same ids, which would be refused on a second
        // load.
        CharacterData::InitCharacterCollection();
        nlohmann::json file = fixture;
        file["player_characters"][1][inKey] = inValue;
        try {
            PlayerCharacterData::LoadFromJsonValue(file, "players.json");
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "no error";
    }

    // Returns a copy that the test owns. Equipping or recolouring it leaves the class prototype as
    // loaded.
    std::shared_ptr<PlayerCharacterData> Hire(std::string_view inId) {
        return PlayerCharacterData::GetPlayerData(inId).GetPlayerCopy();
    }

    nlohmann::json fixture;
    // Each test gets a new fixture object and with it an empty save file, so owned items and flags
    // do not carry over.
    FakeFile file;
};

TEST_F(PlayerTest, RowsAreReadAsWritten) {
    ASSERT_EQ(PlayerCharacterData::playerCollection().size(), 4u);
    const PlayerCharacterData& carpenter = PlayerCharacterData::GetPlayerData("carpenter");
    // Each letter of the row's slot text makes one slot, and slots of one type are numbered from
    // 1, so two W give WEAPON_1 and WEAPON_2.
    EXPECT_EQ(SlotIds(carpenter), (std::vector<std::string>{"WEAPON_1", "WEAPON_2", "ARMOR_1", "ACCESSORY_1"}));
    EXPECT_EQ(carpenter.gender, Gender::FEMALE);
    EXPECT_EQ(carpenter.GetGenderString(), "female");
    EXPECT_EQ(carpenter.hair, 4);
    EXPECT_EQ(carpenter.hireCost, 15u);
    EXPECT_TRUE(carpenter.canBeHiredInTavern);
    EXPECT_TRUE(carpenter.canOnlyHireOnePerParty);
    // The empty second entry is kept as read. The tavern test relies on it counting as met.
    EXPECT_EQ(carpenter.purchasePrerequisites, (std::vector<std::string>{"NECTAR_CARPENTER", ""}));
    // Base skills keep the order of the row, with the passive HARDY first. Moving passive skills
    // to the end happens in RebuildSkillList.
    EXPECT_EQ(Ids(carpenter.GetBaseSkills()), (std::vector<std::string>{"HARDY", "HEAL"}));
    EXPECT_EQ(carpenter.GetSkinColor(), HexToColor("eb946d"));
    EXPECT_EQ(carpenter.species(), Species::HUMAN);
    EXPECT_FALSE(carpenter.FlagIsSet(CharacterFlags::CANT_DEFEND));
    EXPECT_EQ(carpenter.GetBasePortraitSprite(), (SpriteRef{"ui", "char_portrait_carpenter_1"}));

    const PlayerCharacterData& junkie = PlayerCharacterData::GetPlayerData("nectar_junkie");
    EXPECT_EQ(SlotIds(junkie), (std::vector<std::string>{"WEAPON_1", "SHIELD_1", "ARMOR_1"}));
    EXPECT_TRUE(junkie.FlagIsSet(CharacterFlags::CANT_DEFEND));
    EXPECT_EQ(junkie.baseStats().Get("spd"), 95);
    EXPECT_FALSE(PlayerCharacterData::GetPlayerData("dark_lord").canBeHiredInTavern);
    // This is 2^64 - 1, the largest unsigned 64-bit value. Read through a double it could not come
    // out exactly.
    EXPECT_EQ(PlayerCharacterData::GetPlayerData("dark_lord").hireCost, 18446744073709551615u);

    // Looks a class up by its prerequisite. A nectar that no class asks for raises an error
    // instead of returning nothing.
    EXPECT_EQ(PlayerCharacterData::GetClassThatRequiresNectar("NECTAR_CHEF").id(), "chef");
    try {
        PlayerCharacterData::GetClassThatRequiresNectar("NECTAR_MINER");
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "no class available to hire for nectar: NECTAR_MINER");
    }
}

TEST_F(PlayerTest, UnknownPrerequisitesAreOnlyTraced) {
    // The check compares prerequisites with the purchasables that exist. With them created,
    // NECTAR_CARPENTER is known and only the invented id causes a warning.
    Purchasable::CreatePurchasables();
    std::vector<std::string> lines;
    // The trace switch and sink are global. Both are saved here and put back below so that later
    // tests see them unchanged.
    bool wasEnabled = Trace::IsEnabled();
    Trace::SetEnabled(true);
    // The sink holds a reference to the local list of lines, so it must be replaced before this
    // test ends.
    Trace::Sink previous = Trace::SetSink([&](std::string_view inLine) { lines.emplace_back(inLine); });
    EXPECT_EQ(ErrorWithCell("purchase_prereqs", nlohmann::json::array({"NECTAR_CARPENTER", "NECTAR_OF_NOWHERE"})),
              "no error");
    Trace::SetSink(std::move(previous));
    Trace::SetEnabled(wasEnabled);
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            "WARNING: Character class carpenter requires purchasable id NECTAR_OF_NOWHERE which does not exist"}));
}

TEST_F(PlayerTest, ClassRelicsAreNamedAfterTheirClass) { EXPECT_EQ(Relic::GetRelic("101").name(), "Carpenter Relic"); }

TEST_F(PlayerTest, BadRowsNameFileRowAndKey) {
    const std::string where = "players.json, row 1 (carpenter), key ";
    // Letters are put in upper case before they are matched: both small w pass, and the bad letter
    // is reported as X.
    EXPECT_EQ(ErrorWithCell("equippable_slots", "wwx"),
              where + "\"equippable_slots\": Tried to parse an equippable slot type that doesn't exist: X");
    // GetGenderString returns lower-case words, but the table does not accept "male" in that
    // spelling.
    EXPECT_EQ(ErrorWithCell("gender", "male"), where + "\"gender\": Unknown gender 'male'");
    EXPECT_EQ(ErrorWithCell("skills", "HARDY,LASERS"),
              where + "\"skills\": Could not parse skill id LASERS for character carpenter");
    // The cost is unsigned, so a negative number has to be refused and not wrapped into a huge
    // price.
    EXPECT_EQ(ErrorWithCell("hire_cost", -5), where + "\"hire_cost\": must be a whole number, 0 or more");
    // Row 1 becomes a second chef and is read first, so the real chef in row 3 is the one
    // reported.
    EXPECT_EQ(ErrorWithCell("id", "chef"), "players.json, row 3 (chef), key \"id\": the id 'chef' is already taken");
}

TEST_F(PlayerTest, CopiesComeWithEmptySlots) {
    auto carpenter = Hire("carpenter");
    carpenter->EquipSlot("WEAPON_2", "12");
    carpenter->SetSkinColor(SkinColor::DARK_2);
    auto copy = carpenter->GetPlayerCopy();
    EXPECT_EQ(SlotIds(*copy), SlotIds(*carpenter));
    // The copy has the same slots, but what was worn stays with the original. Skin colour and hair
    // do come along.
    EXPECT_FALSE(copy->SlotIsEquipped("WEAPON_2"));
    EXPECT_EQ(copy->GetSkinColor(), SkinColor::DARK_2);
    EXPECT_EQ(copy->hair, 4);

    // A loaded member keeps its saved slots and takes the rest from its class again.
    PlayerCharacterData loaded;
    loaded.SetId("carpenter");
    loaded.equipmentSlots() = carpenter->equipmentSlots();
    // The class is found by id, so the id must be set before this call. The hp and hire cost
    // checked below were not set on the loaded member; they come from the carpenter row.
    loaded.OnDeserialized();
    EXPECT_TRUE(loaded.SlotIsEquipped("WEAPON_2"));
    EXPECT_EQ(loaded.baseStats().Get("hp"), 60);
    EXPECT_EQ(loaded.hireCost, 15u);
}

TEST_F(PlayerTest, EquipmentQueries) {
    auto carpenter = Hire("carpenter");
    carpenter->EquipSlot("WEAPON_1", "12_3");
    carpenter->EquipSlot("WEAPON_2", "12");
    carpenter->EquipSlot("ACCESSORY_1", "97");
    EXPECT_EQ(carpenter->GetEquipmentIdInSlot("WEAPON_1"), "12_3");
    // This search wants the exact id: "12" skips the first slot, which holds the variant "12_3",
    // and finds the second.
    EXPECT_EQ(carpenter->GetSlotWithItemEquipped("12")->id(), "WEAPON_2");
    EXPECT_EQ(carpenter->GetSlotWithItemEquipped("13"), nullptr);
    // Here variants count as well, so "12_3" and "12" make two.
    EXPECT_EQ(carpenter->NumItemOrVariantEquipped("12"), 2);
    EXPECT_TRUE(carpenter->ItemOrVariantIsEquipped("97"));
    // "1" is a different item and must not match "12" merely because the text starts the same way.
    EXPECT_FALSE(carpenter->ItemOrVariantIsEquipped("1"));
    EXPECT_EQ(carpenter->GetNumWeaponsEquipped(), 2);
    EXPECT_FALSE(carpenter->CanEquipTwoAccessories());
    EXPECT_TRUE(Hire("dark_lord")->CanEquipTwoAccessories());

    auto preferences = carpenter->GetEquipmentPreferenceList();
    // The carpenter has four slots, but the empty armor slot gives no entry. The rest follow slot
    // order.
    ASSERT_EQ(preferences.size(), 3u);
    EXPECT_EQ(preferences[0], (ClassEquipmentPreference{.slotId = "WEAPON_1", .equipmentId = "12_3", .gemId = ""}));
    EXPECT_EQ(preferences[2].slotId, "ACCESSORY_1");

    carpenter->UnequipSlot("WEAPON_1");
    EXPECT_FALSE(carpenter->SlotIsEquipped("WEAPON_1"));
    try {
        carpenter->EquipSlot("SHIELD_1", "2");
        FAIL();
    } catch (const std::invalid_argument& error) {
        // The message uses the display name and not the class id. Equipping, unequipping and
        // reading a slot all treat an unknown slot as an error, while an existing empty slot is
        // fine.
        EXPECT_STREQ(error.what(), "Cannot equip: Carpenter does not have slot 'SHIELD_1'");
    }
    EXPECT_THROW(carpenter->UnequipSlot("SHIELD_1"), std::invalid_argument);
    EXPECT_THROW(carpenter->GetEquipmentIdInSlot("SHIELD_1"), std::invalid_argument);
}

TEST_F(PlayerTest, ArenaOpponentsDressFromTheAllowedLists) {
    auto junkie = Hire("nectar_junkie");
    // Each list holds one item, so the outcome is fixed whichever way an item is picked.
    junkie->EquipForArenaChallenge({.weapons = {"1"}, .shields = {"2"}, .armors = {"5"}, .accessories = {"97"}});
    EXPECT_TRUE(junkie->isArenaNpc);
    EXPECT_EQ(junkie->GetEquipmentIdInSlot("SHIELD_1"), "2");
    EXPECT_EQ(junkie->GetEquipmentIdInSlot("ARMOR_1"), "5");
    // The class also has a shield and an armor slot. With nothing allowed for them the call throws
    // instead of leaving them bare.
    EXPECT_THROW(junkie->EquipForArenaChallenge({.weapons = {"1"}}), std::invalid_argument);
}

TEST_F(PlayerTest, SkillListsAddEquipmentAndMastery) {
    auto carpenter = Hire("carpenter");
    Item& sword = file.Own("12", ItemType::WEAPON, {{"atk", 3}});
    sword.attachedSkillIds = {"REVENGE", "SHARPEN"};
    // Gives the sword one gem place, index 0, which the SetGem call below fills.
    sword.slotPositions = {{0, 0}};
    file.Own("247", ItemType::GEM, {}).attachedSkillIds = {"SHARPEN", "BITE"};
    file.Own("13", ItemType::WEAPON, {{"atk", 2}}).attachedSkillIds = {"SHARPEN"};
    carpenter->EquipSlot("WEAPON_1", "12");
    carpenter->EquipSlot("WEAPON_2", "13");
    carpenter->GetEquipmentSlot("WEAPON_1")->SetGem(0, "247", file);
    // SHARPEN comes from the sword, its gem and the second weapon, yet is listed once. BITE
    // arrives through the gem, so a gem's skills count like those of the item holding it.
    carpenter->RebuildSkillList(&file);
    // Passive skills last; what two items bring comes once.
    EXPECT_EQ(Ids(carpenter->skills()),
              (std::vector<std::string>{"STRIKE", "DEFEND", "HEAL", "SHARPEN", "BITE", "HARDY", "REVENGE"}));
    EXPECT_EQ(Ids(carpenter->nonStaticSkills()),
              (std::vector<std::string>{"STRIKE", "DEFEND", "HEAL", "SHARPEN", "BITE"}));
    // True because the sword has a gem place. The plain shield in a later test gives false.
    EXPECT_TRUE(carpenter->HasSlottedItemEquipped(&file));

    // Level 25 of the carpenter's mastery brings SHARPEN again, and it is added though an item has it.
    ClassData record("carpenter");
    record.IncreaseMasteryXp(MasteryReward::GetXPRequiredForLevel(25));
    record.CalculateMasteryLevelAndStatBoost();
    // The file receives a copy of the record, so XP and level must be complete before this line.
    // The rebuild then finds it by the class id.
    file.classData.emplace("carpenter", record);
    carpenter->RebuildSkillList(&file);
    EXPECT_EQ(Ids(carpenter->skills()),
              (std::vector<std::string>{"STRIKE", "DEFEND", "HEAL", "SHARPEN", "BITE", "SHARPEN", "HARDY", "REVENGE"}));
}

TEST_F(PlayerTest, CombinedStatsFollowTheOrder) {
    auto carpenter = Hire("carpenter");
    carpenter->baseStats().Set("atk", 100);
    carpenter->baseStats().Set("crit_chance", 10);
    // all_stat_boost applies first and also to other boosts: atk_boost 50 becomes 55. The final
    // 170.5 is read back as the whole number 170.
    file.Own("97", ItemType::ACCESSORY, {{"all_stat_boost", 10}, {"atk_boost", 50}, {"ore_bust", 4}});
    carpenter->EquipSlot("ACCESSORY_1", "97");
    // HARDY's share of dmg_reduction is found through the skill list, so the list must be built
    // before the stats.
    carpenter->RebuildSkillList(&file);
    carpenter->CalculateModifiedStats(&file);
    const Stats& stats = carpenter->stats();
    // The all-stat boost raises the attack boost as well: 100 -> 110, then 110 x 1.55.
    EXPECT_EQ(stats.Get("atk"), 170);
    // Compared as a double, since this stat can hold fractions: 10 raised by 10 percent is 11.
    EXPECT_DOUBLE_EQ(stats.GetAsDouble("crit_chance"), 11);
    EXPECT_EQ(stats.Get("spd"), 100);
    EXPECT_EQ(stats.Get("ore_bust"), 4);
    EXPECT_EQ(stats.Get("dmg_reduction"), 11);  // HARDY's 10, boosted
    EXPECT_EQ(stats.Get("hp"), 66);
    Stats first = stats;
    // Each calculation starts from the base stats again. Building on the previous result would
    // raise atk above 170 here.
    carpenter->CalculateModifiedStats(&file);
    EXPECT_EQ(carpenter->stats(), first);  // nothing accumulates
}

TEST_F(PlayerTest, RelicsPetAndMasteryOnThePlayersSide) {
    auto carpenter = Hire("carpenter");
    auto junkie = Hire("nectar_junkie");
    // Relics are copied before their level is set, so the shared catalogue keeps its own values
    // for other tests.
    Relic classRelic = Relic::GetRelic("101").GetCopy();
    classRelic.SetLevelWithoutTrackingAmountInvested(3);
    Relic hp = Relic::GetRelic("1").GetCopy();    // +5 hp
    Relic gold = Relic::GetRelic("7").GetCopy();  // whole party: never on a member
    // The list takes copies of the relics, so the class relic's level has to be set before this
    // line.
    file.relics = {classRelic, hp, gold};
    file.pet = PetData::GetPet("TURTLE").GetCopy();  // +5 hp
    ClassData record("carpenter");
    record.IncreaseMasteryXp(MasteryReward::GetXPRequiredForLevel(3));  // atk 1, hp 2
    record.CalculateMasteryLevelAndStatBoost();
    file.classData.emplace("carpenter", record);

    for (auto* character : {carpenter.get(), junkie.get()}) {
        character->RebuildSkillList(&file);
        character->CalculateModifiedStats(&file);
    }
    // Base 60, 6 from the class relic at level 3, 5 from the hp relic, 5 from the pet and 2 from
    // mastery.
    EXPECT_EQ(carpenter->stats().Get("hp"), 60 + 6 + 5 + 5 + 2);
    EXPECT_EQ(carpenter->stats().Get("mp"), 10 + 6);
    EXPECT_EQ(carpenter->stats().Get("atk"), 8 + 6 + 1);
    EXPECT_FALSE(carpenter->stats().Has("gold_find"));
    // The junkie gets the hp relic and the pet, but not the carpenter's class relic or mastery,
    // which go by class.
    EXPECT_EQ(junkie->stats().Get("hp"), 40 + 5 + 5);
    EXPECT_EQ(junkie->stats().Get("atk"), 5);

    // The file with its relics left out (the boss rush, the party screen's switch) lends the rest.
    RelicsLeftOut withoutRelics(file);
    carpenter->CalculateModifiedStats(&withoutRelics);
    // Both relics' shares, 6 and 5, are gone; the pet's 5 and mastery's 2 remain.
    EXPECT_EQ(carpenter->stats().Get("hp"), 60 + 5 + 2);
    EXPECT_EQ(carpenter->stats().Get("atk"), 8 + 1);

    // An arena opponent built from the class gets none of the file's bonuses.
    carpenter->SetCurFaction(Faction::ENEMY);
    // The faction at the time of the calculation decides. The same member with the same file falls
    // back to the base 60, losing pet and mastery along with the relics.
    carpenter->CalculateModifiedStats(&file);
    EXPECT_EQ(carpenter->stats().Get("hp"), 60);
}

TEST_F(PlayerTest, ManaIneptAndLimits) {
    auto chef = Hire("chef");
    file.Own("178", ItemType::WEAPON, {{"mp", 30}, {"mp_boost", 50}, {"evade", 120}});
    chef->EquipSlot("WEAPON_1", "178");
    chef->RebuildSkillList(&file);
    chef->CalculateModifiedStats(&file);
    // The weapon brings 30 mp and a boost of 50 percent, and still nothing is left, so the chef's
    // mp must be emptied after equipment and boosts are counted.
    EXPECT_EQ(chef->stats().Get("mp"), 0);
    // Evade has a ceiling of 90, so 30 of the weapon's 120 are lost.
    EXPECT_EQ(chef->stats().Get("evade"), 90);
}

TEST_F(PlayerTest, WeaponFieldsStartAfreshEachTime) {
    auto carpenter = Hire("carpenter");
    Item& sword = file.Own("12", ItemType::WEAPON, {{"atk", 10}, {"crit_chance", 5}, {"crit_bonus", 50}});
    sword.slotPositions = {{0, 0}};
    file.Own("13", ItemType::WEAPON, {{"atk", 4}, {"crit_chance", 2}});
    file.Own("247", ItemType::GEM, {{"atk", 100}, {"crit_chance", 20}});
    carpenter->EquipSlot("WEAPON_1", "12");
    carpenter->GetEquipmentSlot("WEAPON_1")->SetGem(0, "247", file);
    carpenter->EquipSlot("WEAPON_2", "13");
    carpenter->RebuildSkillList(&file);
    carpenter->CalculateModifiedStats(&file);
    // The primary fields mirror WEAPON_1 and the secondary ones WEAPON_2, each taken from the item
    // alone.
    EXPECT_EQ(carpenter->primaryWeaponDamage, 10);
    EXPECT_EQ(carpenter->primaryWeaponCritChance, 5);
    EXPECT_EQ(carpenter->primaryWeaponCritBonus, 50);
    EXPECT_EQ(carpenter->secondaryWeaponDamage, 4);
    EXPECT_EQ(carpenter->secondaryWeaponCritChance, 2);
    // The gem counts in the total, not in the weapon's own numbers.
    EXPECT_EQ(carpenter->stats().Get("atk"), 8 + 10 + 100 + 4);

    // Dropping the second weapon leaves no trace of it in the fields the crit rolls read.
    carpenter->UnequipSlot("WEAPON_2");
    // The fields are renewed by this call, not by unequipping. It must reset the second weapon's 4
    // and 2 to 0 even though no item is there to overwrite them.
    carpenter->CalculateModifiedStats(&file);
    EXPECT_EQ(carpenter->secondaryWeaponDamage, 0);
    EXPECT_EQ(carpenter->secondaryWeaponCritChance, 0);
    EXPECT_EQ(carpenter->primaryWeaponDamage, 10);

    // An item missing from the file is a broken save.
    carpenter->EquipSlot("WEAPON_2", "14");
    // Equipping does not check whether the file owns the item, so the missing 14 is first noticed
    // here. The type is std::logic_error, unlike the std::invalid_argument for an unknown slot.
    EXPECT_THROW(carpenter->CalculateModifiedStats(&file), std::logic_error);
}

TEST_F(PlayerTest, EquipmentThatWardsOff) {
    auto junkie = Hire("nectar_junkie");
    file.Own("4", ItemType::SHIELD, {}).SetFlags(ItemFlags::PREVENTS_BACK_ATK_BONUS | ItemFlags::PREVENTS_BURN);
    junkie->EquipSlot("SHIELD_1", "4");
    EXPECT_TRUE(junkie->IsImmuneToBackAttackBonus(&file));
    EXPECT_TRUE(junkie->HasItemToPreventStatusEffect(StatusEffectType::BURN, &file));
    // Protection is per effect: the shield's flags cover burning, which says nothing about sleep.
    EXPECT_FALSE(junkie->HasItemToPreventStatusEffect(StatusEffectType::SLEEP, &file));
    // Without a file the equipped id cannot be resolved to an item, and the answer is a plain no
    // instead of an error.
    EXPECT_FALSE(junkie->IsImmuneToBackAttackBonus(nullptr));
    EXPECT_FALSE(junkie->HasSlottedItemEquipped(&file));
    EXPECT_EQ(junkie->GetEquipmentFromFile(file).size(), 1u);
}

TEST_F(PlayerTest, WhoTheTavernOffers) {
    // Captures the file by reference, so each call sees the purchases and records added since the
    // last one.
    auto offered = [&] {
        std::vector<std::string> ids;
        for (const PlayerCharacterData* character :
             PlayerCharacterData::GetClassesThatCanBeHiredInTavernBySaveFile(file))
            ids.push_back(character->id());
        return ids;
    };
    // With nothing bought, only the class without open prerequisites is offered. The dark lord is
    // absent throughout because his row rules out tavern hiring.
    EXPECT_EQ(offered(), (std::vector<std::string>{"nectar_junkie"}));
    file.purchases = {"NECTAR_CARPENTER", "NECTAR_CHEF"};  // the carpenter's empty prerequisite counts as met
    EXPECT_EQ(offered(), (std::vector<std::string>{"nectar_junkie", "carpenter", "chef"}));
    ClassData record("carpenter");
    // The record's switch takes the carpenter off the list although the purchase is still there.
    record.preventSpawn = true;
    file.classData.emplace("carpenter", record);
    EXPECT_EQ(offered(), (std::vector<std::string>{"nectar_junkie", "chef"}));
}

TEST_F(PlayerTest, SignatureWeaponsOnHiring) {
    auto lord = Hire("dark_lord");
    PlayerCharacterData::ProcessSpecialHiringSettings(file, *lord);
    EXPECT_EQ(lord->GetEquipmentIdInSlot("WEAPON_1"), "99");
    // The sword was not owned before, so hiring adds one to the file as well as equipping it, and
    // the equip counts are updated once.
    EXPECT_EQ(file.items.at("99")->quantity, 1);
    EXPECT_EQ(file.equipCountUpdates, 1);

    auto secondLord = Hire("dark_lord");
    // The flag in the file records that the sword was already given, so a second dark lord arrives
    // with an empty weapon slot.
    file.flags.insert(Flag::DARK_LORD_GAVE_SWORD);
    PlayerCharacterData::ProcessSpecialHiringSettings(file, *secondLord);
    EXPECT_FALSE(secondLord->SlotIsEquipped("WEAPON_1"));

    auto chef = Hire("chef");
    file.Own("178", ItemType::WEAPON, {});
    PlayerCharacterData::ProcessSpecialHiringSettings(file, *chef);
    EXPECT_EQ(chef->GetEquipmentIdInSlot("WEAPON_1"), "178");
    EXPECT_EQ(file.items.at("178")->quantity, 1);  // owned already: none added

    auto carpenter = Hire("carpenter");
    // A class without a signature weapon passes through unchanged.
    PlayerCharacterData::ProcessSpecialHiringSettings(file, *carpenter);
    EXPECT_FALSE(carpenter->SlotIsEquipped("WEAPON_1"));
}

TEST_F(PlayerTest, ChosenCosmetics) {
    CosmeticItem::LoadFromJsonText(FixtureText("cosmetics.json"), "cosmetics.json");

    // These come from the class prototype, so changing a hired member does not move the defaults.
    EXPECT_EQ(PlayerCharacterData::GetDefaultCosmeticForClass("carpenter", CosmeticItemType::SKIN), 1);
    EXPECT_EQ(PlayerCharacterData::GetDefaultCosmeticForClass("carpenter", CosmeticItemType::HAIR), 4);
    EXPECT_EQ(PlayerCharacterData::GetDefaultCosmeticForClass("carpenter", CosmeticItemType::ACCESSORY), 5);
    EXPECT_EQ(PlayerCharacterData::GetDefaultCosmeticForClass("carpenter", CosmeticItemType::EYES), 3);

    ClassData record("carpenter");
    // Starts the record from the class's own look, so that each change below differs from it in
    // one known field.
    record.CopyCosmeticsFromCharacterPrototype(PlayerCharacterData::GetPlayerData("carpenter"));
    EXPECT_EQ(record.GetIdOfCurCosmeticType(CosmeticItemType::HAIR), 4);
    record.hair = 11;
    record.eyes = -1;  // keeps the class's own
    record.skin = 2;
    auto carpenter = Hire("carpenter");
    carpenter->ApplyClassDataCosmetics(record, false);
    EXPECT_EQ(carpenter->hair, 11);
    EXPECT_EQ(carpenter->eyes, 3);
    // The record holds only a skin number; the colour belongs to cosmetic skin 2, which is why the
    // cosmetics are loaded first.
    EXPECT_EQ(carpenter->GetSkinColor(), HexToColor("5a3a22"));

    record.skin = 40;  // a skin without a colour of its own changes nothing
    carpenter->ApplyClassDataCosmetics(record, false);
    EXPECT_EQ(carpenter->GetSkinColor(), HexToColor("5a3a22"));
    record.skin = 2;
    auto other = Hire("carpenter");
    other->ApplyClassDataCosmetics(record, true);
    // With true as the second argument the record's skin 2 is not applied, and the fresh copy
    // keeps its class colour.
    EXPECT_EQ(other->GetSkinColor(), SkinColor::WHITE);

    // The default skin: a dark tone three times in ten, near enough.
    record.skin = 1;
    int dark = 0;
    for (int i = 0; i < 2000; ++i) {
        // A fresh copy for each roll, so that a colour from an earlier one cannot be counted
        // again.
        auto member = Hire("carpenter");
        member->ApplyClassDataCosmetics(record, false);
        // The comparison adds 1 for any colour other than WHITE, so this counts the dark results.
        dark += member->GetSkinColor() != SkinColor::WHITE;
    }
    // 29 / 99 is about 0.293. Over 2000 rolls the share typically strays by about 0.01, so 0.04
    // leaves ample room for chance.
    EXPECT_NEAR(dark / 2000.0, 29.0 / 99.0, 0.04);
}

}  // namespace
}  // namespace brim::test
