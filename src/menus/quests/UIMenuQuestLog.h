#pragma once
// UIMenuQuestLog: the file's quests in two tabs, the ones still open (finished ones first, waiting to be
// claimed) and the ones claimed, as a list beside the card of the one chosen. A finished quest, or a
// fetch quest whose goods are in hand, can be claimed from its card here.

#include <memory>
#include <string>
#include <vector>

#include "core/events/GlobalEventQueue.h"
#include "engine/canvas/ListScroller.h"
#include "ui/system/UIManager.h"

namespace brim {

class ListScrollerManager;
class Quest;
class UIImage;
class UIPanelQuest;
class UIText;

class UIMenuQuestLog : public UIManager, public IGlobalEventListener, public IListDataSource {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuQuestLog";
    static constexpr const char* ACTIVE = "ACTIVE";
    static constexpr const char* COMPLETE = "COMPLETE";
    static constexpr glm::vec2 BOARD_SIZE = {276, 252};
    static constexpr float BOARD_RIM = 12;  // the quest board's wooden frame and leather rim, in pixels

    void SetQuestType(const std::string& inType);
    void RefreshQuests();
    const std::string& QuestType() const { return questTypeToDisplay; }
    const std::vector<std::shared_ptr<Quest>>& Quests() const { return quests; }
    UIPanelQuest& Panel() const { return *questPanel; }
    bool NoQuestsTextShown() const;
    UIText& TabText(const std::string& inType) const;
    ListScrollerManager& List() const { return *scroller; }

    int GetNumberOfCells(ListScroller& inScroller) override;
    float GetCellViewSize(ListScroller& inScroller, int inDataIndex) override;
    CellView& GetCellView(ListScroller& inScroller, int inDataIndex, int inCellIndex) override;

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;
    void Cleanup() override;

protected:
    void Awake() override;

private:
    void ShowQuest(std::shared_ptr<Quest> inQuest);

    UIPanelQuest* questPanel = nullptr;
    std::string questTypeToDisplay;
    std::vector<std::shared_ptr<Quest>> quests;
    ListScrollerManager* scroller = nullptr;
    UIText* txtActive = nullptr;
    UIText* txtComplete = nullptr;
    UIImage* imgQuestLabels = nullptr;
    UIText* txtNoActiveQuests = nullptr;
    bool listening = false;
};

}  // namespace brim
