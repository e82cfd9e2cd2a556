// A trip's loot: everything earned goes twice, into the trip's own bundle and at once into the save
// file, so a surrender or a defeat loses nothing. The treasure roll shared by chests and bonus paths,
// the item roll shared with enemy drops, the gold and essence multipliers, and the fourth and fifth
// steps of the trip: the treasure room after a boss level.

#include <limits>

#include "adventure/adventure/Adventure.h"
#include "adventure/adventure/ItemRoll.h"
#include "adventure/dungeon/DungeonData.h"
#include "base/Saturating.h"
#include "core/context/GameContext.h"
#include "core/ids/PurchaseId.h"
#include "core/util/Chance.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"

namespace brim {

namespace {

// Amounts beyond 64 bits are clamped to the limit, so the multiplier arithmetic below starts from
// a usable number.
std::int64_t ToInt64(const BigInteger& inValue) { return inValue.ToInt64Saturated(); }

}  // namespace

// Pays out in full on each call, so a reward must pass through here once and must not be added to
// the file separately.
void Adventure::AddLootBundle(const LootBundle& inBundle) {
    inBundle.CopyInto(adventureLoot);
    curFile->AddLootBundle(inBundle);
}

void Adventure::AddLoot(const Loot& inLoot) {
    adventureLoot.AddLoot(inLoot);
    curFile->AddLoot(inLoot);
}

// A 33 percent chance gives gold, otherwise one item is rolled; if that roll returns an empty id,
// nothing is added to the bundle.
void Adventure::RollTreasureForArea(LootBundle& inBundle) {
    if (PercentageChance(33)) {
        // Gold grows by 40 for every ten full levels, by whole division: level 57 gives 5 * 40 =
        // 200. Below level 10 the division would give 0, so 40 is the floor.
        const std::int64_t base = battleNum < 10 ? 40 : SaturatingMul<std::int64_t>(battleNum / 10, 40);
        // Passing false leaves the boost reserved for the next enemy's gold unspent.
        inBundle.AddGold(BoostGoldByActiveMultipliers(BigInteger(base), false));
    } else {
        const std::string id = RollItemForArea();
        if (!id.empty()) inBundle.AddLoot(LootType::ITEM, id, BigInteger(std::int64_t{1}));
    }
}

std::string Adventure::RollItemForArea() {
    const ItemRollOdds odds{.itemFindBonus = playerTeam.teamItemFindBonus(), .isAmbush = curBattleIsAmbush};
    // Copies of any level count as owned, so an upgraded unique item is still recognised by its
    // base id.
    const auto ownsUnique = [this](const Item& inItem) {
        return curFile->GetNumItemOwnedOfAllLevels(inItem.baseId()) > 0;
    };
    return RollItemFromPool(battleItemPool, odds, ownsUnique, RuleDice());
}

// The first bonuses are added together, the later ones multiply. For 100 gold from an enemy with a
// team multiplier of 1, an ambush makes 150, a 50 percent enemy boost 225, a big multiplier of 2
// makes 450, and an active coin turns that into 900 or 225.
BigInteger Adventure::BoostGoldByActiveMultipliers(const BigInteger& inAmt, bool inGoldIsComingFromEnemy) {
    float m = playerTeam.GetGoldFindAsFloatMultiplier();
    if (curBattleIsAmbush) m += 0.5f;
    if ((GameContext::ALLOW_ADS && bannerAdShowing) || noAdsHasBeenPurchased)
        m += static_cast<float>(GameContext::BANNER_AD_GOLD_BOOST_PERCENT) / 100.f;
    std::int64_t g = SaturatingCast<std::int64_t>(m * static_cast<float>(ToInt64(inAmt)));
    // The boost is good for one payment and is reset once used.
    if (inGoldIsComingFromEnemy && trip.nextEnemyGoldBoostPercent > 0) {
        g = SaturatingAdd<std::int64_t>(
            g, SaturatingCast<std::int64_t>(static_cast<float>(trip.nextEnemyGoldBoostPercent) / 100.f *
                                            static_cast<float>(g)));
        trip.nextEnemyGoldBoostPercent = 0;
    }
    g = SaturatingCast<std::int64_t>(playerTeam.GetBigGoldMultiplier() * static_cast<double>(g));
    if (gamblerCoinActive) g = FlipCoin() ? SaturatingMul<std::int64_t>(g, 2) : g / 2;
    // A negative total is taken as overflow and becomes the largest amount.
    if (g < 0) g = std::numeric_limits<std::int64_t>::max();
    return BigInteger(g);
}

// Essence takes only the team's multiplier; ambush, banner and coin have no part in it.
BigInteger Adventure::BoostEssenceByActiveMultipliers(const BigInteger& inAmt) {
    std::int64_t e =
        SaturatingCast<std::int64_t>(playerTeam.GetBigEssenceMultiplier() * static_cast<double>(ToInt64(inAmt)));
    if (e < 0) e = std::numeric_limits<std::int64_t>::max();
    return BigInteger(e);
}

void Adventure::CheckForTreasureRoom() {
    if (!dungeonData->IsTreasureLevel(battleNumInArea)) return;
    // Recorded before the chest check, so files that skip chests still advance their highest
    // level. Trips run on battle credits do not.
    if (!isUsingBattleCredits) curFile->UpdateHighestLevelCompletedIfHigher(dungeonData->type(), BigInteger(battleNum));
    if (curFile->PurchaseIsActive(PurchaseId::ODDITY_NO_CHESTS)) {
        ETreasureRoomSkipped.Emit(*this);
        return;
    }
    isInsideTreasureRoom = true;
    OfferTreasureRoom();
}

// Team bonuses are recalculated first because both the item roll and the gold multiplier read
// them. The loot is rolled here, before any choice, and waits unpaid in treasureLoot until the
// selection is enacted.
void Adventure::OfferTreasureRoom() {
    playerTeam.CalculateTeamBonusStats(FileView());
    const std::int32_t k = playerTeam.LivingMemberHasSkillTrait(SkillTrait::OPENS_EVERY_CHEST) ? 3 : 1;
    if (isReportingDungeonStats) AugmentGameStat(GameStat::CHESTS_OPENED, k);
    treasureLoot.emplace();
    treasureLoot->condenseLootTypes = false;
    for (std::int32_t i = 0; i < k; ++i) RollTreasureForArea(*treasureLoot);
    ETreasureRoomEncountered.Emit(*this, 3);
    // No player chooses on a credit trip, so the room is confirmed at once.
    if (isUsingBattleCredits) {
        treasureRoomSelection = TreasureRoomChoice::NORMAL_CHEST;
        EnactTreasureRoomSelection();
    }
}

void Adventure::ConfirmTreasureRoomSelectionIfApplicable() {
    if (isInsideTreasureRoom) EnactTreasureRoomSelection();
}

// Emptying treasureLoot after payment means that a second confirmation pays nothing, and clearing
// the flag closes the room for ConfirmTreasureRoomSelectionIfApplicable.
void Adventure::EnactTreasureRoomSelection() {
    if (treasureLoot) {
        ETreasureRoomConfirmed.Emit(*this, *treasureLoot);
        AddLootBundle(*treasureLoot);
        treasureLoot.reset();
    }
    isInsideTreasureRoom = false;
}

}  // namespace brim
