/*
 * Turns the enemy data file into a catalogue of prototypes and answers questions about it: which
 * types live where, and which type stands on each empty place of a formation. Loading goes from
 * text to JSON to rows; ReadRow builds one prototype per row, and the finished set is registered
 * with CharacterData before it replaces the catalogue that the static queries read. Until a load
 * has succeeded those queries have nothing to find. The pointers they hand out belong to the
 * catalogue, while instances get their values from a prototype field by field.
 */
#include "model/characters/EnemyCharacterData.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "base/BigInteger.h"
#include "base/Random.h"
#include "core/ids/ItemId.h"
#include "core/util/Chance.h"
#include "core/util/DataFiles.h"
#include "core/util/FlagParsing.h"
#include "model/catalogue/RowInstance.h"
#include "model/characters/DataRow.h"
#include "model/characters/EnemyTraits.h"
#include "model/characters/SkillFacts.h"
#include "model/stats/Stat.h"

namespace brim {

namespace {

// list keeps the prototypes alive and in loading order; byId only points at the same objects, so
// an entry in byId needs its owner in list.
struct Catalogue {
    std::vector<std::shared_ptr<const EnemyCharacterData>> list;
    std::unordered_map<std::string, const EnemyCharacterData*> byId;
};

// A function-local static is built on first use, so the catalogue exists whichever translation
// unit asks for it first.
Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

// Accepts the text only if the number uses all of it: "12" and "-3" pass, while "12a", "+5", " 5",
// an empty text and a value beyond 32 bits raise. Callers that allow spaces around a number trim
// it first.
std::int32_t ParseWhole(std::string_view inText) {
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(inText.data(), inText.data() + inText.size(), value);
    if (error != std::errc() || end != inText.data() + inText.size() || inText.empty())
        throw std::invalid_argument("'" + std::string(inText) + "' is not a whole number");
    return value;
}

// "3, -4" becomes {3, -4}. An empty cell splits into one piece and so raises inError, as does a
// third coordinate.
Position2 ParseOffset(const std::string& inCell, const std::string& inError) {
    std::vector<std::string> parts = SplitText(inCell, ',');
    if (parts.size() != 2) throw std::invalid_argument(inError);
    return {static_cast<float>(ParseWhole(TrimText(parts[0]))), static_cast<float>(ParseWhole(TrimText(parts[1])))};
}

// Builds one prototype from one row, or throws. Parsing that can fail without knowing its cell
// runs inside inRow.Read, which adds the file, row and key to the message. ioStorageIds is shared
// by the rows of one load and gathers the storage numbers seen so far.
std::shared_ptr<EnemyCharacterData> ReadRow(const DataRow& inRow, std::set<std::int32_t>& ioStorageIds) {
    auto enemy = std::make_shared<EnemyCharacterData>();
    enemy->Init();

    const std::string idCell = inRow.String("id");
    inRow.Read("id", [&] {
        // The first ':' divides the cell, so "12:slime" gives storage number 12 and id "slime",
        // and a later ':' would stay in the id. The number is not trimmed, so a space before it is
        // refused.
        std::size_t colon = idCell.find(':');
        if (colon == std::string::npos) throw std::invalid_argument("must be a storage number and an id joined by ':'");
        std::int32_t storageId = ParseWhole(std::string_view(idCell).substr(0, colon));
        if (storageId < 1 || storageId > static_cast<std::int32_t>(EnemyCharacterData::MAX_ENEMY_TYPES))
            throw std::invalid_argument(
                fmt::format("storage number {} lies outside 1 to {}", storageId, EnemyCharacterData::MAX_ENEMY_TYPES));
        // The storage number indexes every save file's counters, so two types may never share one.
        if (!ioStorageIds.insert(storageId).second)
            throw std::invalid_argument(fmt::format("storage number {} is used twice", storageId));
        enemy->SetStorageId(storageId);
        enemy->SetId(idCell.substr(colon + 1));
    });
    enemy->SetSpecies(Species::CREATURE);
    enemy->SetBaseFaction(Faction::ENEMY);

    inRow.Read("base_stats",
               [&] { Stats::ParseArrayIntoStatObject(inRow.StringArray("base_stats"), enemy->baseStats()); });
    enemy->SetSpawnAreas(
        inRow.Read("area", [&] { return ParseStringToFlagEnum<AdventureArea>(inRow.String("area"), '|'); }));
    EnemyRank rank =
        inRow.Read("rank", [&] { return EnumFromNameOrThrow<EnemyRank>(inRow.String("rank"), "enemy rank"); });
    EnemySize size =
        inRow.Read("size", [&] { return EnumFromNameOrThrow<EnemySize>(inRow.String("size"), "enemy size"); });
    enemy->SetRankAndSize(rank, size);

    // Read outside the block below so that a fault in this cell is reported under its own key and
    // not under area_spawn_range.
    std::int32_t spawnRate = inRow.Int32("spawn_rate");
    inRow.Read("area_spawn_range", [&] {
        // "10-50" gives 10 and 50. As '-' is the divider, a negative bound cannot be written:
        // "-5-10" falls into three pieces and raises.
        std::vector<std::string> parts = SplitText(inRow.String("area_spawn_range"), '-');
        if (parts.size() != 2)
            throw std::invalid_argument("Spawn range for enemy " + idCell + " is not exactly two elements");
        enemy->SetSpawnValues(spawnRate, ParseWhole(TrimText(parts[0])), ParseWhole(TrimText(parts[1])));
    });

    std::vector<std::string> drops = inRow.Read("drops", [&] {
        std::string cell = inRow.String("drops");
        std::vector<std::string> ids;
        // SplitText would turn an empty cell into one empty id, so a type without drops has to
        // leave before the split.
        if (cell.empty()) return ids;
        for (std::string& id : SplitText(cell, '|')) {
            if (!ItemId::IsValid(id)) throw std::invalid_argument("Item drop id '" + id + "' is not valid");
            ids.push_back(std::move(id));
        }
        return ids;
    });
    std::int32_t dropRate = inRow.Read("drop_rate", [&] {
        const nlohmann::json& cell = inRow.Value("drop_rate");
        // The cell holds either the word "default", which stands for DEFAULT_DROP_RATE, or a
        // number; any other text is left to Int32 to refuse.
        if (cell.is_string() && cell.get<std::string>() == "default") return EnemyCharacterData::DEFAULT_DROP_RATE;
        return inRow.Int32("drop_rate");
    });
    enemy->SetItemDrops(dropRate, std::move(drops));

    Position2 shadowOffset = inRow.Read("shadow_offset", [&] {
        return ParseOffset(inRow.String("shadow_offset"),
                           "Did not provide exactly two shadow spawn offset coords for enemy " + idCell);
    });
    enemy->SetVisualValues(inRow.Int32("fps"), inRow.Int32("frames"), inRow.Int32("fade_amt"),
                           inRow.Int32("shadow_size"), shadowOffset);
    enemy->SetFlightValue(inRow.Int32("fly_height"), inRow.Int32("fly_speed"));
    enemy->SetProjectileOffset(inRow.Read("projectile_spawn_offset", [&] {
        return ParseOffset(inRow.String("projectile_spawn_offset"),
                           "Did not provide exactly two projectile spawn offset coords for enemy " + idCell);
    }));

    // Enemies never defend.
    enemy->SetFlags(inRow.Read("flags", [&] {
        return ParseStringToFlagEnum<CharacterFlags>(inRow.String("flags"), ',');
    }) | CharacterFlags::CANT_DEFEND);
    enemy->SetVariableTargetPreference(inRow.Int32("variable_target_preference"));

    // Has to come after SetFlags, because the check below reads CANT_STRIKE from the enemy itself.
    // An empty cell sets no skills, which is accepted only for a type that can strike.
    inRow.Read("skills", [&] {
        std::string cell = inRow.String("skills");
        if (!cell.empty()) enemy->SetBaseSkills(SplitText(cell, ','));
        // A type that cannot strike opens with a skill that it can always pay for.
        if (enemy->FlagIsSet(CharacterFlags::CANT_STRIKE) &&
            (enemy->GetBaseSkills().empty() || enemy->GetBaseSkills().front()->mpCost != 0))
            throw std::invalid_argument("0 mp Default skill not provided for enemy " + idCell +
                                        " (cant_strike flag set)");
    });
    return enemy;
}

}  // namespace

EnemyCharacterData::EnemyCharacterData() {
    SetSpecies(Species::CREATURE);
    SetBaseFaction(Faction::ENEMY);
    SetCurFaction(Faction::ENEMY);
}

void EnemyCharacterData::LoadFromJsonText(std::string_view inJsonText, std::string_view inFileName) {
    // The last argument turns the parser's exceptions off, so malformed text comes back as a
    // discarded value and can be reported with the file's name.
    nlohmann::json file = nlohmann::json::parse(inJsonText, nullptr, false);
    if (file.is_discarded()) throw std::invalid_argument(std::string(inFileName) + ": not valid JSON");
    LoadFromJsonValue(file, inFileName);
}

// Works on a local catalogue and publishes it only after the last row has passed. A bad row
// therefore throws before anything is registered, and the catalogue from an earlier load stays in
// place.
void EnemyCharacterData::LoadFromJsonValue(const nlohmann::json& inFile, std::string_view inFileName) {
    const nlohmann::json& rows = DataFileRows(inFile, inFileName, "enemy_characters");
    Catalogue loaded;
    std::set<std::int32_t> storageIds;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        DataRow row(rows[i], inFileName, i);
        // The name is set only from an id that is a string. With a missing or mistyped id the row
        // goes unnamed, and ReadRow raises the error with the row's position.
        if (row.Has("id") && row.Value("id").is_string()) row.SetRowName(row.String("id"));
        std::shared_ptr<EnemyCharacterData> enemy = ReadRow(row, storageIds);
        // Two rows of this file clash through byId; a clash with a character registered earlier,
        // such as an adventurer class, shows only through CharacterData::Exists.
        if (loaded.byId.contains(enemy->id()) || CharacterData::Exists(enemy->id()))
            row.Fail("id", "the id '" + enemy->id() + "' is already taken");
        // The raw pointer must be taken before enemy is moved into list on the next line. The
        // object itself stays where it is, so the pointer remains good.
        loaded.byId.emplace(enemy->id(), enemy.get());
        loaded.list.push_back(std::move(enemy));
    }
    if (loaded.list.size() > MAX_ENEMY_TYPES)
        throw std::invalid_argument(
            fmt::format("Loaded {} enemy types but game only allows a max of {}", loaded.list.size(), MAX_ENEMY_TYPES));
    for (const auto& enemy : loaded.list) CharacterData::AddToCollection(enemy);
    // Moving the containers does not move the enemies they refer to, so the pointers in byId stay
    // valid. References into the previous catalogue should not be kept across a load.
    TheCatalogue() = std::move(loaded);
}

void EnemyCharacterData::LoadFromJson(const DataFiles& inFiles, std::string_view inPath) {
    LoadFromJsonText(inFiles.Read(inPath), inPath);
}

// The reference points at the shared prototype. A battle that needs values of its own takes
// GetEnemyCopy instead.
const EnemyCharacterData& EnemyCharacterData::GetEnemyData(std::string_view inId) {
    auto found = TheCatalogue().byId.find(std::string(inId));
    if (found == TheCatalogue().byId.end())
        throw std::out_of_range("Tried to retrieve non-existant enemy '" + std::string(inId) + "'");
    return *found->second;
}

const std::vector<std::shared_ptr<const EnemyCharacterData>>& EnemyCharacterData::enemyCollectionList() {
    return TheCatalogue().list;
}

// Ore nodes are left out here and in the rank and size queries below. FillSpawnPlaces walks the
// catalogue itself and does not leave them out.
std::vector<const EnemyCharacterData*> EnemyCharacterData::GetEnemiesForArea(AdventureArea inArea) {
    std::vector<const EnemyCharacterData*> found;
    for (const auto& enemy : TheCatalogue().list)
        if (enemy->SpawnsInArea(inArea) && !enemy->isOre()) found.push_back(enemy.get());
    return found;
}

std::vector<const EnemyCharacterData*> EnemyCharacterData::GetEnemiesOfRank(EnemyRank inRank) {
    std::vector<const EnemyCharacterData*> found;
    for (const auto& enemy : TheCatalogue().list)
        if (enemy->rank == inRank && !enemy->isOre()) found.push_back(enemy.get());
    return found;
}

// Compares for equality, not as a mask: asking for MED_OR_SMALLER (3) does not find a type of size
// SM (1). SizeFits is the test for masks.
std::vector<const EnemyCharacterData*> EnemyCharacterData::GetEnemiesOfSize(EnemySize inSize) {
    std::vector<const EnemyCharacterData*> found;
    for (const auto& enemy : TheCatalogue().list)
        if (enemy->size == inSize && !enemy->isOre()) found.push_back(enemy.get());
    return found;
}

// Only the rank BOSS counts, not MBOS or DBOS. The area must have at least one such type, since
// the picked element is used without a test for an empty list.
std::string EnemyCharacterData::GetRandomBossEnemyIdInArea(AdventureArea inArea) {
    std::vector<const EnemyCharacterData*> bosses;
    for (const EnemyCharacterData* enemy : GetEnemiesForArea(inArea))
        if (enemy->rank == EnemyRank::BOSS) bosses.push_back(enemy);
    return GetRandomElement(bosses)->id();
}

// Needs an area with at least one SM type that is not ore, for the same reason as the boss query
// above.
std::string EnemyCharacterData::GetRandomSmallEnemyIdInArea(AdventureArea inArea) {
    std::vector<const EnemyCharacterData*> small;
    for (const EnemyCharacterData* enemy : GetEnemiesForArea(inArea))
        if (enemy->size == EnemySize::SM) small.push_back(enemy);
    return GetRandomElement(small)->id();
}

std::size_t EnemyCharacterData::GetTotalNumEnemiesInGame() { return TheCatalogue().list.size(); }

// Works in two steps: first it gathers the types allowed by area and progress, then it draws one
// for each empty place among those that also fit its size and rank. Places that already have an id
// keep it. If no type is allowed, the first empty place raises before any has been filled; with no
// empty place nothing raises.
void EnemyCharacterData::FillSpawnPlaces(std::span<SpawnPlace> ioPlaces, AdventureArea inAdventureArea,
                                         std::int32_t inAreaProgress) {
    std::vector<const EnemyCharacterData*> valid;
    const EnemyCharacterData* fallback = nullptr;
    for (const auto& enemy : TheCatalogue().list) {
        // A spawn rate of 0 or less keeps a type out altogether, which also guarantees the roll
        // below an upper bound of at least 1.
        if (!enemy->SpawnsInArea(inAdventureArea) || !enemy->CanSpawnForAreaCompletion(inAreaProgress) ||
            enemy->spawnRate <= 0)
            continue;
        valid.push_back(enemy.get());
        // The lowest spawn rate is the least rare. The strict comparison lets the earlier type win
        // a tie.
        if (fallback == nullptr || enemy->spawnRate < fallback->spawnRate) fallback = enemy.get();
    }

    Random& dice = RuleDice();
    std::vector<const EnemyCharacterData*> candidates;
    for (SpawnPlace& place : ioPlaces) {
        if (!place.characterId.empty()) continue;
        candidates.clear();
        // Sizes are bit masks and ranks must be equal. SM (1) fits MED_OR_SMALLER (3) because 1 &
        // 3 is 1; LG (4) does not, because 4 & 3 is 0.
        for (const EnemyCharacterData* enemy : valid)
            if (SizeFits(enemy->size, place.allowedSizes) && enemy->rank == place.allowedRank)
                candidates.push_back(enemy);

        const EnemyCharacterData* chosen = nullptr;
        // The pick is even among the candidates and the roll then thins it by rarity: a type of
        // rate 1 is taken as soon as it is picked, while a higher rate is refused more often. The
        // limit ends a run of refusals, and an empty candidate list skips the loop and goes
        // straight to the fallback.
        for (int pick = 0; pick < 101 && !candidates.empty(); ++pick) {
            const EnemyCharacterData* candidate = GetRandomElement(candidates, dice);
            if (dice.Range(1, candidate->spawnRate) == 1) {
                chosen = candidate;
                break;
            }
        }
        if (chosen == nullptr) chosen = fallback;
        if (chosen == nullptr)
            throw std::logic_error(
                fmt::format("No enemy can spawn in {} at {} percent", EnumName(inAdventureArea), inAreaProgress));
        place.characterId = chosen->id();
    }
}

std::shared_ptr<CharacterData> EnemyCharacterData::GetCopy() const { return GetEnemyCopy(); }

std::shared_ptr<EnemyCharacterData> EnemyCharacterData::GetEnemyCopy() const {
    return NewSharedInstanceOf<EnemyCharacterData>(*this);
}

// Finds the prototype by this instance's own id, so the id must be set and registered first.
void EnemyCharacterData::ExpandFromPrototype() { RefillFromRow(*this, CharacterData::Get(id())); }

// The base class copies its share first, whatever the instance is; the enemy fields follow only if
// it is an enemy. A new prototype field has to be added here, or instances filled this way miss
// it. goldValue is not copied: StoreGoldValue works it out from the instance's own stats.
void EnemyCharacterData::CopyPrototypeValuesToInstance(CharacterData& inInstance) const {
    CharacterData::CopyPrototypeValuesToInstance(inInstance);
    auto* enemy = dynamic_cast<EnemyCharacterData*>(&inInstance);
    if (enemy == nullptr) return;
    enemy->storageId = storageId;
    enemy->rank = rank;
    enemy->size = size;
    enemy->spawnRate = spawnRate;
    enemy->areaSpawnRange = areaSpawnRange;
    enemy->dropRate = dropRate;
    enemy->itemDrops = itemDrops;
    enemy->fps = fps;
    enemy->frames = frames;
    enemy->shadowSize = shadowSize;
    enemy->shadowOffset = shadowOffset;
    enemy->flyHeight = flyHeight;
    enemy->flySpeed = flySpeed;
    enemy->projectileSpawnOffset = projectileSpawnOffset;
    enemy->fadeAmt = fadeAmt;
    enemy->variableTargetPreference = variableTargetPreference;
    enemy->spawnAreas = spawnAreas;
}

// The file plays no part for an enemy. MP is set after the reset, so it replaces whatever MP
// base_stats gave.
void EnemyCharacterData::CalculateModifiedStats(const CharacterFileView*) {
    ResetStatsToBase();
    _stats.Set(Stat::MP, isOre() ? 0 : 5000);
}

// Ask HasItemDrops first, as the list may be empty. The drop rate is not rolled here, and the
// reference lasts only as long as this enemy's itemDrops are unchanged.
const std::string& EnemyCharacterData::GetRandomItemDrop() const { return GetRandomElement(itemDrops); }

// A type that shares even one area with ALL_CASTLE uses "enemy", also when it spawns elsewhere
// too. The id "slime" gives the sprite name "slime_0".
SpriteRef EnemyCharacterData::GetBaseSprite() const {
    return {SharesArea(spawnAreas, AdventureArea::ALL_CASTLE) ? "enemy" : "enemy2", id() + "_0"};
}

// Uses the current stats, so they should be calculated beforehand. Max hp 100 and attack 20 give
// 60. The sum is formed in BigInteger so that two huge stats cannot overflow before the halving,
// and the result is capped to what 64 bits hold.
std::int64_t EnemyCharacterData::CalcGoldValue() const {
    if (HasEnemyTrait(*this, EnemyTrait::YIELDS_NO_GOLD)) return 0;
    BigInteger value = (BigInteger(_stats.Get(Stat::MAX_HP)) + BigInteger(_stats.Get(Stat::ATK))) / 2;
    return value.ToInt64Saturated();
}

void EnemyCharacterData::SetRankAndSize(EnemyRank inRank, EnemySize inSize) {
    rank = inRank;
    size = inSize;
}

// A higher inRate makes the type rarer. The two percentages bound the area progress that
// CanSpawnForAreaCompletion checks.
void EnemyCharacterData::SetSpawnValues(std::int32_t inRate, std::int32_t inMinAreaPercent,
                                        std::int32_t inMaxAreaPercent) {
    spawnRate = inRate;
    areaSpawnRange = Range(inMinAreaPercent, inMaxAreaPercent);
}

void EnemyCharacterData::SetItemDrops(std::int32_t inRate, std::vector<std::string> inItems) {
    dropRate = inRate;
    itemDrops = std::move(inItems);
}

// Four neighbouring parameters share one type, so swapped arguments compile without complaint;
// keep calls in this order.
void EnemyCharacterData::SetVisualValues(std::int32_t inFps, std::int32_t inFrames, std::int32_t inFadeAmt,
                                         std::int32_t inShadowSize, Position2 inShadowOffset) {
    fps = inFps;
    frames = inFrames;
    fadeAmt = inFadeAmt;
    shadowSize = inShadowSize;
    shadowOffset = inShadowOffset;
}

void EnemyCharacterData::SetFlightValue(std::int32_t inFlyHeight, std::int32_t inFlySpeed) {
    flyHeight = inFlyHeight;
    flySpeed = inFlySpeed;
}

}  // namespace brim
