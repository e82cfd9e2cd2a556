/*
 * Keeps the arena's challenges in one static map from rank to a list in order of difficulty.
 * CreateChallenges empties the map, then walks a fixed table and turns each row into a challenge
 * through the same creator and setters that are open to other code. Readers get const references
 * into the map, so these hold only until the table is built again. The equipment lists are not
 * part of that build: FillAllowedItemLists derives them later from the item catalogue, which must
 * be loaded by then.
 */
#include "adventure/arena/ArenaChallenge.h"

#include "core/ids/Currency.h"
#include "model/items/Item.h"

namespace brim {
namespace {

// The map is made on first use, so it exists however early another static object asks for it.
// Everything that reads or changes the challenges goes through this one instance.
std::map<ArenaRank, std::vector<ArenaChallenge>>& Challenges() {
    static std::map<ArenaRank, std::vector<ArenaChallenge>> challenges;
    return challenges;
}

// One challenge as plain data. The order of the rows matters: within a rank it sets the
// difficulty, and the first row is the one ArenaEntrance tests to unlock the whole rank, so it
// should ask for the lowest level. The competitor's rows climb from 20 to 200 and the warrior's
// from 250 to 650.
struct ChallengeRow {
    ArenaRank rank;
    // 10 for the competitor, 15 for the warrior, and 0 for the boss rush, which sets no limit.
    std::int32_t battles;
    std::int32_t minTeam;
    std::int32_t maxTeam;
    // The castle level that must have been completed, not a level of the party's fighters.
    std::int32_t minLevel;
    std::vector<std::string> classes;
    AdventureArea area;
    // Compared with the minimum spawn level of each item, so it filters by where an item starts to
    // appear.
    std::int32_t minItemLevel;
    std::int32_t maxItemLevel;
    float scaling;
    // The reward fields have defaults so that a row without a reward, such as the boss rush's, can
    // leave them out.
    LootType rewardType = LootType::CURRENCY;
    // A view that owns no text: the table gives it literals and constants that outlive the rows.
    std::string_view rewardId = {};
    // Zero means no reward at all; CreateChallenges then leaves the bundle empty.
    std::int64_t rewardAmount = 0;
    bool bossRush = false;
};

constexpr std::string_view kGold = STR_CURRENCY_GOLD;
constexpr std::string_view kEssence = STR_CURRENCY_ESSENCE;
constexpr LootType kCurrency = LootType::CURRENCY;
constexpr LootType kItem = LootType::ITEM;
constexpr ArenaRank kCompetitor = ArenaRank::COMPETITOR;
constexpr ArenaRank kWarrior = ArenaRank::WARRIOR;

// The competitor's fights are short and cheaply dressed; the warrior's longer, in the better items of
// the same areas, against fighters twice and more their own strength.
const std::vector<ChallengeRow>& Table() {
    // clang-format off
    static const std::vector<ChallengeRow> rows = {
        {.rank = kCompetitor, .battles = 10, .minTeam = 3, .maxTeam = 3, .minLevel = 20, .classes = {"nectar_junkie"}, .area = AdventureArea::CAVERNS, .minItemLevel = 0, .maxItemLevel = 99, .scaling = 1.f, .rewardType = kCurrency, .rewardId = kGold, .rewardAmount = 500},
        {.rank = kCompetitor, .battles = 10, .minTeam = 3, .maxTeam = 3, .minLevel = 30, .classes = {"nectar_junkie", "carpenter"}, .area = AdventureArea::JAIL, .minItemLevel = 0, .maxItemLevel = 99, .scaling = 1.f, .rewardType = kItem, .rewardId = "116", .rewardAmount = 20},
        {.rank = kCompetitor, .battles = 10, .minTeam = 3, .maxTeam = 3, .minLevel = 50, .classes = {"nectar_junkie", "carpenter", "nurse"}, .area = AdventureArea::JAIL, .minItemLevel = 0, .maxItemLevel = 99, .scaling = 1.f, .rewardType = kCurrency, .rewardId = kGold, .rewardAmount = 2000},
        {.rank = kCompetitor, .battles = 10, .minTeam = 3, .maxTeam = 3, .minLevel = 70, .classes = {"carpenter", "nurse"}, .area = AdventureArea::KITCHEN, .minItemLevel = 0, .maxItemLevel = 99, .scaling = 1.f, .rewardType = kItem, .rewardId = "116", .rewardAmount = 50},
        {.rank = kCompetitor, .battles = 10, .minTeam = 3, .maxTeam = 3, .minLevel = 100, .classes = {"carpenter", "nurse", "psychic"}, .area = AdventureArea::KITCHEN, .minItemLevel = 0, .maxItemLevel = 99, .scaling = 1.f, .rewardType = kCurrency, .rewardId = kGold, .rewardAmount = 5000},
        {.rank = kCompetitor, .battles = 10, .minTeam = 3, .maxTeam = 3, .minLevel = 125, .classes = {"thief", "nurse", "psychic"}, .area = AdventureArea::ARMORY, .minItemLevel = 0, .maxItemLevel = 99, .scaling = 1.f, .rewardType = kCurrency, .rewardId = kEssence, .rewardAmount = 15},
        {.rank = kCompetitor, .battles = 10, .minTeam = 3, .maxTeam = 3, .minLevel = 150, .classes = {"thief", "nurse", "psychic"}, .area = AdventureArea::ARMORY, .minItemLevel = 0, .maxItemLevel = 99, .scaling = 1.f, .rewardType = kCurrency, .rewardId = kEssence, .rewardAmount = 30},
        {.rank = kCompetitor, .battles = 10, .minTeam = 3, .maxTeam = 3, .minLevel = 175, .classes = {"carpenter", "thief", "nurse", "psychic"}, .area = AdventureArea::THRONE_ROOM, .minItemLevel = 0, .maxItemLevel = 99, .scaling = 1.f, .rewardType = kCurrency, .rewardId = kEssence, .rewardAmount = 45},
        {.rank = kCompetitor, .battles = 10, .minTeam = 3, .maxTeam = 3, .minLevel = 200, .classes = {"carpenter", "thief", "nurse", "psychic"}, .area = AdventureArea::THRONE_ROOM, .minItemLevel = 0, .maxItemLevel = 99, .scaling = 1.f, .rewardType = kCurrency, .rewardId = kEssence, .rewardAmount = 60},
        {.rank = kWarrior, .battles = 15, .minTeam = 3, .maxTeam = 3, .minLevel = 250, .classes = {"nectar_junkie"}, .area = AdventureArea::CAVERNS, .minItemLevel = 100, .maxItemLevel = 299, .scaling = 2.f, .rewardType = kCurrency, .rewardId = kGold, .rewardAmount = 3000},
        {.rank = kWarrior, .battles = 15, .minTeam = 3, .maxTeam = 3, .minLevel = 300, .classes = {"nectar_junkie", "carpenter"}, .area = AdventureArea::JAIL, .minItemLevel = 100, .maxItemLevel = 299, .scaling = 2.f, .rewardType = kItem, .rewardId = "116", .rewardAmount = 75},
        {.rank = kWarrior, .battles = 15, .minTeam = 3, .maxTeam = 3, .minLevel = 350, .classes = {"nectar_junkie", "carpenter", "nurse"}, .area = AdventureArea::JAIL, .minItemLevel = 100, .maxItemLevel = 299, .scaling = 2.f, .rewardType = kItem, .rewardId = "117", .rewardAmount = 15},
        {.rank = kWarrior, .battles = 15, .minTeam = 3, .maxTeam = 3, .minLevel = 400, .classes = {"psychic", "carpenter", "nurse"}, .area = AdventureArea::KITCHEN, .minItemLevel = 100, .maxItemLevel = 299, .scaling = 2.f, .rewardType = kCurrency, .rewardId = kEssence, .rewardAmount = 75},
        {.rank = kWarrior, .battles = 15, .minTeam = 3, .maxTeam = 3, .minLevel = 450, .classes = {"nectar_junkie", "darkmage", "nurse"}, .area = AdventureArea::KITCHEN, .minItemLevel = 100, .maxItemLevel = 299, .scaling = 2.f, .rewardType = kItem, .rewardId = "117", .rewardAmount = 25},
        {.rank = kWarrior, .battles = 15, .minTeam = 3, .maxTeam = 3, .minLevel = 500, .classes = {"nectar_junkie", "darkmage", "huntress", "dual_wield"}, .area = AdventureArea::ARMORY, .minItemLevel = 100, .maxItemLevel = 299, .scaling = 2.f, .rewardType = kItem, .rewardId = "32", .rewardAmount = 1},
        {.rank = kWarrior, .battles = 15, .minTeam = 3, .maxTeam = 3, .minLevel = 550, .classes = {"nurse", "darkmage", "huntress", "dual_wield"}, .area = AdventureArea::ARMORY, .minItemLevel = 100, .maxItemLevel = 299, .scaling = 2.f, .rewardType = kCurrency, .rewardId = kEssence, .rewardAmount = 100},
        {.rank = kWarrior, .battles = 15, .minTeam = 3, .maxTeam = 3, .minLevel = 600, .classes = {"nurse", "darkmage", "huntress", "dual_wield"}, .area = AdventureArea::THRONE_ROOM, .minItemLevel = 100, .maxItemLevel = 299, .scaling = 2.f, .rewardType = kCurrency, .rewardId = kGold, .rewardAmount = 6000},
        {.rank = kWarrior, .battles = 15, .minTeam = 3, .maxTeam = 3, .minLevel = 650, .classes = {"nurse", "darkmage", "huntress", "dual_wield"}, .area = AdventureArea::THRONE_ROOM, .minItemLevel = 100, .maxItemLevel = 299, .scaling = 2.5f, .rewardType = kCurrency, .rewardId = kEssence, .rewardAmount = 150},
        {.rank = ArenaRank::BOSS_RUSH, .battles = 0, .minTeam = 1, .maxTeam = 6, .minLevel = 0, .classes = {"nurse", "darkmage", "huntress", "dual_wield"}, .area = AdventureArea::THRONE_ROOM, .minItemLevel = 100, .maxItemLevel = 299, .scaling = -0.5f, .bossRush = true},
    };
    // clang-format on
    return rows;
}

}  // namespace

// Sets only what every challenge must have. Until the setters run, the level asked for is 0, the
// equipment area is NONE, the scaling is 1 and no class is listed.
ArenaChallenge::ArenaChallenge(ArenaRank inRank, std::int32_t inDifficulty, std::int32_t inNumBattles,
                               std::int32_t inMinTeamSize, std::int32_t inMaxTeamSize)
    : _rank(inRank),
      _difficulty(inDifficulty),
      _battleLimit(inNumBattles),
      _minTeamSize(inMinTeamSize),
      _maxTeamSize(inMaxTeamSize) {}

// Safe to call again, since the old lists are dropped first, but that leaves every reference
// handed out earlier dangling. A trip that outlasts a rebuild needs its own copy.
void ArenaChallenge::CreateChallenges() {
    Challenges().clear();
    for (const ChallengeRow& row : Table()) {
        // The reference is used only within this pass of the loop, because the next row of the
        // same rank may move the list's elements.
        ArenaChallenge& challenge = CreateNewChallengeForRank(row.rank, row.battles, row.minTeam, row.maxTeam);
        challenge.SetMinDungeonLevelRequirement(row.minLevel);
        // The classes are copied out of the constant row, which stays whole for a later rebuild.
        challenge.SetAllowedClasses(row.classes);
        challenge.SetEnemyEquipmentConstraints(row.area, row.minItemLevel, row.maxItemLevel);
        challenge.SetEnemyScaling(row.scaling);
        // The reward is added only for a positive amount, so the bundle never receives an entry
        // worth nothing.
        if (row.rewardAmount > 0) challenge.AddReward(row.rewardType, row.rewardId, row.rewardAmount);
        if (row.bossRush) challenge.SetAsBossRush();
    }
}

const std::vector<ArenaChallenge>& ArenaChallenge::GetChallengesForRank(ArenaRank inRank) {
    // Static so that the reference returned for an unknown rank stays valid after the call.
    static const std::vector<ArenaChallenge> none;
    // Uses find, as the index operator would insert an empty list for every rank merely asked
    // about.
    auto found = Challenges().find(inRank);
    return found == Challenges().end() ? none : found->second;
}

// The reference returned points into the rank's vector. Creating another challenge of that rank
// may reallocate it, so finish the setters first and do not keep the reference.
ArenaChallenge& ArenaChallenge::CreateNewChallengeForRank(ArenaRank inRank, std::int32_t inNumBattles,
                                                          std::int32_t inMinTeamSize, std::int32_t inMaxTeamSize) {
    // Here the index operator is wanted: the first challenge of a rank creates its list.
    std::vector<ArenaChallenge>& list = Challenges()[inRank];
    // Counted from the list before appending, so each rank has its own numbering: the warrior's
    // first row gets 1, although nine competitor rows precede it.
    const auto difficulty = static_cast<std::int32_t>(list.size()) + 1;
    return list.emplace_back(inRank, difficulty, inNumBattles, inMinTeamSize, inMaxTeamSize);
}

// Only records the area and range. Lists filled earlier are not refreshed, so FillAllowedItemLists
// must be called again after a change.
void ArenaChallenge::SetEnemyEquipmentConstraints(AdventureArea inArea, std::int32_t inMinSpawnLevel,
                                                  std::int32_t inMaxSpawnLevel) {
    _enemyEquipmentArea = inArea;
    _enemyEquipmentSpawnLevelRange = Range(inMinSpawnLevel, inMaxSpawnLevel);
}

void ArenaChallenge::AddReward(LootType inType, std::string_view inId, const BigInteger& inValue) {
    _rewardBundle.AddLoot(inType, inId, inValue);
}

// Builds the lists in a local object and replaces the stored ones at the end. Repeated calls
// therefore do not pile up items, and a throw on the way leaves the previous lists in place.
void ArenaChallenge::FillAllowedItemLists() {
    ArenaEquipment allowed;
    // This accessory is offered in every area, which is why accessories need no fallback below.
    allowed.accessories.push_back("97");
    for (const Item* item : Item::GetItemsForArea(_enemyEquipmentArea)) {
        // An item whose minimum spawn level is 150 passes for the warrior's range of 100 to 299
        // and is skipped for the competitor's 0 to 99.
        if (!_enemyEquipmentSpawnLevelRange.Contains(item->spawnMinLevel())) continue;
        // The first type that matches decides, so an item enters at most one list, and one of none
        // of these four types is left out.
        if (item->IsType(ItemType::WEAPON))
            allowed.weapons.push_back(item->id());
        else if (item->IsType(ItemType::ARMOR))
            allowed.armors.push_back(item->id());
        else if (item->IsType(ItemType::SHIELD))
            allowed.shields.push_back(item->id());
        else if (item->IsType(ItemType::ACCESSORY))
            allowed.accessories.push_back(item->id());
    }
    // A fallback is added only where the area gave nothing, so it never mixes with the area's own
    // items.
    if (allowed.weapons.empty()) allowed.weapons.push_back("1");
    if (allowed.shields.empty()) allowed.shields.push_back("2");
    if (allowed.armors.empty()) allowed.armors.push_back("5");
    _allowedEquipment = std::move(allowed);
}

}  // namespace brim
