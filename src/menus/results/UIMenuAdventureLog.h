#pragma once
// UIMenuAdventureLog: the trip's log, eight moments a page, oldest first: the start, each death and what
// caused it, revivals and the end. It follows the trip while open, showing new deaths, and gets out of
// the way when the party is wiped out, the battle limit is reached or a dialogue begins.

#include <array>

#include "base/Signal.h"
#include "core/events/GlobalEventQueue.h"
#include "ui/system/UIManager.h"

namespace brim {

class Adventure;
class Button;
class UILogMessage;
class UIText;

class UIMenuAdventureLog : public UIManager, public IGlobalEventListener {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuAdventureLog";
    static constexpr int MAX_MESSAGES_PER_PAGE = 8;

    void DisplayForAdventure(Adventure& inAdventure);
    void RefreshLog(int inPage);
    void ClickBtnPageLeft() { RefreshLog(curPage - 1); }
    void ClickBtnPageRight() { RefreshLog(curPage + 1); }

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

    int currentPage() const { return curPage; }
    const std::array<UILogMessage*, MAX_MESSAGES_PER_PAGE>& rows() const { return pooledMessages; }
    UIText& txtPageInfo() const { return *pageInfo; }
    Button& btnPageLeft() const { return *pageLeft; }
    Button& btnPageRight() const { return *pageRight; }

protected:
    void Awake() override;
    void Cleanup() override;

private:
    std::array<UILogMessage*, MAX_MESSAGES_PER_PAGE> pooledMessages{};
    Adventure* targetAdventure = nullptr;
    int curPage = 1;
    UIText* pageInfo = nullptr;
    Button* pageLeft = nullptr;
    Button* pageRight = nullptr;
    ConnectionSet tripConnections;
    bool listening = false;
};

}  // namespace brim
