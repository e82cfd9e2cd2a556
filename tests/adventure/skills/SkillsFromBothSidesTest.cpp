// Every healing, support, status and special skill, used by the party on the enemies and by the
// enemies on the party, in one seeded battle each: none of them may throw, and each must do what its
// description says to the characters it was aimed at.

#include <functional>

#include "adventure/skills/CurrentMeal.h"
#include "adventure/skills/SkillRuleFixture.h"
#include "adventure/skills/rules/WrongNumber.h"
#include "model/meals/MealData.h"

namespace brim::test {
namespace {

// Whom a command is aimed at, seen from its user.
enum class Aim { SELF, ALLY, ALLIES, FOE, FOES };

// One battle as a row sees it. The references point at characters whose shared pointers are held
// by the test body for that round, so a scene must not outlive its round. The results pointer is
// null while arrange runs and is set only once the skill has been used, so only a check may read
// it.
struct Scene {
    bool fromParty;  // the user is an adventurer and its foes enemy creatures
    CharacterData& source;
    CharacterData& mate;
    CharacterData& foe;
    CharacterData& foe2;
    const std::vector<SkillResult*>* results = nullptr;
};

// One skill and what is expected of it. The arrange step runs after the battle has been set up and
// just before the use, so whatever it sets is what the skill finds. The check runs last, when the
// hits have already been applied to the characters.
struct Row {
    const char* id;
    Aim aim;
    std::function<void(Scene&)> arrange;
    std::function<void(const Scene&)> check;
};

// Both possible receivers are wounded, so the same step serves skills aimed at the user, at an
// ally or at both. The expected totals start from these 10 hp: HEAL adds 20 and ends at 30,
// MEDITATE adds a quarter of 100 and ends at 35, and GRILL_HEAL adds a truncated third and ends at
// 43.
void Wounded(Scene& s) {
    s.source.stats().Set("hp", 10);
    s.mate.stats().Set("hp", 10);
}

// Two harmful effects each, so a cure that removes only the first one it finds still fails. The
// user is afflicted along with its mate, which lets the CLEANSE row show that nobody but the
// target is cured.
void Poisoned(Scene& s) {
    for (CharacterData* c : {&s.source, &s.mate}) {
        ApplyStatusEffect(*c, StatusEffect::CreateNew(StatusEffectType::POISON, 3));
        ApplyStatusEffect(*c, StatusEffect::CreateNew(StatusEffectType::SPEED_DOWN, 3));
    }
}

void Nothing(Scene&) {}

std::int64_t Hp(const CharacterData& inCharacter) { return inCharacter.curHp(); }

// The table is built once, on the first call, and shared by both passes. Its functions capture
// nothing and hold no state between battles; whatever differs between the sides is read from
// fromParty. Numbers without that condition must hold whichever side uses the skill.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"SURRENDER", Aim::FOE, Nothing, [](const Scene& s) { EXPECT_TRUE(s.results->empty()); }},
        {"DEFEND", Aim::SELF, Nothing,
         [](const Scene& s) {
             EXPECT_EQ(s.results->size(), 1u);
             EXPECT_TRUE(s.source.isDefending);
         }},
        {"HEAL", Aim::ALLY, Wounded, [](const Scene& s) { EXPECT_EQ(Hp(s.mate), 30); }},
        {"HEAL_2", Aim::ALLY, Wounded, [](const Scene& s) { EXPECT_EQ(Hp(s.mate), 30); }},
        {"CLEANSE", Aim::ALLY, Poisoned,
         [](const Scene& s) {
             EXPECT_FALSE(HasNegativeStatusEffect(s.mate));
             // The user was poisoned too and must stay so, since the cure belongs to the chosen
             // target alone.
             EXPECT_TRUE(HasNegativeStatusEffect(s.source));
             EXPECT_EQ(Hp(s.mate), 100);
         }},
        {"FIRST_AID", Aim::ALLY, Wounded, [](const Scene& s) { EXPECT_EQ(Hp(s.mate), 100); }},
        {"GRILL_HEAL", Aim::ALLY, Wounded, [](const Scene& s) { EXPECT_EQ(Hp(s.mate), 43); }},
        {"GROUP_HEAL", Aim::ALLIES, Wounded,
         [](const Scene& s) {
             EXPECT_EQ(Hp(s.source), 60);  // 100, capped at half the max hp
             EXPECT_EQ(Hp(s.mate), 60);
         }},
        {"MEDITATE", Aim::SELF, Wounded, [](const Scene& s) { EXPECT_EQ(Hp(s.source), 35); }},
        {"MEDITATE_2", Aim::SELF, Wounded, [](const Scene& s) { EXPECT_EQ(Hp(s.source), 100); }},
        {"CAMO", Aim::ALLY, Nothing,
         [](const Scene& s) {
             EXPECT_TRUE(s.mate.HasStatusEffect(StatusEffectType::EVADE_UP));
             // The effect has to reach the stat itself and not merely be listed on the character.
             EXPECT_EQ(s.mate.stats().Get("evade"), 60);
         }},
        {"MARK", Aim::FOE, Nothing,
         [](const Scene& s) { EXPECT_TRUE(s.foe.HasStatusEffect(StatusEffectType::MARKED)); }},
        {"RECHARGE", Aim::ALLIES, Nothing,
         [](const Scene& s) {
             EXPECT_TRUE(s.source.HasStatusEffect(StatusEffectType::MP_REGEN));
             EXPECT_TRUE(s.mate.HasStatusEffect(StatusEffectType::MP_REGEN));
         }},
        {"CURSE", Aim::FOE, Nothing,
         [](const Scene& s) { EXPECT_TRUE(s.foe.HasStatusEffect(StatusEffectType::STONE)); }},
        {"SHARPEN", Aim::ALLY, Nothing, [](const Scene& s) { EXPECT_EQ(s.mate.autoCritsRemaining, 3); }},
        {"CLEANSE_ALL", Aim::ALLIES, Poisoned,
         [](const Scene& s) {
             EXPECT_FALSE(HasNegativeStatusEffect(s.source));
             EXPECT_FALSE(HasNegativeStatusEffect(s.mate));
         }},
        {"TAUNT", Aim::SELF, Nothing,
         [](const Scene& s) {
             EXPECT_TRUE(s.source.HasStatusEffect(StatusEffectType::LURE));
             EXPECT_EQ(Hp(s.source), 100);
         }},
        {"WRONG_NUMBER", Aim::FOE,
         [](Scene&) { dynamic_cast<WrongNumber&>(Skill::GetSkill("WRONG_NUMBER")).finalNumber = 4; },
         [](const Scene& s) { EXPECT_EQ(Hp(s.foe), 90); }},
        {"JUDGEMENT", Aim::FOE, Nothing, [](const Scene& s) { EXPECT_EQ(Hp(s.foe), 50); }},
        {"REAP", Aim::FOE, Nothing, [](const Scene& s) { EXPECT_EQ(Hp(s.foe), 1); }},
        {"SWEEPING_SMASH", Aim::FOES, Nothing,
         [](const Scene& s) {
             EXPECT_EQ(Hp(s.foe), 90);
             // The second target takes 10 x 0.8 = 8, so the order of the targets matters to this
             // row.
             EXPECT_EQ(Hp(s.foe2), 92);
         }},
        {"CLOSING_TIME", Aim::FOES, Nothing,
         [](const Scene& s) {
             // Only enemy types are thrown out; the party stays whole.
             EXPECT_EQ(Hp(s.foe), s.fromParty ? 0 : 100);
             EXPECT_EQ(Hp(s.foe2), s.fromParty ? 0 : 100);
         }},
        {"DIAL_IT_UP", Aim::FOES, Nothing,
         [](const Scene& s) {
             EXPECT_EQ(Hp(s.foe), 90);
             EXPECT_EQ(Hp(s.foe2), 90);
         }},
        {"DUAL_STRIKE", Aim::FOE,
         [](Scene& s) {
             // The weapons' shares are set by hand because each blow leaves out the other weapon's
             // damage. With an attack of 10 the first blow is worth 4 and the second 6, which
             // becomes 9 from the front, so the foe ends at 87.
             s.source.primaryWeaponDamage = 4;
             s.source.secondaryWeaponDamage = 6;
         },
         // 10 - 6 and, facing, (10 - 4) x 1.5.
         [](const Scene& s) { EXPECT_EQ(Hp(s.foe), 100 - 4 - 9); }},
        {"STUN", Aim::FOE, Nothing,
         [](const Scene& s) { EXPECT_EQ(s.foe.HasStatusEffect(StatusEffectType::STUNNED), s.fromParty); }},
        {"PILFER", Aim::FOE, Nothing,
         [](const Scene& s) {
             // The attempt itself marks the foe, even when it is an adventurer and yields nothing.
             EXPECT_TRUE(s.foe.hasBeenStolenFrom);
             const SkillResult& r = *s.results->front();
             EXPECT_EQ(r.stolenLoot.has_value(), s.fromParty);
             // Loot is present only when the party steals, so it is looked into only then.
             if (r.stolenLoot) {
                 EXPECT_EQ(r.stolenLoot->GetGold(), BigInteger(std::int64_t{40}));
             }
             EXPECT_EQ(Hp(s.foe), 100);
         }},
        {"RANSACK", Aim::FOE, Nothing,
         [](const Scene& s) {
             EXPECT_TRUE(s.foe.hasBeenStolenFrom);
             EXPECT_EQ(s.results->front()->stolenLoot.has_value(), s.fromParty);
             // A ransack also strikes, for 12 here, whether or not it brings any loot.
             EXPECT_EQ(Hp(s.foe), 88);
         }},
        {"TRANSMUTE", Aim::FOE, Nothing,
         [](const Scene& s) {
             // The row reads the result and not the foe, because a successful transmutation puts
             // another character in the foe's place on the team.
             const SkillResult& r = *s.results->front();
             EXPECT_EQ(r.transmuteResult != nullptr, s.fromParty);  // adventurers are never turned
             EXPECT_EQ(r.failedATransmute, !s.fromParty);
         }},
        {"FISH", Aim::SELF, Nothing,
         [](const Scene& s) {
             EXPECT_EQ(s.results->size(), 1u);
             EXPECT_EQ(Hp(s.source), 100);
         }},
        {"COOK", Aim::ALLIES, [](Scene&) { SetCurrentMeal(&MealData::GetMeal("MEAL_2")); },
         [](const Scene& s) {
             // The meal lifts the maximum from 100 to 102 for each ally served, the cook included.
             EXPECT_EQ(s.source.stats().Get("max_hp"), 102);
             EXPECT_EQ(s.mate.stats().Get("max_hp"), 102);
         }},
    };
    return rows;
}

class SkillsFromBothSidesTest : public SkillRuleTest {
protected:
    // The current meal is shared by the whole process, so one left behind would reach the next
    // test that cooks.
    void TearDown() override { SetCurrentMeal(nullptr); }

    // An adventurer with two weapons, or a creature of the enemy table worth 40 gold.
    std::shared_ptr<CharacterData> Member(bool inAdventurer, CharacterTeam& inTeam) {
        // Two weapons are needed by DUAL_STRIKE, and they also make STUN certain, so its row can
        // expect a stun without depending on a roll.
        if (inAdventurer) return MakeAdventurer(inTeam, {}, 2);
        auto enemy = MakeEnemy(inTeam, {});
        enemy->SetSpecies(Species::CREATURE);
        enemy->goldValue = 40;
        // With no drop to roll for, a theft takes the gold, which keeps the loot the same in each
        // run.
        enemy->dropRate = 0;
        return enemy;
    }
};

TEST_F(SkillsFromBothSidesTest, EverySkillResolvesAndDoesWhatItSays) {
    // The meals must exist before the COOK row looks one up.
    MealData::CreateMeals();
    for (const Row& row : Rows()) {
        for (const bool fromParty : {true, false}) {
            SCOPED_TRACE(std::string(row.id) + (fromParty ? " by the party" : " by the enemies"));
            // The host lives through the whole test, so both teams are emptied first; otherwise
            // the characters of earlier rounds would still be standing in this battle.
            host.party.Cleanup();
            host.enemies.Cleanup();
            CharacterTeam& own = fromParty ? host.party : host.enemies;
            CharacterTeam& other = fromParty ? host.enemies : host.party;
            auto source = Member(fromParty, own);
            auto mate = Member(fromParty, own);
            auto foe = Member(!fromParty, other);
            auto foe2 = Member(!fromParty, other);
            // Setup comes after all four have joined and before the row's own changes are made.
            StartBattleSetup();
            Scene scene{fromParty, *source, *mate, *foe, *foe2};
            row.arrange(scene);

            std::vector<CharacterData*> targets;
            switch (row.aim) {
                case Aim::SELF:
                    targets = {source.get()};
                    break;
                case Aim::ALLY:
                    targets = {mate.get()};
                    break;
                case Aim::ALLIES:
                    targets = {source.get(), mate.get()};
                    break;
                case Aim::FOE:
                    targets = {foe.get()};
                    break;
                case Aim::FOES:
                    targets = {foe.get(), foe2.get()};
                    break;
            }
            // Only the address of the returned list is kept, so the checks below must run before
            // the skill is used again. A throw here ends the whole test, and the rows after it are
            // not tried.
            ASSERT_NO_THROW(scene.results = &Use(row.id, *source, targets));
            // These two do not give one result per target: surrendering gives none, and defending
            // has its single result checked in its own row.
            if (!Skill::GetSkill(row.id).Is("SURRENDER") && !Skill::GetSkill(row.id).Is("DEFEND")) {
                EXPECT_EQ(scene.results->size(), targets.size());
            }
            // The expected numbers assume a hit, so an evasion is reported as such beside the
            // failing amount.
            for (const SkillResult* r : *scene.results) EXPECT_FALSE(r->wasEvaded);
            row.check(scene);
        }
    }
}

}  // namespace
}  // namespace brim::test
