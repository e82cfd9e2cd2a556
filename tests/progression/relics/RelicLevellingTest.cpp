/*
 * Exercises the pricing, checking and committing of relic levels against a bare save file. A test
 * puts a relic copy in the file, asks for an offer in essence or caps, passes it to Check and then
 * hands the same offer to Commit, which changes the relic and the balance. The file is not
 * initialised here, so the fixture sizes the lists these rules read.
 */
#include "model/relics/Relic.h"
#include "persistence/save/SaveFile.h"
#include "progression/ProgressionFixture.h"
#include "progression/relics/RelicLevelling.h"

namespace brim::test {
namespace {

class RelicLevellingTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Relic::CreateRelics();
        // The tests write index 2 of this list with at(), which throws on a list too short.
        file.highestLevelsCompleted.resize(SaveFile::NUM_HIGHEST_LEVELS);
        file.gameStats.resize(EnumCount<GameStat>(), 0);
    }
    // Works on a copy, so levelling leaves the catalogue row alone. The starting level is set
    // without recording an investment, which lets a later check of the amount invested see nothing
    // but what a commit spent.
    std::shared_ptr<Relic> Own(std::string_view inId, std::int32_t inLevel) {
        auto relic = std::make_shared<Relic>(Relic::GetRelic(inId).GetCopy());
        relic->SetLevelWithoutTrackingAmountInvested(inLevel);
        file.AddRelic(relic);
        return relic;
    }
    SaveFile file;
};

TEST_F(RelicLevellingTest, ExactPricesSumLevelByLevel) {
    auto relic = Own("1", 1);
    EXPECT_EQ(RelicLevelling::EssenceOffer(*relic, file, 1).price, BigInteger(1));
    EXPECT_EQ(RelicLevelling::EssenceOffer(*relic, file, 5).price, BigInteger(21));  // 1 + 2 + 4 + 6 + 8
    // A single step is priced from the current level: at level 10 it costs 19, whatever the levels
    // below it cost.
    relic->SetLevelWithoutTrackingAmountInvested(10);
    EXPECT_EQ(RelicLevelling::EssenceOffer(*relic, file, 1).price, BigInteger(19));
}

TEST_F(RelicLevellingTest, StepsWrapBothWaysAndMaxComesWithThePrimalLand) {
    const std::vector<std::int32_t> plain{1, 5, 10, 25, 100, 1000};
    EXPECT_EQ(RelicLevelling::EssenceSteps(file), plain);
    EXPECT_EQ(RelicLevelling::StepAlong(plain, 1, -1), 1000);
    EXPECT_EQ(RelicLevelling::StepAlong(plain, 1000, +1), 1);
    EXPECT_EQ(RelicLevelling::StepAlong(plain, 25, +1), 100);
    // 7 is not in the list, so the walk begins at the first stride, 1, and one step forward gives
    // 5.
    EXPECT_EQ(RelicLevelling::StepAlong(plain, 7, +1), 5);  // an unknown stride counts as the first
    // The bound is exclusive: exactly 100,000 keeps the six plain strides, and one level more
    // appends the max stride at the end.
    file.highestLevelsCompleted.at(2) = 100'000;
    EXPECT_EQ(RelicLevelling::EssenceSteps(file).size(), 6u);
    file.highestLevelsCompleted.at(2) = 100'001;
    EXPECT_EQ(RelicLevelling::EssenceSteps(file).back(), RelicLevelling::MAX_STEP);
}

TEST_F(RelicLevellingTest, CommittingRaisesTheRelicAndSpendsWhatWasShown) {
    auto relic = Own("101", 1);
    file.essence = 100;
    file.caps = 150;
    // Five levels from level 1 cost 21, so the commit leaves 100 - 21 = 79 essence, takes the
    // relic to level 6 and records 21 as invested.
    const auto essence = RelicLevelling::EssenceOffer(*relic, file, 5);
    ASSERT_EQ(RelicLevelling::Check(file, *relic, essence), std::nullopt);
    RelicLevelling::Commit(file, *relic, essence);
    EXPECT_EQ(relic->level(), 6);
    EXPECT_EQ(file.essence, BigInteger(79));
    EXPECT_EQ(relic->amountInvested(), BigInteger(21));

    // The caps offer gives five levels for 100 caps: level 6 becomes 11 and 150 caps become 50,
    // too few for the same offer a second time.
    const auto caps = RelicLevelling::CapsOffer();
    ASSERT_EQ(RelicLevelling::Check(file, *relic, caps), std::nullopt);
    RelicLevelling::Commit(file, *relic, caps);
    EXPECT_EQ(relic->level(), 11);
    EXPECT_EQ(file.caps, 50);
    EXPECT_EQ(RelicLevelling::Check(file, *relic, caps), Refusal{"NOT_ENOUGH_CAPS"});
    EXPECT_EQ(RelicLevelling::Check(file, *relic, RelicLevelling::EssenceOffer(*relic, file, 1000)),
              Refusal{"NOT_ENOUGH_ESSENCE"});
    // Check only judges; after two refusals the level and the caps stand where the last commit
    // left them.
    EXPECT_EQ(relic->level(), 11);
    EXPECT_EQ(file.caps, 50);
}

TEST_F(RelicLevellingTest, MaxOffersWhatTheEssenceBuysAndAtLeastOneLevel) {
    // Above the 100,000 bound, so the max stride is one the file really has.
    file.highestLevelsCompleted.at(2) = 200'000;
    auto relic = Own("100", 1);
    file.essence = 0;
    auto poor = RelicLevelling::EssenceOffer(*relic, file, RelicLevelling::MAX_STEP);
    // With no essence the offer still names one level, so there is a price to show, and it is left
    // to Check to refuse it.
    EXPECT_EQ(poor.levels, 1);
    EXPECT_TRUE(poor.estimated);
    EXPECT_EQ(RelicLevelling::Check(file, *relic, poor), Refusal{"NOT_ENOUGH_ESSENCE"});

    file.essence = 1'000'000;
    auto rich = RelicLevelling::EssenceOffer(*relic, file, RelicLevelling::MAX_STEP);
    EXPECT_GT(rich.levels, 100);
    ASSERT_EQ(RelicLevelling::Check(file, *relic, rich), std::nullopt);
    RelicLevelling::Commit(file, *relic, rich);
    EXPECT_EQ(relic->level(), 1 + rich.levels);
    EXPECT_EQ(file.essence, BigInteger(1'000'000) - rich.price);
    // The price of a max offer is estimated, so this guards against an estimate that overshoots
    // and drives the balance below zero.
    EXPECT_GE(file.essence.Sign(), 0);
}

TEST_F(RelicLevellingTest, ARelicNearItsTopLosesTheCapsOfferAndIsRefusedAtIt) {
    // The caps offer is five levels or nothing: 95 + 5 lands exactly on 100 and is allowed, while
    // 98 + 5 = 103 would pass the top.
    auto relic = Own("13", 95);  // tops out at 100
    EXPECT_TRUE(RelicLevelling::OffersCapsLevels(*relic));
    relic->SetLevelWithoutTrackingAmountInvested(98);
    EXPECT_FALSE(RelicLevelling::OffersCapsLevels(*relic));
    file.essence = 1'000;
    relic->SetLevelWithoutTrackingAmountInvested(100);
    EXPECT_EQ(RelicLevelling::Check(file, *relic, RelicLevelling::EssenceOffer(*relic, file, 1)),
              Refusal{"RELIC_AT_MAX_LEVEL"});
    EXPECT_TRUE(RelicLevelling::OffersCapsLevels(Relic::GetRelic("100")));
}

}  // namespace
}  // namespace brim::test
