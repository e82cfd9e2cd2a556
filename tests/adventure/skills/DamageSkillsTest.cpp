// The rules of the damage skills: what each proposes for a target, and what the battle makes of it.

#include <algorithm>

#include "adventure/AdventureFixture.h"
#include "adventure/BattleFixture.h"
#include "adventure/battle/SkillResult.h"
#include "adventure/skills/rules/FlaggedDamage.h"

namespace brim::test {
namespace {

using T = StatusEffectType;

// Tests damage skills at two depths. Propose asks a skill what it offers one target, with no
// battle running; Use sends a command through the battle manager and returns what the resolution
// made of it, so hp, statuses and facing can then be read from the characters. Tests that call Use
// fill both teams first and then call StartBattleSetup. The table kCases serves two sweeps: one
// resolves each row from both sides, the other checks the skill's name and description in the
// locale.
class DamageSkillsTest : public BattleTest {
protected:
    // Resolves one command of inSkillId from the source onto the targets and returns its results.
    const std::vector<SkillResult*>& Use(std::string_view inSkillId, CharacterData& inSource,
                                         const std::vector<CharacterData*>& inTargets) {
        // The fixture has a single command object, so the previous use is ended before Reset
        // overwrites it. The list returned below belongs to the battle, not to the caller, so read
        // it before the next call of Use.
        battle.CleanupActiveSkillCommand();
        command.Reset(Skill::GetSkill(inSkillId), inSource);
        for (CharacterData* target : inTargets) command.AddTarget(*target);
        battle.ReceiveSkillCommand(command);
        battle.ResolveActiveSkillCommand();
        return battle.currentSkillResults();
    }

    // The skill's own proposal for one target, before the battle touches it.
    SkillResult& Propose(std::string_view inSkillId, CharacterData& inSource, CharacterData& inTarget) {
        // The result comes from the fixture's pool and is returned by reference, so a caller that
        // loops hands it back with Recycle. The final true marks the target as the primary one.
        return Skill::GetSkill(inSkillId).GenerateResultToTarget(pool, inSource, inTarget, true);
    }

    // Keeps the order and the repeats of the result's effects, so comparing with a vector also
    // fails on an extra status, a doubled one or a changed order.
    static std::vector<T> TypesOf(const SkillResult& inResult) {
        std::vector<T> types;
        for (const StatusEffect& effect : inResult.statusEffects) types.push_back(effect.type());
        return types;
    }

    SkillCommand command;
    SkillResultPool pool;
};

TEST_F(DamageSkillsTest, TarPoisonsBeforeItDrainsWhileMuckOnlySlows) {
    auto source = Make(host.party, {});
    auto target = Make(host.enemies, {});
    const SkillResult& tar = Propose("TAR_BALL", *source, *target);
    EXPECT_EQ(TypesOf(tar), (std::vector{T::POISON, T::MP_DRAIN}));
    // The indexes rely on the order just compared: entry 0 is the poison with 3 turns, entry 1 the
    // drain with 5.
    EXPECT_EQ(tar.statusEffects[0].turnDuration(), 3);
    EXPECT_EQ(tar.statusEffects[1].turnDuration(), 5);
    const SkillResult& muck = Propose("DREDGE", *source, *target);
    EXPECT_EQ(TypesOf(muck), std::vector{T::SPEED_DOWN});
    // Harm is a negative hp change; the default attack of 10 arrives here undiminished as -10.
    EXPECT_EQ(muck.statChanges.Get("hp"), -10);
}

TEST_F(DamageSkillsTest, DarkDreamsAlwaysPoisonsAndMostlySleepsAndChromaburstDazzlesHalf) {
    auto source = Make(host.party, {});
    auto target = Make(host.enemies, {});
    // With 600 tries a fair coin's share has a standard deviation of about 0.02, so the tolerance
    // of 0.06 used below spans roughly three of them. Fewer tries would need a wider tolerance to
    // keep chance failures rare.
    constexpr int kTries = 600;
    int sleeps = 0;
    int dazzles = 0;
    for (int i = 0; i < kTries; ++i) {
        SkillResult& dreams = Propose("DARK_DREAMS", *source, *target);
        const std::vector<T> types = TypesOf(dreams);
        ASSERT_FALSE(types.empty());
        EXPECT_EQ(types.back(), T::POISON);  // the sleep, when it comes, comes first
        // Two statuses mean the sleep roll was won; a lost roll leaves the poison alone, which
        // passes the check above and counts nothing.
        if (types.size() == 2) {
            EXPECT_EQ(types.front(), T::SLEEP);
            ++sleeps;
        }
        // The result goes back to the pool on each pass and must not be read afterwards; types is
        // a separate copy of the effect types.
        pool.Recycle(dreams);
        SkillResult& burst = Propose("CHROMABURST", *source, *target);
        if (!burst.statusEffects.empty()) {
            EXPECT_EQ(TypesOf(burst), std::vector{T::DELIRIUM});
            ++dazzles;
        }
        pool.Recycle(burst);
    }
    // A percentage chance of 75 wins 74 times in 99; a coin flip half the time.
    EXPECT_NEAR(sleeps / double(kTries), 74.0 / 99.0, 0.06);
    // Accepts 264 to 336 dazzles out of 600.
    EXPECT_NEAR(dazzles / double(kTries), 0.5, 0.06);
}

TEST_F(DamageSkillsTest, ChromaburstRollsForEachTargetOfOneCommand) {
    auto source = Make(host.party, {.hp = 100000});
    std::vector<std::shared_ptr<CharacterData>> targets;
    // Use takes raw pointers, so aims holds those while targets shares ownership of the same
    // characters.
    std::vector<CharacterData*> aims;
    for (int i = 0; i < 12; ++i) {
        targets.push_back(Make(host.enemies, {.hp = 100000}));
        aims.push_back(targets.back().get());
    }
    StartBattleSetup();
    const auto& results = Use("CHROMABURST", *source, aims);
    ASSERT_EQ(results.size(), aims.size());
    const auto dazzled =
        std::count_if(aims.begin(), aims.end(), [](CharacterData* t) { return t->HasStatusEffect(T::DELIRIUM); });
    // Counted on the characters, after resolution. One roll shared by the whole command would give
    // 0 or 12, and both bounds exclude that. Separate even rolls land on 0 or 12 about once in
    // 2048 runs.
    EXPECT_GT(dazzled, 0);
    EXPECT_LT(dazzled, 12);
}

TEST_F(DamageSkillsTest, StrikeRollsItsUsersChancesAndTheOthersTheirOwn) {
    auto plain = Make(host.party, {});
    auto burner = Make(host.party, {});
    auto steadfast = Make(host.enemies, {});
    auto target = Make(host.enemies, {});
    StartBattleSetup();
    // A chance of 100 takes the luck out of the burn, and a resistance of 100 does the same for
    // shaking it off, so single uses are enough below.
    burner->stats().Set("chance_to_burn", 100);
    steadfast->stats().Set("status_resist", 100);

    // The user without a burn chance comes first, showing that STRIKE brings no status by itself.
    EXPECT_TRUE(Use("STRIKE", *plain, {target.get()})[0]->statusEffects.empty());
    EXPECT_FALSE(target->HasStatusEffect(T::BURN));
    for (const char* id : {"STRIKE", "STRIKE_LARGE", "CROSSCUT"}) {
        SCOPED_TRACE(id);
        // Takes off the burn left by the previous skill in the loop; otherwise the check on the
        // target could pass on that old burn.
        Cure(*target);
        RemoveExpiredStatusEffects(*target);
        EXPECT_EQ(TypesOf(*Use(id, *burner, {target.get()})[0]), std::vector{T::BURN});
        EXPECT_TRUE(target->HasStatusEffect(T::BURN));
    }
    // The burn is offered; a target that resists it shakes it off at resolution.
    const SkillResult& shrugged = *Use("STRIKE", *burner, {steadfast.get()})[0];
    EXPECT_TRUE(shrugged.resistedAllNegativeStatuses);
    EXPECT_FALSE(steadfast->HasStatusEffect(T::BURN));

    // A skill with chances of its own rolls those and not its user's: an infection poisons, never burns.
    EXPECT_EQ(TypesOf(Propose("INFECT", *burner, *target)), std::vector{T::POISON});
    // The same answer for a user with no burn chance shows that the poison depends on neither
    // user's stats.
    EXPECT_EQ(TypesOf(Propose("INFECT", *plain, *target)), std::vector{T::POISON});
    // The stone stomp replaces the burning stomp's rule rather than adding to it.
    EXPECT_EQ(TypesOf(Propose("STOMP_1", *plain, *target)), std::vector{T::BURN});
    EXPECT_EQ(TypesOf(Propose("STOMP_2", *plain, *target)), std::vector{T::STONE});
}

TEST_F(DamageSkillsTest, FlusterstormTurnsOnlyTheWatchersAndBurpTurnsEveryone) {
    auto source = Make(host.party, {.hp = 1000});
    auto watcher = Make(host.enemies, {.hp = 1000});
    auto looksAway = Make(host.enemies, {.hp = 1000});
    StartBattleSetup();
    source->spawnPosition = {.x = -2.f};
    watcher->spawnPosition = {.x = 2.f};
    looksAway->spawnPosition = {.x = 3.f};
    watcher->direction = -1;   // toward the source
    looksAway->direction = 1;  // away from it
    // The rest of the test compares facing before and after, so it stops here if the starting
    // directions are not as intended.
    ASSERT_TRUE(IsFacing(*watcher, *source));
    ASSERT_TRUE(BackIsTurnedTo(*looksAway, *source));

    // Results are read in the order of the targets: entry 0 is the watcher, entry 1 the one
    // looking away.
    const auto& storm = Use("FLUSTERSTORM", *source, {watcher.get(), looksAway.get()});
    EXPECT_TRUE(storm[0]->turnedTargetAround);
    EXPECT_FALSE(storm[1]->turnedTargetAround);
    EXPECT_TRUE(BackIsTurnedTo(*watcher, *source));
    EXPECT_TRUE(BackIsTurnedTo(*looksAway, *source));

    // Burped at twice, the watcher (now looking away) ends up facing the source again.
    source->direction = 1;
    EXPECT_TRUE(Use("BURP", *source, {watcher.get()})[0]->turnedTargetAround);
    EXPECT_TRUE(IsFacing(*watcher, *source));
    // The second burp takes the watcher from facing the source to turned away again. Burp reverses
    // the target whichever way it looks, while the storm left the one already turned away as it
    // was.
    EXPECT_TRUE(Use("BURP", *source, {watcher.get()})[0]->turnedTargetAround);
    EXPECT_TRUE(BackIsTurnedTo(*watcher, *source));
}

TEST_F(DamageSkillsTest, ThePickaxeBustsOreAndHitsAnythingElseAsUsual) {
    auto miner = Make(host.party, {.atk = 40});
    auto enemy = Make(host.enemies, {.hp = 1000});
    auto ore = Make(host.enemies, {.hp = 1000});
    StartBattleSetup();
    // This flag is what sets the ore apart from the enemy, which has the same hp and takes the
    // ordinary damage.
    ore->SetFlags(CharacterFlags::MINABLE);
    miner->stats().Set("ore_bust", 2);

    const SkillResult& proposal = Propose("PICKAXE", *miner, *enemy);
    // The proposal carries the ore bust even against an ordinary enemy; which of the two amounts
    // counts is settled at resolution, by the target.
    EXPECT_EQ(proposal.statChanges.Get("ore_bust"), Pickaxe::ORE_BUST);
    EXPECT_EQ(proposal.statChanges.Get("hp"), -30);  // three quarters of 40

    EXPECT_EQ(Use("PICKAXE", *miner, {enemy.get()})[0]->statChanges.Get("hp"), -30);
    EXPECT_EQ(enemy->curHp(), 970);
    EXPECT_EQ(Use("PICKAXE", *miner, {ore.get()})[0]->statChanges.Get("hp"), -7);  // 2 of its own and 5 of the pick
    // STRIKE adds no ore bust, so only the miner's own 2 counts; the attack of 40 plays no part
    // against ore.
    EXPECT_EQ(Use("STRIKE", *miner, {ore.get()})[0]->statChanges.Get("hp"), -2);
}

TEST_F(DamageSkillsTest, ForetellHarmsNobodyAndWarpsTheNextFork) {
    auto seer = Make(host.party, {});
    // Never targeted, since the seer aims at itself; it gives the battle a second side.
    Make(host.enemies, {});
    StartBattleSetup();
    const SkillResult& result = *Use("FORETELL", *seer, {seer.get()})[0];
    EXPECT_TRUE(result.forcesWarpAtNextPaths);
    EXPECT_EQ(result.statChanges.Get("hp"), 0);
    EXPECT_EQ(seer->curHp(), 100);
    // Resolving the command carries the flag from the result over to the trip, where it outlasts
    // the skill.
    EXPECT_TRUE(host.trip.forceWarpAtNextPaths);
}

TEST_F(DamageSkillsTest, AnAmountOfZeroIsStillWrittenAsTheHpChange) {
    auto source = Make(host.party, {});
    auto target = Make(host.enemies, {});
    const SkillResult& doots = Propose("DOOTS", *source, *target);
    // Searches the keys rather than trusting the value: the hp entry must be present even though
    // the skill takes nothing.
    const std::vector<std::string_view> keys = doots.statChanges.GetKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "hp"), keys.end());
    EXPECT_EQ(doots.statChanges.Get("hp"), 0);
    EXPECT_EQ(TypesOf(doots), std::vector{T::CONFUSION});
}

// Every damage skill, used by each side on the other with attack 10 against targets of 1000 hp: the
// hp each target loses, and the statuses that every hit brings (chances of 100 included).
struct UseCase {
    // Also completes the locale keys SKILL_NAME_ and SKILL_DESC_ in the text test.
    const char* id;
    // A positive loss, negated when compared with the hp change. Fractions are dropped: PICKAXE
    // deals three quarters of 10, listed as 7.
    std::int64_t damage;
    // Statuses that depend on a roll are left out: CHROMABURST has an empty list, and DARK_DREAMS
    // names its poison but not its sleep.
    std::vector<T> statuses = {};
};

// clang-format off
const UseCase kCases[] = {
    {"STRIKE", 10}, {"STRIKE_SWORD_SLASH", 10}, {"STRIKE_MEDIUM_BLUE", 10}, {"STRIKE_HORIZONTAL_MEDIUM", 10},
    {"STRIKE_HORIZONTAL_MEDIUM_BLUE", 10}, {"STRIKE_LARGE", 10}, {"STRIKE_HORIZONTAL_LARGE", 10}, {"CROSSCUT", 10},
    {"ANIME_BLADE", 15}, {"ARMAGEDDON", 20}, {"BITE", 12}, {"BLACK_SLASH", 10}, {"BOLT", 20},
    {"BONE_SPLINTER", 10}, {"BONE_TOSS", 10}, {"BOULDER", 13}, {"BUBBLE_CANNON", 7}, {"CLAW", 10},
    {"PHYS_CLAW", 5}, {"PHANTASMAL_CLAW", 5}, {"CRYSTAL_TOSS", 10}, {"CUSPATE_BLADE", 10},
    {"DARK_SLASH", 13}, {"DART", 10}, {"KNIFE", 10}, {"FEATHER_SHOT", 10}, {"DELUGE", 10},
    {"EVISCERATE", 35}, {"FORK_SLASH", 10}, {"GRAVITY_SLAM", 20}, {"LASER", 25}, {"TECH_LASER", 22},
    {"LICK", 10}, {"LOBSTER_CLAWS", 9}, {"MEGA_CLAW", 8}, {"DARK_MEGA_CLAW", 10}, {"METEOR", 15},
    {"ROCK_TOSS", 12}, {"SHADOW_SLICER", 5}, {"SHADOW_SLICER_2", 10}, {"SMITE", 19}, {"SOLAR_BEAM", 10},
    {"STELLAR_BLAST", 5}, {"SWIFT_METAL", 20}, {"TORMENT", 17}, {"TRAMPLE", 25}, {"WATER_SPOUT", 10},
    {"WHIRLWIND", 12},
    {"BOIL", 10, {T::BURN}}, {"CONCUSSIVE_BLAST", 25, {T::STUNNED}}, {"CONSTRICT", 10, {T::STUNNED}},
    {"DEADLY_GLARE", 10, {T::STONE}}, {"DISORIENT", 12, {T::CONFUSION}}, {"DOOTS", 0, {T::CONFUSION}},
    {"FILTH_RAIN", 6, {T::SPEED_DOWN}}, {"LOVESTRUCK", 10, {T::DELIRIUM}}, {"REGRESS", 30, {T::SPEED_DOWN}},
    {"SCREECH", 10, {T::STUNNED}}, {"STOMP_2", 15, {T::STONE}}, {"STUN_BOLT", 20, {T::STUNNED}},
    {"WEB_BALL", 10, {T::SPEED_DOWN}}, {"DREDGE", 10, {T::SPEED_DOWN}}, {"TAR_BALL", 10, {T::POISON, T::MP_DRAIN}},
    {"CHROMABURST", 10}, {"DARK_DREAMS", 5, {T::POISON}},
    {"BIOHAZARD", 12, {T::POISON}}, {"INFECT", 10, {T::POISON}}, {"NOXIN", 25}, {"PYROBLAST", 10, {T::BURN}},
    {"DARK_FLAME", 8, {T::BURN}}, {"FETID_BLAST", 11, {T::BURN}}, {"SKULL_BASH", 20, {T::BURN}},
    {"STOMP_1", 13, {T::BURN}}, {"BURP", 18},
    {"FLUSTERSTORM", 7}, {"FORETELL", 0}, {"PICKAXE", 7},
};
// clang-format on

TEST_F(DamageSkillsTest, EveryDamageSkillResolvesFromEitherSide) {
    // Adding or removing a row means changing this count too. The loops below make 154 battles of
    // the 77 rows.
    ASSERT_EQ(std::size(kCases), 77u);
    for (const Faction side : {Faction::PLAYER, Faction::ENEMY}) {
        for (const UseCase& c : kCases) {
            SCOPED_TRACE(fmt::format("{} by {}", c.id, side == Faction::PLAYER ? "the party" : "the enemies"));
            // Empties both teams for each case, so that the new fighters start at 1000 hp without
            // statuses and nobody from the case before takes part.
            host.party.Cleanup();
            host.enemies.Cleanup();
            CharacterTeam& own = side == Faction::PLAYER ? host.party : host.enemies;
            CharacterTeam& other = side == Faction::PLAYER ? host.enemies : host.party;
            auto source = Make(own, {.hp = 1000});
            auto mate = Make(own, {.hp = 1000});
            auto first = Make(other, {.hp = 1000});
            auto second = Make(other, {.hp = 1000});
            StartBattleSetup();

            const Skill& skill = Skill::GetSkill(c.id);
            // A friendly skill is turned on its user, a single-target skill on the first foe, and
            // the others on both foes. The number of results is later held against this list.
            std::vector<CharacterData*> targets = {first.get()};
            if (skill.isFriendly)
                targets = {source.get()};
            else if (!skill.IsTargetType(SkillTarget::SINGLE))
                targets.push_back(second.get());

            std::vector<SkillResult*> results;
            // Declared outside the macro so that the copied list outlives the wrapped statement.
            // An exception ends the whole sweep, with the trace naming the skill and side.
            ASSERT_NO_THROW(results = Use(c.id, *source, targets));
            ASSERT_EQ(results.size(), targets.size());
            for (std::size_t i = 0; i < results.size(); ++i) {
                const SkillResult& r = *results[i];
                EXPECT_EQ(r.target, targets[i]);
                EXPECT_FALSE(r.wasEvaded);
                EXPECT_EQ(r.statChanges.Get("hp"), -c.damage);
                EXPECT_EQ(targets[i]->curHp(), 1000 - c.damage);
                // Asks the target rather than the result, so a status that was offered but did not
                // stick fails.
                for (const T type : c.statuses)
                    EXPECT_TRUE(targets[i]->HasStatusEffect(type)) << static_cast<int>(type);
                // An empty list in the row does not rule out a status won by a roll, as with
                // CHROMABURST. Only when the result offers none either must the target be free of
                // negative ones.
                if (c.statuses.empty() && r.statusEffects.empty()) {
                    EXPECT_FALSE(HasNegativeStatusEffect(*targets[i]));
                }
            }
        }
    }
}

using DamageSkillTextsTest = AdventureTest;

// Each damage skill is named in English, and its description tells the numbers: the factor and
// minimum of its damage, its statuses and their turns. Only a skill whose attack multiplier the full
// description prints by itself, or one that does no harm, may go without a number.
TEST_F(DamageSkillTextsTest, EveryDamageSkillHasAnEnglishNameAndADescriptionWithItsNumbers) {
    Stats::BuildDefaultStats();
    StatusEffect::CreateAncillaryTypeData();
    Skill::CreateSkills();
    for (const UseCase& c : kCases) {
        SCOPED_TRACE(c.id);
        const Skill& skill = Skill::GetSkill(c.id);
        ASSERT_TRUE(services->locale.HasKey(fmt::format("SKILL_NAME_{}", c.id)));
        ASSERT_TRUE(services->locale.HasKey(fmt::format("SKILL_DESC_{}", c.id)));
        // A name equal to the id would mean the player sees the raw key instead of a text.
        EXPECT_NE(skill.name(), c.id);
        const std::string description = skill.GetFlavorText();
        const bool hasNumber =
            std::any_of(description.begin(), description.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
        // One of the three is enough; the zero-damage rows are DOOTS and FORETELL.
        EXPECT_TRUE(hasNumber || skill.attackMultiplier > 0.f || c.damage == 0) << description;
        if (!c.statuses.empty()) {
            // Matches the plural literally, so a description that says only "1 turn" would fail.
            EXPECT_NE(description.find("turns"), std::string::npos) << description;
        }
    }
}

}  // namespace
}  // namespace brim::test
