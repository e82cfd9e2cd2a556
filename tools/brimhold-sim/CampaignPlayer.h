#pragma once
// The simulated player of a whole campaign: from a new file, with only what it earns, through the story's
// gates, the ten dimensions and the primal land. Between trips it does what a simple but sensible player
// does in the town: hears whoever has something to say, claims its quests, builds what the story asks
// for, hires a full party, buys and crafts what beats what it wears, levels its gear and relics, dresses
// everyone in the best it owns and warps near its best level. Every one of those is the game's own rule,
// called as the menus call it; where the story moves by a screen (a dialogue heard, a portal mended, a
// relic picked) the player does what that screen's rule does to the file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "base/Random.h"
#include "core/events/GlobalEventQueue.h"

namespace brim {

class Adventure;
class CharacterData;
class GameObject;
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
    // The quests the file was given but never claimed, and the achievements it unlocked.
    std::vector<std::int32_t> questsClaimed;
    std::vector<std::int32_t> questsOpen;
};

class CampaignPlayer final : public IGlobalEventListener {
public:
    using Say = std::function<void(const std::string&)>;

    CampaignPlayer(SaveFile& ioFile, GlobalEventQueue& ioBus, Random& ioDice, CampaignOptions inOptions, Say inSay);
    ~CampaignPlayer() override;
    CampaignPlayer(const CampaignPlayer&) = delete;
    CampaignPlayer& operator=(const CampaignPlayer&) = delete;

    CampaignResult Play();

    void ReceiveGlobalEvent(std::string_view inEvent, GameObject* inSource,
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
    void Smith();
    void LevelRelics();
    void HireParty();
    void DressParty();
    std::int64_t ChooseStart();

    // ---- The dungeon
    struct TripOutcome {
        std::int64_t battles = 0;
        std::int64_t best = 0;
        bool bossFell = false;
    };
    TripOutcome MakeTrip(std::int64_t inStart);
    void OnCharactersDied(Adventure& inTrip, std::span<CharacterData* const> inDead, TripOutcome& ioOutcome);
    void AfterTrip(Adventure& inTrip);

    // ---- The story's turns
    void StoryOnEnteringDungeon();
    void StoryOnTripEnded();
    void TravelThroughPortal();
    bool InPrimalLand() const;
    bool CampaignIsWon() const;
    void WriteSave(const std::string& inName);

    SaveFile& file;
    GlobalEventQueue& bus;
    Random& dice;
    CampaignOptions options;
    Say say;
    // The gold a trip start costs, kept back from the shopping.
    std::int64_t reserve = 0;
    bool bossSaveWritten = false;
};

}  // namespace sim
}  // namespace brim
