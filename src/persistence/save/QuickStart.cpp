/*
 * Brings a save file forward to a chosen dimension in one pass of unlocks, story progress and
 * rewards. SetDimensionInFile starts a new file before giving it anything, and hands out relics in
 * two steps, from the collections and then through AddMasteryXPToEachClassInFile. Relic levels are
 * set after both, so that they reach the relics mastery has just earned.
 */
#include "persistence/save/QuickStart.h"

#include <algorithm>
#include <array>

#include "core/context/GameContext.h"
#include "core/ids/Flag.h"
#include "core/ids/QuestId.h"
#include "model/relics/Relic.h"
#include "persistence/save/SaveFile.h"
#include "progression/dialogue/NPCDialogueTree.h"
#include "progression/mail/MailMessage.h"
#include "progression/mastery/MasteryReward.h"
#include "progression/story/StoryRuleBook.h"
#include "progression/story/StorySegment.h"

namespace brim {

namespace {

// The lessons a player who got that far has long since had.
constexpr std::array kSeenFlags = {
    Flag::SEEN_AMBUSH,
    Flag::SEEN_ESSENCE,
    Flag::SEEN_LV_101,
    Flag::SEEN_ADVENTURE_KEY,
    Flag::SEEN_ALT_PATH,
    Flag::SEEN_BACK_ATTACK,
    Flag::SEEN_POISON,
    Flag::SEEN_BURN,
    Flag::SEEN_STONE,
    Flag::SEEN_SPEED_DOWN,
    Flag::SEEN_ORE,
    Flag::SEEN_PARTY_MENU,
    Flag::SEEN_GEM_IN_DUNGEON,
    Flag::SEEN_EQUIPPED_ITEM_WITH_SLOT,
    Flag::SEEN_CRAFTABLE_ITEM_WITH_SLOT,
    Flag::SEEN_CHAR_WITH_TWO_ACC_SLOTS,
    Flag::SEEN_NECTAR_MENU,
    Flag::SEEN_SOUL_ORB,
    Flag::SEEN_AUTOCOMBAT_TIP,
};

// Given for every dimension, the first included.
constexpr std::array<std::string_view, 7> kFirstTown = {
    "CARPENTER_SHOP", "MAILBOX", "BLACKSMITH_SHOP", "WIZARD_SHOP", "NECTAR_CARPENTER", "NECTAR_NURSE", "NECTAR_MINER",
};
constexpr std::array<std::string_view, 5> kLateNectars = {
    "NECTAR_PSYCHIC", "NECTAR_THIEF", "NECTAR_HUNTRESS", "NECTAR_DARKMAGE", "NECTAR_DUAL_WIELD",
};

// The segment a player stands at on arriving in a dimension: the first town waits for its wizard, and past
// the tenth every dimension is the primal land.
std::int32_t SegmentForDimension(std::int32_t inDimension) {
    if (inDimension <= 1) return StorySegment::NEED_WIZARD;
    return StoryTravelSegmentInto(std::min(inDimension, GameContext::WARRIORS_DIMENSION));
}

}  // namespace

void AddMasteryXPToEachClassInFile(SaveFile& inFile, double inAmt) {
    for (const auto& record : inFile.GetAllClassData()) {
        record->IncreaseMasteryXp(inAmt);
        // Has to come before the rewards are read, so that those reached through this gain are
        // among them.
        record->CalculateMasteryLevelAndStatBoost();
        for (const MasteryReward& reward : record->GetEarnedRewards(MasteryRewardType::RELIC))
            if (!inFile.HasRelic(reward.id()))
                inFile.AddRelic(std::make_shared<Relic>(Relic::GetRelic(reward.id()).GetCopy()));
    }
}

void SetDimensionInFile(SaveFile& inFile, std::int32_t inDimension, std::int32_t inRelicsLevel, double inMasteryXp) {
    // StartFresh clears the new mark and sets the file's dates to the present.
    if (inFile.IsNew()) inFile.StartFresh();
    inFile.SetFlag(Flag::SEEN_INTRO_CUTSCENE, true);
    inFile.AddItem("2", 1);  // a stool
    inFile.AddItem("1", 1);  // a bottle
    for (int i = 0; i < 3; ++i) {
        inFile.AddPurchase("STOOLS");
        inFile.AddPurchase("TABLES");
    }
    for (std::string_view id : kFirstTown) inFile.AddPurchase(id);
    for (Flag flag : kSeenFlags) inFile.SetFlag(flag, true);

    const std::int32_t segment = SegmentForDimension(inDimension);
    // Strictly greater: a file placed in the very dimension that offers the arena does not own it
    // yet.
    if (inDimension > ARENA_OFFERED_IN_DIMENSION) inFile.AddPurchase("ARENA");
    // Past the last castle, the primal land: the dark lord has joined and every nectar is brewed.
    if (inDimension > GameContext::DARKEST_LORD_DIMENSION) {
        for (std::string_view id : kLateNectars) inFile.AddPurchase(id);
        inFile.AddClassData("dark_lord");
    }

    inFile.curDimension = inDimension;
    inFile.MarkAllStorySegmentsCompleteUpTo(segment);
    // Widened to 64 bits before multiplying, so the product cannot overflow; dimension 5 gives
    // 20,000 gold.
    inFile.AddGold(BigInteger(std::int64_t{inDimension} * 4000));
    inFile.AddPurchase("BEDS");
    // The first dimension ends here, so the relic level and mastery experience passed in have no
    // effect for it.
    if (inDimension < 2) return;

    // 300 for each dimension already left behind: none for the first, 1,200 for dimension 5.
    inFile.AddEssence(BigInteger(std::int64_t{inDimension} * 300 - 300));
    const std::vector<const Relic*> first = Relic::GetRelicsFromCollection(1);
    const std::vector<const Relic*> second = Relic::GetRelicsFromCollection(2);
    // One relic from each collection for every dimension before this one: dimension 4 takes the
    // first three of both. A collection that runs out is skipped while the other goes on.
    for (std::int32_t i = 1; i < inDimension; ++i) {
        for (const auto* collection : {&first, &second}) {
            if (static_cast<std::size_t>(i) > collection->size()) continue;
            const Relic& relic = *(*collection)[static_cast<std::size_t>(i - 1)];
            // A relic the file holds already stays one relic.
            if (!inFile.HasRelic(relic.id())) inFile.AddRelic(std::make_shared<Relic>(relic.GetCopy()));
        }
    }

    // At least 500 for each dimension: asking for 100 at dimension 4 gives every class 2,000. This
    // runs before the levels are set because it can add relics.
    if (inMasteryXp != 0) AddMasteryXPToEachClassInFile(inFile, std::max(inMasteryXp, inDimension * 500.0));

    if (inRelicsLevel != 0) {
        // At least three levels for each dimension left behind: at dimension 4, asking for 5 gives
        // 9 and asking for 20 gives 20. It replaces the level of every relic in the file, those
        // held before this call included, and stops at a relic's maximum where it has one.
        const std::int32_t level = std::max(inRelicsLevel, inDimension * 3 - 3);
        // Levels given, not bought: no essence is recorded as invested, so liquidation refunds none.
        for (const Relic* owned : inFile.GetRelics()) {
            // The list hands out read-only pointers, so the relic is fetched again by id to be
            // changed.
            std::shared_ptr<Relic> relic = inFile.GetRelic(owned->id());
            relic->SetLevelWithoutTrackingAmountInvested(relic->hasMaxLevel() ? std::min(level, relic->maxLevel())
                                                                              : level);
        }
    }

    if (inDimension > 3 && inFile.HasQuest(static_cast<std::int32_t>(QuestId::DONT_BE_STUPID)))
        inFile.RemoveQuest(static_cast<std::int32_t>(QuestId::DONT_BE_STUPID));
    // Runs from the first dimension upwards and stops short of the one being entered: dimension 4
    // handles the mail of 1, 2 and 3.
    for (std::int32_t d = 1; d < inDimension; ++d) MailMessage::ProcessMailForDimension(d, inFile, true);
}

}  // namespace brim
