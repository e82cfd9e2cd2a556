// The skills that move bodies: the darker lord's stomp (where the figure leaps, falls and lands, its
// flare and bursts, the caster back exactly where he crouched), Trample's charge to the feet and hop
// home, GravitySlam leaving the fallen alone, and the thief's hop in front of its mark and home again.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/render/SpriteRenderer.h"
#include "skill_animation/SkillAnimationFixture.h"
#include "skill_animation/moves/StompAnimation.h"

namespace brim::test {
namespace {

class MoveSkillTest : public SkillAnimationFixture {
protected:
    void StepToMainStep() {
        for (int frame = 0; SkillAnimator::StepIndex() < 4 && frame < 600; ++frame) Step();
    }
};

TEST_F(MoveSkillTest, TheStompLeapsFallsAndBouncesHomeAsTheFacingsSay) {
    struct Stomp {
        std::string_view skill;
        std::string flare;
        Color embers;
    };
    const Stomp stomps[] = {{"STOMP_1", "fx_stomp_1", {1.f, 235.f / 255.f, 4.f / 255.f, 1.f}},
                            {"STOMP_2", "fx_stomp_2", {1.f, 0.f, 1.f, 1.f}}};
    // The caster faces left (s = -1), its target right (d = 1).
    Character& lord = Adventurer("darker_lord", {}, {1.2f, -0.5f}, true);
    Character& target = Adventurer("nurse", {}, {-1.2f, -0.4f}, false);
    Step(2);
    const Stance before = StanceOf(lord);
    for (const Stomp& stomp : stomps) {
        SCOPED_TRACE(stomp.skill);
        Reset();
        auto& animation = dynamic_cast<StompAnimation&>(Play(stomp.skill, lord, {&target}));
        StepToMainStep();
        while (!animation.Figure()) Step();
        // The take-off: leaning +25 degrees, rising to the upper left; the caster is gone meanwhile.
        EXPECT_FALSE(lord.gameObject.ActiveSelf());
        GameObject& figure = *animation.Figure();
        EXPECT_FLOAT_EQ(figure.transform.LocalRotation(), 25.f);
        EXPECT_FALSE(figure.GetComponent<SpriteRenderer>()->FlipX());
        const glm::vec3 takeOff = figure.transform.Position();
        Step(6);
        EXPECT_LT(figure.transform.Position().x, takeOff.x);
        EXPECT_GT(figure.transform.Position().y, takeOff.y);

        // The fall: from 1 unit right of and 4 above the landing point, 0.5 right of and above the centre.
        while (!animation.FootFlare()) Step();
        const glm::vec2 c = target.GetCenterPosition();
        const glm::vec2 landing{c.x + 0.5f, c.y + 0.5f};
        EXPECT_NEAR(figure.transform.Position().x, landing.x + 1.f, 0.05f);
        EXPECT_NEAR(figure.transform.Position().y, landing.y + 4.f, 0.35f);
        EXPECT_FLOAT_EQ(figure.transform.LocalRotation(), -15.f);
        GameObject& flare = *animation.FootFlare();
        EXPECT_NEAR(flare.transform.LocalPosition().x, -0.5f, 1e-5f);
        EXPECT_NEAR(flare.transform.LocalPosition().y, -0.5f, 1e-5f);
        const auto* flareRenderer = flare.GetComponent<SpriteRenderer>();
        ASSERT_TRUE(flareRenderer->GetSprite());
        EXPECT_EQ(flareRenderer->GetSprite()->name, stomp.flare);
        std::vector<float> alphas;
        for (int frame = 0; frame < 4; ++frame) {
            alphas.push_back(flareRenderer->GetColor().a);
            Step();
        }
        for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_NE(alphas[i], alphas[i - 1]);
        for (float alpha : alphas) EXPECT_TRUE(std::abs(alpha - 0.6f) < 1e-5f || std::abs(alpha - 0.9f) < 1e-5f);
        for (const SpriteFX* ember : EffectsOf("particle")) {
            EXPECT_FLOAT_EQ(ember->spriteRenderer->GetColor().g, stomp.embers.g);
        }

        // The impact: three bursts at -45, 45 and 135 degrees on the target.
        while (EffectsOf("sonic_burst").empty()) Step();
        std::set<int> turns;
        for (const SpriteFX* burst : EffectsOf("sonic_burst"))
            turns.insert(static_cast<int>(std::lround(burst->transform.LocalRotation())));
        EXPECT_EQ(turns, (std::set<int>{-45, 45, 135}));
        EXPECT_FALSE(animation.FootFlare() == nullptr) << "the flare stays until the bounce";

        // The bounce spins him back at -800 degrees a second.
        while (animation.FootFlare()) Step();
        const float spinFrom = figure.transform.LocalRotation();
        Step(6);
        EXPECT_NEAR(figure.transform.LocalRotation() - spinFrom, -800.f * 6.f / 60.f, 15.f);

        ASSERT_TRUE(RunToCompletion());
        EXPECT_EQ(animation.Figure(), nullptr);
        EXPECT_TRUE(lord.gameObject.ActiveSelf());
        EXPECT_EQ(StanceOf(lord), before) << "back where he crouched, shadow and all";
        Step(120);
    }
}

TEST_F(MoveSkillTest, TrampleChargesToTheFeetAndHopsBackToItsOwnStart) {
    Character& beast = Creature("guard", {1.2f, -0.3f});
    Character& target = Adventurer("nurse", {}, {-1.2f, -0.8f}, false);
    const glm::vec3 start = beast.transform.Position();
    Play("TRAMPLE", beast, {&target});
    StepToMainStep();
    // A second of trembling about its place, then the charge.
    float widest = 0.f;
    for (int frame = 0; frame < 58; ++frame) {
        Step();
        widest = std::max(widest, std::abs(beast.transform.Position().x - start.x));
        EXPECT_FLOAT_EQ(beast.transform.Position().y, start.y);
    }
    EXPECT_NEAR(widest, 0.02f, 1e-4f);
    while (Count("ore_break") == 0) Step();
    EXPECT_LT(glm::distance(glm::vec2(beast.transform.Position()), target.GetBasePosition()), 0.05f);
    float highest = -9.f;
    while (completions == 0) {
        Step();
        highest = std::max(highest, beast.transform.Position().y);
    }
    EXPECT_GT(highest, start.y + 1.f) << "an arc, not a slide";
    EXPECT_NEAR(beast.transform.Position().x, start.x, 1e-4f);
    EXPECT_NEAR(beast.transform.Position().y, start.y, 1e-4f);
}

// The height a figure takes on screen: every picture drawn in the character's tree.
std::pair<float, float> FigureSpan(const Character& inCharacter) {
    float low = 1e9f, high = -1e9f;
    for (const SpriteRenderer* renderer : inCharacter.gameObject.GetComponentsInChildren<SpriteRenderer>()) {
        if (!renderer->Enabled() || !renderer->GetSprite()) continue;
        const WorldRect local = renderer->LocalBounds();
        for (float x : {local.minX, local.maxX})
            for (float y : {local.minY, local.maxY}) {
                const float at = renderer->transform.TransformPoint({x, y, 0.f}).y;
                low = std::min(low, at);
                high = std::max(high, at);
            }
    }
    return {low, high};
}

TEST_F(MoveSkillTest, GravitySlamLiftsAndDropsOnlyTheLivingOntoTheirHeads) {
    Character& guard = Creature("guard", {1.2f, -0.5f});
    std::vector<Character*> party;
    for (int i = 0; i < 3; ++i)
        party.push_back(&Adventurer("nurse", {}, {-0.8f - 0.7f * static_cast<float>(i), -0.5f}, false));
    // A creature among them: its picture hangs from its feet as an adventurer's does.
    party.push_back(&Creature("guard", {-0.4f, -1.f}));
    party[1]->data->SetDead(true);
    const std::vector<Stance> before = Stances();
    std::vector<std::pair<float, float>> upright;
    std::vector<glm::vec2> centres;
    for (Character* each : party) {
        upright.push_back(FigureSpan(*each));
        centres.push_back(each->GetCenterPosition());
    }
    Play("GRAVITY_SLAM", guard, party);
    StepToMainStep();
    StepAndTally(50);
    EXPECT_NEAR(party[0]->transform.Position().y, -0.5f + 4.f, 0.01f);
    EXPECT_NEAR(party[2]->transform.Position().y, -0.5f + 4.f, 0.01f);
    EXPECT_FLOAT_EQ(party[1]->transform.Position().y, -0.5f);
    while (Count("ore_break") == 0) StepAndTally(1);
    // Turned about the middle of its picture, a figure's centre lies as far the other side of that middle.
    // A pixel or two is the idle bob of the pictures.
    constexpr float BOB = 0.025f;
    auto turnedCentre = [&](std::size_t i) { return upright[i].first + upright[i].second - centres[i].y; };
    std::vector<float> blows, aims;
    for (const SpriteFX* blow : EffectsOf("hit_big")) blows.push_back(blow->transform.Position().y);
    for (std::size_t i : {0u, 2u, 3u}) aims.push_back(turnedCentre(i));
    std::ranges::sort(blows);
    std::ranges::sort(aims);
    ASSERT_EQ(blows.size(), aims.size());
    for (std::size_t i = 0; i < blows.size(); ++i)
        EXPECT_NEAR(blows[i], aims[i], BOB) << "each blow lands on the centre of a turned figure";
    StepAndTally(10);
    EXPECT_LT(party[0]->transform.LocalScale().y, 0.f) << "upside down";
    EXPECT_GT(party[1]->transform.LocalScale().y, 0.f);
    EXPECT_NEAR(party[0]->transform.Position().y, -0.5f, 1e-4f);
    EXPECT_NE(party[0]->transform.Position().x, party[0]->origin.x) << "shaking";
    // On its head in its own place: the turned figure covers the ground it stood on, feet up where its head
    // was, and its centre (where effects go) inside it.
    for (std::size_t i : {0u, 2u, 3u}) {
        SCOPED_TRACE(i);
        const auto [low, high] = FigureSpan(*party[i]);
        EXPECT_NEAR(low, upright[i].first, BOB) << "not hanging below its feet";
        EXPECT_NEAR(high, upright[i].second, BOB);
        const float centre = party[i]->GetCenterPosition().y;
        EXPECT_NEAR(centre, turnedCentre(i), BOB);
        EXPECT_GT(centre, low);
        EXPECT_LT(centre, high);
        EXPECT_NEAR(party[i]->GetBasePosition().y, low + high - party[i]->origin.y, BOB) << "feet up";
    }
    ASSERT_TRUE(RunToCompletion());
    EXPECT_EQ(tally["hit_big"], 3);
    EXPECT_EQ(Stances(), before);
    for (std::size_t i = 0; i < party.size(); ++i) {
        EXPECT_FLOAT_EQ(party[i]->transform.LocalScale().y, 1.f);
        const auto [low, high] = FigureSpan(*party[i]);
        EXPECT_NEAR(low, upright[i].first, 1e-5f) << "set right exactly as it stood";
        EXPECT_NEAR(high, upright[i].second, 1e-5f);
    }
    party[1]->data->SetDead(false);
}

TEST_F(MoveSkillTest, TheThiefHopsInFrontOfItsMarkJabsAndComesHome) {
    Character& thief = Adventurer("thief", {"152"}, {-1.2f, -0.5f}, false);
    Character& mark = Creature("guard", {2.f, -0.5f});
    Step(2);
    const Stance before = StanceOf(thief);
    for (std::string_view skill : {"PILFER", "RANSACK"}) {
        SCOPED_TRACE(skill);
        const bool ransack = skill == "RANSACK";
        Reset();
        Play(skill, thief, {&mark});
        StepAndTally(3);
        EXPECT_EQ(thief.GetOrderInLayer(), mark.GetOrderInLayer() + 100) << "drawn in front of its mark";
        EXPECT_FALSE(thief.GetShadow()->rendrShadow->Enabled());
        while (SkillAnimator::StepIndex() < 4) StepAndTally(1);
        EXPECT_NEAR(thief.transform.LocalPosition().x, 1.55f, 1e-3f) << "0.45 short of the mark";
        EXPECT_EQ(tally["sparkle_big_1"] + tally["sparkle_big_2"] > 0, ransack);
        EXPECT_EQ(tally["sparkle"] > 0, ransack);
        float farthest = 0.f;
        while (Count("steal") == 0) StepAndTally(1);
        for (int frame = 0; frame < 9; ++frame) {
            StepAndTally(1);
            farthest = std::max(farthest, thief.transform.LocalPosition().x);
        }
        EXPECT_NEAR(farthest, 1.8f, 0.05f) << "the jab reaches a quarter further right";
        EXPECT_NEAR(thief.transform.LocalPosition().x, 1.55f, 0.02f) << "and comes back";
        for (int frame = 0; completions == 0 && frame < 300; ++frame) StepAndTally(1);
        ASSERT_EQ(completions, 1);
        EXPECT_EQ(tally["crosscut"], ransack ? 1 : 0);
        EXPECT_EQ(Count("crosscut"), ransack ? 1 : 0);
        EXPECT_EQ(StanceOf(thief), before) << "home with its shadow, hands and drawing order";
        Step(60);
    }
}

}  // namespace
}  // namespace brim::test
