/*
 * Lists the player's letters, newest first, and shows the chosen one on a panel that slides in.
 * Choosing a letter starts a delayed call that marks it read and hands over its gifts; until that
 * runs, the letter is held as the pending claim. Choosing another letter or closing the menu
 * settles a pending claim early. Deletion goes through a check, a question and a second attempt,
 * then a global event that makes this menu rebuild its list.
 */
#include "menus/mail/UIMenuMail.h"

#include <algorithm>

#include "core/locale/Locale.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/items/UIPanelItemInfo.h"
#include "menus/mail/UIPanelMailMessage.h"
#include "persistence/save/SaveFile.h"
#include "progression/mail/MailMessage.h"
#include "progression/mail/Mailbox.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/lists/CellViewGeneric.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/system/UISound.h"
#include "ui/system/UISystem.h"

namespace brim {

void UIMenuMail::Awake() {
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    AddBacking(0.6f);
    AddTitle("MENU_MAIL_TITLE", false, -309, 124);

    scroller = &builder.AddListScrollRectTo(gameObject, -183, -10, false);
    scroller->SetGenericBackingAndSize();
    // The scrollbar stands inside the backing's leather rim, beside the letters, not over its frame.
    scroller->FitInsideBacking(LIST_RIM);
    scroller->SetDelegate(this);

    messagePanel = &UIPanelMailMessage::Create(gameObject, messagePanelOrigin.x, messagePanelOrigin.y);
    messagePanel->gameObject.SetActive(false);
    connections += messagePanel->EDeleteRequested.Connect([this] { OnDeleteRequested(); });
    twnMessageAppear = Tween().LocalMoveY(messagePanel->gameObject, messagePanelOrigin.y, 0.5f).Ease(Ease::OUT_EXPO);
    // The one tween is replayed for every letter shown, so it must survive its own end; pausing it
    // keeps it from running before there is a letter.
    twnMessageAppear.SetAutoKill(false);
    twnMessageAppear.Pause();

    txtNoMail = &builder.AddTextBoxTo(gameObject, {.x = 50, .y = -72, .width = 200, .height = 120, .size = 30});
    UIBuilder::AllowAutosize(*txtNoMail, true);
    builder.AddImageTo(gameObject, "mail_envelope_front", 151, -153, false);

    AddCloseButton();
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) {
        bus->AddListener(*this);
        listening = true;
    }
    // Comes last because it uses the scroller, the message panel and the empty-mailbox text built
    // above.
    RefreshMessages();
}

void UIMenuMail::RefreshMessages() {
    // Cleared before the file is looked up, so having no current file ends in the same
    // empty-mailbox text as a file without letters.
    messages.clear();
    if (const SaveFile* file = GameServices::CurrentFile()) {
        // The file appends what arrives, so the newest is last: shown first.
        const auto& stored = file->GetMailMessages();
        messages.assign(stored.rbegin(), stored.rend());
    }
    scroller->ReloadData(0);
    if (messages.empty()) {
        txtNoMail->SetText(GameServices::Get().locale->Get("NO_MAIL"));
        return;
    }
    txtNoMail->SetText("");
    SetFeaturedMessage(messages.front());
}

// The text itself serves as the flag: RefreshMessages empties it whenever there is a letter to
// show.
bool UIMenuMail::NoMailShown() const { return !txtNoMail->GetText().empty(); }

void UIMenuMail::SetFeaturedMessage(std::shared_ptr<MailMessage> inMessage) {
    // A letter still waiting to be opened is opened now, before the next one takes its place.
    if (pendingClaim && pendingClaim != inMessage) AutoClaimGiftAndMarkAsRead(pendingClaim, false);
    messagePanel->gameObject.SetActive(true);
    messagePanel->SetMessage(inMessage);
    // Starts the panel 80 units below its resting place, from where the restarted tween raises it.
    messagePanel->transform.SetLocalPosition(messagePanelOrigin - glm::vec3(0, 80, 0));
    twnMessageAppear.Restart();
    pendingClaim = inMessage;
    // At most one claim call may be waiting. Choosing the same letter again claims nothing early;
    // it just starts the delay afresh.
    if (claimCall.IsActive()) claimCall.Kill();
    // The call holds its own shared pointer, so the letter outlives a rebuild of the list.
    // WithdrawRequested is asked when the call fires, not when it is scheduled, so a menu that
    // began closing in between leaves its widgets alone.
    claimCall = Tween().DelayedCall(CLAIM_DELAY,
                                    [this, inMessage] { AutoClaimGiftAndMarkAsRead(inMessage, !WithdrawRequested()); });
}

// Takes the pointer by value on purpose: callers pass pendingClaim itself, and through a reference
// the reset on the first line would empty the argument as well.
void UIMenuMail::AutoClaimGiftAndMarkAsRead(std::shared_ptr<MailMessage> inMessage, bool inTouchWidgets) {
    if (pendingClaim == inMessage) pendingClaim.reset();
    SaveFile* file = GameServices::CurrentFile();
    if (!file || !inMessage) return;
    // Asked before OpenMail hands the gifts over, since the sound below depends on what was
    // waiting beforehand.
    const bool gifts = inMessage->hasUnclaimedGifts();
    // Read, and its gifts handed over; written with the next save of the file.
    if (Verdict no = OpenMail(*file, *inMessage)) {
        // A filled Verdict is a refusal and carries the text to show. The pending claim has
        // already been cleared by then, so closing the menu does not try this letter again.
        GameServices::Get().uiSystem->RequestOkDialogWithLocaleId(no->localeId);
        return;
    }
    if (gifts) PlayUISfx("bonus_1");
    if (inTouchWidgets) scroller->ReloadDataAndPreserveScrollPosition();
}

int UIMenuMail::GetNumberOfCells(ListScroller&) { return static_cast<int>(messages.size()); }

float UIMenuMail::GetCellViewSize(ListScroller&, int) { return 39; }

CellView& UIMenuMail::GetCellView(ListScroller& inScroller, int inDataIndex, int) {
    auto& cell = static_cast<CellViewGeneric&>(inScroller.GetCellView(CellViewGeneric::Template()));
    std::shared_ptr<MailMessage> message = messages.at(static_cast<std::size_t>(inDataIndex));
    cell.gameObject.SetName("Cell " + std::to_string(inDataIndex));
    cell.SetData(message);
    cell.SetText(message->subject());
    cell.SetTextSize(16);
    // At this size the Chinese and Korean strokes vanish inside the outline on the pale band: those
    // subjects are written in ink, as the book's rows are.
    const std::optional<Language> language = GameServices::Get().locale->curLang();
    // The language is optional; when none is set it equals neither value and the outlined style is
    // used.
    const bool wideFace = language == Language::ZH || language == Language::KO;
    cell.txtName().SetOutline(!wideFace);
    if (wideFace) cell.txtName().SetColor(UIPanelItemInfo::PAPER_INK);
    // Unclaimed gifts take precedence over the read state, so a letter that was read but still
    // holds gifts keeps the gift icon.
    const char* icon = message->hasUnclaimedGifts() ? "icon_mail_gift"
                       : message->read()            ? "icon_mail_open"
                                                    : "icon_mail";
    cell.SetIcon(GameServices::Get().uiBuilder->GetUISprite(icon), 1, 0, 0, 0, 1);
    cell.ShowIcon();
    // Both branches are needed because the scroller may hand back a cell that last showed another
    // letter, with its highlight still on.
    if (messagePanel->TargetMessage() == message)
        cell.HighlightWithArrow();
    else
        cell.Dehighlight();
    connections += cell.ESelected.Connect([this](CellViewGeneric& inCell) {
        PlayUISfx("letter_open");
        SetFeaturedMessage(*inCell.GetDataAs<std::shared_ptr<MailMessage>>());
        // The refresh redraws the visible cells against the new target, which takes the arrow off
        // the earlier one; the pressed cell is highlighted after that.
        scroller->RefreshActiveCellViews();
        inCell.HighlightWithArrow();
    });
    return cell;
}

void UIMenuMail::OnDeleteRequested() {
    const std::shared_ptr<MailMessage>& message = messagePanel->TargetMessage();
    const SaveFile* file = GameServices::CurrentFile();
    if (!message || !file) return;
    UISystem& ui = *GameServices::Get().uiSystem;
    // Checked before the question is asked, so the player is not made to confirm a deletion that
    // would be refused.
    if (auto refusal = CheckDeleteMail(*file, *message)) {
        ui.RequestOkDialogWithLocaleId(refusal->localeId);
        return;
    }
    ui.RequestYesNoDialogWithLocaleId("DELETE_MAIL", [this] { OnDeleteYes(); });
}

void UIMenuMail::OnDeleteYes() {
    // A copy, not a reference as in OnDeleteRequested, because ForgetMessage makes the panel let
    // go of the letter while its id is still needed for the event. The letter and file are looked
    // up again since time has passed while the dialog was open.
    std::shared_ptr<MailMessage> message = messagePanel->TargetMessage();
    SaveFile* file = GameServices::CurrentFile();
    if (!message || !file) return;
    if (Verdict no = DeleteMail(*file, *message)) {
        GameServices::Get().uiSystem->RequestOkDialogWithLocaleId(no->localeId);
        return;
    }
    messagePanel->gameObject.SetActive(false);
    messagePanel->ForgetMessage();
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue)
        bus->BroadcastEvent(GlobalEvent::MAIL_DELETED, nullptr, {message->id()});
}

void UIMenuMail::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) {
    // The list is rebuilt here instead of in OnDeleteYes, so a deletion announced from elsewhere
    // refreshes it too.
    if (inEvent == GlobalEvent::MAIL_DELETED) RefreshMessages();
}

void UIMenuMail::Cleanup() {
    // Closed before the letter's gifts were out: they are taken all the same, and nothing on this
    // closing screen is touched.
    if (claimCall.IsActive()) claimCall.Kill();
    // Must run while the file and the interface are still at hand; passing false keeps it from
    // reloading the scroller, which is cleaned up just below.
    if (pendingClaim) AutoClaimGiftAndMarkAsRead(pendingClaim, false);
    UIManager::Cleanup();
    if (scroller) scroller->Cleanup();
    messages.clear();
    if (twnMessageAppear.IsActive()) twnMessageAppear.Kill();
    // Only a menu that registered itself is removed, and dropping the flag afterwards lets Cleanup
    // run twice.
    if (listening)
        if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) bus->RemoveListener(*this);
    listening = false;
}

}  // namespace brim
