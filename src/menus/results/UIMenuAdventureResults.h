#pragma once
// UIMenuAdventureResults: the tally of one trip, in two moods. Opened from the purse during a trip it is
// the progress view: running totals that follow the trip and close with the close button. Opened at the
// end it is the results view: first a fanfare for each class that levelled up, then the totals revealed
// one by one (with a trumpet for each new record) and the items found, best first; its Exit button saves
// and takes the party home. An arena trip shows victory or defeat and its reward instead.

#include <memory>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "core/events/GlobalEventQueue.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Adventure;
class Button;
class Item;
class UIIconLoot;
class UIImage;
class UIText;

class UIMenuAdventureResults : public UIManager, public IGlobalEventListener {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuAdventureResults";
    static constexpr int ITEMS_PER_PAGE = 10;

    // How the interstitial after a trip is asked for; none (the default) shows no ad.
    static inline std::function<void()> requestInterstitial;

    void DisplayForAdventure(Adventure& inAdventure);
    void EnableExit();
    void ClickBtnPageLeft() { UpdateItems(curPage == 1 ? maxPages : curPage - 1); }
    void ClickBtnPageRight() { UpdateItems(curPage == maxPages ? 1 : curPage + 1); }
    void ClickBtnExit();
    void ClickBtnLog();

    // The texts of the tallies, as the trip stands.
    void UpdateGold();
    void UpdateEssence();
    void UpdateKills();
    void UpdateFloors();
    void UpdateElapsedTime();
    void UpdateBattleCredits();
    void UpdateItems(int inPage);

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

    UIText& titleText() const { return *txtTitle; }
    UIText& txtGold() const { return *gold; }
    UIText& txtEssence() const { return *essence; }
    UIText& txtKills() const { return *kills; }
    UIText& txtFloors() const { return *floors; }
    UIText& txtElapsedTime() const { return *elapsed; }
    UIText& txtBattleCredits() const { return *credits; }
    UIText& txtPageInfo() const { return *pageInfo; }
    UIText& txtBestFind() const { return *bestFindText; }
    UIText& txtNoItems() const { return *noItemsText; }
    UIIconLoot* listBoxBestFind() const { return bestFind; }
    const std::vector<UIIconLoot*>& listBoxes() const { return pageIcons; }
    Button& btnPageLeft() const { return *pageLeft; }
    Button& btnPageRight() const { return *pageRight; }
    const TextButton& btnExit() const { return exit; }
    Button* btnLog() const { return logButton; }
    int currentPage() const { return curPage; }
    int pageCount() const { return maxPages; }
    bool presentationEnded() const { return presentationFinished; }
    bool exiting() const { return exitStarted; }

protected:
    void Awake() override;
    void Update() override;
    void FinishWithdrawing() override;

private:
    void Subscribe();
    void ShowNextMasteryNotification();
    void PresentAdventureStatsAnimated();
    void RevealStatText(UIText& inText, bool inNewRecord);
    void RevealItemsAndBattleCredits();
    void FinishMainPresentation();
    void ShowArenaResult();
    void FinishShowingArenaResult();
    void ConfirmExit();
    void FinishExit();
    void RecycleIcons();
    void Burst(glm::vec2 inAt);
    UIIconLoot& LootIcon(const std::string& inType, const std::string& inId, std::int64_t inQuantity, float inX,
                         float inY);

    Adventure* targetAdventure = nullptr;
    UIImage* imgBacking2 = nullptr;
    UIImage* imgMainPanel = nullptr;
    UIText *gold = nullptr, *essence = nullptr, *kills = nullptr, *floors = nullptr, *elapsed = nullptr,
           *credits = nullptr;
    UIImage* imgBattleCredits = nullptr;
    float elapsedUpdateTimer = 0;
    UIText* bestFindText = nullptr;
    UIText* noItemsText = nullptr;
    UIIconLoot* bestFind = nullptr;
    std::vector<UIIconLoot*> pageIcons;
    std::vector<std::shared_ptr<Item>> items;
    std::vector<std::string> classesThatLeveledUp;
    bool showSparklesAroundBestFind = false;
    float sparkleTimer = 0;
    int curPage = 1;
    int maxPages = 1;
    UIText* pageInfo = nullptr;
    Button* pageLeft = nullptr;
    Button* pageRight = nullptr;
    TextButton exit;
    Button* logButton = nullptr;
    bool arenaVictory = false;
    bool arenaBossRush = false;
    UIIconLoot* arenaRewardIcon = nullptr;
    UIIconLoot* arenaRewardIcon2 = nullptr;
    bool presentationFinished = false;
    bool exitStarted = false;
    bool titleWaitsForCards = false;
    bool waitingForAd = false;
    ConnectionSet tripConnections;
    bool listening = false;
};

}  // namespace brim
