/*
 * Pins the meal and fish catalogues row by row and checks the texts, sprites and ingredient rules
 * built on them. The fixture fills both static catalogues before each test, and the tests read
 * them through lookups by id or by position. The last test swaps in the real game texts and goes
 * through each language, looking at spacing only.
 */
#include "base/EnumNames.h"
#include "core/locale/Language.h"
#include "core/services/StandaloneRuleServices.h"
#include "model/ModelFixture.h"
#include "model/items/ItemFixture.h"
#include "model/meals/FishData.h"
#include "model/meals/MealData.h"

namespace brim::test {
namespace {

class MealFishTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        MealData::CreateMeals();
        FishData::CreateFish();
    }
};

TEST_F(MealFishTest, TheMealTable) {
    struct Case {
        std::string id;
        int cost;
        MealTarget target;
        int modifier;
        MealEffect effect;
    };
    using enum MealEffect;
    // Rows stand in catalogue order, since the loop below compares them by position.
    const std::vector<Case> cases = {
        {"MEAL_0", 0, MealTarget::ALL_ALLIES, 0, NONE},
        {"MEAL_1", 2, MealTarget::RANDOM_ALLY, 1, RAISES_ATTACK},
        {"MEAL_2", 2, MealTarget::RANDOM_ALLY, 2, RAISES_MAX_HP},
        {"MEAL_3", 2, MealTarget::ALL_ALLIES, 1, TEAM_XP},
        {"MEAL_4", 4, MealTarget::ALL_ENEMIES, 25, CUTS_HP_SHARE},
        {"MEAL_5", 4, MealTarget::ALL_ALLIES, 10, GOLD_BOOST},
        {"MEAL_6", 4, MealTarget::ALL_ALLIES, 1, ORE_DROPS},
        {"MEAL_7", 5, MealTarget::ALL_ALLIES, 10, HEALS_MAX_HP_SHARE},
        {"MEAL_8", 10, MealTarget::ALL_ALLIES, 2, RAISES_MP},
        {"MEAL_9", 10, MealTarget::ALL_ALLIES, 10, CRIT_DAMAGE_BOOST},
        {"MEAL_10", 20, MealTarget::ALL_ALLIES, 5, ESSENCE_BOOST},
        {"MEAL_11", 20, MealTarget::ALL_ENEMIES, 20, LOWERS_ATTACK_SHARE},
    };
    // This has to be an ASSERT: with unequal sizes the loop would index past the end of the
    // catalogue.
    ASSERT_EQ(MealData::meals().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const MealData& meal = MealData::meals()[i];
        EXPECT_EQ(meal.id(), cases[i].id);
        EXPECT_EQ(meal.ingredientCost(), cases[i].cost) << meal.id();
        EXPECT_EQ(meal.target(), cases[i].target) << meal.id();
        EXPECT_EQ(meal.effectModifier(), cases[i].modifier) << meal.id();
        EXPECT_EQ(meal.effect(), cases[i].effect) << meal.id();
        // The two exceptions are the rows aimed at ALL_ENEMIES, so a new hostile meal has to be
        // added to this condition.
        EXPECT_EQ(meal.EffectIsFriendly(), meal.id() != "MEAL_4" && meal.id() != "MEAL_11") << meal.id();
        EXPECT_EQ(meal.EffectIsHealing(), meal.id() == "MEAL_7") << meal.id();
    }
    // The menu has four places, and MEAL_0, the meal without cost or effect, fills the last two.
    EXPECT_EQ(MealData::GenerateDefaultChefMenu(), (std::vector<std::string>{"MEAL_1", "MEAL_2", "MEAL_0", "MEAL_0"}));
    try {
        MealData::GetMeal("MEAL_12");
        // Reached only if the lookup did not throw. The try block is there because the message is
        // checked too, letter by letter.
        ADD_FAILURE();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Tried to retrieve non-existant meal 'MEAL_12'");
    }
}

TEST_F(MealFishTest, DescriptionsAndSprites) {
    // The text of MEAL_0 comes back with its placeholder unfilled.
    EXPECT_EQ(MealData::GetMeal("MEAL_0").GetDescription(), "Nothing {0}");
    EXPECT_EQ(MealData::GetMeal("MEAL_6").GetDescription(), "Heals 1 over 5 turns. Uses 4.");
    // The numbers come from the meal's row: 25 is its modifier and 4 its ingredient cost.
    EXPECT_EQ(MealData::GetMeal("MEAL_4").GetDescription(), "Burns for 25. Uses 4.");
    EXPECT_EQ(MealData::GetMeal("MEAL_0").GetSprite(), "char_portrait_none");
    EXPECT_EQ(MealData::GetMeal("MEAL_3").GetSprite(), "meal_3");
    EXPECT_EQ(MealData::allowedMealIngredients().size(), 47u);
    EXPECT_FALSE(MealData::IsAllowedMealIngredient("57"));
    EXPECT_TRUE(MealData::IsAllowedMealIngredient("208"));
    EXPECT_TRUE(MealData::IsAllowedMealIngredient("6"));
    EXPECT_FALSE(MealData::IsAllowedMealIngredient("116"));

    ASSERT_EQ(FishData::fish().size(), 2u);
    EXPECT_EQ(FishData::GetFish("1").effectModifier(), 1);
    // The sprite name joins the fish id with the area's name in lower case.
    EXPECT_EQ(FishData::GetFish("2").GetSprite(AdventureArea::TAR_SWAMP), "fish_2_tar_swamp");
    EXPECT_EQ(FishData::GetFish("1").GetSprite(AdventureArea::RIVER), "fish_1_river");
    EXPECT_EQ(FishData::GetFish("2").GetDescription(), "Strength 2.");
    EXPECT_THROW(FishData::GetFish("3"), std::out_of_range);
}

// Every meal's text in every language keeps one blank between its sentences, and none after a full-width
// stop: Chinese sets its sentences close ("…攻击。使用3种食材。").
TEST_F(MealFishTest, EveryMealsTextJoinsItsSentencesAsItsLanguageDoes) {
    // GetDescription is passed no locale; this object supplies the texts it reads, so it must live
    // until both loops are done.
    StandaloneRuleServices withTexts(7, {SourceDir()});
    for (Language language : EnumValues<Language>()) {
        withTexts.locale.SetLanguage(language);
        for (const MealData& meal : MealData::meals()) {
            const std::string text = meal.GetDescription();
            // Names language, meal and full text, because a failure inside two nested loops would
            // not tell which one broke.
            const std::string what = std::string(EnumName(language)) + " " + meal.id() + ": " + text;
            EXPECT_EQ(text.find("  "), std::string::npos) << what;
            // The three escaped bytes are the full-width stop in UTF-8, here followed by the blank
            // that must not be there.
            EXPECT_EQ(text.find("\xE3\x80\x82 "), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace brim::test
