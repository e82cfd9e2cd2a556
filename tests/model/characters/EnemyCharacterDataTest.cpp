/*
 * Loads an enemy table from JSON and follows its rows through use: prototypes in a static
 * collection, queries by area, rank and size, copies that may be changed, gold values, traits and
 * the filling of spawn places. SetUp loads the fixture; lookups then return the shared prototypes,
 * and GetEnemyCopy gives a test an object of its own. The error tests change a cell of the JSON
 * and load again. Since ids may not repeat in the collection, InitCharacterCollection must come
 * before such a reload.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "model/ModelFixture.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/EnemyTraits.h"

namespace brim::test {
namespace {

nlohmann::json ReadFixture(const std::string& inName) { return nlohmann::json::parse(FixtureText(inName)); }

class EnemyTest : public ModelTest {
protected:
    // Keeps the parsed JSON as well as the loaded enemies, because the error tests build their
    // altered tables from it.
    void SetUp() override {
        ModelTest::SetUp();
        fixture = ReadFixture("enemies.json");
        EnemyCharacterData::LoadFromJsonValue(fixture, "enemies.json");
    }

    // Loads the fixture with one cell changed and returns the error it raised.
    std::string ErrorWithCell(const std::string& inKey, const nlohmann::json& inValue, std::size_t inRow = 0) {
        // SetUp has already loaded these rows. Without emptying the collection, row 0 would be
        // refused as a repeated id before the changed cell mattered.
        CharacterData::InitCharacterCollection();
        // Works on a copy, so the changed cell does not leak into the next case.
        nlohmann::json file = fixture;
        // A null value stands for "take the key out", which tests a missing cell. A cell holding a
        // JSON null cannot be tried through this helper.
        if (inValue.is_null())
            file["enemy_characters"][inRow].erase(inKey);
        else
            file["enemy_characters"][inRow][inKey] = inValue;
        // Only std::invalid_argument is turned into text. Another exception type escapes and fails
        // the test, so the type is checked along with the message.
        try {
            EnemyCharacterData::LoadFromJsonValue(file, "enemies.json");
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "no error";
    }

    nlohmann::json fixture;
};

TEST_F(EnemyTest, RowsAreReadAsWritten) {
    // Counts all rows, the ore included, although the queries further down leave ore out.
    ASSERT_EQ(EnemyCharacterData::GetTotalNumEnemiesInGame(), 5u);
    const EnemyCharacterData& slime = EnemyCharacterData::GetEnemyData("slime");
    // The id cell "12:slime" is split at the colon: 12 is the storage number, and slime is the id
    // used for lookups.
    EXPECT_EQ(slime.storageId, 12);
    EXPECT_EQ(slime.spawnAreas, AdventureArea::CAVERNS | AdventureArea::JAIL);
    EXPECT_EQ(slime.itemDrops, (std::vector<std::string>{"52", "7"}));
    EXPECT_EQ(slime.dropRate, 9);
    EXPECT_EQ(slime.baseStats().Get("spd"), 95);
    EXPECT_EQ(slime.shadowOffset, (Position2{0, -3}));
    EXPECT_EQ(slime.projectileSpawnOffset, (Position2{10, 4}));
    EXPECT_EQ(slime.species(), Species::CREATURE);
    EXPECT_EQ(slime.baseFaction(), Faction::ENEMY);
    EXPECT_TRUE(slime.FlagIsSet(CharacterFlags::CANT_DEFEND));  // enemies never defend, whatever the row says
    // Compares addresses: the enemy lookup and the general character lookup must return the same
    // prototype, not two copies.
    EXPECT_EQ(&CharacterData::Get("slime"), &slime);

    const EnemyCharacterData& bat = EnemyCharacterData::GetEnemyData("cave_bat");
    EXPECT_EQ(bat.flags, CharacterFlags::BLUNT_DMG | CharacterFlags::DEATH_OPTIONAL | CharacterFlags::CANT_DEFEND);
    EXPECT_EQ(bat.areaSpawnRange, Range(20, 60));
    EXPECT_EQ(bat.dropRate, 12);
    EXPECT_FALSE(bat.HasItemDrops());
    EXPECT_EQ(bat.variableTargetPreference, 2);
    EXPECT_EQ(bat.flyHeight, 24);
    ASSERT_EQ(bat.GetBaseSkills().size(), 2u);
    EXPECT_EQ(bat.GetBaseSkills()[0]->id, "HEAL");  // blanks around ids are trimmed

    EXPECT_EQ(EnemyCharacterData::GetEnemyData("tunnel_wyrm").rank, EnemyRank::MBOS);
    EXPECT_EQ(EnemyCharacterData::GetEnemyData("reed_lurker").size, EnemySize::XL);
    EXPECT_THROW(EnemyCharacterData::GetEnemyData("dragon"), std::out_of_range);
}

TEST_F(EnemyTest, QueriesLeaveOutOre) {
    auto ids = [](const std::vector<const EnemyCharacterData*>& inEnemies) {
        std::vector<std::string> found;
        for (const EnemyCharacterData* enemy : inEnemies) found.push_back(enemy->id());
        return found;
    };
    // Results come in the order of the table's rows, so these lists are compared as they are,
    // without sorting.
    EXPECT_EQ(ids(EnemyCharacterData::GetEnemiesForArea(AdventureArea::CAVERNS)),
              (std::vector<std::string>{"slime", "cave_bat", "tunnel_wyrm"}));
    // One shared area is enough: the slime lives in the caverns and the jail and matches through
    // the jail alone. This differs from FlagIsSet, which wants every bit.
    EXPECT_EQ(ids(EnemyCharacterData::GetEnemiesForArea(AdventureArea::JAIL | AdventureArea::RIVER)),
              (std::vector<std::string>{"slime", "reed_lurker"}));
    EXPECT_EQ(ids(EnemyCharacterData::GetEnemiesOfRank(EnemyRank::NORM)),
              (std::vector<std::string>{"slime", "cave_bat"}));
    EXPECT_EQ(ids(EnemyCharacterData::GetEnemiesOfSize(EnemySize::SM)), (std::vector<std::string>{"slime"}));
    // The picks are random, but the river holds no enemy besides reed_lurker and the jail none
    // besides the slime, so the results are fixed.
    EXPECT_EQ(EnemyCharacterData::GetRandomBossEnemyIdInArea(AdventureArea::RIVER), "reed_lurker");
    EXPECT_EQ(EnemyCharacterData::GetRandomSmallEnemyIdInArea(AdventureArea::JAIL), "slime");
}

TEST_F(EnemyTest, CopiesAndCurrentStats) {
    auto ore = EnemyCharacterData::GetEnemyData("iron_ore").GetEnemyCopy();
    // Enemies need no save file for their stats, hence the null. Current hp and mp are read only
    // after this call.
    ore->CalculateModifiedStats(nullptr);
    EXPECT_TRUE(ore->isOre());
    // The ore ends with no mp, while the bat below gets 5000 from the same call.
    EXPECT_EQ(ore->curMp(), 0);
    EXPECT_EQ(ore->curHp(), 3);

    auto bat = EnemyCharacterData::GetEnemyData("cave_bat").GetEnemyCopy();
    bat->CalculateModifiedStats(nullptr);
    EXPECT_EQ(bat->curMp(), 5000);
    EXPECT_EQ(bat->stats().Get("spd"), 120);
    EXPECT_EQ(bat->storageId, 13);
    EXPECT_EQ(bat->flags, EnemyCharacterData::GetEnemyData("cave_bat").flags);
    EXPECT_EQ(bat->areaSpawnRange, Range(20, 60));
    EXPECT_EQ(bat->GetBaseSkills().size(), 2u);
    bat->RebuildSkillList(nullptr);  // cannot defend: strike, then its own skills
    ASSERT_EQ(bat->skills().size(), 3u);
    EXPECT_EQ(bat->skills()[0]->id, "STRIKE");

    auto wyrm = EnemyCharacterData::GetEnemyData("tunnel_wyrm").GetEnemyCopy();
    wyrm->RebuildSkillList(nullptr);
    // The wyrm can neither strike nor defend, so its list holds just its own two skills and opens
    // with MEGA_CLAW in place of STRIKE.
    ASSERT_EQ(wyrm->skills().size(), 2u);
    EXPECT_EQ(wyrm->skills()[0]->id, "MEGA_CLAW");
}

TEST_F(EnemyTest, GoldAndSprites) {
    auto wyrm = EnemyCharacterData::GetEnemyData("tunnel_wyrm").GetEnemyCopy();
    wyrm->CalculateModifiedStats(nullptr);
    // With atk at 0 the gold value depends on max_hp alone, which keeps the sums below easy to
    // follow.
    wyrm->stats().Set("atk", 0);
    EXPECT_EQ(wyrm->CalcGoldValue(), 200);  // (401 + 0) / 2
    wyrm->stats().Set("max_hp", 101);
    wyrm->StoreGoldValue();
    // Halving rounds down: 101 / 2 gives 50. StoreGoldValue keeps the result in the field, whereas
    // CalcGoldValue only returns it.
    EXPECT_EQ(wyrm->goldValue, 50);
    wyrm->stats().Set("max_hp", 1e30);
    // 1e30 does not fit in 64 bits. The sum is held at the largest std::int64_t before it is
    // halved, so it neither overflows nor turns negative.
    EXPECT_EQ(wyrm->CalcGoldValue(), std::numeric_limits<std::int64_t>::max() / 2);

    EXPECT_EQ(EnemyCharacterData::GetEnemyData("slime").GetBaseSprite(), (SpriteRef{"enemy", "slime_0"}));
    EXPECT_EQ(EnemyCharacterData::GetEnemyData("reed_lurker").GetBaseSprite(), (SpriteRef{"enemy2", "reed_lurker_0"}));
}

// The types with rules of their own, found by the type's id; every other type has none.
TEST_F(EnemyTest, TypesCarryTheirBattleTraits) {
    using enum EnemyTrait;
    // An omitted risesAs or arenaMeditation stays empty, which means the type does not rise again
    // or keeps MEDITATE.
    const struct {
        std::string_view id;
        EnemyTrait traits;
        std::string_view risesAs = "";
        std::string_view arenaMeditation = "";  // what it uses in the arena in place of MEDITATE
    } cases[] = {
        {"grill", RESISTS_TRANSMUTATION},
        {"vacation_lord_large", FELLS_ITS_TEAM},
        {"dark_lady_large", FIGHTS_AS_DARK_LADY},
        {.id = "light_lord_large", .traits = NONE, .arenaMeditation = "MEDITATE_2"},
        {.id = "darkest_lord_large", .traits = DENIES_PARTY_REVIVE, .risesAs = "the_darkest_one"},
        {"the_darkest_one", DENIES_PARTY_REVIVE | YIELDS_NO_GOLD | ENDS_THE_BOSS_RUSH},
        {"tunnel_wyrm", NONE},
        {"dark_lord", NONE},
    };
    for (const auto& c : cases) {
        // Each case starts from the same wyrm and changes only the id, so a difference in traits
        // can come from nothing but the id.
        auto enemy = EnemyCharacterData::GetEnemyData("tunnel_wyrm").GetEnemyCopy();
        enemy->SetId(std::string(c.id));
        EXPECT_EQ(EnemyTraitsOf(*enemy), c.traits) << c.id;
        EXPECT_EQ(HasEnemyTrait(*enemy, FELLS_ITS_TEAM), c.id == "vacation_lord_large") << c.id;
        EXPECT_EQ(RisesAsOnFalling(*enemy), c.risesAs) << c.id;
        EXPECT_EQ(ArenaSkillInPlaceOf(*enemy, "MEDITATE"), c.arenaMeditation) << c.id;
        // An empty answer means the skill is not replaced. SMITE is asked for every type to show
        // that the replacement concerns MEDITATE alone.
        EXPECT_EQ(ArenaSkillInPlaceOf(*enemy, "SMITE"), "") << c.id;
        // A type that yields no gold is worth none, however strong.
        enemy->CalculateModifiedStats(nullptr);
        EXPECT_EQ(enemy->CalcGoldValue() == 0, c.id == "the_darkest_one") << c.id;
    }
}

TEST_F(EnemyTest, BadRowsNameFileRowAndKey) {
    struct Case {
        std::string key;
        nlohmann::json value;
        std::string message;
    };
    // Rows are counted from 0, and the row is named by its id cell as written, with the storage
    // number. Reports of a bad id cell therefore show the bad text itself.
    const std::string where = "enemies.json, row 0 (12:slime), key ";
    // The two duplicate cases change row 0 but expect row 1 in the message: row 0 is read first
    // and takes the number 13 or the id cave_bat, so the untouched row after it is the one
    // refused. In "52|999" the good id 52 goes unmentioned, and a variant id such as 52_2 does not
    // count as a drop.
    const Case cases[] = {
        {"area_spawn_range", "0-50-100",
         where + "\"area_spawn_range\": Spawn range for enemy 12:slime is not exactly two elements"},
        {"drops", "52|999", where + "\"drops\": Item drop id '999' is not valid"},
        {"drops", "52_2", where + "\"drops\": Item drop id '52_2' is not valid"},
        {"shadow_offset", "1",
         where + "\"shadow_offset\": Did not provide exactly two shadow spawn offset coords for enemy 12:slime"},
        {"projectile_spawn_offset", "1,2,3",
         where + "\"projectile_spawn_offset\": Did not provide exactly two projectile spawn offset coords for enemy "
                 "12:slime"},
        {"base_stats", {"attack=3"}, where + "\"base_stats\": Tried to parse non-existent stat: attack"},
        {"rank", "norm", where + "\"rank\": Unknown enemy rank 'norm'"},
        {"area", "CAVERNS|MOON", where + "\"area\": Unknown flag 'MOON'"},
        {"flags", "flying", where + "\"flags\": Unknown flag 'flying'"},
        {"skills", "BITE,NOPE", where + "\"skills\": Could not parse skill id NOPE for character slime"},
        {"fps", nullptr, where + "\"fps\": missing"},
        {"spawn_rate", "often", where + "\"spawn_rate\": must be a whole number"},
        {"id", "slime", "enemies.json, row 0 (slime), key \"id\": must be a storage number and an id joined by ':'"},
        {"id", "0:slime", "enemies.json, row 0 (0:slime), key \"id\": storage number 0 lies outside 1 to 500"},
        {"id", "13:slime", "enemies.json, row 1 (13:cave_bat), key \"id\": storage number 13 is used twice"},
        {"id", "40:cave_bat", "enemies.json, row 1 (13:cave_bat), key \"id\": the id 'cave_bat' is already taken"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorWithCell(c.key, c.value), c.message) << c.key;

    // An enemy that cannot strike must open with a skill it can always pay for.
    const std::string wyrm =
        "enemies.json, row 2 (14:tunnel_wyrm), key \"skills\": 0 mp Default skill not provided for "
        "enemy 14:tunnel_wyrm (cant_strike flag set)";
    // Both skills are still there, only swapped. The one that costs no mp has to stand first;
    // having it later in the list is not enough.
    EXPECT_EQ(ErrorWithCell("skills", "DARK_FLAME,MEGA_CLAW", 2), wyrm);
    // An empty list has no opening skill at all and gets the same message.
    EXPECT_EQ(ErrorWithCell("skills", "", 2), wyrm);
}

TEST_F(EnemyTest, AtMostFiveHundredTypes) {
    CharacterData::InitCharacterCollection();
    nlohmann::json file = {{"enemy_characters", nlohmann::json::array()}};
    // Numbers must be unique and lie within 1 to 500, so row 501 cannot be given a valid one.
    for (int i = 1; i <= 501; ++i) {
        // Every row is the slime's with a new id, so nothing but the number of rows can be at
        // fault.
        nlohmann::json row = fixture["enemy_characters"][0];
        row["id"] = std::to_string(i) + ":enemy_" + std::to_string(i);
        file["enemy_characters"].push_back(row);
    }
    EXPECT_THROW(EnemyCharacterData::LoadFromJsonValue(file, "many.json"), std::invalid_argument);
    // Index 500 is the 501st row, the one too many.
    file["enemy_characters"].erase(500);
    // The failed load may have left rows in the collection, and the same ids are about to be
    // loaded again.
    CharacterData::InitCharacterCollection();
    EnemyCharacterData::LoadFromJsonValue(file, "many.json");
    EXPECT_EQ(EnemyCharacterData::GetTotalNumEnemiesInGame(), 500u);
}

TEST_F(EnemyTest, FillingAFormation) {
    // Takes the places by value, so the templates below stay unfilled and can be used for every
    // call.
    auto fill = [](std::vector<SpawnPlace> inPlaces, AdventureArea inArea, int inProgress) {
        EnemyCharacterData::FillSpawnPlaces(inPlaces, inArea, inProgress);
        return inPlaces;
    };
    // An empty characterId marks a place as open.
    SpawnPlace open{.allowedRank = EnemyRank::NORM, .allowedSizes = EnemySize::ALL, .characterId = ""};
    SpawnPlace taken{.allowedRank = EnemyRank::NORM, .allowedSizes = EnemySize::ALL, .characterId = "reed_lurker"};

    // Early in the caverns only the slime fits; a taken place keeps its occupant.
    std::vector<SpawnPlace> early = fill({open, taken, open}, AdventureArea::CAVERNS, 10);
    // At progress 10 the bat is still out, as its range starts at 20, and the wyrm is a miniboss
    // where only NORM is allowed.
    EXPECT_EQ(early[0].characterId, "slime");
    EXPECT_EQ(early[1].characterId, "reed_lurker");
    EXPECT_EQ(early[2].characterId, "slime");

    // Mid-way the bat joins: picked half the time and then accepted half the time (rate 3), so the
    // slime (rate 1, always accepted) stands on two places in three.
    int slimes = 0;
    const int fills = 3000;
    // In one try the slime is placed with chance 1/2 and the bat with 1/4; the remaining 1/4 leads
    // to another try. The slime's share is therefore (1/2) / (3/4) = 2/3.
    for (int i = 0; i < fills; ++i) slimes += fill({open}, AdventureArea::CAVERNS, 30)[0].characterId == "slime";
    // With 3000 fills the share varies by less than 0.01 in a typical run, so a tolerance of 0.05
    // makes a chance failure very unlikely.
    EXPECT_NEAR(static_cast<double>(slimes) / fills, 2.0 / 3.0, 0.05);

    // The miniboss (rate 50) is refused 101 times about one time in eight; then the area's least rare
    // type stands there although it is no miniboss.
    SpawnPlace miniboss{.allowedRank = EnemyRank::MBOS, .allowedSizes = EnemySize::ALL, .characterId = ""};
    std::map<std::string, int> seen;
    for (int i = 0; i < 400; ++i) ++seen[fill({miniboss}, AdventureArea::CAVERNS, 25)[0].characterId];
    // Exactly two ids appear: the wyrm when it is accepted and the slime as fallback. The bat may
    // spawn at 25 too but has the wrong rank and is rarer than the slime.
    EXPECT_EQ(seen.size(), 2u);
    // About 350 wyrms and 50 slimes are expected in 400 fills; both bounds lie well below that to
    // allow for chance.
    EXPECT_GT(seen["tunnel_wyrm"], 250);
    EXPECT_GT(seen["slime"], 15);

    // Nobody fits a small boss place: the fallback at once.
    SpawnPlace smallBoss{.allowedRank = EnemyRank::BOSS, .allowedSizes = EnemySize::SM, .characterId = ""};
    // The fallback ignores the requested size: reed_lurker is XL but still lands on a small place.
    EXPECT_EQ(fill({smallBoss}, AdventureArea::RIVER, 50)[0].characterId, "reed_lurker");
    // Nobody at all spawns in the river before its middle.
    EXPECT_THROW(fill({open}, AdventureArea::RIVER, 10), std::logic_error);
}

}  // namespace
}  // namespace brim::test
