#pragma once
// The simulated player of a whole campaign: from a new file, with only what it earns, through the story's
// gates, the ten dimensions and the primal land. Between trips it does what a simple but sensible player
// does in the town: hears whoever has something to say, claims its quests, builds what the story asks
// for, hires a full party, buys and crafts what beats what it wears, levels its gear and relics, dresses
// everyone in the best it owns and warps near its best level. Once the arena stands it writes a nectar
// script and fights a challenge there at each visit; in the primal land, with gold to spare, it decorates
// the tavern. Once the land is won it plays on for what the town still asks (quick trips on its saved
// credits, fetching, fishing, the guild), the castle's ten thousandth floor, a class's full mastery and
// one big sale of its hoard, with scripts of its own for the feats of one trip. Every one of those is
// the game's own rule, called as the menus call it; where the story moves by a screen (a dialogue
// heard, a portal mended, a relic picked) the player does what that screen's rule does to the file.
//
// The town between trips is played in CampaignTown.cpp, the play after the win and the big sale in
// CampaignAfterWin.cpp; the campaign, the trips and the story's turns here in CampaignPlayer.cpp.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "adventure/scripts/NectarScriptTrigger.h"
#include "base/BigInteger.h"
#include "base/Random.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/DungeonId.h"
#include "progression/story/StoryRuleBook.h"

namespace brim {

class Adventure;
class CharacterData;
class CraftingRecipe;
class GameObject;
class Item;
struct PatronDraw;
class SaveFile;

namespace sim {

struct CampaignOptions {
    // No buying, crafting or levelling of gear, and no relics: only what the story hands over.
    bool neverUpgrade = false;
    // The campaign stops once this many trips have been made (0: no limit).
    std::int64_t maxTrips = 0;
    // The campaign gives up on a dimension after this many trips in it.
    std::int64_t maxTripsPerDimension = 400;
    // Dimensions (1 to 11, 11 the primal land) at whose start, and before whose boss, a save is written.
    std::set<std::int32_t> saveAt;
    std::filesystem::path saveDir;
    // Moves the file's clock on: the player waits by it for the arena to open again. Without it the
    // player leaves the arena alone.
    std::function<void(std::chrono::minutes)> letTimePass;
    // Once the primal land is won, the player plays on for the quests and achievements still to earn,
    // for at most this many trips (0: it stops at the win).
    std::int64_t tripsAfterWin = 0;
};

// What one stretch of the campaign took: a dimension of the castle, or the primal land as the eleventh.
struct StageRecord {
    std::int32_t dimension = 1;
    std::int64_t trips = 0;
    std::int64_t battles = 0;
    std::int64_t bestLevel = 0;
    bool bossFell = false;
};

struct CampaignResult {
    std::vector<StageRecord> stages;
    std::int64_t trips = 0;
    std::int64_t battles = 0;
    bool finished = false;
    std::string stopCause;
    // The quests the file was given and claimed or left open.
    std::vector<std::int32_t> questsClaimed;
    std::vector<std::int32_t> questsOpen;
    // The quests the story took back unfinished.
    std::vector<std::int32_t> questsFailed;
    // Every quest of the game the file never claimed, given or not.
    std::vector<std::int32_t> questsNeverClaimed;
    // What the player made after the win.
    std::int64_t tripsAfterWin = 0;
    std::int64_t battlesAfterWin = 0;
    std::vector<std::int32_t> achievementsEarned;
    std::vector<std::int32_t> achievementsNeverEarned;
};

class CampaignPlayer final : public IGlobalEventListener {
public:
    using Say = std::function<void(const std::string&)>;

    CampaignPlayer(SaveFile& ioFile, GlobalEventQueue& ioBus, Random& ioDice, CampaignOptions inOptions, Say inSay);
    ~CampaignPlayer() override;
    CampaignPlayer(const CampaignPlayer&) = delete;
    CampaignPlayer& operator=(const CampaignPlayer&) = delete;

    CampaignResult Play();

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

private:
    // ---- The town between trips
    void EnterTown();
    void HearDialogues();
    void HearDialogue(std::int32_t inId);
    void GiveQuest(std::int32_t inId);
    void ClaimQuests();
    void ReadMail();
    void BuildWhatTheStoryAsks();
    bool Buy(std::string_view inId);
    void Shop();
    void SellSurplus();
    void Smith();
    // Buys from the blacksmith the crystals the worn item's next level lacks; false when none were bought.
    bool BuyCrystalsFor(const Item& inWorn);
    // Whether crafting this leaves what the town has asked for: the materials of the arena and the guild
    // once the carpenter offers them, and the items of the fetch quests in hand.
    bool SparesWhatTheTownAsks(const CraftingRecipe& inRecipe) const;
    // Those materials and items, each with the number asked.
    std::vector<std::pair<std::string, std::int64_t>> WhatTheTownAsks() const;
    void CraftWhatTheTownAsks();
    // Whether paying this much still leaves the gold for the next start.
    bool LeavesReserve(const BigInteger& inGoldCost) const;
    void LevelRelics();
    void DecorateTavern();
    void WriteNectarScript();
    // One arena challenge with the party as it stands; the party is hired afresh afterwards.
    void FightInArena();
    // Sells at the blacksmith, in one liquidation, the gear that the passage to the next dimension takes.
    void Liquidate();
    // The one big sale after the win: true once it was made, worth a quarter of a million.
    bool SellTheHoard();
    // A quick trip paid with battle credits, for the quests that ask for them to be spent.
    void SpendBattleCredits();
    void QuickTrip(std::int32_t inCredits);
    void HireParty();
    void HireFromRoom(const PatronDraw& inRoom);
    void DressParty();
    std::int64_t PlannedStart() const;
    std::int64_t ChooseStart();

    // ---- The dungeon
    struct TripOutcome {
        std::int64_t battles = 0;
        std::int64_t best = 0;
        bool bossFell = false;
        bool newBest = false;
        // The last battle begun, the boss's if the trip reached him.
        std::int64_t furthest = 0;
    };
    TripOutcome MakeTrip(DungeonId inDungeon, std::int64_t inStart);
    void OnCharactersDied(Adventure& inTrip, std::span<CharacterData* const> inDead, TripOutcome& ioOutcome);
    void AfterTrip(Adventure& inTrip);
    void Unlock(const std::vector<std::int32_t>& inIds);

    // ---- After the win
    void PlayOn(CampaignResult& ioResult);
    // One trigger of a script of the player's own: on whom, when, and the skill it uses.
    struct OwnTrigger {
        NectarScriptTarget target;
        NectarScriptCondition condition;
        NectarScriptComparison comparison;
        std::string_view value;
        std::optional<NectarScriptCondition> secondary;  // one that needs no comparison
        std::string_view skill;
    };
    // Writes a script of these triggers, the default's after them, and gives it to the class.
    void GiveScript(const std::string& inClassId, std::string inName, std::span<const OwnTrigger> inTriggers);
    void WriteFeatScripts();
    // Whether the town still asks something of the player: an unclaimed quest, or the guild unbuilt.
    bool StillPursuing() const;
    // Makes or takes the fishing rod and hands it to one of the party; true when the next trip fishes.
    bool PrepareToFish();

    // ---- The story's turns
    // Asks the story's rule book about the event, commits the file's part of its answer, and takes the rest
    // as a player without a screen takes it.
    void TellStory(GlobalEventName inEvent, std::vector<std::string> inParams = {}, StoryScene inScene = {});
    // What the story reads of the trip under way.
    static StoryScene SceneOf(Adventure& inTrip);
    void TakeStory(std::span<const StoryEffect> inEffects);
    void TravelThroughPortal();
    bool InPrimalLand() const;
    bool CampaignIsWon() const;
    void WriteSave(const std::string& inName);
    // Writes a copy of the file taken earlier.
    void WriteSave(const std::string& inName, std::span<const std::uint8_t> inBytes);

    SaveFile& file;
    GlobalEventQueue& bus;
    Random& dice;
    CampaignOptions options;
    Say say;
    // The gold the next start costs, kept back while shopping.
    BigInteger reserve;
    bool bossSaveWritten = false;
    // Gathering for the big sale: no selling, crafting or levelling.
    bool hoarding = false;
    std::vector<std::int32_t> questsFailed;
    // How far short of the best level the next trip starts.
    std::int64_t warpBack = 0;
};

}  // namespace sim
}  // namespace brim
