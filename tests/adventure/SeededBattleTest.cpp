// A whole battle between two small teams, run from a seed to its end.

#include "BattleFixture.h"

namespace brim::test {
namespace {

// Plays one battle of two party members against three enemies and returns a log of what happened,
// so that whole runs can be compared line by line. The services take the seed, and the registries
// are built on each call before the fighters are made. Listeners on the battle's events write the
// log. The test then wants equal logs for equal seeds and different logs for different seeds.
std::vector<std::string> RunBattle(std::uint64_t inSeed) {
    StandaloneRuleServices services(inSeed);
    Stats::BuildDefaultStats();
    StatusEffect::CreateAncillaryTypeData();
    Skill::CreateSkills();
    NectarScript::CreateScripts();
    TestHost host;
    BattleManager battle(host);
    host.battle = &battle;

    // Holds a share of each fighter until the function returns, whatever the teams do with theirs.
    std::vector<std::shared_ptr<CharacterData>> keep;
    const auto make = [&](CharacterTeam& inTeam, std::int64_t inHp, std::int64_t inAtk, std::int64_t inSpd,
                          double inEvade) {
        auto character = std::make_shared<EnemyCharacterData>();
        character->SetId("fighter");
        character->baseStats().Set("hp", inHp);
        character->baseStats().Set("atk", inAtk);
        character->baseStats().Set("spd", inSpd);
        character->baseStats().Set("evade", inEvade);
        character->baseStats().Set("chance_to_psn", 20.0);
        inTeam.AddMember(character);
        PrepareForAdventure(*character, inTeam, nullptr);
        keep.push_back(character);
    };
    make(host.party, 120, 14, 110, 10);
    make(host.party, 90, 18, 95, 20);
    make(host.enemies, 100, 12, 100, 15);
    make(host.enemies, 80, 16, 130, 0);
    make(host.enemies, 150, 9, 80, 5);

    auto resolved = battle.ESkillResolved.Connect([&](const std::vector<SkillResult*>& inResults) {
        for (const SkillResult* r : inResults)
            host.log.push_back(fmt::format("  {} -> {} hp {}{}", TestHost::Tag(*r->source), TestHost::Tag(*r->target),
                                           r->statChanges.Get("hp"), r->wasEvaded ? " evaded" : ""));
    });
    auto status = battle.EStatusProc.Connect([&](CharacterData& inCharacter, StatusEffect& inEffect) {
        host.log.push_back(fmt::format("  {} ticks {}", TestHost::Tag(inCharacter), static_cast<int>(inEffect.type())));
    });
    auto died = battle.ECharactersDied.Connect([&](const std::vector<CharacterData*>& inDead) {
        for (const CharacterData* c : inDead) host.log.push_back(fmt::format("  {} dies", TestHost::Tag(*c)));
    });
    auto ended = battle.EBattleEnded.Connect([&](CharacterTeam* inWinner) {
        host.log.push_back(fmt::format("won by team {} after {} turns", inWinner->id, battle.turnNum()));
    });
    battle.SetupNewBattle(host.party, host.enemies);
    // The log is returned right after this call, so the battle has to reach its end inside it; the
    // test checks that by the last line.
    battle.Start();
    return host.log;
}

TEST(SeededBattleTest, TheSameSeedGivesTheSameBattle) {
    const std::vector<std::string> first = RunBattle(42);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first.back().starts_with("won by team")) << first.back();
    // Both runs share one process, so state left over from the first would show here as a
    // difference.
    EXPECT_EQ(RunBattle(42), first);
    // Shows that the seed really reaches the battle.
    EXPECT_NE(RunBattle(43), first);
}

}  // namespace
}  // namespace brim::test
