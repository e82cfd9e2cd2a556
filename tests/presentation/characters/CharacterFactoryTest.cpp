// The factory's characters: real people and creatures built from the shipped art, the pools' limits, the
// shared scenery records, and what a character is like once it comes back from its pool.
#include <gtest/gtest.h>

#include "core/context/GameContext.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/RenderOrder.h"
#include "presentation/characters/CharacterFixture.h"
#include "presentation/characters/CreatureSprite.h"
#include "presentation/characters/CustomHumanSprite.h"
#include "ui/input/InputAdapter.h"

namespace brim::test {
namespace {

class CharacterFactoryTest : public CharacterFixture {};

TEST_F(CharacterFactoryTest, AHiredAdventurerStandsIdlesAndTurns) {
    auto member = Hire("dual_wield");
    Character& character = Request(*member);
    CustomHumanSprite* human = character.GetHumanSprite();
    ASSERT_NE(human, nullptr);
    EXPECT_EQ(character.gameObject.Name(), "char_dual_wield");
    // The picture hangs on a child, so its parent must lead back to the very character that was
    // requested.
    EXPECT_EQ(&human->gameObject.Parent()->GetComponent<Character>()->gameObject, &character.gameObject);
    const std::string gender = member->GetGenderString();
    EXPECT_EQ(Shown(human->sprBody), "body_" + std::to_string(member->body) + "_" + gender + "_idle");
    EXPECT_EQ(Shown(human->sprHead), "head_" + std::to_string(member->head) + "_" + gender);
    EXPECT_EQ(Shown(human->sprOutfit), "outfit_" + std::to_string(member->outfit) + "_" + gender + "_idle");
    EXPECT_EQ(Shown(human->sprEyes), "eyes_open");

    character.LoadAdventureSprites();
    character.PlayAnim(CharacterAnimation::IDLE);
    bool swayed = false, blinked = false;
    // Swaying and blinking have their own timing, so five seconds of steps are watched and one
    // sight of each is enough.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        Step();
        swayed |= human->idlePoseState == 2;
        blinked |= Shown(human->sprEyes) == "eyes_blink";
    }
    EXPECT_TRUE(swayed);
    EXPECT_TRUE(blinked);

    character.SetDirection(-1);
    // The character writes its direction into the member's data as well, and the picture turns by
    // a negative x scale.
    EXPECT_EQ(member->direction, -1);
    EXPECT_LT(human->transform.LocalScale().x, 0.f);
    character.FlipDirection();
    EXPECT_GT(human->transform.LocalScale().x, 0.f);
    // Last, because the list is only filled as sprites are asked for.
    EXPECT_TRUE(Missing().empty()) << ::testing::PrintToString(Missing());
}

TEST_F(CharacterFactoryTest, ACreatureCyclesItsFramesAndFacesLeftByItsArt) {
    auto rat = Enemy("rat");
    Character& character = Request(*rat);
    CreatureSprite* creature = character.GetCreatureSprite();
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(Shown(creature->rendrSprite), "rat_0");
    character.LoadAdventureSprites();
    character.PlayAnim(CharacterAnimation::IDLE);
    std::vector<std::string> seen;
    // Only changes of picture are collected, and the loop ends at six of them or after three
    // seconds; five are enough to see the round close.
    for (int frame = 0; frame < 3 * 60 && seen.size() < 6; ++frame) {
        Step();
        const std::string now = Shown(creature->rendrSprite);
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    ASSERT_GE(seen.size(), 5u);
    // Four frames play round; the first step may come from any point of frame 0's hold.
    const std::vector<std::string> round = {"rat_0", "rat_1", "rat_2", "rat_3"};
    // The successor of the picture before is looked up: after rat_3 at index 3 comes (3 + 1) % 4 =
    // 0, rat_0.
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], round[(std::find(round.begin(), round.end(), seen[i - 1]) - round.begin() + 1) % 4]);

    // The art looks left, so facing right is the mirrored case, the reverse of a human figure.
    EXPECT_GT(creature->transform.LocalScale().x, 0.f);
    character.SetDirection(1);
    EXPECT_LT(creature->transform.LocalScale().x, 0.f);
    EXPECT_TRUE(Missing().empty()) << ::testing::PrintToString(Missing());
}

TEST_F(CharacterFactoryTest, ThePoolsHoldFortyCharactersAndHandOutTheLowestFreeOne) {
    auto rat = Enemy("rat");
    auto member = Hire("thief");
    std::vector<Character*> taken;
    // Humans and creatures have their own limits (30 and 10): fill the forty with both.
    for (int i = 0; i < 30; ++i) taken.push_back(&Request(*member));
    for (int i = 0; i < 10; ++i) taken.push_back(&Request(*rat));
    // Both limits are used up, so a request is refused with an exception instead of making a
    // forty-first figure.
    EXPECT_THROW(characters->RequestCharacter(*member), std::logic_error);
    Recycle(*taken[7]);
    Character& again = Request(*member);
    // The eighth place is the only free one, so the same object has to come back.
    EXPECT_EQ(&again, taken[7]);
}

TEST_F(CharacterFactoryTest, SceneryFiguresOfOneIdShareOneRecordButNotTheCatalogues) {
    Character& first = characters->RequestCharacterPrototype("tavern_owner");
    Character& second = characters->RequestCharacterPrototype("tavern_owner");
    ASSERT_EQ(first.data, second.data);
    // The two figures share a copy of the catalogue's record. Turning the first writes -1 into
    // that copy, the second reads it in SyncDirection, and the catalogue keeps 1.
    EXPECT_NE(first.data, &CharacterData::Get("tavern_owner"));
    first.SetDirection(-1);
    second.SyncDirection();
    EXPECT_EQ(second.direction, -1);
    EXPECT_EQ(CharacterData::Get("tavern_owner").direction, 1);
}

TEST_F(CharacterFactoryTest, ARecycledCharacterComesBackBare) {
    auto member = Hire("miner");
    Character& character = Request(*member);
    // These settings could cling to the pooled object: layer, direction, shadow, readout and
    // listener are changed here and looked for again below.
    character.gameObject.SetLayer(GameContext::LAYER_UI);
    character.SetDirection(-1);
    character.AddShadow(RenderOrder::ADVENTURE_CHARACTER_SHADOWS);
    character.AddStatContainer();
    character.EnableInteraction();
    int clicks = 0;
    auto connection = character.OnClick.Connect([&clicks](Character&) { ++clicks; });
    Recycle(character);
    EXPECT_EQ(pools.poolShadows->ActiveCount(), 0u);
    EXPECT_EQ(pools.poolStatContainers->ActiveCount(), 0u);
    EXPECT_EQ(characters->humanSpritePool.ActiveCount(), 0u);

    // The next user is a creature, so the human picture has to be swapped out as well.
    auto rat = Enemy("rat");
    Character& again = Request(*rat);
    ASSERT_EQ(&again, &character);
    EXPECT_EQ(again.direction, 1);
    EXPECT_EQ(again.gameObject.Layer(), GameContext::LAYER_DEFAULT);
    EXPECT_FALSE(again.HasShadow());
    EXPECT_EQ(again.statContainer, nullptr);
    ASSERT_NE(again.GetCreatureSprite(), nullptr);
    again.EnableInteraction();
    // The connection object is still alive and interaction is on again, so a count of 0 means that
    // the recycling dropped the listener.
    again.GetCreatureSprite()->GetInputAdapter().OnClick.Emit();
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace brim::test
