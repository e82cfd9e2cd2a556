// The healing, support and status skills: what each proposes, and what the battle makes of it.

#include "adventure/skills/SkillRuleFixture.h"
#include "adventure/skills/rules/StatusSkills.h"
#include "core/locale/Language.h"
#include "model/ModelFixture.h"

namespace brim::test {
namespace {

// Adds nothing to the shared fixture but a suite name. Tests that call Use set up a battle first
// and check the characters afterwards; those that call Propose look only at the result and need no
// battle.
class SupportSkillTest : public SkillRuleTest {};

TEST_F(SupportSkillTest, CleanseHealsItsZeroAndCuresWhileCleanseAllOnlyCuresEveryTarget) {
    auto healer = Make(host.party, {});
    auto a = Make(host.party, {});
    auto b = Make(host.party, {});
    Make(host.enemies, {});
    StartBattleSetup();
    for (CharacterData* c : {a.get(), b.get()}) {
        // 40 of 100 hp leaves room for healing, so a cure that also healed would be noticed.
        c->stats().Set("hp", 40);
        ApplyStatusEffect(*c, StatusEffect::CreateNew(StatusEffectType::POISON, 3));
        ApplyStatusEffect(*c, StatusEffect::CreateNew(StatusEffectType::SPEED_UP, 3));
    }

    const SkillResult& cleanse = *Use("CLEANSE", *healer, {a.get()})[0];
    EXPECT_TRUE(cleanse.cleansesTarget);
    // CLEANSE carries an hp entry whose value is zero, which is different from having no entry, as
    // the status-only skills do.
    EXPECT_TRUE(cleanse.statChanges.Has("hp"));
    EXPECT_EQ(cleanse.statChanges.Get("hp"), 0);
    EXPECT_EQ(a->curHp(), 40);
    EXPECT_FALSE(a->HasStatusEffect(StatusEffectType::POISON));
    EXPECT_TRUE(a->HasStatusEffect(StatusEffectType::SPEED_UP));  // only the harmful go

    // The first cure worked, so this ally has to be poisoned again for CLEANSE_ALL to have
    // something to remove from both.
    ApplyStatusEffect(*a, StatusEffect::CreateNew(StatusEffectType::POISON, 3));
    const auto& all = Use("CLEANSE_ALL", *healer, {a.get(), b.get()});
    ASSERT_EQ(all.size(), 2u);
    for (const SkillResult* r : all) {
        EXPECT_TRUE(r->cleansesTarget);
        EXPECT_EQ(r->statChanges.Get("hp"), 0);
        EXPECT_FALSE(r->target->HasStatusEffect(StatusEffectType::POISON));
        EXPECT_EQ(r->target->curHp(), 40);
    }
}

TEST_F(SupportSkillTest, EachHealGivesWhatItsIdIsWorth) {
    struct Case {
        const char* id;
        std::int64_t maxHp;
        std::int64_t heal;
    };
    // Maximum hp shows which heals are flat and which scale: HEAL gives 20, HEAL_2 a fifth,
    // GRILL_HEAL a third and MEDITATE a quarter. GROUP_HEAL gives 100 at 300 hp and 400 at 2000.
    // The 1000 of MEDITATE_2 exceeds the maximum because a proposal is not capped; that happens
    // when it is applied.
    const Case cases[] = {
        {"HEAL", 300, 20},     {"HEAL_2", 300, 60},       {"FIRST_AID", 300, 300},  {"GRILL_HEAL", 300, 100},
        {"MEDITATE", 300, 75}, {"MEDITATE_2", 300, 1000}, {"GROUP_HEAL", 300, 100}, {"GROUP_HEAL", 2000, 400},
    };
    auto source = Make(host.party, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new target for each case, since the amount can depend on its maximum hp.
        auto target = Make(host.party, {.hp = c.maxHp});
        const SkillResult& r = Propose(c.id, *source, *target);
        EXPECT_EQ(r.statChanges.Get("hp"), c.heal);
        EXPECT_FALSE(r.cleansesTarget);  // HEAL_2 shares the plain heal's rule and never cures
        EXPECT_TRUE(r.statusEffects.empty());
    }
}

TEST_F(SupportSkillTest, StatusOnlySkillsBringTheirEffectAndNoHpChange) {
    struct Case {
        const char* id;
        StatusEffectType type;
        std::int32_t turns;
    };
    const Case cases[] = {
        {"CAMO", StatusEffectType::EVADE_UP, 5},
        {"MARK", StatusEffectType::MARKED, 2},
        {"RECHARGE", StatusEffectType::MP_REGEN, 3},
        {"CURSE", StatusEffectType::STONE, 2},
    };
    auto source = Make(host.party, {});
    // One target serves all four skills. Proposals do not place their effects on it, and each
    // result must hold exactly one effect of its own.
    auto target = Make(host.enemies, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const SkillResult& r = Propose(c.id, *source, *target);
        EXPECT_FALSE(r.statChanges.Has("hp"));
        ASSERT_EQ(r.statusEffects.size(), 1u);
        EXPECT_EQ(r.statusEffects[0].type(), c.type);
        EXPECT_EQ(r.statusEffects[0].turnDuration(), c.turns);
    }
}

TEST_F(SupportSkillTest, AMarkIsAlwaysFreshAndMakesHostileHitsCountHalfAgain) {
    auto source = Make(host.party, {});
    auto target = Make(host.enemies, {.hp = 200});
    StartBattleSetup();
    Use("MARK", *source, {target.get()});
    StatusEffect* mark = GetStatusEffect(*target, StatusEffectType::MARKED);
    ASSERT_NE(mark, nullptr);
    // Shortening the first mark to one turn makes the second use visible: a fresh mark is back at
    // 2, whereas one left alone would still show 1.
    mark->SetTurnDuration(1);
    Use("MARK", *source, {target.get()});
    // The mark is looked up again because the second use may have replaced the one the earlier
    // pointer refers to.
    EXPECT_EQ(GetStatusEffect(*target, StatusEffectType::MARKED)->turnDuration(), 2);
    // A plain strike of 10 counts one and a half times against the mark.
    EXPECT_EQ(Use("STRIKE", *source, {target.get()})[0]->statChanges.Get("hp"), -15);
}

TEST_F(SupportSkillTest, SharpeningAgainResetsTheSureCriticalsToThree) {
    auto source = Make(host.party, {});
    auto ally = Make(host.party, {});
    Make(host.enemies, {});
    StartBattleSetup();
    // Starting from 2 tells a reset from an addition: the ally must end at 3 and not at 5.
    ally->autoCritsRemaining = 2;
    const SkillResult& r = *Use("SHARPEN", *source, {ally.get()})[0];
    EXPECT_EQ(r.autocritsGiven, Sharpen::AUTO_CRITS);
    EXPECT_EQ(r.statChanges.Get("hp"), 0);
    EXPECT_EQ(ally->autoCritsRemaining, 3);
}

TEST_F(SupportSkillTest, ATauntLuresOntoItsUserAndHurtsNobody) {
    auto source = Make(host.party, {});
    // A second party member gives the lure a choice to make, so finding the user below means
    // something.
    Make(host.party, {});
    Make(host.enemies, {});
    StartBattleSetup();
    const SkillResult& r = *Use("TAUNT", *source, {source.get()})[0];
    EXPECT_EQ(r.statChanges.Get("hp"), 0);
    EXPECT_EQ(source->curHp(), 100);
    EXPECT_TRUE(source->HasStatusEffect(StatusEffectType::LURE));
    EXPECT_EQ(GetStatusEffect(*source, StatusEffectType::LURE)->turnDuration(), 2);
    EXPECT_EQ(host.party.GetMemberWithLure(), source.get());
}

TEST_F(SupportSkillTest, MarkAndSweepingSmashPutTheirNumbersInTheirDescriptions) {
    // The texts come from this local object, and the language must be chosen before a description
    // is asked for.
    StandaloneRuleServices withTexts(7, {SourceDir()});
    withTexts.locale.SetLanguage(Language::EN);
    const std::string mark = Skill::GetSkill("MARK").GetFlavorText();
    EXPECT_NE(mark.find("1.5x"), std::string::npos) << mark;
    EXPECT_NE(mark.find("2 turns"), std::string::npos) << mark;
    const std::string smash = Skill::GetSkill("SWEEPING_SMASH").GetFlavorText();
    EXPECT_NE(smash.find("1x"), std::string::npos) << smash;
    EXPECT_NE(smash.find("0.8x"), std::string::npos) << smash;
    // A brace left in the text would be a placeholder that was never filled in.
    EXPECT_EQ(mark.find('{'), std::string::npos);
    EXPECT_EQ(smash.find('{'), std::string::npos);
}

TEST_F(SupportSkillTest, EverySkillHereIsNamedAndDescribedInEnglish) {
    StandaloneRuleServices withTexts(7, {SourceDir()});
    withTexts.locale.SetLanguage(Language::EN);
    // These are the same skills that the table in SkillsFromBothSidesTest.cpp puts to use; a skill
    // added there needs its name and description checked here as well.
    for (const char* id : {"SURRENDER",  "DEFEND",     "HEAL",           "HEAL_2",       "CLEANSE",    "FIRST_AID",
                           "GRILL_HEAL", "GROUP_HEAL", "MEDITATE",       "MEDITATE_2",   "CAMO",       "MARK",
                           "RECHARGE",   "CURSE",      "SHARPEN",        "CLEANSE_ALL",  "TAUNT",      "WRONG_NUMBER",
                           "JUDGEMENT",  "REAP",       "SWEEPING_SMASH", "CLOSING_TIME", "DIAL_IT_UP", "DUAL_STRIKE",
                           "STUN",       "PILFER",     "RANSACK",        "TRANSMUTE",    "FISH",       "COOK"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(withTexts.locale.HasKey(std::string("SKILL_NAME_") + id));
        EXPECT_TRUE(withTexts.locale.HasKey(std::string("SKILL_DESC_") + id));
        // The whole text as a menu shows it, costs, kind, cooldown and all, misses nothing.
        const std::string full = Skill::GetSkill(id).GetFullDesc();
        // Parts of the full text beyond the name and description are looked up too, so a missing
        // one shows only through this marker.
        EXPECT_EQ(full.find(Locale::MISSING_TEXT), std::string::npos) << full;
        EXPECT_EQ(full.find("  "), std::string::npos) << "one blank between sentences: " << full;
    }
}

// Every skill's text as the battle shows it, in every language: one blank between its sentences, and its
// name set off as the language's own text says (a full stop after it is English, not every language's).
TEST_F(SupportSkillTest, EverySkillsTextKeepsOneBlankBetweenSentencesInEveryLanguage) {
    StandaloneRuleServices withTexts(7, {SourceDir()});
    for (Language language : {Language::EN, Language::DE, Language::FR, Language::PT, Language::RU, Language::ZH,
                              Language::ES, Language::KO}) {
        SCOPED_TRACE(std::string(EnumName(language)));
        // The same services are kept and only the language changes, so each text has to be built
        // anew after the switch.
        withTexts.locale.SetLanguage(language);
        // Going through the registered skills instead of a list means that a new skill is covered
        // without any change here.
        for (const auto& skill : Skill::AllSkills()) {
            const std::string full = skill->GetFullDesc();
            EXPECT_EQ(full.find("  "), std::string::npos) << skill->GetId() << ": " << full;
            if (language == Language::RU) {
                // Searching backwards from position 0 can match only at the very start, so this
                // asks whether the text begins with the name in guillemets.
                EXPECT_EQ(skill->GetNameAndCost().rfind("«" + skill->name() + "»", 0), 0u) << skill->GetId();
            }
        }
    }
}

}  // namespace
}  // namespace brim::test
