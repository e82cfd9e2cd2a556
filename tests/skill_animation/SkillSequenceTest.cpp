// The six steps every use runs through: an enemy's named skill is announced, read and taken down around
// the main step; a party member's use of the same skill, and any unnamed skill, pass straight through;
// a use that finishes at once is over inside the call that starts it. And the shared step forward: a
// walker hops, a flyer slides, a burrower stays in its hole and flashes.
#include <gtest/gtest.h>

#include "skill_animation/SkillAnimationFixture.h"

namespace brim::test {
namespace {

class SkillSequenceTest : public SkillAnimationFixture {
protected:
    // The frame on which the use first asked for the sound, counting from its start.
    int FrameOfFirst(std::string_view inSound) {
        for (int frame = 0; frame < 600; ++frame) {
            if (Count(inSound) > 0) return frame;
            Step();
        }
        return -1;
    }
};

TEST_F(SkillSequenceTest, AnEnemysNamedSkillIsAnnouncedAndGivenTimeToBeRead) {
    for (float speed : {1.f, 2.f}) {
        SCOPED_TRACE(speed);
        GameContext::SetGameAnimationSpeed(speed);
        int mainStepAt[2] = {0, 0};
        for (bool forEnemy : {false, true}) {
            const float side = forEnemy ? 1.f : -1.f;
            Character& slicer = Adventurer("dark_lord", {}, {1.2f * side, -0.5f}, forEnemy);
            Character& target =
                forEnemy ? Adventurer("nurse", {}, {-1.2f, -0.5f}, false) : Creature("guard", {1.2f, -0.5f});
            eventLog.heard.clear();
            sounds.clear();
            completions = 0;
            SkillAnimator& animation = Play("SHADOW_SLICER", slicer, {&target});
            auto marker = animation.EAnimationComplete.Connect([this] { eventLog.heard.push_back({"COMPLETE", {}}); });
            mainStepAt[forEnemy] = FrameOfFirst("throw");
            ASSERT_TRUE(RunToCompletion());
            using Heard = std::vector<std::pair<std::string, std::vector<std::string>>>;
            if (forEnemy)
                EXPECT_EQ(eventLog.heard, (Heard{{"SHOW_SKILL_NAME_REQUESTED", {"SHADOW_SLICER"}},
                                                 {"HIDE_SKILL_NAME_REQUESTED", {}},
                                                 {"COMPLETE", {}}}));
            else
                EXPECT_EQ(eventLog.heard, (Heard{{"COMPLETE", {}}}));
            Recycle(slicer);
            Recycle(target);
        }
        // The name waits 0.3 s of the trip's time: 18 frames, 9 on the doubled speed.
        EXPECT_NEAR(mainStepAt[1] - mainStepAt[0], 18.f / speed, 1.f);
    }
}

TEST_F(SkillSequenceTest, AnUnnamedSkillOfAnEnemyPassesWithoutAnnouncement) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    Character& target = Adventurer("nurse", {}, {-1.2f, -0.5f}, false);
    Play("STRIKE", guard, {&target});
    ASSERT_TRUE(RunToCompletion());
    EXPECT_TRUE(eventLog.heard.empty());
}

TEST_F(SkillSequenceTest, DefendingIsOverInsideTheCallThatStartsIt) {
    Character& member = Adventurer("blacksmith", {}, {-1.2f, -0.5f}, false);
    Play("DEFEND", member, {&member});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SkillAnimator::StepIndex(), SkillAnimator::NUM_STEPS);
    EXPECT_EQ(SkillAnimator::Current(), nullptr);
    EXPECT_EQ(member.GetHumanSprite()->GetCurAnimationState(), CharacterAnimation::DEFEND);
    // Nobody listening: the end raises nothing and nothing fails.
    completion.Disconnect();
    Animation("SURRENDER").Play(member, {&member}, nullptr);
    EXPECT_EQ(completions, 1);
}

TEST_F(SkillSequenceTest, TheStepForwardHopsSlidesOrStaysInTheGround) {
    struct Mover {
        std::string_view id;
        CharacterFlags flags;
        float forward;  // how far it gets toward the party
        float rise;     // how high it gets on the way
        bool inverts;
    };
    const Mover movers[] = {
        {.id = "guard", .flags = CharacterFlags::NONE, .forward = 0.6f, .rise = 0.2f, .inverts = false},
        {.id = "fly", .flags = CharacterFlags::NONE, .forward = 0.6f, .rise = 0.f, .inverts = false},
        {.id = "guard", .flags = CharacterFlags::IN_GROUND, .forward = 0.f, .rise = 0.f, .inverts = true},
    };
    Character& target = Adventurer("nurse", {}, {-1.2f, -0.5f}, false);
    for (const Mover& mover : movers) {
        SCOPED_TRACE(std::string(mover.id) + (mover.inverts ? " in the ground" : ""));
        Character& enemy = Creature(mover.id, {1.2f, -0.5f}, mover.flags);
        // Left off its place by something earlier: the move starts from its origin all the same.
        enemy.transform.SetLocalPosition(glm::vec3(2.f, 0.3f, 0.f));
        sounds.clear();
        completions = 0;
        Play("STRIKE", enemy, {&target});
        float forward = 0.f, rise = 0.f;
        bool inverted = false;
        while (Count("strike") == 0) {
            const glm::vec3 at = enemy.transform.LocalPosition();
            forward = std::max(forward, enemy.origin.x - at.x);
            rise = std::max(rise, at.y - enemy.origin.y);
            inverted = inverted || MaterialOf(enemy.GetCreatureSprite()->rendrSprite) == "matNegative";
            Step();
        }
        EXPECT_NEAR(forward, mover.forward, 0.02f);
        EXPECT_NEAR(rise, mover.rise, 0.03f);
        EXPECT_EQ(inverted, mover.inverts);
        EXPECT_NE(MaterialOf(enemy.GetCreatureSprite()->rendrSprite), "matNegative");
        ASSERT_TRUE(RunToCompletion());
        Recycle(enemy);
    }
}

}  // namespace
}  // namespace brim::test
