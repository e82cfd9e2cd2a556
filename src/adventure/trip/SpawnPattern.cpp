/*
 * Builds the catalogue of formations and hands them out by id, by team size or, for the first ten
 * battles, with fixed enemies already in place. CreateSpawnPatterns has to run before any lookup,
 * because the catalogue starts empty and a lookup in it throws. The getters by id and team size
 * return references into the shared catalogue, so a battle copies a pattern before it fills the
 * places, by hand or from an area. Enemy formations double as the places of an ambushed party, and
 * the six-member party gives the places of six ambushing enemies, so moving one formation can move
 * others.
 */
#include "adventure/trip/SpawnPattern.h"

#include <array>
#include <span>
#include <stdexcept>

#include "core/util/Chance.h"

namespace brim {
namespace {

constexpr Direction L = Direction::LEFT;
constexpr Direction R = Direction::RIGHT;
constexpr EnemyRank NORM = EnemyRank::NORM;
constexpr EnemySize ALL = EnemySize::ALL;
constexpr EnemySize MS = EnemySize::MED_OR_SMALLER;
constexpr EnemySize S = EnemySize::SM;

// The two arrays turn a team size into a formation id; index 0 is a team of one.
struct Catalogue {
    std::vector<SpawnPattern> patterns;
    std::array<SpawnPatternId, 6> standard{};
    std::array<SpawnPatternId, 6> ambushed{};
};

Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

// The defaults let a row of just x and y mean a normal enemy of any size that faces left, towards
// the party.
struct PlacedEnemy {
    float x;
    float y;
    EnemySize sizes = ALL;
    Direction direction = L;
    EnemyRank rank = NORM;
};

SpawnPattern Party(SpawnPatternId inId, std::initializer_list<SpawnPoint> inPoints) {
    SpawnPattern pattern(inId);
    for (const SpawnPoint& point : inPoints)
        pattern.AddPlayerSpawnPoint(point.position.x, point.position.y, point.direction);
    return pattern;
}

SpawnPattern Enemies(SpawnPatternId inId, std::initializer_list<PlacedEnemy> inPlaces) {
    SpawnPattern pattern(inId);
    for (const PlacedEnemy& place : inPlaces) {
        // AddEnemySpawnPoint makes every place face left, so the wanted direction has to be
        // written to the new place afterwards.
        pattern.AddEnemySpawnPoint(place.rank, place.sizes, place.x, place.y);
        pattern.spawnPoints().back().SetDirection(place.direction);
    }
    return pattern;
}

// An ambushed party stands where the enemies of a normal battle would, turned every which way.
SpawnPattern Ambushed(SpawnPatternId inId, const SpawnPattern& inPlaces, std::initializer_list<Direction> inFacings) {
    SpawnPattern pattern(inId);
    pattern.CopySpawnPointsFrom(inPlaces);
    std::size_t i = 0;
    // The index is not checked against the places, so the list may hold at most as many facings as
    // there are places. A shorter list would leave the remaining places facing as they were
    // copied.
    for (Direction facing : inFacings) pattern.spawnPoints()[i++].SetDirection(facing);
    return pattern;
}

std::vector<SpawnPattern> BuildAll() {
    std::vector<SpawnPattern> all;
    // The reference points into a vector that may reallocate at the next add. Formations that are
    // needed again further down are therefore kept as copies, not as references.
    auto add = [&](SpawnPattern inPattern) -> const SpawnPattern& { return all.emplace_back(std::move(inPattern)); };
    // Builds a larger party from a smaller one: the base places come first and keep their order,
    // then the extra ones follow.
    auto with = [](SpawnPattern inBase, SpawnPatternId inId, std::span<const SpawnPoint> inExtra) {
        SpawnPattern pattern(inId);
        pattern.CopySpawnPointsFrom(inBase);
        for (const SpawnPoint& point : inExtra)
            pattern.AddPlayerSpawnPoint(point.position.x, point.position.y, point.direction);
        return pattern;
    };

    add(Party(SpawnPatternId::ONE_PLAYER, {{-2.f, -0.75f, R}}));
    add(Party(SpawnPatternId::TWO_PLAYER, {{-2.f, -0.25f, R}, {-2.f, -1.f, R}}));
    const SpawnPattern three =
        add(Party(SpawnPatternId::THREE_PLAYER, {{-1.8f, 0.f, R}, {-2.5f, -0.75f, R}, {-1.8f, -1.5f, R}}));
    const SpawnPoint fourth[] = {{2.f, -0.75f, L}};
    // Members four to six stand to the right and face left, so that a large party has the enemies
    // between its two halves.
    add(with(three, SpawnPatternId::FOUR_PLAYER, fourth));
    const SpawnPoint fifth[] = {{2.f, -0.25f, L}, {2.f, -1.f, L}};
    add(with(three, SpawnPatternId::FIVE_PLAYER, fifth));
    // Mirrors the three places on the left: (-2.5, -0.75) facing right becomes (2.5, -0.75) facing
    // left.
    const SpawnPoint sixth[] = {{1.8f, 0.f, L}, {2.5f, -0.75f, L}, {1.8f, -1.5f, L}};
    const SpawnPattern six = add(with(three, SpawnPatternId::SIX_PLAYER, sixth));

    const SpawnPattern oneEnemy = add(Enemies(SpawnPatternId::ONE_ENEMY, {{0.f, -0.75f}}));
    const SpawnPattern twoEnemy = add(Enemies(SpawnPatternId::TWO_ENEMY, {{-0.5f, -0.62f}, {0.5f, -0.88f}}));
    add(Enemies(SpawnPatternId::TWO_ENEMY_LIQUID, {{0.3f, -0.65f}, {-0.3f, -1.25f}}));
    const SpawnPattern threeEnemy =
        add(Enemies(SpawnPatternId::THREE_ENEMY, {{0.5f, -0.25f}, {-0.5f, -0.75f}, {0.5f, -1.25f, MS}}));
    add(Enemies(SpawnPatternId::THREE_ENEMY_LIQUID, {{0.f, 0.25f}, {0.3f, -0.65f}, {-0.3f, -1.25f, MS}}));
    const SpawnPattern fourEnemy =
        add(Enemies(SpawnPatternId::FOUR_ENEMY, {{0.5f, 0.f}, {-0.5f, -0.5f}, {0.5f, -1.f, MS}, {-0.5f, -1.5f, MS}}));
    add(Enemies(SpawnPatternId::FOUR_ENEMY_LIQUID,
                {{0.f, 0.25f}, {-0.5f, -0.75f}, {0.5f, -0.75f, MS}, {0.f, -1.75f, MS}}));
    const SpawnPattern fiveEnemy =
        add(Enemies(SpawnPatternId::FIVE_ENEMY,
                    {{-0.5f, 0.25f}, {0.5f, -0.25f}, {-0.5f, -0.75f, MS}, {0.5f, -1.25f, MS}, {-0.5f, -1.75f, MS}}));
    SpawnPattern seven(SpawnPatternId::SEVEN_ENEMY);
    // The five keep their order as places 0 to 4, and the two outer places at x -1.5 and 1.5
    // become 5 and 6.
    seven.CopySpawnPointsFrom(fiveEnemy);
    seven.AddEnemySpawnPoint(NORM, MS, -1.5f, -0.75f);
    seven.AddEnemySpawnPoint(NORM, MS, 1.5f, -0.75f);
    add(std::move(seven));
    add(Enemies(SpawnPatternId::MINIBOSS, {{0.f, -1.05f, ALL, L, EnemyRank::MBOS}}));
    const SpawnPattern boss = add(Enemies(SpawnPatternId::BOSS, {{0.f, -1.15f, ALL, L, EnemyRank::BOSS}}));
    // The tempered boss keeps four small hangers-on at its feet.
    SpawnPattern tempered(SpawnPatternId::TEMPERED_BOSS);
    // The boss is copied first and so holds place 0. FillManually writes from the first place on,
    // so the first id of a list lands on the boss and the next four on the small places.
    tempered.CopySpawnPointsFrom(boss);
    for (float x : {-0.4f, 0.4f, 1.2f, -1.2f}) tempered.AddEnemySpawnPoint(NORM, S, x, -1.25f);
    add(std::move(tempered));

    add(Enemies(SpawnPatternId::TWO_ENEMY_AMBUSH, {{-2.f, -0.7f, ALL, R}, {2.f, -0.7f}}));
    add(Enemies(SpawnPatternId::FOUR_ENEMY_AMBUSH,
                {{-2.f, -0.2f, MS, R}, {2.f, -0.2f, MS}, {-2.f, -1.2f, S, R}, {2.f, -1.2f, S}}));
    // Ambushing enemies stand where the party would have stood.
    SpawnPattern sixAmbush(SpawnPatternId::SIX_ENEMY_AMBUSH);
    // Party places carry no rank or size to match, so each is added anew as an enemy place instead
    // of being copied. That also marks the pattern as an enemy formation, which copying would not
    // do.
    for (const SpawnPoint& point : six.spawnPoints()) {
        sixAmbush.AddEnemySpawnPoint(NORM, MS, point.position.x, point.position.y);
        sixAmbush.spawnPoints().back().SetDirection(point.direction);
    }
    add(std::move(sixAmbush));

    add(Ambushed(SpawnPatternId::ONE_PLAYER_AMBUSHED, oneEnemy, {L}));
    add(Ambushed(SpawnPatternId::TWO_PLAYER_AMBUSHED, twoEnemy, {R, L}));
    add(Ambushed(SpawnPatternId::THREE_PLAYER_AMBUSHED, threeEnemy, {L, R, L}));
    add(Ambushed(SpawnPatternId::FOUR_PLAYER_AMBUSHED, fourEnemy, {R, R, L, L}));
    SpawnPattern fiveAmbushed = Ambushed(SpawnPatternId::FIVE_PLAYER_AMBUSHED, fiveEnemy, {R, R, L, L, L});
    // Pulled in at top and bottom so that nobody stands off the floor.
    fiveAmbushed.spawnPoints()[0].AugmentPosition(0.f, -0.2f);
    // The first place is the highest and the last the lowest: their y goes from 0.25 to 0.05 and
    // from -1.75 to -1.55.
    fiveAmbushed.spawnPoints()[4].AugmentPosition(0.f, 0.2f);
    const SpawnPattern five = add(std::move(fiveAmbushed));
    SpawnPattern sixAmbushed(SpawnPatternId::SIX_PLAYER_AMBUSHED);
    // Copies the five after they were pulled in, so the six share the corrected places. The sixth
    // member fills the gap on the right, midway between the places at y -0.25 and -1.25.
    sixAmbushed.CopySpawnPointsFrom(five);
    sixAmbushed.AddPlayerSpawnPoint(0.5f, -0.75f, L);
    add(std::move(sixAmbushed));
    return all;
}

}  // namespace

// The constructor takes just position and direction, so the constraints are set separately. A
// field added to SpawnPoint must be copied here too, or it is lost whenever a formation is built
// from another.
SpawnPoint SpawnPoint::Clone() const {
    SpawnPoint clone(position.x, position.y, direction);
    clone.SetEnemyConstraints(allowedRank, allowedSizes);
    return clone;
}

void SpawnPoint::AugmentPosition(float inDx, float inDy) {
    position.x += inDx;
    position.y += inDy;
}

void SpawnPoint::SetEnemyConstraints(EnemyRank inRank, EnemySize inSizes) {
    allowedRank = inRank;
    allowedSizes = inSizes;
}

// The rank must match exactly, while the size may be any that the allowed sizes cover. A miniboss
// therefore never fits a normal place, whatever its size.
bool SpawnPoint::EnemyFitsSpawnPointRequirements(const EnemyCharacterData& inEnemy) const {
    return SizeFits(inEnemy.size, allowedSizes) && inEnemy.rank == allowedRank;
}

// Fills a local catalogue and moves it in at the end, so an exception while building leaves the
// former one untouched. A second call replaces the patterns, and references handed out earlier
// must not be used after it.
void SpawnPattern::CreateSpawnPatterns() {
    Catalogue catalogue;
    catalogue.patterns = BuildAll();
    for (std::size_t i = 0; i < 6; ++i) {
        // Counts on the ids for one to six members being consecutive in the enum. For a team of
        // three, i is 2, which gives 0 + 2 = THREE_PLAYER here and 6 + 2 = THREE_PLAYER_AMBUSHED
        // below.
        catalogue.standard[i] = static_cast<SpawnPatternId>(static_cast<int>(SpawnPatternId::ONE_PLAYER) + i);
        catalogue.ambushed[i] = static_cast<SpawnPatternId>(static_cast<int>(SpawnPatternId::ONE_PLAYER_AMBUSHED) + i);
    }
    TheCatalogue() = std::move(catalogue);
}

const SpawnPattern& SpawnPattern::GetSpawnPattern(SpawnPatternId inId) {
    for (const SpawnPattern& pattern : TheCatalogue().patterns)
        if (pattern.id() == inId) return pattern;
    throw std::out_of_range("No Spawn pattern with id '" + std::string(EnumName(inId)) + "' exists");
}

const SpawnPattern& SpawnPattern::GetStandardPlayerSpawnPatternForTeamSize(std::size_t inSize) {
    if (inSize < 1 || inSize > 6)
        throw std::out_of_range("No party formation for " + std::to_string(inSize) + " members");
    return GetSpawnPattern(TheCatalogue().standard[inSize - 1]);
}

const SpawnPattern& SpawnPattern::GetAmbushedPlayerSpawnPatternForTeamSize(std::size_t inSize) {
    if (inSize < 1 || inSize > 6)
        throw std::out_of_range("No party formation for " + std::to_string(inSize) + " members");
    return GetSpawnPattern(TheCatalogue().ambushed[inSize - 1]);
}

// Goes by the battle number alone; whether this is the first trip is for the caller to know.
std::optional<SpawnPattern> SpawnPattern::GetPremadeSpawnPattern(std::int64_t inBattleNum, bool inOreAllowed) {
    struct Premade {
        SpawnPatternId formation;
        std::initializer_list<std::string_view> enemies;
    };
    // The first trip teaches the party its foes one or two at a time, up to the first miniboss and boss.
    // clang-format off
    static const Premade premade[] = {
        {.formation = SpawnPatternId::ONE_ENEMY, .enemies = {"rat"}},
        {.formation = SpawnPatternId::ONE_ENEMY, .enemies = {"mushroom"}},
        {.formation = SpawnPatternId::ONE_ENEMY, .enemies = {"skeleton"}},
        {.formation = SpawnPatternId::TWO_ENEMY, .enemies = {"mushroom", "rat"}},
        {.formation = SpawnPatternId::MINIBOSS, .enemies = {"tunneler"}},
        {.formation = SpawnPatternId::TWO_ENEMY, .enemies = {"squib", "snatcher"}},
        {.formation = SpawnPatternId::THREE_ENEMY, .enemies = {"spider", "spider", "spider"}},
        {.formation = SpawnPatternId::THREE_ENEMY, .enemies = {"rat", "skeleton", "mushroom"}},
        {.formation = SpawnPatternId::THREE_ENEMY, .enemies = {"skeleton", "squib", "spider"}},
        {.formation = SpawnPatternId::BOSS, .enemies = {"dragon"}},
    };
    // clang-format on
    if (inBattleNum < 1 || inBattleNum > 10) return std::nullopt;
    // Battle numbers start at 1 and rows at 0: battle 5 reads row 4, the miniboss, and battle 10
    // reads row 9, the boss. The row count and the limit in the check above must change together.
    const Premade& row = premade[inBattleNum - 1];
    // Takes a copy, so the ids written next stay out of the shared catalogue.
    SpawnPattern pattern = GetSpawnPattern(row.formation);
    pattern.FillManually(row.enemies);
    // Battle 7 is the one with three spiders; the second of them gives way to the ore.
    if (inBattleNum == 7 && inOreAllowed) pattern.spawnPoints()[1].characterId = "iron_ore";
    return pattern;
}

const std::vector<SpawnPattern>& SpawnPattern::spawnPatterns() { return TheCatalogue().patterns; }

void SpawnPattern::AddPlayerSpawnPoint(float inX, float inY, Direction inDirection) {
    _spawnPoints.emplace_back(inX, inY, inDirection);
}

// Marks the whole pattern as an enemy formation, and nothing in the class takes the mark back.
void SpawnPattern::AddEnemySpawnPoint(EnemyRank inRank, EnemySize inSizes, float inX, float inY) {
    SpawnPoint& point = _spawnPoints.emplace_back(inX, inY, Direction::LEFT);
    point.SetEnemyConstraints(inRank, inSizes);
    _isEnemySpawnPattern = true;
}

// Appends to the places already there and leaves the enemy mark alone, which is why a party built
// on enemy places still counts as a party. The other pattern must not be this one, since the loop
// would then walk a vector that is growing.
void SpawnPattern::CopySpawnPointsFrom(const SpawnPattern& inOther) {
    for (const SpawnPoint& point : inOther._spawnPoints) _spawnPoints.push_back(point.Clone());
}

void SpawnPattern::FillManually(std::initializer_list<std::string_view> inIds) {
    FillManually(std::vector<std::string>(inIds.begin(), inIds.end()));
}

// The size is checked before anything is written, so a refused list changes nothing. Rank and size
// constraints are not consulted: the caller answers for who stands where.
void SpawnPattern::FillManually(const std::vector<std::string>& inIds) {
    if (inIds.size() > _spawnPoints.size())
        throw std::invalid_argument("Requested too many spawns (" + std::to_string(inIds.size()) +
                                    ") from pattern: " + std::string(EnumName(_id)));
    for (std::size_t i = 0; i < inIds.size(); ++i) _spawnPoints[i].characterId = inIds[i];
}

void SpawnPattern::FillManuallyWithAll(std::string_view inId) {
    for (SpawnPoint& point : _spawnPoints) point.characterId = inId;
}

// Overwrites the chosen place even when somebody stands on it. A pattern without places returns
// before the dice are touched.
void SpawnPattern::ChangeRandomSpawnTo(std::string_view inEnemyId, Random& inDice) {
    if (_spawnPoints.empty()) return;
    _spawnPoints[GetRandomIndex(_spawnPoints.size(), inDice)].characterId = inEnemyId;
}

// Hands the catalogue just the constraints and current ids, then takes the ids back by index. The
// list must therefore come back in the same order and no longer than it went out.
void SpawnPattern::FillFromArea(AdventureArea inArea, std::int32_t inAreaProgressPercent) {
    std::vector<SpawnPlace> places;
    places.reserve(_spawnPoints.size());
    for (const SpawnPoint& point : _spawnPoints)
        places.push_back(
            {.allowedRank = point.allowedRank, .allowedSizes = point.allowedSizes, .characterId = point.characterId});
    EnemyCharacterData::FillSpawnPlaces(places, inArea, inAreaProgressPercent);
    for (std::size_t i = 0; i < places.size(); ++i) _spawnPoints[i].characterId = std::move(places[i].characterId);
}

void SpawnPattern::ClearSpawns() {
    for (SpawnPoint& point : _spawnPoints) point.Clear();
}

// A pattern without any places counts as full.
bool SpawnPattern::IsFull() const {
    for (const SpawnPoint& point : _spawnPoints)
        if (point.isEmpty()) return false;
    return true;
}

}  // namespace brim
