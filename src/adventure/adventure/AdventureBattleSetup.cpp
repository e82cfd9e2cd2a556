// Building the next battle: the area of the battle number, the items that may drop, the enemy
// formation (ordinary, miniboss or boss, an ambush, a mineshaft of ores, or one of the scheduled
// special battles), the enemies themselves with their essence and their special dress, the strength
// they gain from the area, both teams' places, and the start.

#include <algorithm>
#include <array>
#include <stdexcept>

#include "adventure/adventure/Adventure.h"
#include "adventure/arena/ArenaChallenge.h"
#include "adventure/battle/CharacterBattle.h"
#include "adventure/dungeon/DungeonData.h"
#include "adventure/trip/BattleNumbers.h"
#include "adventure/trip/SpawnTable.h"
#include "base/Saturating.h"
#include "base/Trace.h"
#include "core/ids/CharId.h"
#include "core/ids/EnemyId.h"
#include "core/ids/ItemId.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "core/util/Chance.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"

namespace brim {

namespace {

// The darkest lord's attack in the opening's last battle: his first Armageddon, at twice this, fells the
// sturdiest of the six as the opening equips them.
constexpr std::int64_t kCutsceneFinaleLordAtk = 150;

// Ids for one hundred, a column for each dungeon. GetDungeonBossIdForLevel picks the row by level
// and the column by dungeon, so the position of a row in the table below is its key.
struct BossRow {
    std::string_view castle;
    std::string_view primal;
};

// The boss of each hundred, by (level modulo 1000) / 100.
constexpr std::array<BossRow, 10> kDungeonBosses = {{
    {.castle = "darkest_lord_large", .primal = "gaia"},
    {.castle = "dark_lord", .primal = "primal_boss_1"},
    {.castle = "chameleon", .primal = "primal_boss_2"},
    {.castle = "lobster", .primal = "primal_boss_3"},
    {.castle = "darker_lord_large", .primal = "primal_boss_4"},
    {.castle = "dark_lord_mech", .primal = "primal_boss_5"},
    {.castle = "dark_lady_large", .primal = "primal_boss_6"},
    {.castle = "phone", .primal = "primal_boss_7"},
    {.castle = "light_lord_large", .primal = "primal_boss_8"},
    {.castle = "vacation_lord_large", .primal = "primal_boss_9"},
}};

// The bosses that stand in a formation other than the boss's own, and who stands beside them.
struct BossFormationRow {
    std::string_view boss;
    SpawnPatternId formation;
    std::string_view companion;  // an enemy id, or none
};

// Looked up by boss id in FillEnemySpawnPatternForBoss. A boss without a row gets the BOSS
// formation and stands alone.
constexpr std::array kBossFormations = {
    BossFormationRow{.boss = CharId::DARK_LORD, .formation = SpawnPatternId::ONE_ENEMY},
    BossFormationRow{
        .boss = EnemyId::VACATION_LORD_LARGE, .formation = SpawnPatternId::TWO_ENEMY, .companion = EnemyId::GRILL},
};

// The boss id is compared with the one given to MatchJanitorToDungeonBoss, and the skills are
// appended after STRIKE in the order written here.
struct JanitorDress {
    std::string_view boss;
    std::vector<std::string> skills;
};

// What the janitor fights with when dressed as a boss, after the strike every dress begins with.
const std::vector<JanitorDress>& JanitorDresses() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const std::vector<JanitorDress> dresses = {
        {.boss = "chameleon", .skills = {"MEGA_CLAW"}},
        {.boss = "lobster", .skills = {"BUBBLE_CANNON"}},
        {.boss = "darker_lord_large", .skills = {"DARK_SLASH"}},
        {.boss = "dark_lord_mech", .skills = {"LASER", "ANIME_BLADE"}},
        {.boss = "dark_lady_large", .skills = {"FLUSTERSTORM", "CUSPATE_BLADE"}},
        {.boss = "phone", .skills = {"DIAL_IT_UP", "WRONG_NUMBER"}},
        {.boss = "light_lord_large", .skills = {"MEDITATE", "SMITE"}},
        {.boss = "vacation_lord_large", .skills = {"DELUGE"}},
        {.boss = "darkest_lord_large", .skills = {"CRYSTAL_TOSS", "DARK_DREAMS"}},
        {.boss = "primal_boss_1", .skills = {"WATER_SPOUT"}},
        {.boss = "primal_boss_2", .skills = {"BOLT", "FLUSTERSTORM"}},
        {.boss = "primal_boss_3", .skills = {"BOULDER", "CONSTRICT"}},
        {.boss = "primal_boss_4", .skills = {"SOLAR_BEAM", "BOIL"}},
        {.boss = "primal_boss_5", .skills = {"GRAVITY_SLAM"}},
        {.boss = "primal_boss_6", .skills = {"LOVESTRUCK"}},
        {.boss = "primal_boss_7", .skills = {"REAP"}},
        {.boss = "primal_boss_8", .skills = {"DARK_DREAMS", "CONCUSSIVE_BLAST"}},
        {.boss = "primal_boss_9", .skills = {"REGRESS"}},
        {.boss = "gaia", .skills = {"FLUSTERSTORM"}},
    };
    return dresses;
}

// Works on its own copy of the pattern, so clearing and filling it leaves the stored one as it
// was. The callers fill the places afterwards.
SpawnPattern Formation(SpawnPatternId inId) {
    SpawnPattern pattern = SpawnPattern::GetSpawnPattern(inId);
    pattern.ClearSpawns();
    return pattern;
}

// The places that hold someone, in order: the team stands on exactly these.
SpawnPattern OccupiedPlaces(const SpawnPattern& inPattern) {
    // StartNewBattle skips empty points when it creates the enemies. Dropping the same points
    // here, with the order kept, leaves one place for one member, so nobody is matched with a gap.
    SpawnPattern occupied = inPattern;
    std::erase_if(occupied.spawnPoints(), [](const SpawnPoint& inPoint) { return inPoint.isEmpty(); });
    return occupied;
}

}  // namespace

// Accepts multiples of 100 in the castle or the primal dungeon and throws std::invalid_argument
// for anything else, so callers must check first. Level 1300 gives 1300 % 1000 = 300 and row 3,
// the lobster or primal_boss_3; level 1000 gives row 0, the darkest lord or gaia.
std::string Adventure::GetDungeonBossIdForLevel(std::int64_t inLevel, DungeonId inDungeonId) {
    if (inLevel % 100 != 0 || (inDungeonId != DungeonId::CASTLE && inDungeonId != DungeonId::PRIMAL))
        throw std::invalid_argument("boss id cannot be retrieved for level " + std::to_string(inLevel) + " of " +
                                    std::string(EnumName(inDungeonId)));
    const BossRow& row = kDungeonBosses[static_cast<std::size_t>((inLevel % 1000) / 100)];
    return std::string(inDungeonId == DungeonId::CASTLE ? row.castle : row.primal);
}

// Looks for the boss among the exceptions in kBossFormations. Without a row he stands alone in the
// BOSS formation; with one, the row names the formation and perhaps a companion.
SpawnPattern Adventure::FillEnemySpawnPatternForBoss(std::string_view inBossId) {
    const auto row = std::find_if(kBossFormations.begin(), kBossFormations.end(),
                                  [&](const BossFormationRow& inRow) { return inRow.boss == inBossId; });
    if (row == kBossFormations.end()) {
        SpawnPattern pattern = Formation(SpawnPatternId::BOSS);
        pattern.FillManually({inBossId});
        return pattern;
    }
    SpawnPattern pattern = Formation(row->formation);
    // A row that names no companion leaves that field empty, and the test keeps an empty id from
    // being placed as if it were an enemy.
    if (!row->companion.empty())
        pattern.FillManually({inBossId, row->companion});
    else
        pattern.FillManually({inBossId});
    return pattern;
}

// Copies the boss's base attack and health and rebuilds the skill list from STRIKE plus the
// matching dress. Speed is left to the caller. It writes base stats, so it has to run before
// StartNewBattle prepares the enemy team.
void Adventure::MatchJanitorToDungeonBoss(CharacterData& inJanitor, std::string_view inBossId) {
    const CharacterData& boss = CharacterData::Get(inBossId);
    inJanitor.baseStats().Set("atk", boss.baseStats().GetAsDouble("atk"));
    inJanitor.baseStats().Set("hp", boss.baseStats().GetAsDouble("hp"));
    std::vector<std::string> skills = {"STRIKE"};
    // A boss without a dress adds nothing: at castle level 100 the boss is dark_lord, who has no
    // row, so the janitor keeps STRIKE alone.
    for (const JanitorDress& dress : JanitorDresses())
        if (dress.boss == inBossId) skills.insert(skills.end(), dress.skills.begin(), dress.skills.end());
    inJanitor.SetBaseSkills(skills);
}

// The order of the checks is the order of precedence: arena, mineshaft, premade opening battles,
// the finale, dark lord or primal boss, tempered boss, janitor, and last the area's own formation.
// Besides returning a pattern it rolls dice, uses up the mineshaft request and may mark and count
// an ambush, so it must run once per battle.
SpawnPattern Adventure::ChooseEnemyFormation(bool inDarkLordOrPrimalBoss, bool inJanitorFights, bool inTempered,
                                             bool inCutsceneFinale) {
    Random& dice = RuleDice();
    const DungeonId dungeon = dungeonData->type();
    if (IsArena()) {
        // Boss rush borrows the castle's bosses. With battleNumBasedOn100 at 30 the level asked
        // for is 300, the lobster's; a multiple of ten there yields the multiple of 100 that the
        // lookup demands.
        if (IsBossRush() && battleNum % 10 == 0)
            return FillEnemySpawnPatternForBoss(GetDungeonBossIdForLevel(battleNumBasedOn100 * 10, DungeonId::CASTLE));
        SpawnPattern pattern = Formation(SpawnPatternId::THREE_ENEMY);
        std::vector<std::string> ids;
        // Without a challenge, classes stands for the still empty ids, so the draw below is
        // skipped. With one, three separate draws are made and the same class may come up more
        // than once.
        const std::vector<std::string>& classes = arenaChallenge ? arenaChallenge->allowedEnemyClasses() : ids;
        if (!classes.empty())
            for (int i = 0; i < 3; ++i) ids.push_back(GetRandomElement(classes, dice));
        pattern.FillManually(ids);
        return pattern;
    }
    // The request is used up here and turned into a mark on the current battle, which
    // StartNewBattle reads later. As the arena returned above, a request made earlier is still
    // pending after an arena battle.
    if (turnNextBattleIntoMineshaft) {
        turnNextBattleIntoMineshaft = false;
        curBattleIsMineshaft = true;
        SpawnPattern pattern = Formation(SpawnPatternId::FOUR_ENEMY);
        // Whole-number division: an ore_find of 40 gives a bonus of 2, and anything from 0 to 14
        // gives 0. Ores in ordinary battles are rolled with a bonus of 0 instead.
        const std::int32_t bonus = SaturatingCast<std::int32_t>(playerTeam.teamBonusStats.GetAsInt("ore_find")) / 15;
        std::vector<std::string> ores;
        if (curOreTable)
            for (int i = 0; i < 4; ++i) ores.push_back(curOreTable->RollSpawn(bonus, dice));
        pattern.FillManually(ores);
        return pattern;
    }
    // Battles 1 to 10 of the castle may have a fixed formation, which then beats every schedule
    // below. When there is none for the number, the choice goes on as usual.
    if (dungeon == DungeonId::CASTLE && battleNum >= 1 && battleNum <= 10)
        if (std::optional<SpawnPattern> premade = SpawnPattern::GetPremadeSpawnPattern(battleNum, !oreIsDisabled))
            return *premade;
    if (inCutsceneFinale) {
        SpawnPattern pattern = Formation(SpawnPatternId::BOSS);
        pattern.FillManually({std::string_view("darkest_lord_large")});
        return pattern;
    }
    // The lookup throws unless battleNum is a multiple of 100 in the castle or the primal dungeon,
    // so the save file's schedule has to keep to those battles.
    if (inDarkLordOrPrimalBoss) return FillEnemySpawnPatternForBoss(GetDungeonBossIdForLevel(battleNum, dungeon));
    if (inTempered) {
        const AdventureArea areas = dungeon == DungeonId::PRIMAL
                                        ? AdventureArea::VELDT | AdventureArea::JUNGLE | AdventureArea::MOUNTAIN
                                        : AdventureArea::ALL_CASTLE;
        SpawnPattern pattern = Formation(SpawnPatternId::TEMPERED_BOSS);
        const std::string boss = EnemyCharacterData::GetRandomBossEnemyIdInArea(areas);
        // Drawn once and placed four times, so the boss's four companions are all of one kind.
        // StartNewBattle tempers the boss later, after the team has been prepared.
        const std::string small = EnemyCharacterData::GetRandomSmallEnemyIdInArea(areas);
        pattern.FillManually({boss, small, small, small, small});
        return pattern;
    }
    // Last of the scheduled battles: a janitor due on the same number as a dark lord, primal boss
    // or tempered boss gives way to them.
    if (inJanitorFights) {
        SpawnPattern pattern = Formation(SpawnPatternId::ONE_ENEMY);
        pattern.FillManually({std::string_view("janitor")});
        return pattern;
    }

    // These two areas have their own formations for two, three and four enemies. They also rule
    // out ambushes and open the chance of the seven.
    const bool liquid = curArea == AdventureArea::TAR_SWAMP || curArea == AdventureArea::RIVER;
    const bool miniboss = dungeonData->IsMinibossLevel(battleNumInArea);
    // A battle that counts as both is treated as a miniboss, so at most one of the two flags is
    // true.
    const bool boss = !miniboss && dungeonData->IsBossLevel(battleNumInArea);
    SpawnPatternId id = SpawnPatternId::ONE_ENEMY;
    if (miniboss) {
        id = SpawnPatternId::MINIBOSS;
    } else if (boss) {
        id = SpawnPatternId::BOSS;
    } else {
        // The size of the group follows the place within the ten: one enemy at 1, two at 2, 3 and
        // 7, three at 4, 6 and 8, and four at 5, 9 and whatever else falls to the default.
        switch (battleNumBasedOn10) {
            case 1:
                id = SpawnPatternId::ONE_ENEMY;
                break;
            case 2:
            case 3:
            case 7:
                id = liquid ? SpawnPatternId::TWO_ENEMY_LIQUID : SpawnPatternId::TWO_ENEMY;
                break;
            case 4:
            case 6:
            case 8:
                id = liquid ? SpawnPatternId::THREE_ENEMY_LIQUID : SpawnPatternId::THREE_ENEMY;
                break;
            default:
                id = liquid ? SpawnPatternId::FOUR_ENEMY_LIQUID : SpawnPatternId::FOUR_ENEMY;
                break;
        }
        // The eighth battle in liquid has one chance in four to bring seven enemies. The roll
        // comes last in the condition, so other battles spend no dice on it.
        if (liquid && battleNumBasedOn10 == 8 && PercentageChance(25, dice)) id = SpawnPatternId::SEVEN_ENEMY;
        // No ambush falls on the first battle of a ten, in the scripted trip, in liquid, or once
        // the area has had its share. Ruling out liquid also keeps the seven chosen above from
        // being replaced.
        if (battleNumBasedOn10 != 1 && areaAmbushes < areaAmbushLimit && !isInteractiveCutscene && !liquid &&
            dice.Range(0, 100) < 15) {
            curBattleIsAmbush = true;
            ++areaAmbushes;
            // Early ambushes are larger: battle 4 of the ten brings four enemies, battle 7 brings
            // two.
            id = battleNumBasedOn10 <= 5 ? SpawnPatternId::FOUR_ENEMY_AMBUSH : SpawnPatternId::TWO_ENEMY_AMBUSH;
            if (isReportingDungeonStats) AugmentGameStat(GameStat::TIMES_AMBUSHED, 1);
        }
    }
    SpawnPattern pattern = Formation(id);
    // Seven enemies are of a single kind, fixed by the area; since seven is chosen in liquid areas
    // alone, squisher is the river's. Other formations draw from the area by how far the party has
    // come in it.
    if (id == SpawnPatternId::SEVEN_ENEMY)
        pattern.FillManuallyWithAll(curArea == AdventureArea::TAR_SWAMP ? "putrid" : "squisher");
    else
        pattern.FillFromArea(curArea, GetCurAreaProgressPercent());
    // An ore replaces one of the enemies already placed, so this has to follow the filling. The
    // ambush test relies on StartNewBattle having cleared the flag before the call.
    if (!miniboss && !boss && !curBattleIsAmbush && !isInteractiveCutscene && oreCanSpawnForArea && curOreTable &&
        pattern.availableSpawnPoints() >= 2) {
        // The cap on ore_find keeps the chance at 20 percent or less: 45 gives 10 + 4 = 14
        // percent, while 100 and 300 both give 20.
        const std::int64_t oreFind = std::min<std::int64_t>(playerTeam.teamBonusStats.GetAsInt("ore_find"), 100);
        if (PercentageChance(SaturatingCast<int>(10 + oreFind / 10), dice))
            pattern.ChangeRandomSpawnTo(curOreTable->RollSpawn(0, dice), dice);
    }
    return pattern;
}

// The steps depend on each other: the party's bonuses feed the ore, essence and scaling rolls, the
// area comes before the item pool, and the formation decides who is created. Base stats and gear
// are set before the enemy team is prepared, and scaling works on the prepared stats before the
// battle manager takes over.
void Adventure::StartNewBattle() {
    Random& dice = RuleDice();
    playerTeam.CalculateTeamBonusStats(FileView());

    const AdventureArea area = dungeonData->GetAreaForBattleNum(battleNum);
    // The flag forces SetArea for the first battle even when curArea already happens to hold the
    // same area.
    if (!initialAreaSet || area != curArea) {
        initialAreaSet = true;
        SetArea(area);
    }

    battleItemPool.clear();
    // Both level bounds are inclusive: an item with a maximum of 40 can still drop in battle 40
    // and is gone in 41. Trips paid with credits leave out mythic items. The pool holds pointers
    // to the same items as areaItemPool, not copies.
    for (const Item* item : areaItemPool) {
        if (item->spawnMinLevel() > battleNum) continue;
        if (item->hasMaxSpawnLevel() && item->spawnMaxLevel() < battleNum) continue;
        if (isUsingBattleCredits && item->rarity() == Rarity::MYTHIC) continue;
        battleItemPool.push_back(item);
    }
    // Outside the arena the pool is never left empty: a stool stands in when no item fits the
    // battle number. In the arena an empty pool is accepted.
    if (battleItemPool.empty() && !IsArena()) {
        Trace::Format("WARNING: NO ITEM POOL AVAILABLE FOR LEVEL {} IN AREA {}", battleNum,
                      RuleServices::Current().Texts().Get("AREA_" + std::string(EnumName(curArea)) + "_NAME"));
        battleItemPool.push_back(&Item::GetItem(ItemId::STOOL));
    }

    // Must be cleared before the formation is chosen, because ChooseEnemyFormation sets the flag
    // but does not reset it, and its ore check reads it.
    curBattleIsAmbush = false;
    const DungeonId dungeon = dungeonData->type();
    const bool darkLordOrPrimalBoss =
        curFile->DarkLordFightsAtBattle(battleNum, dungeon) ||
        (dungeon == DungeonId::PRIMAL && curFile->GetPrimalBossForBattle(battleNum).has_value());
    const bool janitorScheduled = curFile->JanitorFightsAtBattle(battleNum, dungeon);
    const bool tempered = SaveFile::IsATemperedBossBattleNum(battleNum);
    const bool cutsceneFinale = isInteractiveCutscene && battleNum == 100;
    // One living member with the trait is enough to cancel the visit, and the battle then gets
    // whatever formation comes next in precedence.
    const bool janitorFights =
        janitorScheduled && !playerTeam.LivingMemberHasSkillTrait(SkillTrait::KEEPS_JANITOR_AWAY);

    const SpawnPattern formation = ChooseEnemyFormation(darkLordOrPrimalBoss, janitorFights, tempered, cutsceneFinale);

    // Essence carriers.
    bool carriers = false;
    // The chance in percent. It stays 0 when a carrier is guaranteed below, so that case earns no
    // extra essence for a chance above 100.
    std::int64_t p = 0;
    if (!IsArena() && (dungeon == DungeonId::CASTLE || dungeon == DungeonId::PRIMAL) &&
        curFile->GetCurDimension() >= 2) {
        // Until essence has been seen, a carrier is certain, even in a scheduled battle.
        // Afterwards it is a matter of chance, and boss, tempered and janitor battles have none.
        if (!curFile->FlagIsSet(Flag::SEEN_ESSENCE)) {
            carriers = true;
        } else if (!darkLordOrPrimalBoss && !tempered && !janitorFights) {
            // The base falls from 10 to 7 after battle 500 and to 5 after battle 1000. Battle 750
            // with a bonus of 20 gives 27 percent.
            p = (battleNum <= 500 ? 10 : battleNum <= 1000 ? 7 : 5) + playerTeam.teamEssenceFindBonus();
            carriers = PercentageChance(SaturatingCast<int>(p), dice);
        }
    }
    const std::int32_t carrierLimit = playerTeam.LivingMemberHasSkillTrait(SkillTrait::DRAWS_MORE_ESSENCE) ? 2 : 1;

    enemyTeam.RemoveAllMembers();
    numEnemiesHoldingEssence = 0;
    for (const SpawnPoint& point : formation.spawnPoints()) {
        if (point.isEmpty()) continue;
        // The changes to stats, skills and gear below are made on this copy, so they last for this
        // battle's enemy and do not reach the shared entry.
        std::shared_ptr<CharacterData> enemy = CharacterData::Get(point.characterId).GetCopy();
        enemyTeam.AddMember(enemy);
        // Enemies can be built from adventurer classes as well as from creatures. Either cast may
        // give null, hence the tests before each use.
        auto* adventurer = dynamic_cast<PlayerCharacterData*>(enemy.get());
        auto* creature = dynamic_cast<EnemyCharacterData*>(enemy.get());
        // Carriers are the first enemies in formation order that are not ores, up to the limit of
        // one or two.
        if (carriers && numEnemiesHoldingEssence < carrierLimit && !enemy->isOre()) {
            ++numEnemiesHoldingEssence;
            // With 3 loops the start is 3 / 2 + 1 = 2; a boss makes it 4. A chance of 210 percent
            // then adds (210 - 100) / 50 = 2 for a total of 6, so a bonus beyond certainty is not
            // wasted.
            std::int64_t held = dungeonLoops / 2 + 1;
            if (creature && creature->rank == EnemyRank::BOSS) held += 2;
            if (creature && creature->rank == EnemyRank::MBOS) held += 1;
            if (p > 100) held += (p - 100) / 50;
            enemy->heldEssence = held;
        }
        // Human adventurers in a challenge wear its allowed equipment and share one speed. The
        // dark lord is left out because the block below gives him his own weapon and numbers.
        if (IsArena() && adventurer && enemy->species() == Species::HUMAN && enemy->id() != CharId::DARK_LORD &&
            arenaChallenge && arenaChallenge->allowedEquipment()) {
            adventurer->EquipForArenaChallenge(*arenaChallenge->allowedEquipment());
            enemy->baseStats().Set("spd", 95);
        }
        if (enemy->id() == CharId::DARK_LORD) {
            if (adventurer) adventurer->EquipSlot("WEAPON_1", std::string(ItemId::APHOTIC_BLADE));
            enemy->baseStats().Set("hp", 300);
            enemy->baseStats().Set("atk", 5);
            enemy->baseStats().Set("spd", 110);
            enemy->SetBaseSkills({"DISORIENT", "SHADOW_SLICER"});
        } else if (HasClassTrait(*enemy, ClassTrait::MOPS_FLOORS)) {
            // This condition matches what GetDungeonBossIdForLevel accepts; without it the lookup
            // would throw for a janitor met on any other battle number.
            if (battleNum % 100 == 0 && (dungeon == DungeonId::CASTLE || dungeon == DungeonId::PRIMAL))
                MatchJanitorToDungeonBoss(*enemy, GetDungeonBossIdForLevel(battleNum, dungeon));
            enemy->baseStats().Set("spd", 110);
            if (adventurer) {
                adventurer->EquipSlot("WEAPON_1", std::string(ItemId::MOP));
                // The three 30s are written to the base stats, so they are in place before the
                // team is prepared further down.
                if (janitorElitesSpawn) {
                    adventurer->isJanitorElite = true;
                    enemy->baseStats().Set("dmg_reduction", 30);
                    enemy->baseStats().Set("evade", 30);
                    enemy->baseStats().Set("dmg_reflection", 30);
                }
            }
        } else if (enemy->id() == EnemyId::DARKEST_LORD_LARGE && cutsceneFinale) {
            // These numbers hold in the scripted finale alone; met anywhere else, this boss skips
            // the branch and keeps his own. Giving him a single skill leaves him no choice of
            // another opening move.
            enemy->baseStats().Set("spd", 200);
            enemy->baseStats().Set("atk", kCutsceneFinaleLordAtk);
            enemy->SetBaseSkills({"ARMAGEDDON"});
        }
    }

    enemyTeam.PrepareForAdventure(FileView());
    // The whole team of a mineshaft comes from the ore table, so the flag is taken from every
    // member at once.
    if (curBattleIsMineshaft) enemyTeam.ChangeFlagForAllMembers(CharacterFlags::DEATH_OPTIONAL, false);
    // A mineshaft can take over a tempered battle's number, and then nobody is tempered. Otherwise
    // the members of rank BOSS are, and their companions stay as they are.
    if (tempered && !curBattleIsMineshaft)
        for (const auto& member : enemyTeam.members)
            if (const auto* creature = dynamic_cast<const EnemyCharacterData*>(member.get());
                creature && creature->rank == EnemyRank::BOSS)
                MakeTempered(*member);

    const std::size_t partySize = playerTeam.members.size();
    playerTeam.SyncCharactersToSpawnPattern(curBattleIsAmbush
                                                ? SpawnPattern::GetAmbushedPlayerSpawnPatternForTeamSize(partySize)
                                                : SpawnPattern::GetStandardPlayerSpawnPatternForTeamSize(partySize));
    enemyTeam.SyncCharactersToSpawnPattern(OccupiedPlaces(formation));

    // Has to follow PrepareForAdventure, because it changes the current stats and not the base
    // stats.
    ScaleEnemies();

    // The opening's last battle: the six are caught off guard, and nobody slips the first Armageddon.
    if (cutsceneFinale)
        for (const auto& member : playerTeam.members) member->stats().Set("evade", 0);

    // One random enemy gets a speed set against the fastest living party member: 140 or 155 gives
    // 155, and 160 gives 165. The test for an empty team protects the random pick.
    if (curBattleIsAmbush && !enemyTeam.members.empty()) {
        std::int64_t fastest = 0;
        for (const auto& member : playerTeam.members)
            if (!member->dead()) fastest = std::max(fastest, member->stats().Get("spd"));
        CharacterData& quick = *GetRandomElement(enemyTeam.members, dice);
        quick.stats().Set("spd", fastest <= 155 ? 155 : fastest + 5);
    }

    // The party's bonus summed above still holds unless something since changed the party or, in the
    // opening's finale, its stats; the new battle marks it due all the same.
    const bool partyBonusStands = !playerTeam.TeamBonusStatsDue() && !cutsceneFinale;
    Pause(false);
    insideBattle = true;
    battleManager.SetupNewBattle(playerTeam, enemyTeam);
    if (partyBonusStands) playerTeam.KeepTeamBonusStats();
    battleManager.Start();
}

// Strengthens the prepared enemies by area, rank and party bonuses, then weakens them by
// withering. Ores are passed over. It builds on the current stats, so a second call in the same
// battle would stack the boosts.
void Adventure::ScaleEnemies() {
    const double witheringPercent =
        static_cast<double>(WitheringPercent(SaturatingCast<std::int64_t>(playerTeam.teamWitheringBonus())));
    for (const auto& member : enemyTeam.members) {
        CharacterData& enemy = *member;
        if (enemy.FlagIsSet(CharacterFlags::MINABLE)) continue;
        if (IsArena() && arenaChallenge) {
            // The boost is a share of the enemy's own stat: a scaling of 0.5 on an attack of 40
            // passes 20 as the boost. An arena battle without a challenge takes neither branch and
            // sees just the withering below.
            const float s = ArenaEnemyScaling(*arenaChallenge, battleNum);
            BoostStartingAtk(enemy, SaturatingCast<std::int64_t>(s * static_cast<float>(enemy.stats().Get("atk"))));
            BoostStartingHp(enemy, SaturatingCast<std::int64_t>(s * static_cast<float>(enemy.stats().Get("hp"))));
        } else if (!IsArena()) {
            // The attack boost goes to every enemy here, whatever its rank. Health, resistance and
            // the party's multiplier are for creatures, so an enemy built from an adventurer class
            // gets the attack alone.
            BoostStartingAtk(enemy, areaEnemyAtkBoost);
            if (auto* creature = dynamic_cast<EnemyCharacterData*>(&enemy)) {
                switch (creature->rank) {
                    case EnemyRank::MBOS:
                        BoostStartingHp(enemy, areaMinbossHpBoost);
                        enemy.stats().Augment("status_resist", 25);
                        break;
                    case EnemyRank::BOSS:
                        BoostStartingHp(enemy, areaBossHpBoost);
                        enemy.stats().Augment("status_resist", 75);
                        break;
                    // This rank gets the highest resistance but no health boost from the area.
                    case EnemyRank::DBOS:
                        enemy.stats().Augment("status_resist", 90);
                        break;
                    case EnemyRank::NORM:
                        BoostStartingHp(enemy, areaEnemyHpBoost);
                        break;
                }
                // Applied after the area's boosts, so it multiplies the raised values. Zero means
                // there is no multiplier to apply.
                const double multiplier = playerTeam.GetEnemyStatMultiplier();
                if (multiplier != 0.0) IncreaseStartingHPAndAtkByMultiplier(enemy, multiplier);
                // Stored after the boosts and before withering, so the value is taken while the
                // enemy is at full strength.
                creature->StoreGoldValue();
            }
        }
        // Runs in the arena too, and last among the changes of strength, so the percentage is
        // taken from the boosted stats.
        if (witheringPercent != 0.0) ReduceStartingHpAndAtkByPercent(enemy, witheringPercent);
        // Placed after all scaling, which would otherwise raise the single point again. The
        // finale's lord is spared and keeps his scaled health.
        if (isInteractiveCutscene && enemy.id() != EnemyId::DARKEST_LORD_LARGE) {
            enemy.stats().Set("hp", 1);
        }
    }
    // Ores are not scaled, but in the scripted first trip even they break at a touch.
    if (isInteractiveCutscene)
        for (const auto& member : enemyTeam.members)
            if (member->FlagIsSet(CharacterFlags::MINABLE)) member->stats().Set("hp", 1);
}

}  // namespace brim
