#include "brimhold-sim/CampaignPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <stdexcept>

#include "adventure/adventure/AchievementRules.h"
#include "adventure/adventure/Adventure.h"
#include "adventure/dungeon/DungeonData.h"
#include "brimhold-sim/CampaignBasics.h"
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
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"
#include "progression/story/StorySegment.h"

namespace brim::sim {

namespace S = StorySegment;

namespace {

// The achievements are numbered 1 to 32.
constexpr std::int32_t kAchievements = 32;
// A trip shorter than this is a fall too early: the next one starts further back.
constexpr std::int64_t kShortTrip = 8;
constexpr std::int64_t kMostWarpBack = 40;

struct BossFall {
    std::string_view enemyId;
    std::int32_t dimension;  // the castle dimension it ends, or 11 for the primal land
    std::int32_t dialogue;
    std::int32_t nextSegment;  // 0: the story does not move
    std::optional<Flag> flag;
};

// The story bosses and what their fall moves on, as the story's pre-death rule has it.
constexpr std::array<BossFall, 20> kFalls = {{
    {"dark_lord", 1, 22, S::TRAVEL_TO_D2, std::nullopt},
    {"chameleon", 2, 36, S::TRAVEL_TO_D3, std::nullopt},
    {"lobster", 3, 56, S::TRAVEL_TO_D4, std::nullopt},
    {"darker_lord_large", 4, 67, S::TRAVEL_TO_D5, std::nullopt},
    {"dark_lord_mech", 5, 79, S::TRAVEL_TO_D6, std::nullopt},
    {"dark_lady_large", 6, 93, S::TRAVEL_TO_D7, std::nullopt},
    {"phone", 7, 107, S::TRAVEL_TO_D8, std::nullopt},
    {"light_lord_large", 8, 120, S::TRAVEL_TO_D9, std::nullopt},
    {"vacation_lord_large", 9, 133, S::TRAVEL_TO_D10, std::nullopt},
    {"the_darkest_one", 10, 144, S::TRAVEL_TO_D11, std::nullopt},
    {"primal_boss_1", kPrimalLand, 182, 0, Flag::PRIMAL_BOSS_1_DEFEATED},
    {"primal_boss_2", kPrimalLand, 184, 0, Flag::PRIMAL_BOSS_2_DEFEATED},
    {"primal_boss_3", kPrimalLand, 186, 0, Flag::PRIMAL_BOSS_3_DEFEATED},
    {"primal_boss_4", kPrimalLand, 188, 0, Flag::PRIMAL_BOSS_4_DEFEATED},
    {"primal_boss_5", kPrimalLand, 190, 0, Flag::PRIMAL_BOSS_5_DEFEATED},
    {"primal_boss_6", kPrimalLand, 192, 0, Flag::PRIMAL_BOSS_6_DEFEATED},
    {"primal_boss_7", kPrimalLand, 194, 0, Flag::PRIMAL_BOSS_7_DEFEATED},
    {"primal_boss_8", kPrimalLand, 196, 0, Flag::PRIMAL_BOSS_8_DEFEATED},
    {"primal_boss_9", kPrimalLand, 198, 0, Flag::PRIMAL_BOSS_9_DEFEATED},
    {"gaia", kPrimalLand, 200, 0, Flag::PRIMAL_BOSS_10_DEFEATED},
}};

// The lords' words on showing themselves and before their fight, by dimension.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 10> kLordDialogues = {{
    {20, 21},
    {34, 35},
    {54, 55},
    {65, 66},
    {77, 78},
    {91, 92},
    {105, 106},
    {118, 119},
    {131, 132},
    {141, 142},
}};

// What the passage between dimensions says and gives, as the interdimensional area has it.
struct Passage {
    std::int32_t opening;
    std::int32_t afterChoice;  // 0: the parting words follow the choice
    std::string_view fixedRelic;
    bool choice;
};
constexpr std::array<Passage, 10> kPassages = {{
    {27, 28, "4", true},
    {38, 39, "5", true},
    {58, 59, "6", true},
    {71, 72, "9", true},
    {81, 82, "10", true},
    {95, 0, "", true},
    {109, 0, "", true},
    {126, 0, "", true},
    {135, 0, "", false},
    {150, 0, "", true},
}};
constexpr std::int32_t kPartingDialogue = 29;

}  // namespace

CampaignPlayer::CampaignPlayer(SaveFile& ioFile, GlobalEventQueue& ioBus, Random& ioDice, CampaignOptions inOptions,
                               Say inSay)
    : file(ioFile), bus(ioBus), dice(ioDice), options(std::move(inOptions)), say(std::move(inSay)) {
    bus.AddListener(*this);
}

CampaignPlayer::~CampaignPlayer() { bus.RemoveListener(*this); }

// ---- The whole campaign

CampaignResult CampaignPlayer::Play() {
    CampaignResult result;
    // The opening cutscene and its scripted trip are behind the player: the file starts afresh, seen it.
    file.SetFlag(Flag::SEEN_INTRO_CUTSCENE, true);

    StageRecord stage;
    std::int64_t tripsWithoutProgress = 0;
    bool stageSaved = false;
    while (true) {
        const std::int32_t dimension = InPrimalLand() ? kPrimalLand : file.GetCurDimension();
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
        stageSaved = true;
        if (options.maxTrips > 0 && result.trips >= options.maxTrips) {
            result.stopCause = fmt::format("the trip limit of {} was reached", options.maxTrips);
            break;
        }
        if (stage.trips >= options.maxTripsPerDimension) {
            result.stopCause =
                fmt::format("stuck in {} after {} trips, best level {}",
                            dimension == kPrimalLand ? "the primal land" : fmt::format("dimension {}", dimension),
                            stage.trips, stage.bestLevel);
            break;
        }
        // Before the boss: the file as it stood in town before the first trip that reaches him, his words
        // still unheard and the trip's warp not yet paid, so that whoever plays on from the save hears
        // them and can pay it too. Which trip that is shows only once it ends, so each is kept till then.
        const std::int64_t boss = dimension == kPrimalLand ? 1000 : file.GetDarkLordFightBattleNum();
        const bool keepForBoss = !bossSaveWritten && options.saveAt.contains(dimension);
        std::vector<std::uint8_t> beforeTrip;
        if (keepForBoss) beforeTrip = file.ToBytes();
        const std::int64_t start = ChooseStart();
        const TripOutcome trip = MakeTrip(InPrimalLand() ? DungeonId::PRIMAL : DungeonId::CASTLE, start);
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
        if (trip.newBest)
            warpBack = 0;
        else if (trip.battles < kShortTrip)
            warpBack = std::min(warpBack + 10, kMostWarpBack);
    }
    result.stages.push_back(stage);
    for (const auto& quest : file.GetQuests()) {
        (quest->rewardClaimed() ? result.questsClaimed : result.questsOpen).push_back(quest->id());
        if (quest->rewardClaimed()) continue;
        std::string tasks;
        for (const QuestTask& task : quest->tasks()) tasks += "; " + task.Print(file, true);
        say(fmt::format("quest {} left open{}", quest->id(), tasks));
    }
    result.questsFailed = questsFailed;
    for (const auto& quest : Quest::quests())
        if (!file.HasCompletedQuestAndClaimedReward(quest->id())) result.questsNeverClaimed.push_back(quest->id());
    for (std::int32_t id = 1; id <= kAchievements; ++id)
        (file.HasUnlockedAchievement(id) ? result.achievementsEarned : result.achievementsNeverEarned).push_back(id);
    return result;
}

bool CampaignPlayer::InPrimalLand() const { return file.GetCurDimension() > 10; }

bool CampaignPlayer::CampaignIsWon() const { return file.FlagIsSet(Flag::PRIMAL_BOSS_10_DEFEATED); }

// ---- The dungeon

CampaignPlayer::TripOutcome CampaignPlayer::MakeTrip(DungeonId inDungeon, std::int64_t inStart) {
    StoryOnEnteringDungeon();
    const DungeonId dungeon = inDungeon;
    const std::int64_t best = file.GetHighestLevelCompleted(dungeon).ToInt64Saturated();

    TripOutcome outcome;
    const std::int64_t bestBefore = best;
    std::string party;
    std::int64_t partyHp = 0;
    std::int64_t partyAtk = 0;
    for (const auto& member : file.GetParty()) {
        party += (party.empty() ? "" : ",") + member->id();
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
        outcome.furthest = std::max(outcome.furthest, battle);
        const std::int32_t d = file.GetCurDimension();
        if (d >= 1 && d <= 10) {
            if (file.DarkLordIssuesChallengeAtBattle(battle, dungeon)) {
                file.SetFlag(Flag::DARK_LORD_HAS_ISSUED_CHALLENGE, true);
                file.MarkNPCDialogueComplete(kLordDialogues[static_cast<std::size_t>(d - 1)].first);
            } else if (file.DarkLordFightsAtBattle(battle, dungeon)) {
                file.MarkNPCDialogueComplete(kLordDialogues[static_cast<std::size_t>(d - 1)].second);
            }
        }
    });
    listening += trip.EBattleEnded.Connect([&](Adventure& a, CharacterTeam* inWinner) {
        if (inWinner == &a.playerTeam) return;
        std::string left;
        for (const auto& enemy : a.enemyTeam.members) left += fmt::format(" {} {}", enemy->id(), enemy->curHp());
        say(fmt::format("  lost battle {} after {} turns:{}", a.battleNum, a.battle().turnNum(), left));
    });
    listening += trip.ECharactersDied.Connect(
        [&](Adventure& a, const std::vector<CharacterData*>& inDead) { OnCharactersDied(a, inDead, outcome); });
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
    if (watch.stalled()) trip.TerminateEarly();
    outcome.battles = trip.battlesCompleted;
    outcome.best = trip.stats().highestLevelComplete.ToInt64Saturated();
    outcome.newBest = outcome.best > bestBefore;
    say(fmt::format("trip from {}: {} battles, reached {}, {} gold earned, party {} (hp {}, attack {})", inStart,
                    outcome.battles, outcome.best, trip.loot().GetGold().ToString(), party, partyHp, partyAtk));
    AfterTrip(trip);
    trip.Cleanup();
    StoryOnTripEnded();
    return outcome;
}

void CampaignPlayer::OnCharactersDied(Adventure& inTrip, std::span<CharacterData* const> inDead,
                                      TripOutcome& ioOutcome) {
    for (const CharacterData* dead : inDead) {
        for (const BossFall& fall : kFalls) {
            if (dead->id() != fall.enemyId) continue;
            // The first dark lord's fall ends only the first dimension.
            if (fall.enemyId == "dark_lord" && file.GetCurDimension() != 1) continue;
            // Heard as the story hears it: the tide lord's fall, for one, fails the tavern owner's warning.
            HearDialogue(fall.dialogue);
            if (fall.nextSegment) file.CompleteCurStorySegmentAndMoveTo(fall.nextSegment);
            if (fall.flag) file.SetFlag(*fall.flag, true);
            const bool ends = fall.dimension == kPrimalLand ? fall.enemyId == "gaia" : true;
            if (ends) ioOutcome.bossFell = true;
            say(fmt::format("  {} fell at battle {}", fall.enemyId, inTrip.battleNum));
        }
    }
}

void CampaignPlayer::AfterTrip(Adventure& inTrip) {
    // What the quest keeper and the dungeon module do when a trip ends.
    const TripTally tally = inTrip.MakeTripTally();
    const auto log = file.GetQuests();
    for (const auto& quest : log) {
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

void CampaignPlayer::StoryOnEnteringDungeon() {
    switch (file.GetCurStorySegment()) {
        case S::INTRO:
            file.CompleteCurStorySegmentAndMoveTo(S::FIRST_ADVENTURE_TRIP);
            break;
        case S::FIRST_EQUIPMENT:
            file.CompleteCurStorySegmentAndMoveTo(S::SECOND_ADVENTURE_TRIP);
            break;
        case S::FIRST_TAVERN_UPGRADES:
            file.CompleteCurStorySegmentAndMoveTo(S::THIRD_ADVENTURE_TRIP);
            break;
        case S::CARPENTER_APPEARS:
            if (file.HasPurchase("MAILBOX")) file.CompleteCurStorySegmentAndMoveTo(S::NEED_BLACKSMITH);
            break;
        case S::NEED_BLACKSMITH:
            if (file.HasCompletedNPCDialogue(14)) file.CompleteCurStorySegmentAndMoveTo(S::NEED_WIZARD);
            break;
        default:
            break;
    }
}

void CampaignPlayer::StoryOnTripEnded() {
    switch (file.GetCurStorySegment()) {
        // The first trip's results close on "the adventure is over".
        case S::FIRST_ADVENTURE_TRIP:
            file.CompleteCurStorySegmentAndMoveTo(S::FIRST_EQUIPMENT);
            break;
        case S::SECOND_ADVENTURE_TRIP:
            file.CompleteCurStorySegmentAndMoveTo(S::FIRST_TAVERN_UPGRADES);
            break;
        case S::THIRD_ADVENTURE_TRIP:
            file.CompleteCurStorySegmentAndMoveTo(S::CARPENTER_APPEARS);
            break;
        default:
            break;
    }
}

void CampaignPlayer::TravelThroughPortal() {
    Liquidate();
    const std::int32_t dimension = file.GetCurDimension();
    const Passage& passage = kPassages[static_cast<std::size_t>(dimension - 1)];
    HearDialogue(passage.opening);
    const auto set = dimension < 6 ? Relic::group1RelicIds() : Relic::group2RelicIds();
    // The relic offered first that the file lacks: the choice and the passage without one alike.
    std::string chosen;
    for (std::string_view relic : set) {
        if (file.HasRelic(relic)) continue;
        if (!options.neverUpgrade || !passage.choice) chosen = std::string(relic);
        break;
    }
    if (!chosen.empty()) file.AddRelic(std::make_shared<Relic>(Relic::GetRelic(chosen).GetCopy()));
    if (passage.afterChoice > 0) HearDialogue(passage.afterChoice);
    if (!passage.fixedRelic.empty() && !file.HasRelic(passage.fixedRelic))
        file.AddRelic(std::make_shared<Relic>(Relic::GetRelic(passage.fixedRelic).GetCopy()));
    if (passage.choice) HearDialogue(kPartingDialogue);
    std::string relics;
    for (const Relic* owned : file.GetRelics()) relics += fmt::format(" {}:{}", owned->id(), owned->level());
    say(fmt::format("relics:{}; {} essence, {} gold", relics, file.GetEssence().ToString(), file.GetGold().ToString()));
    say(fmt::format("through the portal to dimension {}{}", dimension + 1,
                    chosen.empty() ? std::string() : fmt::format(" with relic {}", chosen)));
    file.IncrementDimension();
    file.SoftReset();
}

void CampaignPlayer::WriteSave(const std::string& inName) { WriteSave(inName, file.ToCompressedBytes()); }

void CampaignPlayer::WriteSave(const std::string& inName, std::span<const std::uint8_t> inBytes) {
    std::filesystem::create_directories(options.saveDir);
    const std::filesystem::path path = options.saveDir / (inName + ".sav");
    std::ofstream save(path, std::ios::binary);
    save.write(reinterpret_cast<const char*>(inBytes.data()), static_cast<std::streamsize>(inBytes.size()));
    if (!save) throw std::runtime_error("could not write '" + path.string() + "'");
    say("saved " + path.string());
}

// ---- What the town and the story hear

void CampaignPlayer::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string> inParams) {
    const std::string param = inParams.empty() ? std::string() : inParams.front();
    if (inEvent == GlobalEvent::QUEST_ACCEPTED) {
        // The tavern owner's bottle and stool, and the blacksmith's first steel.
        if (param == "3") {
            file.AddItem("1", 1);
            file.AddItem("2", 1);
        } else if (param == "6") {
            file.AddItem("47", 5);
        }
    } else if (inEvent == GlobalEvent::PURCHASE_MADE) {
        const Purchasable& row = Purchasable::GetPurchasable(param);
        if (row.category() == "STRUCTURE" && param == "MAILBOX") file.SendLocalMailMessage(1);
        for (const auto& quest : file.GetIncompleteQuests()) quest->FillStaticCompletionTasks(file);
        Unlock(AchievementRules::OnPurchases(file, AchievementRules::TavernDecorationCategories()));
    } else if (inEvent == GlobalEvent::ITEM_LEVELED_UP) {
        for (const auto& quest : file.GetIncompleteQuests()) quest->FillLeveledAnItemTasks();
        Unlock(AchievementRules::OnBlacksmith(file));
    } else if (inEvent == GlobalEvent::ITEM_BOUGHT || inEvent == GlobalEvent::ITEM_SOLD ||
               inEvent == GlobalEvent::ITEM_CRAFTED) {
        Unlock(AchievementRules::OnBlacksmith(file));
    } else if (inEvent == GlobalEvent::FINISHED_BATTLE_CREDITS_ADVENTURE) {
        std::int32_t spent = 0;
        std::from_chars(param.data(), param.data() + param.size(), spent);
        for (const auto& quest : file.GetIncompleteQuests()) quest->FillBattleCreditsTasks(spent);
    } else if (inEvent == GlobalEvent::LIQUIDATED) {
        Unlock(AchievementRules::OnLiquidation(file));
    } else if (inEvent == GlobalEvent::QUEST_COMPLETE) {
        Unlock(AchievementRules::OnQuests(file));
    } else if (inEvent == GlobalEvent::NPC_DIALOGUE_FINISHED) {
        for (const auto& quest : file.GetIncompleteQuests()) quest->FillStaticCompletionTasks(file);
    }
}

}  // namespace brim::sim
