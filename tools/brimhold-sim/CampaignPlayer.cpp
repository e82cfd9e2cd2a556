/*
 * Plays the campaign as a loop of town visit and dungeon trip until the story is won or a limit
 * stops it, then sorts quests and achievements into the result. The save file is the state
 * everything shares: the loop reads the dimension and the win from it, and trips, story and town
 * write to it. Each story event goes to the rule book, whose answer is first committed to the file
 * and then acted on by the player, which can raise further story events. Separately, the bus calls
 * back when something was bought, accepted or heard, and quests and achievements are brought up to
 * date there.
 */
#include "brimhold-sim/CampaignPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "adventure/adventure/AchievementRules.h"
#include "adventure/adventure/Adventure.h"
#include "adventure/dungeon/DungeonData.h"
#include "brimhold-sim/CampaignBasics.h"
#include "core/context/GameContext.h"
#include "core/ids/AchievementId.h"
#include "core/ids/CharId.h"
#include "core/ids/DungeonId.h"
#include "core/ids/Flag.h"
#include "core/ids/GlobalEvent.h"
#include "model/characters/CharacterData.h"
#include "model/items/Item.h"
#include "model/loot/LootBundle.h"
#include "model/relics/Relic.h"
#include "model/stats/Stat.h"
#include "model/stats/Stats.h"
#include "persistence/nrbf/Gzip.h"
#include "persistence/save/SaveFile.h"
#include "progression/mail/Mailbox.h"
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"
#include "progression/relics/RelicChoice.h"
#include "progression/story/StoryRuleBook.h"

namespace brim::sim {

namespace {

// A trip shorter than this is a fall too early: the next one starts further back.
constexpr std::int64_t kShortTrip = 8;
// Each short trip without a new best adds 10, so four of them go 10, 20, 30, 40 and a fifth stays
// at 40.
constexpr std::int64_t kMostWarpBack = 40;

}  // namespace

CampaignPlayer::CampaignPlayer(SaveFile& ioFile, GlobalEventQueue& ioBus, Random& ioDice, CampaignOptions inOptions,
                               Say inSay)
    : file(ioFile), bus(ioBus), dice(ioDice), options(std::move(inOptions)), say(std::move(inSay)) {
    // Joined last, once every member is set, so no event can reach a half-built player.
    bus.AddListener(*this);
}

// The bus must not keep a listener that is gone, so the bus has to outlive the player.
CampaignPlayer::~CampaignPlayer() { bus.RemoveListener(*this); }

// ---- The whole campaign

CampaignResult CampaignPlayer::Play() {
    CampaignResult result;
    // The opening cutscene and its scripted trip are behind the player: the file starts afresh, seen it.
    file.SetFlag(Flag::SEEN_INTRO_CUTSCENE, true);

    // The record starts out in dimension 1, so a file that stands there opens no empty stage
    // before its first.
    StageRecord stage;
    std::int64_t tripsWithoutProgress = 0;
    bool stageSaved = false;
    while (true) {
        // Every dimension number past the darkest lord's counts as the one primal stage, so its
        // trips share a single record.
        const std::int32_t dimension = InPrimalLand() ? GameContext::WARRIORS_DIMENSION : file.GetCurDimension();
        if (dimension != stage.dimension) {
            result.stages.push_back(stage);
            stage = StageRecord{.dimension = dimension};
            stageSaved = false;
            bossSaveWritten = false;
            tripsWithoutProgress = 0;
        }
        EnterTown();
        if (CampaignIsWon()) {
            result.finished = true;
            PlayOn(result);
            break;
        }
        if (!stageSaved && options.saveAt.contains(dimension)) WriteSave(fmt::format("d{}-start", dimension));
        // Set whether or not a save was asked for: only the first pass through a stage can write
        // its start save.
        stageSaved = true;
        // Tested after the win, so a campaign won on its last allowed trip still ends as finished.
        // With a limit of 50 the fiftieth trip is made, and the pass after it stops here.
        if (options.maxTrips > 0 && result.trips >= options.maxTrips) {
            result.stopCause = fmt::format("the trip limit of {} was reached", options.maxTrips);
            break;
        }
        if (stage.trips >= options.maxTripsPerDimension) {
            result.stopCause =
                fmt::format("stuck in {} after {} trips, best level {}",
                            dimension == GameContext::WARRIORS_DIMENSION ? "the primal land"
                                                                         : fmt::format("dimension {}", dimension),
                            stage.trips, stage.bestLevel);
            break;
        }
        // Before the boss: the file as it stood in town before the first trip that reaches him, his words
        // still unheard and the trip's warp not yet paid, so that whoever plays on from the save hears
        // them and can pay it too. Which trip that is shows only once it ends, so each is kept till then.
        const std::int64_t boss = StoryBossBattleOf(file);
        const bool keepForBoss = !bossSaveWritten && options.saveAt.contains(dimension);
        std::vector<std::uint8_t> beforeTrip;
        // Taken before ChooseStart, which may spend gold on the warp. The copy stays uncompressed,
        // and only one that turns out to be the boss's is compressed and written.
        if (keepForBoss) beforeTrip = file.ToBytes();
        const std::int64_t start = ChooseStart();
        const TripOutcome trip = MakeTrip(InPrimalLand() ? DungeonId::PRIMAL : DungeonId::CASTLE, start);
        // The boss's battle number was asked before the trip, since the trip can move the story
        // on. Furthest counts battles begun, so a party that loses to the boss has reached him
        // too.
        if (keepForBoss && trip.furthest >= boss) {
            WriteSave(fmt::format("d{}-boss", dimension), persist::GzipCompress(beforeTrip));
            bossSaveWritten = true;
        }
        ++result.trips;
        ++stage.trips;
        result.battles += trip.battles;
        stage.battles += trip.battles;
        if (trip.best > stage.bestLevel) {
            stage.bestLevel = trip.best;
            tripsWithoutProgress = 0;
        } else {
            ++tripsWithoutProgress;
        }
        if (trip.bossFell) stage.bossFell = true;
        // A new best clears the distance. A long trip that sets no new best leaves it as it was,
        // so the next one starts equally far back.
        if (trip.newBest)
            warpBack = 0;
        else if (trip.battles < kShortTrip)
            warpBack = std::min(warpBack + 10, kMostWarpBack);
    }
    // The loop files a record only when the dimension changes, so the stage under way at the end
    // has to be added here.
    result.stages.push_back(stage);
    for (const auto& quest : file.GetQuests()) {
        (quest->rewardClaimed() ? result.questsClaimed : result.questsOpen).push_back(quest->id());
        if (quest->rewardClaimed()) continue;
        std::string tasks;
        for (const QuestTask& task : quest->tasks()) tasks += "; " + task.Print(file, true);
        say(fmt::format("quest {} left open{}", quest->id(), tasks));
    }
    result.questsFailed = questsFailed;
    // Walks the game's whole list of quests and not the file's log, so quests that were never
    // given are counted too.
    for (const auto& quest : Quest::quests())
        if (!file.HasCompletedQuestAndClaimedReward(quest->id())) result.questsNeverClaimed.push_back(quest->id());
    for (AchievementId each : EnumValues<AchievementId>()) {
        const auto id = static_cast<std::int32_t>(each);
        (file.HasUnlockedAchievement(id) ? result.achievementsEarned : result.achievementsNeverEarned).push_back(id);
    }
    return result;
}

bool CampaignPlayer::InPrimalLand() const { return file.GetCurDimension() > GameContext::DARKEST_LORD_DIMENSION; }

bool CampaignPlayer::CampaignIsWon() const { return StoryIsOver(file); }

// ---- The dungeon

CampaignPlayer::TripOutcome CampaignPlayer::MakeTrip(DungeonId inDungeon, std::int64_t inStart) {
    // Told before the party is read, because the story's answer can make the player hire one.
    TellStory(GlobalEvent::ENTERED_DUNGEON_LOAD);
    const DungeonId dungeon = inDungeon;
    // Read before the trip is played, so that the result is measured against the old best. Only a
    // higher level counts as a new best; reaching the same one does not.
    const std::int64_t best = file.GetHighestLevelCompleted(dungeon).ToInt64Saturated();

    TripOutcome outcome;
    const std::int64_t bestBefore = best;
    std::string party;
    std::int64_t partyHp = 0;
    std::int64_t partyAtk = 0;
    for (const auto& member : file.GetParty()) {
        party += (party.empty() ? "" : ",") + member->id();
        // The stats are worked out afresh before they are summed. The two sums serve only the
        // trip's line in the account.
        member->CalculateModifiedStats(&file);
        partyHp += member->stats().Get(Stat::HP);
        partyAtk += member->stats().Get(Stat::ATK);
    }
    file.RecordNewDungeonTripAndMarkPartyForDeletion();
    Adventure trip(dungeon, file.GetParty(), static_cast<std::int32_t>(inStart));
    const StallWatch watch(trip);
    ConnectionSet listening;
    listening += trip.EBattleStarted.Connect([&](Adventure& a) {
        const std::int64_t battle = a.battleNum;
        // Noted when the battle begins, so a battle that is then lost still counts as reached.
        outcome.furthest = std::max(outcome.furthest, battle);
        // The words before the battle: a lord's challenge and his battle cry among them.
        TellStory(GlobalEvent::START_BATTLE_DIALOGUE_HOOK, {std::to_string(battle)}, SceneOf(a));
    });
    // Any winner but the player's team, none at all included, is told as a lost battle, with the
    // health each enemy had left.
    listening += trip.EBattleEnded.Connect([&](Adventure& a, CharacterTeam* inWinner) {
        if (inWinner == &a.playerTeam) return;
        std::string left;
        for (const auto& enemy : a.enemyTeam.members) left += fmt::format(" {} {}", enemy->id(), enemy->curHp());
        say(fmt::format("  lost battle {} after {} turns:{}", a.battleNum, a.battle().turnNum(), left));
    });
    listening += trip.ECharactersDied.Connect(
        [&](Adventure& a, const std::vector<CharacterData*>& inDead) { OnCharactersDied(a, inDead, outcome); });
    // This and the next handlers answer at once what a person would tap on the screen: which
    // portal to take, no revive, and no more credits when the trip asks for them.
    listening += trip.EAltPathsEncountered.Connect([](Adventure& a, const std::array<AltPathPortal, 3>& inPortals) {
        a.OnAltPathClicked(a.ChoosePortalBasedOnKeySettings(inPortals));
    });
    listening += trip.EOfferPlayerTeamRevive.Connect([](Adventure& a) { a.OnTeamReviveDeclined(); });
    listening +=
        trip.EBattleCreditEventOccured.Connect([](Adventure& a, BattleCreditEvent inEvent, const std::string&) {
            if (inEvent == BattleCreditEvent::INSERT_CREDITS_TO_CONTINUE) a.TerminateEarly();
        });

    trip.SetInputMode(InputMode::AUTO);
    trip.Start();
    // On the 100,001st turn of a battle the watch only pauses the trip, so Start returns with it
    // unfinished. It is ended here, and the battles completed before still count.
    if (watch.stalled()) trip.TerminateEarly();
    outcome.battles = trip.battlesCompleted;
    outcome.best = trip.stats().highestLevelComplete.ToInt64Saturated();
    outcome.newBest = outcome.best > bestBefore;
    say(fmt::format("trip from {}: {} battles, reached {}, {} gold earned, party {} (hp {}, attack {})", inStart,
                    outcome.battles, outcome.best, trip.loot().GetGold().ToString(), party, partyHp, partyAtk));
    // Has to come before Cleanup, since it still reads the trip's tally, finds and loot.
    AfterTrip(trip);
    trip.Cleanup();
    // The first trip's results close on "the adventure is over".
    TellStory(GlobalEvent::ADVENTURE_ENDED);
    TellStory(GlobalEvent::ADVENTURE_RESULTS_DISPLAY_ENDED);
    return outcome;
}

void CampaignPlayer::OnCharactersDied(Adventure& inTrip, std::span<CharacterData* const> inDead,
                                      TripOutcome& ioOutcome) {
    for (const CharacterData* dead : inDead) {
        const StoryEffects answer =
            StoryRulesFor(file, {.name = GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK, .params = {dead->id()}});
        // An empty answer means the story has nothing to say of this death, so the ordinary dead
        // are passed over without a line.
        if (answer.empty()) continue;
        // Asked before any effect is committed, while the file still stands as it did when the
        // enemy fell.
        if (StoryFallEndsTheDimension(file, dead->id())) ioOutcome.bossFell = true;
        // Heard as the story hears it, before the story moves: the tide lord's fall, for one, fails the
        // tavern owner's warning.
        for (const StoryEffect& each : answer) {
            // Effects go one at a time, each committed before the next is looked at, so a later
            // dialogue is heard with the earlier effects already in the file.
            if (each.kind == StoryEffect::Kind::DIALOGUE) HearDialogue(each.id);
            CommitStory(file, {&each, 1});
        }
        say(fmt::format("  {} fell at battle {}", dead->id(), inTrip.battleNum));
    }
}

void CampaignPlayer::AfterTrip(Adventure& inTrip) {
    // What the quest keeper and the dungeon module do when a trip ends.
    const TripTally tally = inTrip.MakeTripTally();
    const auto log = file.GetQuests();
    for (const auto& quest : log) {
        // A complete quest is left alone even if its reward is still unclaimed.
        if (quest->isComplete()) continue;
        quest->FillStaticCompletionTasks(file);
        quest->FillAdventureStatsTasks(tally);
    }
    // The blacksmith restocks from what a dungeon trip found; the arena leaves his shop as it was.
    if (!inTrip.dungeon().IsAnArena()) Item::GenerateBlacksmithInventoryForFile(file, inTrip.blacksmithFinds(), dice);
    Unlock(AchievementRules::AfterTrip(file, inTrip, inTrip.loot()));
}

void CampaignPlayer::Unlock(const std::vector<std::int32_t>& inIds) {
    for (std::int32_t id : inIds) file.UnlockAchievement(id);
}

// ---- The story's turns

void CampaignPlayer::TellStory(GlobalEventName inEvent, std::vector<std::string> inParams, StoryScene inScene) {
    const StoryEffects answer =
        StoryRulesFor(file, {.name = inEvent, .params = std::move(inParams), .scene = std::move(inScene)});
    // Committed first, so that whatever the player does in answer, such as hiring or taking a
    // quest, meets the file as the story left it.
    CommitStory(file, answer);
    TakeStory(answer);
}

StoryScene CampaignPlayer::SceneOf(Adventure& inTrip) {
    // Read anew for each call, since the keys and who is still alive change from battle to battle.
    return StoryScene{.trip = StoryScene::Trip{
                          .dungeon = inTrip.dungeon().type(),
                          .keys = static_cast<std::int32_t>(inTrip.keys),
                          .partyDefeated = inTrip.GetTeamForFaction(Faction::PLAYER).AllMembersDefeated(),
                          .junkieAlive = inTrip.playerTeam.LivingMemberIsFromClass(CharId::NECTAR_JUNKIE),
                      }};
}

void CampaignPlayer::TakeStory(std::span<const StoryEffect> inEffects) {
    // Goes depth first: what follows an effect is taken before the next effect in the list. Kinds
    // not named below ask nothing of the player, but what follows them is still taken.
    for (const StoryEffect& each : inEffects) {
        if (each.kind == StoryEffect::Kind::GIVE_QUEST) {
            GiveQuest(each.id);
        } else if (each.kind == StoryEffect::Kind::REMOVE_QUEST) {
            // Noted for the result only; this branch does not touch the file.
            questsFailed.push_back(each.id);
        } else if (each.kind == StoryEffect::Kind::DIALOGUE) {
            HearDialogue(each.id);
        } else if (each.kind == StoryEffect::Kind::RESTRICT &&
                   std::ranges::find(each.texts, STORY_TAVERN_PATRON) != each.texts.end()) {
            // The pointer on a patron: the player taps him and hires, and the party's button shows.
            HireParty();
            // A nested turn of the story: its own answer is committed and taken in full before the
            // loop goes on.
            TellStory(GlobalEvent::PARTY_BUTTON_PRESENTED);
        } else if (each.kind == StoryEffect::Kind::BROADCAST && each.event == GlobalEvent::QUEST_FAILED) {
            Unlock(AchievementRules::OnQuestFailed(file));
        }
        // What follows a dialog: the player presses on through every one.
        TakeStory(each.then);
    }
}

void CampaignPlayer::TravelThroughPortal() {
    // Comes before everything else, because the passage takes the gear and it can only be sold on
    // this side.
    Liquidate();
    const std::int32_t dimension = file.GetCurDimension();
    const StoryPassage passage = StoryPassageFrom(dimension);
    HearDialogue(passage.opening);
    // Taking a relic asks the rules, as the game's passage does: one already held is passed by in silence,
    // any other refusal is told.
    const auto take = [this](std::string_view inRelic) {
        // The verdict is empty when the relic was taken. One already held returns false like any
        // other refusal, only without a line.
        const Verdict refused = TakeRelic(file, inRelic);
        if (refused && refused->localeId != RELIC_ALREADY_OWNED)
            say(fmt::format("relic {} refused: {}", inRelic, refused->localeId));
        return !refused;
    };
    // The relic offered first that the file lacks: the choice and the passage without one alike.
    std::string chosen;
    // A player who never upgrades skips the relic only where there is a choice; where the passage
    // offers none, it is the story's gift and is taken.
    if (!options.neverUpgrade || !passage.relicChoice) chosen = StoryFirstRelicMissingLeaving(file, dimension);
    // Cleared on refusal so that the line about the portal names no relic the player did not get.
    if (!chosen.empty() && !take(chosen)) chosen.clear();
    if (passage.afterChoice > 0) HearDialogue(passage.afterChoice);
    if (!passage.fixedRelic.empty()) take(passage.fixedRelic);
    if (passage.relicChoice) HearDialogue(STORY_PARTING_DIALOGUE);
    std::string relics;
    for (const Relic* owned : file.GetRelics()) relics += fmt::format(" {}:{}", owned->id(), owned->level());
    say(fmt::format("relics:{}; {} essence, {} gold", relics, file.GetEssence().ToString(), file.GetGold().ToString()));
    say(fmt::format("through the portal to dimension {}{}", dimension + 1,
                    chosen.empty() ? std::string() : fmt::format(" with relic {}", chosen)));
    // Last, because until here the file stands in the dimension being left, and the relics on
    // offer are those of that dimension.
    StoryStepIntoTheNextDimension(file);
}

void CampaignPlayer::WriteSave(const std::string& inName) { WriteSave(inName, file.ToCompressedBytes()); }

void CampaignPlayer::WriteSave(const std::string& inName, std::span<const std::uint8_t> inBytes) {
    // Does nothing when the folder is already there, so each save can call it.
    std::filesystem::create_directories(options.saveDir);
    const std::filesystem::path path = options.saveDir / (inName + ".sav");
    std::ofstream save(path, std::ios::binary);
    save.write(reinterpret_cast<const char*>(inBytes.data()), static_cast<std::streamsize>(inBytes.size()));
    // Catches a file that could not be opened as well, since writing to such a stream also marks
    // it as failed.
    if (!save) throw std::runtime_error("could not write '" + path.string() + "'");
    say("saved " + path.string());
}

// ---- What the town and the story hear

void CampaignPlayer::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string> inParams) {
    // Events without parameters give an empty string here, and the branches that need a value read
    // this first one.
    const std::string param = inParams.empty() ? std::string() : inParams.front();
    if (inEvent == GlobalEvent::QUEST_ACCEPTED) {
        // The tavern owner's bottle and stool, and the blacksmith's first steel.
        TellStory(inEvent, {param});
    } else if (inEvent == GlobalEvent::PURCHASE_MADE) {
        const Purchasable& row = Purchasable::GetPurchasable(param);
        // The mail for a new building is delivered before the quests are checked against the file.
        if (row.category() == "STRUCTURE") DeliverMailOnBuilding(file, param);
        for (const auto& quest : file.GetIncompleteQuests()) quest->FillStaticCompletionTasks(file);
        Unlock(AchievementRules::OnPurchases(file, AchievementRules::TavernDecorationCategories()));
    } else if (inEvent == GlobalEvent::ITEM_LEVELED_UP) {
        for (const auto& quest : file.GetIncompleteQuests()) quest->FillLeveledAnItemTasks();
        Unlock(AchievementRules::OnBlacksmith(file));
    } else if (inEvent == GlobalEvent::ITEM_BOUGHT || inEvent == GlobalEvent::ITEM_SOLD ||
               inEvent == GlobalEvent::ITEM_CRAFTED) {
        Unlock(AchievementRules::OnBlacksmith(file));
    } else if (inEvent == GlobalEvent::FINISHED_BATTLE_CREDITS_ADVENTURE) {
        // Stays 0 if the parameter does not start with a number: "12" gives 12, an empty one gives
        // 0.
        std::int32_t spent = 0;
        std::from_chars(param.data(), param.data() + param.size(), spent);
        for (const auto& quest : file.GetIncompleteQuests()) quest->FillBattleCreditsTasks(spent);
    } else if (inEvent == GlobalEvent::LIQUIDATED) {
        Unlock(AchievementRules::OnLiquidation(file));
    } else if (inEvent == GlobalEvent::QUEST_COMPLETE) {
        Unlock(AchievementRules::OnQuests(file));
    } else if (inEvent == GlobalEvent::NPC_DIALOGUE_FINISHED) {
        // Hearing someone out can itself be what a quest waits for, so the open quests are checked
        // against the file again.
        for (const auto& quest : file.GetIncompleteQuests()) quest->FillStaticCompletionTasks(file);
    }
}

}  // namespace brim::sim
