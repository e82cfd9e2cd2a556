#pragma once
// UIMenuSpendBattleCredits: a whole trip paid with battle credits, run by the rules inside one screen.
// There is no dungeon, no battle to watch: one credit buys one floor, a bar fills while the trip runs,
// and a short log says why it stopped. The player types how many credits go in, may ask for a pause
// (taken at the next tenth floor), tops up when the credits run out, ends the trip by hand or lets it
// end, and looks at the loot and the trip log. Opened by the warp menu once it has paid the warp and set
// the dungeon and the start level; closing the results of a finished trip closes this screen too.
//
// The trip runs on the frame that starts or resumes it; every tenth floor it pauses for one short break
// so that the game draws a frame and a pause request can be heard.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adventure/adventure/AdventureStats.h"
#include "base/Signal.h"
#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Adventure;
class Button;
class CharacterTeam;
class InputField;
class LootBundle;
class SaveFile;
class UIImage;
class UIText;

class UIMenuSpendBattleCredits : public UIManager, public IGlobalEventListener {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuSpendBattleCredits";
    static constexpr std::size_t MAX_LOG_LINES = 10;
    // What the menu puts in per trip: the last number typed, remembered while the game runs.
    static inline std::int32_t creditsToSpend = 100;
    static constexpr std::int32_t FLOORS_BETWEEN_BREAKS = 10;
    static constexpr float BREAK_SECONDS = 0.05f;
    static constexpr float BAR_WIDTH = 200;
    static constexpr float BAR_HEIGHT = 20;

    UIMenuSpendBattleCredits();
    ~UIMenuSpendBattleCredits() override;

    void ClickBtnContinueAdventure();
    void ClickBtnPauseSim();
    void ClickBtnEndAdventure();
    void ClickBtnViewEarnedLoot();
    void ClickBtnLog();
    // A line of the log; beyond ten, the oldest go and "..." heads the newest nine.
    void LogOutput(const std::string& inLine);

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;
    void Cleanup() override;

    Adventure* adventure() const { return trip.get(); }
    std::int32_t creditsInserted() const { return inserted; }
    std::int32_t creditsSpent() const { return spent; }
    std::int32_t floorsCompletedInSession() const { return floors; }
    bool pauseSimulationAtNextOpportunity() const { return pauseRequested; }
    const std::vector<std::string>& outputLog() const { return log; }
    InputField& inputCredits() const { return *field; }
    UIText& txtOutput() const { return *output; }
    UIImage& imgProgressBar() const { return *barTop; }
    GameObject& objSimulation() const { return *simulation; }
    const TextButton& btnSpend() const { return spend; }
    const TextButton& btnEnd() const { return end; }
    const TextButton& btnViewLoot() const { return viewLoot; }
    Button& btnLog() const { return *logButton; }

protected:
    void Awake() override;
    void Update() override;

private:
    enum class Screen { RUNNING, PAUSED, ENDED };
    void ShowScreen(Screen inScreen);
    void StartBattleSimulation();
    void InsertCredits();
    void OnBattleEnded(Adventure& inTrip, CharacterTeam* inWinners);
    void OnPathConfirmed();
    void OnBattleCreditEvent(Adventure& inTrip, BattleCreditEvent inEvent, const std::string& inText);
    void AllowAdventureContinueOrEnd();
    void EndBattleSimulation();
    void DisplayOutput();
    void UpdateProgressBar(float inFraction);
    SaveFile& File() const;

    // The trip's run, held from its start until the screen is cleaned up.
    std::optional<TripRun> run;
    std::unique_ptr<Adventure> trip;
    std::int32_t inserted = 0;
    std::int32_t spent = 0;
    std::int32_t floors = 0;
    bool pauseRequested = false;
    float breakLeft = 0;
    std::vector<std::string> log;
    bool listening = false;
    bool hudLocked = false;

    GameObject* simulation = nullptr;
    UIImage* barTop = nullptr;
    TextButton pause;
    UIText* output = nullptr;
    InputField* field = nullptr;
    TextButton spend;
    TextButton end;
    TextButton viewLoot;
    Button* logButton = nullptr;
    ConnectionSet tripConnections;
};

}  // namespace brim
