// Whole battles in which every fighter works through all the healing, support, status and special
// skills in turn, from a seed to the end: the skills must keep the turn engine going (stone, stuns,
// transmutations, reaping, cleansing, taunts) until one side wins.

#include <map>
#include <set>

#include "adventure/skills/SkillRuleFixture.h"

namespace brim::test {
namespace {

// Every skill here but surrender; those that finish a fighter off come last, so that the fighters
// (with far more hp than any plain hit takes) live to use the rest.
const std::vector<std::string>& Rotation() {
    static const std::vector<std::string> ids = {
        "DEFEND",      "HEAL",      "HEAL_2",       "CLEANSE", "FIRST_AID",      "GRILL_HEAL",
        "GROUP_HEAL",  "MEDITATE",  "MEDITATE_2",   "CAMO",    "MARK",           "RECHARGE",
        "CURSE",       "SHARPEN",   "CLEANSE_ALL",  "TAUNT",   "SWEEPING_SMASH", "DIAL_IT_UP",
        "DUAL_STRIKE", "STUN",      "PILFER",       "RANSACK", "TRANSMUTE",      "FISH",
        "COOK",        "JUDGEMENT", "WRONG_NUMBER", "REAP",    "CLOSING_TIME"};
    return ids;
}

// The trip of these battles: each fighter takes the next skill of the rotation and aims it as a
// player would, and the trip prepares each use as the adventure does.
class RotationHost : public OreTableHost {
public:
    std::map<const CharacterData*, std::size_t> next;
    std::set<std::string> used;

    void ChooseAutomaticCommand(CharacterData& inActive, const NectarScriptContext&,
                                SkillCommand& outCommand) override {
        std::size_t& index = next[&inActive];
        Skill& skill = Skill::GetSkill(Rotation()[index++ % Rotation().size()]);
        outCommand.Reset(skill, inActive);
        CharacterTeam& own = GetTeamForFaction(inActive.curFaction());
        CharacterTeam& other = inActive.curFaction() == Faction::PLAYER ? enemies : party;
        CharacterTeam& aimed = skill.isFriendly ? own : other;
        if (skill.Is("TAUNT") || skill.Is("MEDITATE") || skill.Is("MEDITATE_2") || skill.Is("FISH") ||
            skill.Is("DEFEND")) {
            outCommand.AddTarget(inActive);
        } else if (skill.IsTargetType(SkillTarget::ALL)) {
            for (const auto& member : aimed.members)
                if (!member->dead()) outCommand.AddTarget(*member);
        } else if (CharacterData* target = aimed.GetWeakestLivingMember()) {
            outCommand.AddTarget(*target);
        }
    }
    void ReceiveCommand(SkillCommand& inCommand) override {
        inCommand.skill->PerformSetupTasks();
        used.insert(inCommand.skill->id);
        battle->ReceiveSkillCommand(inCommand);
    }
};

struct Outcome {
    bool ended = false;
    std::int32_t turns = 0;
    std::set<std::string> used;
};

Outcome RunBattle(std::uint64_t inSeed) {
    StandaloneRuleServices services(inSeed);
    Stats::BuildDefaultStats();
    StatusEffect::CreateAncillaryTypeData();
    Skill::CreateSkills();
    RotationHost host;
    BattleManager battle(host);
    host.battle = &battle;

    std::vector<std::shared_ptr<CharacterData>> keep;
    const auto prepare = [&](std::shared_ptr<CharacterData> inCharacter, CharacterTeam& inTeam, std::int64_t inSpd) {
        inCharacter->SetId("fighter");
        inCharacter->baseStats().Set("hp", 1000000);
        inCharacter->baseStats().Set("mp", 9999);
        inCharacter->baseStats().Set("atk", 25);
        inCharacter->baseStats().Set("spd", inSpd);
        inCharacter->baseStats().Set("evade", 10);
        inTeam.AddMember(inCharacter);
        PrepareForAdventure(*inCharacter, inTeam, nullptr);
        keep.push_back(inCharacter);
    };
    for (const std::int64_t spd : {110, 95}) {
        auto adventurer = std::make_shared<PlayerCharacterData>();
        for (int i = 1; i <= 2; ++i) {
            EquipmentSlot& slot = adventurer->equipmentSlots().emplace_back(ItemType::WEAPON, i);
            adventurer->EquipSlot(slot.id(), "12");
        }
        prepare(adventurer, host.party, spd);
    }
    for (const std::int64_t spd : {100, 120}) {
        auto enemy = std::make_shared<EnemyCharacterData>();
        enemy->SetSpecies(Species::CREATURE);
        enemy->goldValue = 30;
        enemy->heldEssence = 4;
        prepare(enemy, host.enemies, spd);
    }

    Outcome outcome;
    auto ended = battle.EBattleEnded.Connect([&](CharacterTeam*) { outcome.ended = true; });
    auto guard = battle.ESkillResolved.Connect([&](const std::vector<SkillResult*>&) {
        if (battle.turnNum() > 2000) battle.Pause();  // a battle that would never end fails below
    });
    battle.SetupNewBattle(host.party, host.enemies);
    battle.Start();
    outcome.turns = battle.turnNum();
    outcome.used = host.used;
    return outcome;
}

TEST(WholeBattleOfSkillsTest, EverySkillIsUsedAndTheBattleComesToAnEnd) {
    for (const std::uint64_t seed : {3u, 11u, 2024u}) {
        SCOPED_TRACE(seed);
        Outcome outcome;
        ASSERT_NO_THROW(outcome = RunBattle(seed));
        EXPECT_TRUE(outcome.ended) << "still fighting after " << outcome.turns << " turns";
        for (const std::string& id : Rotation()) EXPECT_TRUE(outcome.used.contains(id)) << id;
    }
}

}  // namespace
}  // namespace brim::test
