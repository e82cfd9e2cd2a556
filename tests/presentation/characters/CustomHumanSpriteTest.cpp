// The layered human: which hand takes which item, the stone and ice looks and what is left of them,
// gloves, the female head, the swing and the idle animation's pauses.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "model/characters/SkinColor.h"
#include "model/items/Item.h"
#include "model/status/StatusEffect.h"
#include "presentation/characters/CharacterFixture.h"
#include "presentation/characters/CharacterViews.h"
#include "presentation/characters/CustomHumanSprite.h"
#include "presentation/characters/ItemSprite.h"

namespace brim::test {
namespace {

// Checks layered human figures by hiring or building a member record, requesting a figure for it,
// and reading the colours, materials, sprite names and parents of its pieces. Figures come from a
// pool, so several tests recycle one and look for traces on the next. Looks are put on and taken
// off through the Character, while the results are read from its human sprite. Equipment has to be
// loaded before a test can ask which hand holds an item or how it is drawn.
class CustomHumanSpriteTest : public CharacterFixture {
protected:
    CustomHumanSprite& Human(Character& inCharacter) { return *inCharacter.GetHumanSprite(); }
    // Which hand container holds the item sprite of that base id: "left", "right" or "".
    std::string HandOf(CustomHumanSprite& inHuman, const std::string& inBaseId) {
        // Compares the item's parent object with the two hand containers. The empty answer covers
        // both an item with no sprite and one worn somewhere other than a hand.
        for (ItemSprite* each : inHuman.equipmentSprites) {
            if (each->targetItem->baseId() != inBaseId) continue;
            if (each->gameObject.Parent() == inHuman.handLeftContainer) return "left";
            if (each->gameObject.Parent() == inHuman.handRightContainer) return "right";
        }
        return "";
    }
};

// Three lists read side by side: items[i] goes into slots[i] and must end up in hands[i], so they
// need equal lengths.
struct HandCase {
    std::vector<ItemType> slots;
    std::vector<std::string> items;
    std::vector<std::string> hands;  // the hand of each item, in slot order
};

TEST_F(CustomHumanSpriteTest, WeaponsGoLeftFirstAndShieldsRightFirst) {
    // An item's kind picks its preferred hand and a second of the same kind takes the other. Two
    // weapons give left then right, two shields right then left, and a mixed pair ends the same
    // way in either slot order.
    const std::vector<HandCase> cases = {
        {{ItemType::WEAPON, ItemType::WEAPON}, {"1", "3"}, {"left", "right"}},
        {{ItemType::WEAPON, ItemType::SHIELD}, {"1", "2"}, {"left", "right"}},
        {{ItemType::SHIELD, ItemType::WEAPON}, {"2", "1"}, {"right", "left"}},
        {{ItemType::SHIELD, ItemType::SHIELD}, {"2", "4"}, {"right", "left"}},
    };
    for (const HandCase& each : cases) {
        std::vector<EquipmentSlot> slots;
        // Slots are numbered from 1 by position, whatever their type, so a weapon and a shield get
        // 1 and 2.
        for (std::size_t i = 0; i < each.slots.size(); ++i) slots.emplace_back(each.slots[i], static_cast<int>(i) + 1);
        auto member = Opponent("dual_wield", slots, each.items);
        Character& character = Request(*member);
        character.LoadEquipmentSprites();
        for (std::size_t i = 0; i < each.items.size(); ++i)
            EXPECT_EQ(HandOf(Human(character), each.items[i]), each.hands[i]) << each.items[0] << "+" << each.items[1];
        // Giving the figure back must also give back its item sprites; the pool count after the
        // loop would show any that stayed out.
        Recycle(character);
    }
    EXPECT_EQ(items->itemSpritePool.ActiveCount(), 0u);

    // Weapon 1 takes the left hand and shield 2 the right, so weapon 3 finds neither free and
    // loading must throw.
    auto third =
        Opponent("dual_wield", {{ItemType::WEAPON, 1}, {ItemType::SHIELD, 1}, {ItemType::WEAPON, 2}}, {"1", "2", "3"});
    Character& character = Request(*third);
    EXPECT_THROW(character.LoadEquipmentSprites(), std::logic_error);
    EXPECT_EQ(Human(character).equipmentSprites.size(), 2u);  // what was placed stays
}

TEST_F(CustomHumanSpriteTest, ArmourHidesTheOutfitAndBringsItsCapeForEveryPose) {
    auto member = Opponent("dual_wield", {{ItemType::ARMOR, 1}, {ItemType::WEAPON, 1}}, {"107", "12"});
    Character& character = Request(*member);
    character.LoadEquipmentSprites();
    CustomHumanSprite& human = Human(character);
    EXPECT_FALSE(human.sprOutfit->Enabled());
    EXPECT_EQ(Shown(human.sprCape), "i107_cape");
    // One order below the figure itself, which puts the cape behind the body.
    EXPECT_EQ(human.sprCape->SortingOrder(), human.GetOrderInLayer() - 1);
    character.LoadAdventureSprites();
    character.SetPose(CharacterPose::ATTACK_1);
    // The pose adds its suffix to the cape's name, so i107_cape becomes i107_cape_atk1, and going
    // back to idle must drop it again.
    EXPECT_EQ(Shown(human.sprCape), "i107_cape_atk1");
    // The armour is first in the list because its slot comes first in the record.
    ItemSprite* armour = human.equipmentSprites[0];
    EXPECT_EQ(Shown(armour->spriteRenderer), "i107_" + member->GetGenderString() + "_atk1");
    character.SetPose(CharacterPose::IDLE_1);
    EXPECT_EQ(Shown(human.sprCape), "i107_cape");
    human.ShowOutfit();
    EXPECT_TRUE(human.sprOutfit->Enabled());
    human.HideOutfit();
    EXPECT_FALSE(human.sprOutfit->Enabled());
    // Checked last so that it covers both poses; the names found are printed if it fails.
    EXPECT_TRUE(Missing().empty()) << ::testing::PrintToString(Missing());
}

TEST_F(CustomHumanSpriteTest, AHumanRecycledWhileFrozenHandsOnNoBlue) {
    auto frozen = Hire("thief");
    Character& first = Request(*frozen);
    first.ApplyStatusEffectVisual(StatusEffectType::FROZEN);
    CustomHumanSprite& sprite = Human(first);
    // Proves the blue was really on before recycling. Without it the white checks below could pass
    // on a figure that was never tinted.
    ASSERT_EQ(sprite.sprHairFront->GetColor(), CustomHumanSprite::FROZEN_BLUE);
    Recycle(first);

    auto next = Hire("miner");
    Character& second = Request(*next);
    // The rest means something only if the pool hands out the very same sprite again, so the test
    // stops here if it does not.
    ASSERT_EQ(second.GetHumanSprite(), &sprite);
    for (SpriteRenderer* piece : {sprite.sprHairFront, sprite.sprHairBack, sprite.sprOutfit, sprite.sprAccessory,
                                  sprite.sprMouth, sprite.sprCape})
        EXPECT_EQ(piece->GetColor(), Color::White()) << piece->gameObject.Name();
    // The skin must come from the new record, not from the thief who wore the figure before.
    EXPECT_EQ(sprite.GetSkinColor(), ToColor(next->GetSkinColor()));
    EXPECT_FALSE(sprite.isStone);
    EXPECT_EQ(MaterialOf(sprite.sprHairFront), "matUnlitSprite");
}

TEST_F(CustomHumanSpriteTest, StoneAndIceComeOffWhole) {
    auto member = Hire("thief");  // bare hands, which take the skin
    Character& character = Request(*member);
    CustomHumanSprite& human = Human(character);
    const Color skin = human.GetSkinColor();
    const Color pupils = human.sprPupils->GetColor();

    character.ApplyStatusEffectVisual(StatusEffectType::STONE);
    // Applied twice on purpose. If the second call took the grey for the normal colour, the single
    // removal below would give back grey instead of skin.
    character.ApplyStatusEffectVisual(StatusEffectType::STONE);
    EXPECT_EQ(human.GetSkinColor(), CustomHumanSprite::STONE_GREY);
    EXPECT_EQ(MaterialOf(human.sprOutfit), "matGrayscale");
    character.RemoveStatusEffectVisual(StatusEffectType::STONE);
    EXPECT_EQ(human.GetSkinColor(), skin);
    EXPECT_EQ(human.sprPupils->GetColor(), pupils);
    EXPECT_EQ(MaterialOf(human.sprOutfit), "matUnlitSprite");

    character.ApplyStatusEffectVisual(StatusEffectType::FROZEN);
    EXPECT_EQ(human.sprHandLeft->GetColor(), CustomHumanSprite::FROZEN_BLUE);
    character.RemoveStatusEffectVisual(StatusEffectType::FROZEN);
    // The hands and the outfit were both tinted but go back to different colours: bare hands to
    // the skin tone, the outfit to white.
    EXPECT_EQ(human.sprHandLeft->GetColor(), skin);
    EXPECT_EQ(human.sprOutfit->GetColor(), Color::White());
    EXPECT_EQ(MaterialOf(human.sprHandLeft), "matUnlitSpriteColorOverlay");
}

// The see-through look keeps the person's own tone, and taking it off gives that tone back, not white.
TEST_F(CustomHumanSpriteTest, CamouflageKeepsTheTintedSkinAndGivesItBack) {
    auto member = Hire("thief");  // bare hands, which take the skin
    Character& character = Request(*member);
    CustomHumanSprite& human = Human(character);
    const Color skin = ToColor(SkinColor::DARK_2);
    character.SetSkinColor(skin);
    // Recorded after the tint, so that the colours to give back are those of the new tone and not
    // the ones the thief was hired with.
    character.RecordNormalSpriteColors();

    character.ApplyCamouflage();
    EXPECT_EQ(human.GetSkinColor(), skin.WithAlpha(0.35f));
    EXPECT_EQ(human.sprHandLeft->GetColor(), skin.WithAlpha(0.35f));
    // Camouflage goes on through its own call but comes off as the EVADE_UP effect.
    character.RemoveStatusEffectVisual(StatusEffectType::EVADE_UP);
    EXPECT_EQ(human.GetSkinColor(), skin);
    EXPECT_EQ(human.sprHead->GetColor(), skin);
    EXPECT_EQ(human.sprHandRight->GetColor(), skin);
}

// A material is put over the whole person, what he wears included, and the plain material gives him his
// own look back: the hands their own material, an unplated weapon the plain one.
TEST_F(CustomHumanSpriteTest, AMaterialCoversTheWholePersonAndThePlainOneGivesHisOwnLookBack) {
    auto member = Opponent("dual_wield", {{ItemType::WEAPON, 1}}, {"1"});
    Character& character = Request(*member);
    // The weapon's sprite must exist before the material is set, since it is one of the pieces
    // checked; the size check below also guards the call to front().
    character.LoadEquipmentSprites();
    CustomHumanSprite& human = Human(character);
    ASSERT_EQ(human.equipmentSprites.size(), 1u);
    const std::vector<SpriteRenderer*> pieces = {human.sprBody,
                                                 human.sprHead,
                                                 human.sprOutfit,
                                                 human.sprHairFront,
                                                 human.sprHandLeft,
                                                 human.sprHandRight,
                                                 human.equipmentSprites.front()->spriteRenderer};

    character.SetMaterial(CharacterViews::GetMaterial(CharacterViews::MAT_GRAYSCALE));
    for (const SpriteRenderer* piece : pieces) EXPECT_EQ(MaterialOf(piece), "matGrayscale");

    character.SetMaterial(CharacterViews::GetMaterial(CharacterViews::MAT_UNLIT_SPRITE));
    EXPECT_EQ(MaterialOf(human.sprOutfit), "matUnlitSprite");
    EXPECT_EQ(MaterialOf(human.sprBody), "matUnlitSprite");
    // Which material is right depends on the record's hands: gloves are drawn plain, while bare
    // hands need the overlay material that carries the skin tint.
    EXPECT_EQ(MaterialOf(human.sprHandLeft),
              human.treatHandsAsGloves ? "matUnlitSprite" : "matUnlitSpriteColorOverlay");
    EXPECT_EQ(MaterialOf(human.equipmentSprites.front()->spriteRenderer), "matUnlitSprite");
}

TEST_F(CustomHumanSpriteTest, GlovesStayWhiteUnderEverySkin) {
    auto member = Hire("thief");
    for (int hands : {1, 2, 3, 4, 5}) {
        // The same record serves all five passes, so its hands are changed before a figure is
        // requested for it. Values 2 to 4 are gloves, while 1 and 5 are bare.
        member->hands = hands;
        Character& character = Request(*member);
        CustomHumanSprite& human = Human(character);
        const bool gloves = hands >= 2 && hands <= 4;
        character.SetSkinColor(ToColor(SkinColor::DARK_2));
        character.RecordNormalSpriteColors();
        // Freezing and thawing sends the hands through the restoring of colours, where a glove
        // could wrongly pick up the dark skin tone.
        character.ApplyStatusEffectVisual(StatusEffectType::FROZEN);
        character.RemoveStatusEffectVisual(StatusEffectType::FROZEN);
        EXPECT_EQ(human.sprHandRight->GetColor(), gloves ? Color::White() : ToColor(SkinColor::DARK_2))
            << "hands " << hands;
        EXPECT_EQ(MaterialOf(human.sprHandRight), gloves ? "matUnlitSprite" : "matUnlitSpriteColorOverlay");
        // Recycled before the next pass, so a glove look left on a pooled figure would show when
        // the hands turn bare again at 5.
        Recycle(character);
    }
}

TEST_F(CustomHumanSpriteTest, AWomansHeadRestsAPixelLower) {
    auto man = Hire("miner");
    auto woman = Hire("huntress");
    ASSERT_EQ(woman->gender, Gender::FEMALE);
    ASSERT_EQ(man->gender, Gender::MALE);
    Character& him = Request(*man);
    Character& her = Request(*woman);
    // The gap must be the same in every one of these poses: his head height less hers is 0.01
    // units, one pixel at 100 pixels a unit. Local positions are compared, so where the two
    // figures stand does not matter.
    for (CharacterPose pose : {CharacterPose::IDLE_1, CharacterPose::ATTACK_2, CharacterPose::DEFEND}) {
        him.SetPose(pose);
        her.SetPose(pose);
        EXPECT_NEAR(Human(him).headContainer->transform.LocalPosition().y -
                        Human(her).headContainer->transform.LocalPosition().y,
                    0.01f, 1e-5f);
    }
}

TEST_F(CustomHumanSpriteTest, ASwingRepeatsButIdleDoesNotRestart) {
    auto member = Hire("dual_wield");
    Character& character = Request(*member);
    character.LoadAdventureSprites();
    CustomHumanSprite& human = Human(character);
    const std::string atk1 = "body_" + std::to_string(member->body) + "_" + member->GetGenderString() + "_atk1";
    const std::string atk2 = "body_" + std::to_string(member->body) + "_" + member->GetGenderString() + "_atk2";
    // The second pass begins with the atk2 body still showing. Playing ATTACK again must therefore
    // start the swing over at atk1 and not be ignored as already playing.
    for (int swing = 0; swing < 2; ++swing) {
        character.PlayAnim(CharacterAnimation::ATTACK);
        EXPECT_EQ(Shown(human.sprBody), atk1) << "swing " << swing;
        Step(10);
        EXPECT_EQ(Shown(human.sprBody), atk2) << "swing " << swing;
    }

    character.PlayAnim(CharacterAnimation::IDLE);
    // A few steps move the idle timer on, so that a restart would show as a changed value in the
    // exact comparison below.
    Step(3);
    const float timer = human.idlePoseTimer;
    character.PlayAnim(CharacterAnimation::IDLE);
    EXPECT_EQ(human.idlePoseTimer, timer);
}

TEST_F(CustomHumanSpriteTest, AnImmobileHumanNeitherBlinksNorSways) {
    auto member = Hire("nurse");
    Character& character = Request(*member);
    character.PlayAnim(CharacterAnimation::IDLE);
    // The stun lands after idle has begun, so it has to halt an animation already running, not
    // just keep one from starting.
    member->ApplyStatusEffect(StatusEffect(StatusEffectType::STUNNED, 3));
    CustomHumanSprite& human = Human(character);
    const int pose = human.idlePoseState;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Step();
        // Looked at after each of the 360 steps, so even a blink one frame long is caught, and the
        // test stops at the first.
        ASSERT_EQ(Shown(human.sprEyes), "eyes_open");
        ASSERT_EQ(human.idlePoseState, pose);
    }
}

}  // namespace
}  // namespace brim::test
