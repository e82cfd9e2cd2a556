#pragma once
// UIMenuMail: the mailbox of the file in play — its letters newest first beside the open letter. Opening
// a letter marks it read and takes its gifts out at once, a moment after it slides into view; there is
// no claim button. A letter whose gifts are out may be thrown away.

#include <memory>
#include <vector>

#include "core/events/GlobalEventQueue.h"
#include "engine/canvas/ListScroller.h"
#include "engine/tween/Tweens.h"
#include "ui/system/UIManager.h"

namespace brim {

class ListScrollerManager;
class MailMessage;
class UIPanelMailMessage;
class UIText;

class UIMenuMail : public UIManager, public IGlobalEventListener, public IListDataSource {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuMail";
    static constexpr float CLAIM_DELAY = 0.05f;
    static constexpr float LIST_RIM = 6;  // the list backing's leather rim and its groove, in pixels

    void RefreshMessages();
    const std::vector<std::shared_ptr<MailMessage>>& Messages() const { return messages; }
    UIPanelMailMessage& Letter() const { return *messagePanel; }
    bool NoMailShown() const;

    int GetNumberOfCells(ListScroller& inScroller) override;
    float GetCellViewSize(ListScroller& inScroller, int inDataIndex) override;
    CellView& GetCellView(ListScroller& inScroller, int inDataIndex, int inCellIndex) override;

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;
    void Cleanup() override;

protected:
    void Awake() override;

private:
    void SetFeaturedMessage(std::shared_ptr<MailMessage> inMessage);
    void AutoClaimGiftAndMarkAsRead(std::shared_ptr<MailMessage> inMessage, bool inTouchWidgets);
    void OnDeleteRequested();
    void OnDeleteYes();

    ListScrollerManager* scroller = nullptr;
    std::vector<std::shared_ptr<MailMessage>> messages;
    UIPanelMailMessage* messagePanel = nullptr;
    glm::vec3 messagePanelOrigin{150, -12, 0};
    TweenRef twnMessageAppear;
    UIText* txtNoMail = nullptr;
    // The letter whose opening waits for the slide-in; it is opened at the latest when the menu goes.
    std::shared_ptr<MailMessage> pendingClaim;
    TweenRef claimCall;
    bool listening = false;
};

}  // namespace brim
