// How a trip ends: the party falls, the battle limit is reached, the player gives up, or a credit trip
// is stopped from its menu. The third step checks after every battle or path; the end then settles the
// trip in a fixed order. Also the relay of the team revive, surrender, and the trip's side of
// automatic trips paid with battle credits.

#include <algorithm>
#include <limits>

#include "adventure/adventure/Adventure.h"
#include "adventure/adventure/TripEndReports.h"
#include "adventure/arena/ArenaChallenge.h"
#include "adventure/dungeon/DungeonData.h"
#include "adventure/skills/Skill.h"
#include "adventure/trip/SpawnPattern.h"
#include "base/Saturating.h"
#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/ItemId.h"
#include "core/ids/PurchaseId.h"
#include "core/ids/SkillId.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "core/util/Chance.h"
#include "model/characters/ClassData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/Item.h"
#include "model/pets/PetData.h"
#include "model/relics/Relic.h"
#include "persistence/save/SaveFile.h"
#include "progression/mastery/MasteryReward.h"

namespace brim {

// Ids start at 1 and the slots at 0, so id 1 counts in slot 0. Ids outside 1 to kMaxStorageId are
// ignored, and a full counter stays at its maximum instead of wrapping round.
void AdventureStats::IncrementEnemyKillCount(std::int32_t inId) {
    if (inId < 1 || inId > kMaxStorageId) return;
    std::int32_t& count = enemyKillCounts[static_cast<std::size_t>(inId - 1)];
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}

// Uses the same bounds as the increment; an id that could not have been counted reads as 0.
std::int32_t AdventureStats::GetEnemyKillCount(std::int32_t inId) const {
    if (inId < 1 || inId > kMaxStorageId) return 0;
    return enemyKillCounts[static_cast<std::size_t>(inId - 1)];
}

// For refunds the text is the number of credits as digits; the other events raised in these
// methods pass none.
void Adventure::RaiseCreditEvent(BattleCreditEvent inEvent, const std::string& inText) {
    EBattleCreditEventOccured.Emit(*this, inEvent, inText);
}

// Works out afresh whether the party fell or the limit was reached, tells the listeners, and then
// ends the trip for either reason. Running out of credits raises an event but does not end the
// trip by itself.
void Adventure::CheckForAdventureEnd() {
    battleLimitReached = false;
    const bool partyFell = playerTeam.AllMembersDefeated();
    // A limit of zero means no limit. With a limit of 50, battle 50 ends the trip, unless the
    // party fell in it, in which case the fall counts and the limit is not reported.
    if (battleLimit > BigInteger(std::int64_t{0}) && !partyFell && BigInteger(battleNum) >= battleLimit) {
        battleLimitReached = true;
        // Added before EndAdventure runs, so the reward is part of the loot that the closing
        // records and events see.
        if (arenaChallenge) AddLootBundle(arenaChallenge->rewardBundle());
        EAdventureBattleLimitReached.Emit(*this);
    }
    // At most one of the three events is raised, in order of weight: a fallen party, then the
    // limit, then empty credits.
    if (isUsingBattleCredits && EBattleCreditEventOccured.ListenerCount() > 0) {
        if (partyFell) {
            RaiseCreditEvent(BattleCreditEvent::PLAYER_TEAM_DEFEATED);
        } else if (battleLimitReached) {
            RaiseCreditEvent(BattleCreditEvent::BATTLE_LIMIT_REACHED);
        } else if (battleCreditsRemaining <= 0) {
            Pause(false);
            RaiseCreditEvent(BattleCreditEvent::INSERT_CREDITS_TO_CONTINUE);
        }
    }
    // The menu may have ended the trip from inside its event; the end is settled only once.
    if (playerTeam.AllMembersDefeated() || battleLimitReached) EndAdventure();
}

// Settles the trip once. The save file's progress, essence, pet, mastery, blacksmith finds,
// records and arena rewards are brought up to date first, then the backup is made, and the
// listeners are told last, so both see the finished state.
void Adventure::EndAdventure() {
    if (isComplete) return;
    // Set before anything else, so a listener that calls back into EndAdventure or TerminateEarly
    // during the steps below returns at once.
    isComplete = true;
    Pause(false);
    LogAdventureMessage(kLogAdventureEnd, "icon_log_stop");

    // The last battle actually won: falling in battle 37 gives 36, while ending with the enemies
    // of battle 37 defeated gives 37.
    const std::int64_t h = enemyTeam.AllMembersDefeated() ? battleNum : battleNum - 1;
    curFile->SetFlag(Flag::PARTY_NEEDS_DELETED, false);
    curFile->DeleteParty();
    curFile->UpdateHighestLevelCompletedIfHigher(dungeonData->type(), BigInteger(h));
    adventureStats.highestLevelComplete = BigInteger(h);

    if (!IsArena() && curFile->HasPurchase(PurchaseId::ESSENCE_GNOMES)) {
        // Five percent per purchase level, raised by a tenth with the tavern boost. Level 4
        // without the boost turns 1000 essence into 200 more. The share is worked out before it is
        // added to the loot, so it does not feed itself, yet it counts towards the essence record
        // below.
        float share = static_cast<float>(curFile->GetPurchaseLevel(PurchaseId::ESSENCE_GNOMES)) * 0.05f;
        if (startedAdventureWithTheTavernBoostSkillActive) share *= 1.1f;
        const auto gnomes =
            SaturatingCast<std::int64_t>(share * static_cast<float>(adventureLoot.GetEssence().ToInt64Saturated()));
        adventureStats.essenceFromGnomes = BigInteger(gnomes);
        AddLoot(Loot(LootType::CURRENCY, "ESSENCE", BigInteger(gnomes)));
    }

    // The level is compared before and after the recalculation, and a rise sets the flag that
    // reports it. The change is made on the pet data held by the save file.
    if (curFile->HasAPetEquipped()) {
        if (const PetData* current = curFile->GetCurrentPet()) {
            PetData& pet = curFile->GetPetData(current->id());
            const std::int32_t before = pet.level();
            pet.CalculateLevelAndStatBoost();
            if (pet.level() > before) partyPetLeveledUp = true;
        }
    }

    // Goes through all classes in the save, not just those in the party. Levels are recalculated
    // first because the rewards depend on the new level. Relics are checked even without a rise,
    // so one still owed from an earlier level is handed over, and HasRelic prevents a second copy.
    for (const auto& data : curFile->GetAllClassData()) {
        const std::int32_t before = data->masteryLevel();
        data->CalculateMasteryLevelAndStatBoost();
        if (data->masteryLevel() > before) classesThatLeveledUp.push_back(data->characterId());
        for (const MasteryReward& reward : MasteryReward::GetEarnedRewardsForClass(
                 data->characterId(), data->masteryLevel(), MasteryRewardType::RELIC))
            if (!curFile->HasRelic(reward.id()))
                curFile->AddRelic(std::make_shared<Relic>(Relic::GetRelic(reward.id()).GetCopy()));
    }

    if (!IsArena() && !isUsingBattleCredits) {
        itemsFoundByBlacksmith.clear();
        // Five rolls, not five finds: an empty roll or an item rarer than RARE is dropped without
        // another try, so the list may hold fewer or none.
        for (int i = 0; i < 5; ++i) {
            const std::string id = RollItemForArea();
            if (id.empty()) continue;
            const Item& item = Item::GetItem(id);
            if (static_cast<int>(item.rarity()) <= static_cast<int>(Rarity::RARE))
                itemsFoundByBlacksmith.push_back(item.GetCopy());
        }
        // Past battle 500 crystals are added whatever the rolls gave. The random amount goes on
        // top of the quantity the copy already has.
        if (battleNum > 500) {
            auto crystals = Item::GetItem(ItemId::RED_CRYSTAL).GetCopy();
            crystals->quantity = SaturatingAdd<std::int32_t>(crystals->quantity, RuleDice().Range(1, 11));
            itemsFoundByBlacksmith.push_back(std::move(crystals));
        }
    }

    if (isUsingBattleCredits && battleCreditsRemaining > 0)
        RaiseCreditEvent(BattleCreditEvent::CREDITS_REFUNDED, std::to_string(battleCreditsRemaining));

    if (!isUsingBattleCredits && !isInteractiveCutscene && TripEndHooks::reportCustomEvent)
        for (const TripEndCustomEvent& event : CustomEventsAtTripEnd(*curFile)) TripEndHooks::reportCustomEvent(event);

    if (IsBossRush()) {
        // A boss stands at each tenth battle, and the score counts those already behind the party:
        // battle 30 gives 29 / 10 = 2 and battle 31 gives 3. The lower bound keeps a negative
        // number from turning huge in the unsigned cast.
        const auto score = static_cast<std::uint64_t>(std::max<std::int64_t>(battleNum - 1, 0) / 10);
        if (score > curFile->GetGameStat(GameStat::BOSS_RUSH_HIGH_SCORE))
            curFile->SetGameStat(GameStat::BOSS_RUSH_HIGH_SCORE, score);
    }

    if (isReportingDungeonStats) {
        // Writes a value when it beats the stored one; a tie is no new record. Negative values
        // become 0 before the unsigned cast. A null outRecord means the caller wants no mark for a
        // new record.
        const auto raise = [this](GameStat inStat, std::int64_t inValue, bool* outRecord) {
            const auto value = static_cast<std::uint64_t>(std::max<std::int64_t>(inValue, 0));
            if (value <= curFile->GetGameStat(inStat)) return;
            curFile->SetGameStat(inStat, value);
            if (outRecord) *outRecord = true;
        };
        if (playerSurrendered) AugmentGameStat(GameStat::TIMES_SURRENDERED, 1);
        raise(GameStat::HIGHEST_DUNGEON_LEVEL, h, nullptr);
        raise(GameStat::MOST_GOLD_IN_TRIP, adventureLoot.GetGold().ToInt64Saturated(), &goldEarnedNewRecord);
        raise(GameStat::MOST_ESSENCE_IN_TRIP, adventureLoot.GetEssence().ToInt64Saturated(), &essenceEarnedNewRecord);
        raise(GameStat::MOST_KILLS_IN_TRIP, enemiesKilled, &enemiesKilledNewRecord);
        raise(GameStat::MOST_BATTLES_IN_TRIP, battlesCompleted, &numBattlesNewRecord);
        // Sums quantities, not entries: a stack of 3 and a single item give 4. Loot added further
        // down, such as the arena's green crystals, is not in this sum.
        std::int64_t itemsFound = 0;
        for (const Loot& entry : adventureLoot.loot())
            if (entry.lootType() == LootType::ITEM)
                itemsFound = SaturatingAdd<std::int64_t>(itemsFound, entry.quantity.ToInt64Saturated());
        AugmentGameStat(GameStat::ITEMS_FOUND, itemsFound);
        AugmentGameStat(GameStat::GNOME_ESSENCE, adventureStats.essenceFromGnomes.ToInt64Saturated());
        AugmentGameStat(GameStat::KEYS_DISCARDED, keys);
    }

    if (IsArena()) {
        // The state of the enemy team decides between victory and loss, so an early end with
        // enemies still standing is a loss.
        AugmentGameStat(enemyTeam.AllMembersDefeated() ? GameStat::ARENA_VICTORIES : GameStat::ARENA_LOSSES, 1);
        // Credits go straight to the save file, while the crystals go through the trip's loot and
        // so show up in what the end event carries.
        if (bossRushBattleCreditsEarned > 0) curFile->AddBattleCredits(bossRushBattleCreditsEarned);
        if (bossRushGreenCrystalsEarned > 0)
            AddLoot(Loot(LootType::ITEM, std::string(ItemId::GREEN_CRYSTAL),
                         BigInteger(std::int64_t{bossRushGreenCrystalsEarned})));
    }

    if (isUsingBattleCredits) {
        AugmentGameStat(GameStat::BATTLE_CREDITS_TRIPS, 1);
        AugmentGameStat(GameStat::BATTLE_CREDITS_SPENT, battleCreditsSpent);
    }

    if (GameContext::ALLOW_CLOUD_SAVE && !isInteractiveCutscene && TripEndHooks::backUpCurrentFile)
        TripEndHooks::backUpCurrentFile();

    EAdventureEnded.Emit(*this, adventureStats, adventureLoot);
    RuleServices::Current().Bus().BroadcastEvent(GlobalEvent::ADVENTURE_ENDED);
}

// A credit trip ends on the spot. Any other trip ends by a surrender played as the active
// character's command, which needs the player's turn with manual input open; at other moments the
// call does nothing.
void Adventure::TerminateEarly() {
    if (isComplete) return;
    if (isUsingBattleCredits) {
        // The party has to fall before EndAdventure, which is called directly here because no
        // command is sent through the battle.
        playerTeam.KillAllMembers();
        EndAdventure();
        return;
    }
    CharacterData* active = battleManager.activeCharacter();
    if (!active || active->curFaction() != Faction::PLAYER || !isAcceptingManualInput || battleManager.processing())
        return;
    const std::string surrender = RuleServices::Current().Texts().Get("SURRENDER");
    // Has to come before the members are killed, since the loop names surrender as the cause for
    // the living and passes over those who already fell to something else.
    for (const auto& member : playerTeam.members)
        if (!member->dead()) member->UpdateMostRecentSourceOfDamage(surrender, "", false, false, false);
    playerTeam.KillAllMembers();
    // Both records of the surrender are set before the command goes out, because EndAdventure
    // reads the flag when it counts surrenders.
    playerSurrendered = trip.playerSurrendered = true;
    cachedSkillCommand.Reset(Skill::GetSkill(SkillId::SURRENDER), *active);
    ReceiveCommand(cachedSkillCommand);
}

// With nobody listening, no answer could come back, so the offer is declined at once on the
// player's behalf.
void Adventure::OnPlayerTeamReviveOffered() {
    if (EOfferPlayerTeamRevive.ListenerCount() > 0)
        EOfferPlayerTeamRevive.Emit(*this);
    else
        battleManager.ReceivePlayerTeamReviveResponse(false);
}

void Adventure::OnTeamReviveAccepted() {
    LogAdventureMessage(kLogRevive, "icon_log_start");
    battleManager.ReceivePlayerTeamReviveResponse(true);
}

void Adventure::OnTeamReviveDeclined() { battleManager.ReceivePlayerTeamReviveResponse(false); }

// The party rises where its formation put it at the battle's start, facing the enemy again: members that
// were turned around before they fell would otherwise come back offering their backs.
void Adventure::OnPlayerTeamRevived() {
    // The same choice of pattern as in StartNewBattle, and the two must stay alike for the party
    // to return to its old places. Listeners are told after the members have been moved.
    const std::size_t partySize = playerTeam.members.size();
    playerTeam.SyncCharactersToSpawnPattern(curBattleIsAmbush
                                                ? SpawnPattern::GetAmbushedPlayerSpawnPatternForTeamSize(partySize)
                                                : SpawnPattern::GetStandardPlayerSpawnPatternForTeamSize(partySize));
    EPlayerTeamRevived.Emit(*this);
}

// Replaces the remaining credits with inCredits and does not add to them. It also switches the
// trip to automatic input and limits it to battles the save file has already seen completed.
void Adventure::InsertBattleCredits(std::int32_t inCredits) {
    isUsingBattleCredits = trip.isUsingBattleCredits = true;
    battleCreditsRemaining = inCredits;
    SetInputMode(InputMode::AUTO);
    const BigInteger highest = curFile->GetHighestLevelCompleted(dungeonData->type());
    // A stricter limit already set is kept: with 350 completed, a limit of 200 stays, while 500 or
    // none becomes 350.
    if (battleLimit > BigInteger(std::int64_t{0}) && battleLimit < highest) return;
    battleLimit = highest;
}

// Collects the trip's results into a separate object and changes nothing in the trip itself.
TripTally Adventure::MakeTripTally() const {
    TripTally tally;
    for (const auto& member : playerTeam.members) {
        TripTally::Member entry{.classId = member->id()};
        // Counts as equipped when both slots are filled; one of them alone is not enough. Members
        // that are not adventurers keep the entry's default.
        if (const auto* adventurer = dynamic_cast<const PlayerCharacterData*>(member.get()))
            entry.weaponAndShieldEquipped =
                adventurer->SlotIsEquipped("WEAPON_1") && adventurer->SlotIsEquipped("SHIELD_1");
        tally.party.push_back(std::move(entry));
    }
    tally.killsByEnemy = killsByEnemyId;
    for (const auto& [skill, uses] : skillUseCounts) tally.skillUseCounts[skill] = uses;
    tally.battlesCompleted = battlesCompleted;
    tally.enemiesKilled = enemiesKilled;
    tally.wasArena = IsArena();
    tally.loot = adventureLoot;
    return tally;
}

// The count is cleared before the events go out, so a listener that reads it finds 0 and takes the
// refund from the text. The second event then asks for new credits; the trip itself is not ended
// here.
void Adventure::EjectRemainingCredits() {
    const std::int32_t former = battleCreditsRemaining;
    battleCreditsRemaining = 0;
    RaiseCreditEvent(BattleCreditEvent::CREDITS_REFUNDED, std::to_string(former));
    RaiseCreditEvent(BattleCreditEvent::INSERT_CREDITS_TO_CONTINUE);
}

}  // namespace brim
