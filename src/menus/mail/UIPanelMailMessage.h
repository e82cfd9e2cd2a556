#pragma once
// UIPanelMailMessage: the open letter of the mailbox — subject, sender and date, the body in ink, the
// gifts it carried (shown after they are taken, too), the dark lord's attachment and signature on his
// letters, and the button that throws a letter away.

#include <array>
#include <memory>

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace brim {

class Button;
class MailMessage;
class UIIconLoot;
class UIImage;
class UIText;

class UIPanelMailMessage : public Component {
public:
    static constexpr int GIFT_ICONS = 5;

    static UIPanelMailMessage& Create(GameObject& inParent, float inX, float inY);

    void SetMessage(std::shared_ptr<MailMessage> inMessage);
    const std::shared_ptr<MailMessage>& TargetMessage() const { return targetMessage; }
    void ForgetMessage() { targetMessage.reset(); }

    UIText& Subject() const { return *txtSubject; }
    UIText& Sender() const { return *txtSender; }
    UIText& Body() const { return *txtBody; }
    UIText& Signature() const { return *txtSignature; }
    bool GiftsLabelShown() const;
    UIIconLoot& GiftIcon(int inIndex) const { return *giftIcons.at(inIndex); }
    Button& DeleteButton() const { return *btnDelete; }

    // The delete button was pressed on the letter shown.
    Signal<> EDeleteRequested;

protected:
    void Awake() override;

private:
    std::shared_ptr<MailMessage> targetMessage;
    UIText* txtSubject = nullptr;
    UIText* txtSender = nullptr;
    UIText* txtBody = nullptr;
    UIText* txtSignature = nullptr;
    UIText* txtGifts = nullptr;
    Button* btnDelete = nullptr;
    std::array<UIIconLoot*, GIFT_ICONS> giftIcons{};
    UIImage* imgAttachment = nullptr;
    ScopedConnection deleteClick;
};

}  // namespace brim
