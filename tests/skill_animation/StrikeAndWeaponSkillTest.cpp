// What a blow looks and sounds like: an adventurer's first weapon picks the swing's sound and the mark
// on the target (blunt before anything else), and two weapons trail smoke or red echoes; an enemy strikes
// with its skill's own look, and the plain strike chooses afresh for each enemy. The weapon skills: the
// double strike with the striker's own weapons, wherever he fights; the thrown blades' passes and
// flashes; the hammer that needs an adventurer's hands.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "skill_animation/SkillAnimationFixture.h"

namespace brim::test {
namespace {

using EffectCounts = std::map<std::string, int>;

class StrikeAndWeaponSkillTest : public SkillAnimationFixture {
protected:
    // Plays the use to its end and a little beyond, counting the effects it showed.
    void PlayThrough(std::string_view inSkill, Character& inSource, const std::vector<Character*>& inTargets) {
        tally.clear();
        seen.clear();
        sounds.clear();
        completions = 0;
        Play(inSkill, inSource, inTargets);
        for (int frame = 0; frame < 900 && completions == 0; ++frame) StepAndTally(1);
        StepAndTally(30);
        ASSERT_EQ(completions, 1);
    }
};

TEST_F(StrikeAndWeaponSkillTest, AnAdventurersWeaponPicksTheSoundAndTheMark) {
    struct Blow {
        std::vector<std::string> weapon;
        std::string sound;
        EffectCounts shown;
    };
    const Blow blows[] = {
        {.weapon = {}, .sound = "strike", .shown = {{"smash_1", 4}}},
        {.weapon = {"102"}, .sound = "pan", .shown = {{"smash_1", 4}}},  // a pan is blunt: it smashes
        {.weapon = {"99"}, .sound = "dark_slash", .shown = {{"crosscut", 1}}},
        {.weapon = {"192"}, .sound = "time_sword", .shown = {{"eye_laser", 1}, {"custom_sprite", 15}}},
        {.weapon = {"152"}, .sound = "buzzblade", .shown = {{"slash", 1}, {"smoke_poof", 8}}},
        {.weapon = {"203"}, .sound = "reap", .shown = {{"slash", 1}}},
        {.weapon = {"181"}, .sound = "hit_hard", .shown = {{"slash", 1}}},
    };
    Character& target = Creature("guard", {1.2f, -0.5f});
    for (const Blow& blow : blows) {
        SCOPED_TRACE(blow.weapon.empty() ? "bare hands" : blow.weapon[0]);
        Character& striker = Adventurer("carpenter", blow.weapon, {-1.2f, -0.5f}, false);
        PlayThrough("STRIKE", striker, {&target});
        EXPECT_EQ(sounds, std::vector<std::string>{blow.sound});
        EXPECT_EQ(tally, blow.shown);
        Recycle(striker);
    }
}

TEST_F(StrikeAndWeaponSkillTest, TheSmashesAroundATargetLandWhereTheBlowFell) {
    Character& target = Creature("guard", {1.2f, -0.5f});
    Character& striker = Adventurer("carpenter", {}, {-1.2f, -0.5f}, false);
    const glm::vec2 c = target.GetCenterPosition();
    Play("STRIKE", striker, {&target});
    target.transform.SetLocalPosition(glm::vec3(2.f, 0.5f, 0.f));  // knocked away at once
    std::vector<glm::vec2> smashes;
    for (int frame = 0; frame < 30; ++frame) {
        for (const SpriteFX* each : EffectsOf("smash_1")) {
            const glm::vec2 at(each->transform.Position());
            if (std::none_of(smashes.begin(), smashes.end(), [&](glm::vec2 s) { return glm::distance(s, at) < 1e-4f; }))
                smashes.push_back(at);
        }
        Step();
    }
    const std::vector<glm::vec2> expected = {c, c + glm::vec2(0.1f, -0.1f), c + glm::vec2(-0.1f, -0.2f),
                                             c + glm::vec2(0.f, -0.1f)};
    ASSERT_EQ(smashes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_LT(glm::distance(smashes[i], expected[i]), 1e-3f) << i;
}

TEST_F(StrikeAndWeaponSkillTest, EnemiesStrikeWithTheirSkillsOwnLook) {
    Character& front = Adventurer("nurse", {}, {-1.2f, -0.5f}, false);
    Character& behind = Adventurer("nurse", {}, {2.4f, -0.5f}, false);  // a member who got round the back
    Character& guard = Creature("guard", {1.2f, -0.5f});
    Play("STRIKE", guard, {&front, &behind});
    auto slashes = EffectsOf("slash");
    ASSERT_EQ(slashes.size(), 2u);
    // Drawn for a target on the striker's left; the one on his right sees it mirrored.
    const auto mirrored = [](const SpriteFX* inFx) { return inFx->spriteRenderer->FlipX(); };
    EXPECT_EQ(std::count_if(slashes.begin(), slashes.end(), mirrored), 1);
    ASSERT_TRUE(RunToCompletion());
    Step(60);

    // The plain strike forgot its choice: a brute that hits blunt smashes.
    Character& brute = Creature("guard", {1.8f, -0.5f}, CharacterFlags::BLUNT_DMG);
    PlayThrough("STRIKE", brute, {&front});
    EXPECT_EQ(tally, (EffectCounts{{"smash_1", 4}}));
    EXPECT_EQ(sounds, std::vector<std::string>{"strike"});

    // A crosscut is green and lingers as it fades after its frames.
    PlayThrough("CROSSCUT", guard, {&front});
    EXPECT_EQ(sounds, std::vector<std::string>{"crosscut"});
    completions = 0;
    Play("CROSSCUT", guard, {&front});
    const SpriteFX* cut = EffectsOf("crosscut").at(0);
    const Color tint = cut->spriteRenderer->GetColor();
    EXPECT_EQ(std::tuple(tint.r, tint.g, tint.b), std::tuple(0.f, 1.f, 0.f));
    Step(36);  // past its five frames of 0.1 s
    ASSERT_EQ(EffectsOf("crosscut").size(), 1u);
    EXPECT_LT(cut->GetAlpha(), 1.f);
    EXPECT_GT(cut->GetAlpha(), 0.f);

    // The medium slash has no fade: gone with its last frame.
    ASSERT_TRUE(RunToCompletion());
    completions = 0;
    Play("STRIKE_HORIZONTAL_MEDIUM", guard, {&front});
    Step(30);  // four frames of 1/12 s, and a little
    EXPECT_TRUE(EffectsOf("slash_horizontal_med").empty());
    ASSERT_TRUE(RunToCompletion());
}

TEST_F(StrikeAndWeaponSkillTest, TheDoubleStrikeUsesTheStrikersOwnWeaponsOnEitherSide) {
    // An arena opponent's blades are his, not the player's: the file owns neither.
    for (bool forEnemy : {false, true}) {
        SCOPED_TRACE(forEnemy ? "arena opponent" : "party member");
        const float side = forEnemy ? 1.f : -1.f;
        Character& wielder = Adventurer("dual_wield", {"99", "192"}, {1.2f * side, -0.5f}, forEnemy);
        Character& target =
            forEnemy ? Adventurer("nurse", {}, {-1.2f, -0.5f}, false) : Creature("guard", {1.2f, -0.5f});
        PlayThrough("DUAL_STRIKE", wielder, {&target});
        EXPECT_EQ(sounds, (std::vector<std::string>{"dark_slash", "backdraft", "time_sword"}));
        EXPECT_EQ(tally["crosscut"], 1);
        EXPECT_EQ(tally["eye_laser"], 1);
        EXPECT_EQ(tally["smash_1"], 0);
        EXPECT_GT(tally["explosion_small"], 0);  // the red trail
        Recycle(wielder);
        Recycle(target);
    }
    // One blade: the second blow is bare-handed.
    Character& wielder = Adventurer("dual_wield", {"99"}, {-1.2f, -0.5f}, false);
    Character& target = Creature("guard", {1.2f, -0.5f});
    PlayThrough("DUAL_STRIKE", wielder, {&target});
    EXPECT_EQ(sounds, (std::vector<std::string>{"dark_slash", "backdraft", "strike"}));
    EXPECT_EQ(tally["smash_1"], 4);
}

TEST_F(StrikeAndWeaponSkillTest, ThrownBladesPassEdgeToEdgeAndFlashEverySecondPass) {
    struct Throw {
        std::string_view skill;
        std::vector<std::string> weapon;
        int passes;
        std::string icon;
    };
    const Throw throws[] = {
        {.skill = "SHADOW_SLICER", .weapon = {}, .passes = 8, .icon = "i125"},
        {.skill = "SHADOW_SLICER", .weapon = {"99"}, .passes = 8, .icon = "i99"},
        {.skill = "SHADOW_SLICER_2", .weapon = {"192"}, .passes = 4, .icon = "i192"},
    };
    std::vector<Character*> targets = {&Creature("guard", {1.2f, -0.5f}), &Creature("guard", {1.8f, -0.6f})};
    for (const Throw& each : throws) {
        SCOPED_TRACE(std::string(each.skill) + " " + each.icon);
        Character& slicer = Adventurer("dark_lord", each.weapon, {-1.2f, -0.5f}, false);
        flashes.clear();
        tally.clear();
        seen.clear();
        sounds.clear();
        completions = 0;
        Play(each.skill, slicer, targets);
        std::string shown;
        float farthest = 0.f;
        for (int frame = 0; frame < 900 && completions == 0; ++frame) {
            for (const SpriteFX* blade : EffectsOf("custom_sprite")) {
                if (blade->spriteRenderer->GetSprite()) shown = blade->spriteRenderer->GetSprite()->name;
                farthest = std::max(farthest, std::abs(blade->transform.Position().x));
            }
            StepAndTally(1);
        }
        ASSERT_EQ(completions, 1);
        EXPECT_EQ(shown, each.icon);
        EXPECT_NEAR(farthest, 3.8f, 0.05f);
        EXPECT_EQ(Count("spin_into"), each.passes);
        ASSERT_EQ(flashes.size(), static_cast<std::size_t>(each.passes / 2));
        EXPECT_NEAR(flashes[0].r, 0xb8 / 255.f, 1e-4f);
        EXPECT_EQ(tally["sonic_burst"], 2);
        Recycle(slicer);
    }
}

class OnlyAnAdventurerCanThrowHisWeapon : public StrikeAndWeaponSkillTest,
                                          public testing::WithParamInterface<std::string_view> {};

TEST_P(OnlyAnAdventurerCanThrowHisWeapon, ACreatureTryingIsAMistakeInTheData) {
    Character& target = Adventurer("nurse", {}, {-1.2f, -0.5f}, false);
    Character& guard = Creature("guard", {1.2f, -0.5f});
    const std::string skill(GetParam());
    Play(skill, guard, {&target});
    try {
        RunToCompletion();
        ADD_FAILURE() << skill << " played for a creature";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(error.what(), "Skill " + skill + " cannot be used by non player characters");
    }
    EXPECT_EQ(completions, 0);
    SkillAnimator::Current()->Abandon();
}

INSTANTIATE_TEST_SUITE_P(ThrownWeapons, OnlyAnAdventurerCanThrowHisWeapon,
                         testing::Values("SHADOW_SLICER", "SWEEPING_SMASH"));

TEST_F(StrikeAndWeaponSkillTest, TheHammerSweepsOutAndBackOverEveryTarget) {
    std::vector<Character*> targets = {&Creature("guard", {1.2f, -0.5f}), &Creature("guard", {1.8f, -0.6f}),
                                       &Creature("guard", {2.4f, -0.7f})};
    Character& smasher = Adventurer("dark_lord", {}, {-1.2f, -0.5f}, false);
    const glm::vec2 start = smasher.GetProjectileSpawnPosition();
    Play("SWEEPING_SMASH", smasher, targets);
    float reach = 0.f;
    for (int frame = 0; frame < 900 && completions == 0; ++frame) {
        for (const SpriteFX* hammer : EffectsOf("custom_sprite"))
            reach = std::max(reach, hammer->transform.Position().x);
        StepAndTally(1);
    }
    // Three units out from where he throws it, after his step forward.
    EXPECT_NEAR(reach, start.x + 0.6f + 3.f, 0.1f);
    EXPECT_EQ(tally["hit_big"], 3);
    EXPECT_EQ(sounds, (std::vector<std::string>{"slash_sword", "boulder"}));
}

}  // namespace
}  // namespace brim::test
