// The on-screen character around its picture: the dodge, the status marks, sleep, the exhaustion sign,
// the shadow's size and place, and the hp and mp readout.
#include <gtest/gtest.h>

#include <filesystem>

#include "adventure/trip/SpawnPattern.h"
#include "engine/render/CameraView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesh.h"
#include "presentation/RenderOrder.h"
#include "presentation/anim/SpriteAnimator.h"
#include "presentation/characters/CharacterFixture.h"
#include "presentation/characters/CreatureSprite.h"
#include "presentation/characters/CustomHumanSprite.h"
#include "presentation/fx/Shaker.h"
#include "ui/WorldBox.h"

namespace brim::test {
namespace {

class CharacterTest : public CharacterFixture {};

// EVADE moves the character as a whole: it stops a running shake, puts the character 0.15 behind
// its recorded origin (1 to 0.85) and lets it glide back over the next steps. The picture's own
// animation state stays IDLE throughout.
TEST_F(CharacterTest, ADodgeHopsBackAndGlidesHomeWithoutTheSprite) {
    auto member = Hire("thief");
    Character& character = Request(*member);
    character.transform.SetLocalPosition(glm::vec3(1.f, 0.f, 0.f));
    // The glide ends at the recorded origin, so it has to be recorded after the character is
    // placed.
    character.RecordOrigin();
    character.PlayAnim(CharacterAnimation::IDLE);
    character.SetShake(0.1f, 0.f, 0.1f, ShakeType::RANDOM);
    character.PlayAnim(CharacterAnimation::EVADE);
    EXPECT_EQ(character.shaker->shakeStrength, 0.f);
    EXPECT_FLOAT_EQ(character.transform.LocalPosition().x, 0.85f);
    EXPECT_EQ(character.GetHumanSprite()->curAnimationState, CharacterAnimation::IDLE);
    Step(30);
    EXPECT_FLOAT_EQ(character.transform.LocalPosition().x, 1.f);
}

// Applying the effect twice must not make a second pair: the pointer to the first mark stays the
// same. The two marks mirror each other around x 0, and the first one's order is one below the
// readouts.
TEST_F(CharacterTest, StunMarksComeOnceAndGoOnlyAsAPair) {
    auto troll = Enemy("rat");
    Character& character = Request(*troll);
    character.ApplyStatusEffectVisual(StatusEffectType::STUNNED);
    SpriteRenderer* first = character.rendrStun1;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Shown(first), "stun_sm");
    character.ApplyStatusEffectVisual(StatusEffectType::STUNNED);
    EXPECT_EQ(character.rendrStun1, first);
    EXPECT_EQ(first->SortingOrder(), RenderOrder::ADVENTURE_STAT_CONTAINERS - 1);
    EXPECT_NEAR(character.rendrStun2->transform.LocalPosition().x, -first->transform.LocalPosition().x, 1e-6f);
    character.RemoveStatusEffectVisual(StatusEffectType::STUNNED);
    EXPECT_EQ(character.rendrStun1, nullptr);
}

TEST_F(CharacterTest, SleepClosesOnlyHumanEyesButEveryLivingSleeperSnores) {
    auto member = Hire("psychic");
    auto rat = Enemy("rat");
    Character& person = Request(*member);
    Character& beast = Request(*rat);
    for (CharacterData* each : std::initializer_list<CharacterData*>{member.get(), rat.get()})
        each->ApplyStatusEffect(StatusEffect(StatusEffectType::SLEEP, 3));
    person.ApplyStatusEffectVisual(StatusEffectType::SLEEP);
    beast.ApplyStatusEffectVisual(StatusEffectType::SLEEP);
    EXPECT_EQ(Shown(person.GetHumanSprite()->sprEyes), "eyes_blink");
    EXPECT_FALSE(person.GetHumanSprite()->sprPupils->Enabled());
    Step(2 * 60 + 2);
    // A little over two seconds brings one snore from each sleeper, hence two texts in use.
    EXPECT_EQ(fx->textFXPool.ActiveCount(), 2u);
    rat->SetDead(true);
    const float stopped = beast.sleepZTimer;
    Step(60);
    // Death freezes the beast's timer, while the person's, which started again after the snore,
    // runs on for about another second.
    EXPECT_EQ(beast.sleepZTimer, stopped);
    EXPECT_GT(person.sleepZTimer, 0.9f);
    person.RemoveStatusEffectVisual(StatusEffectType::SLEEP);
    EXPECT_EQ(Shown(person.GetHumanSprite()->sprEyes), "eyes_open");
}

TEST_F(CharacterTest, TheExhaustionSignIsOneAnimationWhileTiredAndNoneAfter) {
    auto member = Hire("miner");
    Character& character = Request(*member);
    // The count in the data decides: at 2 a sync makes the sign once and keeps it on a second
    // sync, and at 0 a sync takes it away.
    member->exhaustionTurnCount = 2;
    character.SyncExhaustionIndicator();
    SpriteAnimator* sign = character.animExhaust;
    ASSERT_NE(sign, nullptr);
    character.SyncExhaustionIndicator();
    EXPECT_EQ(character.animExhaust, sign);
    member->exhaustionTurnCount = 0;
    character.SyncExhaustionIndicator();
    EXPECT_EQ(character.animExhaust, nullptr);
}

// A plain TEST, since the name is worked out from the number alone and needs neither a stage nor
// the art. 3 is padded to 03, while 10 already fills both digits.
TEST(ShadowSizes, TwoDigitNamesAndTheAcceptedRange) {
    EXPECT_EQ(CharacterShadow::GetSizeTextForSize(3), "_shadow03");
    EXPECT_EQ(CharacterShadow::GetSizeTextForSize(10), "_shadow10");
}

TEST_F(CharacterTest, ShadowsAcceptSizesUpToThirtySixAndTheGiantsOwn) {
    CharacterShadow& shadow = *pools.poolShadows->GetNext();
    for (int ok : {1, 36, 5000}) EXPECT_NO_THROW(shadow.SetSize(ok)) << ok;
    // 36 passes and 37 does not, 1 passes and 0 does not, and 4999 shows that 5000 is let in by
    // itself, not as the end of a longer range.
    for (int bad : {0, -1, 37, 4999}) EXPECT_THROW(shadow.SetSize(bad), std::invalid_argument) << bad;
    Recycle(shadow);
    CharacterShadow& fresh = *pools.poolShadows->GetNext();
    EXPECT_FLOAT_EQ(fresh.rendrShadow->GetColor().a, CharacterShadow::SHADOW_ALPHA);
}

TEST_F(CharacterTest, ACreaturesShadowIsMirroredWithItAndStaysOnTheGround) {
    auto rat = Enemy("rat");
    // Offsets are in art pixels, 100 to the unit: 12 and -3 put the shadow at 1 + 0.12 = 1.12 and
    // -0.5 - 0.03 = -0.53 while the rat faces left, as drawn. Facing right mirrors x only, to 1 -
    // 0.12 = 0.88.
    rat->shadowOffset = {12.f, -3.f};
    Character& character = Request(*rat);
    character.transform.SetLocalPosition(glm::vec3(1.f, -0.5f, 0.f));
    character.SetDirection(-1);
    character.AddShadow(RenderOrder::ADVENTURE_CHARACTER_SHADOWS);
    CharacterShadow& shadow = *character.GetShadow();
    EXPECT_EQ(Shown(shadow.rendrShadow), CharacterShadow::GetSizeTextForSize(rat->shadowSize));
    EXPECT_NEAR(shadow.transform.Position().x, 1.12f, 1e-5f);
    EXPECT_NEAR(shadow.transform.Position().y, -0.53f, 1e-5f);
    character.SetDirection(1);
    character.SyncFullShadowPosition();
    EXPECT_NEAR(shadow.transform.Position().x, 0.88f, 1e-5f);

    character.transform.SetLocalPosition(glm::vec3(1.5f, 0.4f, 0.f));  // a jump
    Step();
    // The x follows the jump, 1.5 - 0.12 = 1.38, but y stays at the height it had on the ground.
    // GetBaseYPosition reports that ground height too, not the character's 0.4.
    EXPECT_NEAR(shadow.transform.Position().x, 1.38f, 1e-5f);
    EXPECT_NEAR(shadow.transform.Position().y, -0.53f, 1e-5f);
    EXPECT_THROW(character.AddShadow(0), std::logic_error);
    EXPECT_FLOAT_EQ(character.GetBaseYPosition(), -0.53f);
}

// Height is that of the picture over the character's own place, so only the sprite's transform is
// raised. The shadow starts at its size of 10, has lost one size at 0.5 and another at 0.8, and is
// no smaller at 1.
TEST_F(CharacterTest, AFlyersShadowShrinksAsItRises) {
    auto bat = Enemy("rat");
    bat->SetFlightValue(100, 5);
    bat->shadowSize = 10;
    Character& character = Request(*bat);
    character.AddShadow(0);
    CreatureSprite& sprite = *character.GetCreatureSprite();
    const std::vector<std::pair<float, std::string>> heights = {
        {0.1f, "_shadow10"}, {0.3f, "_shadow10"}, {0.5f, "_shadow09"}, {0.8f, "_shadow08"}, {1.f, "_shadow08"}};
    for (const auto& [y, name] : heights) {
        sprite.transform.SetLocalPosition(glm::vec3(0.f, y, 0.f));
        Step();
        EXPECT_EQ(Shown(character.GetShadow()->rendrShadow), name) << y;
    }
}

struct HpCase {
    std::int64_t hp, maxHp;
    std::string text;
    Color color;
};

TEST_F(CharacterTest, TheReadoutShowsNumbersInTheirColours) {
    auto member = Hire("thief");
    Character& character = Request(*member);
    StatContainer& readout = character.AddStatContainer();
    const Color green{0.f, 1.f, 0.f, 1.f}, red{1.f, 0.f, 0.f, 1.f};
    // Full is green, 20 of 100 or less is red, and white lies between; 21 and 20 stand on the two
    // sides of that limit.
    const std::vector<HpCase> cases = {
        {99999, 99999, "99999", green},  {100, 100, "100", green}, {99, 100, "99", Color::White()},
        {21, 100, "21", Color::White()}, {20, 100, "20", red},     {0, 100, "0", red},
    };
    for (const HpCase& each : cases) {
        member->stats().Set("max_hp", each.maxHp);
        member->stats().Set("hp", each.hp);
        character.SyncStatContainerData();
        EXPECT_EQ(readout.txtHp->GetText(), each.text);
        EXPECT_EQ(readout.txtHp->GetColor(), each.color) << each.hp;
    }
    // 99999 is still written out in full, and by 100000 another form has taken over.
    EXPECT_EQ(StatContainer::FormatStat(99999), "99999");
    EXPECT_NE(StatContainer::FormatStat(100000), "100000");

    // 0 of 0 is both full and empty, and it gets neither green nor red.
    member->stats().Set("max_mp", 0);
    member->stats().Set("mp", 0);
    character.SyncStatContainerData();
    EXPECT_EQ(readout.txtMp->GetColor(), Color::White());
}

// Every formation a party can stand in, from one member to six, standing or ambushed, with the widest
// numbers a readout can show: each label and icon keeps a margin inside the narrowest view and stays
// clear of every adventurer's figure, its own and its neighbours'.
TEST_F(CharacterTest, EveryPartyPlaceKeepsItsWidestReadoutInViewAndOffEveryFigure) {
    SpawnPattern::CreateSpawnPatterns();
    const auto fonts = CharacterAssetFolder() / "fonts";
    // Without the face the measurements below mean nothing, so its absence ends the test here.
    ASSERT_TRUE(std::filesystem::exists(fonts / "latin.json"));
    services.fonts.mainFont = Font::LoadWithOutline(fonts, "latin");
    const float edge = CameraView::NATIVE_WIDTH / 2.f / CameraView::PIXELS_PER_UNIT;
    // The figure as the player sees it: what its body draws and what its head draws, in the world.
    const auto drawnParts = [](const Character& inFigure) {
        const CustomHumanSprite* human = inFigure.GetHumanSprite();
        std::vector<WorldRect> parts;
        for (const GameObject* part : {human->bodyContainer, human->headContainer}) {
            // The box starts inside out, so the first Spanning takes over that sprite's bounds,
            // and a part that draws nothing keeps maxX below minX and is left out.
            WorldRect box{1e9f, 1e9f, -1e9f, -1e9f};
            for (const SpriteRenderer* drawn : part->GetComponentsInChildren<SpriteRenderer>()) {
                if (!drawn->Enabled() || !drawn->GetSprite()) continue;
                box = box.Spanning(drawn->WorldBounds());
            }
            if (box.maxX > box.minX) parts.push_back(box);
        }
        return parts;
    };
    // Normal heads run through three numbers, six sizes and two stances, 36 formations. Big heads
    // keep only the four-digit number, with ambushed parties of one to six and standing ones of
    // one and two, 8 more.
    for (const bool bigHeads : {false, true})
        for (const std::int64_t widest : {std::int64_t{8888}, std::int64_t{99999}, std::int64_t{888888888888}}) {
            for (std::size_t size = 1; size <= 6; ++size) {
                for (const bool ambushed : {false, true}) {
                    // Doubled heads fill the gaps of a standing line of three or more: there a four-digit
                    // number has nowhere to go clear of them, so the big heads are held to the rest.
                    if (bigHeads && (widest != 8888 || (!ambushed && size > 2))) continue;
                    const SpawnPattern& pattern = ambushed
                                                      ? SpawnPattern::GetAmbushedPlayerSpawnPatternForTeamSize(size)
                                                      : SpawnPattern::GetStandardPlayerSpawnPatternForTeamSize(size);
                    // Request takes a plain reference to the data, so these pointers have to keep
                    // it alive until the party goes back to the pool.
                    std::vector<std::shared_ptr<PlayerCharacterData>> members;
                    std::vector<Character*> party;
                    // The owner tells a member's own body and head from his neighbours', which the
                    // icon check below treats differently.
                    struct Part {
                        WorldRect box;
                        float feetX;
                        const Character* owner;
                    };
                    std::vector<Part> figures;
                    // The whole party is placed and measured before a readout is added, so that
                    // labels are compared with members placed later in the pattern too.
                    for (const SpawnPoint& place : pattern.spawnPoints()) {
                        auto member = members.emplace_back(Hire("thief"));
                        for (const StatKey stat : {StatKey("max_hp"), StatKey("hp"), StatKey("max_mp"), StatKey("mp")})
                            member->stats().Set(stat, static_cast<double>(widest));
                        Character& character = *party.emplace_back(&Request(*member));
                        character.transform.SetPosition(glm::vec2(place.position.x, place.position.y));
                        character.SetDirection(place.direction == Direction::RIGHT ? 1 : -1);
                        // The head has to grow before the figure is measured, or the boxes would
                        // hold the small one.
                        if (bigHeads) character.GiveBigHead();
                        const std::vector<WorldRect> parts = drawnParts(character);
                        ASSERT_EQ(parts.size(), 2u) << "the figure draws a body and a head";
                        for (const WorldRect& part : parts) figures.push_back({part, place.position.x, &character});
                    }
                    for (Character* character : party) {
                        StatContainer& readout = character->AddStatContainer();
                        // The pool's readouts were made before the face was loaded.
                        for (TextMesh* label : {readout.txtHp, readout.txtMp}) label->SetFont(services.fonts.mainFont);
                        character->SyncStatContainerData();
                        EXPECT_NEAR(readout.transform.Position().y, character->transform.Position().y + 0.45f, 1e-5f)
                            << "whatever the head, the readout keeps its height above the feet";
                        // The icons before the numbers keep their margin inside the view and off the other
                        // figures, and off the member's own reach (hair and arms, 17 pixels either side of his
                        // feet): pushed off his back where the view's edge would pull them onto it. Doubled
                        // heads are let overlap them.
                        const glm::vec3 feet = character->transform.Position();
                        const WorldRect reach{feet.x - 0.17f, feet.y, feet.x + 0.17f, feet.y + 0.6f};
                        for (const SpriteRenderer* icon : {readout.rendrHp, readout.rendrMp}) {
                            ASSERT_NE(icon->GetSprite(), nullptr);
                            const WorldRect drawn = icon->WorldBounds();
                            const std::string where = icon->GetSprite()->name + " of the member at " +
                                                      std::to_string(feet.x) + " of " + std::to_string(size) +
                                                      (ambushed ? " ambushed" : "");
                            EXPECT_GE(drawn.minX, -edge + StatContainer::EDGE_MARGIN - 1e-4f) << where;
                            EXPECT_LE(drawn.maxX, edge - StatContainer::EDGE_MARGIN + 1e-4f) << where;
                            if (bigHeads) continue;
                            EXPECT_FALSE(Overlap(drawn, reach)) << where << " stands on his own back";
                            for (const Part& part : figures) {
                                // The member's own drawn parts are passed over, as the reach above
                                // stands in for them.
                                if (part.owner == character) continue;
                                EXPECT_FALSE(Overlap(drawn, part.box))
                                    << where << " runs into the figure at " << part.feetX;
                            }
                        }
                        for (TextMesh* label : {readout.txtHp, readout.txtMp}) {
                            // LocalBounds is relative to the label, so the label's place in the
                            // world is added before it is compared with the figures.
                            const WorldRect bounds = label->LocalBounds();
                            const glm::vec3 at = label->transform.Position();
                            const WorldRect text{at.x + bounds.minX, at.y + bounds.minY, at.x + bounds.maxX,
                                                 at.y + bounds.maxY};
                            const std::string where = std::to_string(size) + (ambushed ? " ambushed" : "") +
                                                      (bigHeads ? " with big heads" : "") + " at " +
                                                      std::to_string(character->transform.Position().x) + " showing " +
                                                      label->GetText();
                            // A label without width could hardly run into anything, and the checks
                            // below would pass without meaning.
                            ASSERT_GT(text.maxX, text.minX) << "the label is measured in its face";
                            EXPECT_TRUE(label->Outline()) << "a number reads over any backdrop";
                            EXPECT_GE(text.minX, -edge + StatContainer::EDGE_MARGIN) << where;
                            EXPECT_LE(text.maxX, edge - StatContainer::EDGE_MARGIN) << where;
                            // Unlike the icons, a number has to stay clear of its owner's figure
                            // as well, with no exception for big heads.
                            for (const Part& part : figures)
                                EXPECT_FALSE(Overlap(text, part.box))
                                    << where << " runs into the figure at " << part.feetX;
                        }
                    }
                    // The formations ask for 150 figures in all, far over the 30 humans the
                    // factory can have out at once, so each party has to go back before the next.
                    for (Character* character : party) {
                        // Put back by hand, so that a figure taken from the pool for the next
                        // formation starts with a head of normal size.
                        if (bigHeads) character->GetHumanSprite()->headContainer->transform.SetLocalScale(1.f);
                        // The readout goes first: a recycled character no longer holds a pointer
                        // to it.
                        Recycle(*character->statContainer);
                        Recycle(*character);
                    }
                }
            }
        }
}

// Creatures come in every size, so a creature's number keeps its whole box even with another creature
// close beside it, as a boss's hangers-on stand at its feet.
TEST_F(CharacterTest, ACreaturesNumberKeepsItsBoxBesideAnotherCreature) {
    const auto fonts = CharacterAssetFolder() / "fonts";
    ASSERT_TRUE(std::filesystem::exists(fonts / "latin.json"));
    services.fonts.mainFont = Font::LoadWithOutline(fonts, "latin");
    auto left = Enemy("rat"), right = Enemy("rat");
    left->stats().Set("max_hp", 99999);
    left->stats().Set("hp", 99999);
    Character& near = Request(*left);
    Character& beside = Request(*right);
    near.transform.SetPosition(glm::vec2(-0.4f, -1.25f));
    // The second rat starts 2.5 units above, out of the way, and later stands 0.4 to the right at
    // the same height.
    beside.transform.SetPosition(glm::vec2(-0.4f, 1.25f));
    StatContainer& readout = near.AddStatContainer();
    readout.txtHp->SetFont(services.fonts.mainFont);
    near.SyncStatContainerData();
    const float alone = readout.txtHp->FontSize();
    // A short number could keep its size even in a narrower box, so this makes sure that the
    // comparison below would notice a box that had shrunk.
    EXPECT_GT(alone, 0.95f * StatContainer::TEXT_SIZE) << "the widest plain number nearly fills its box";
    beside.transform.SetPosition(glm::vec2(0.f, -1.25f));
    near.SyncStatContainerData();
    EXPECT_EQ(readout.txtHp->FontSize(), alone);
    Recycle(readout);
    Recycle(beside);
    Recycle(near);
}

TEST_F(CharacterTest, StatusIconsTakeOneSlotATypeAndTheAutoCritOnlyAFreeOne) {
    auto member = Hire("thief");
    Character& character = Request(*member);
    StatContainer& readout = character.AddStatContainer();
    auto& effects = member->statusEffects();
    effects.emplace_back(StatusEffectType::POISON, 3);
    effects.emplace_back(StatusEffectType::POISON, 2);
    effects.emplace_back(StatusEffectType::BURN, 0);  // spent: no icon
    member->autoCritsRemaining = 1;
    character.SyncStatContainerData();
    EXPECT_TRUE(readout.StatusEffectIsListed(StatusEffectType::POISON));
    EXPECT_FALSE(readout.StatusEffectIsListed(StatusEffectType::BURN));
    // Two poisons take one slot, and the spent burn takes none, so slot 1 is the first free one
    // and goes to the auto crit.
    EXPECT_EQ(readout.statusIcons[1]->gameObject.Name(), "icn_auto_crit");
    EXPECT_EQ(readout.GetPositionOfStatusIcon(StatusEffectType::BURN), glm::vec3(0.f));

    effects.clear();
    // Five different types ask for more slots than there are. The last, SPEED_DOWN, gets none, and
    // the auto crit still left in the data does not push one of the others out.
    for (auto type : {StatusEffectType::POISON, StatusEffectType::BURN, StatusEffectType::SLEEP,
                      StatusEffectType::CONFUSION, StatusEffectType::SPEED_DOWN})
        effects.emplace_back(type, 3);
    character.SyncStatContainerData();
    EXPECT_EQ(readout.GetNextAvailableStatusIcon(), nullptr);
    EXPECT_FALSE(readout.StatusEffectIsListed(StatusEffectType::SPEED_DOWN));
    for (SpriteRenderer* slot : readout.statusIcons) EXPECT_NE(slot->gameObject.Name(), "icn_auto_crit");

    // After hiding and showing the mp line the icon row has to stand 0.22 below its parent's own
    // place; the cast to vec2 leaves depth out of the comparison.
    readout.HideMP();
    readout.ShowMP();
    EXPECT_EQ(glm::vec2(readout.statusIconContainer->transform.LocalPosition()), glm::vec2(0.f, -0.22f));
}

TEST_F(CharacterTest, TheChefsReadoutKeepsItsIngredients) {
    auto chef = Hire("chef");
    Character& character = Request(*chef);
    StatContainer& readout = character.AddStatContainer();
    // For a chef the mp line shows the number of ingredients, and the sync that follows must not
    // write the mp over the 7.
    readout.UpdateMPStatWithNumIngredientsAvailable(7);
    character.SyncStatContainerData();
    EXPECT_EQ(readout.txtMp->GetText(), "7");
}

}  // namespace
}  // namespace brim::test
