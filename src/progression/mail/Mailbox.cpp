#include "progression/mail/Mailbox.h"

#include "core/events/GlobalEventQueue.h"
#include "core/ids/GlobalEvent.h"
#include "core/services/RuleServices.h"
#include "persistence/save/SaveFile.h"
#include "progression/mail/MailMessage.h"

namespace brim {

void OpenMail(SaveFile& inFile, MailMessage& inMessage) {
    if (!inMessage.read()) {
        inMessage.MarkAsRead();
        RuleServices::Current().Bus().BroadcastEvent(GlobalEvent::MAIL_READ, nullptr, {inMessage.id()});
    }
    if (inMessage.hasUnclaimedGifts()) {
        // Marked first, so that a gift can never be handed over twice.
        inMessage.MarkGiftsAsClaimed();
        inFile.AddLootBundle(*inMessage.giftBundle());
    }
}

Verdict CheckDeleteMail(const MailMessage& inMessage) {
    if (inMessage.hasUnclaimedGifts()) return Refusal{"CANT_DELETE_MAIL_WITH_GIFT"};
    return std::nullopt;
}

Verdict DeleteMail(SaveFile& inFile, const MailMessage& inMessage) {
    if (Verdict refused = CheckDeleteMail(inMessage)) return refused;
    inFile.DeleteMail(inMessage);
    return std::nullopt;
}

}  // namespace brim
