/*
 * Builds the widgets of an opened letter once, in Awake, and refills them for each letter that
 * SetMessage is handed. SetMessage writes through the pointers that Awake fills, so Awake must
 * have run first. Since the widgets are reused, each refill first clears what the last letter may
 * have left: gift icons, keepsake and signature. The delete button throws nothing away itself; it
 * emits a signal, and the listener acts on the letter shown.
 */
#include "menus/mail/UIPanelMailMessage.h"

#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/common/OwnedLootIcon.h"
#include "model/loot/LootBundle.h"
#include "progression/mail/MailMessage.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/util/SceneColor.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim {

namespace {

// One x for each gift icon, 55 apart about -5. Raising GIFT_ICONS without adding a number here
// would put the extra icons at 0, as missing array entries become zero.
constexpr float GIFT_X[UIPanelMailMessage::GIFT_ICONS] = {-115, -60, -5, 50, 105};

// Ink on paper has no outline.
void WriteInInk(UIText& ioText) { ioText.SetOutline(false); }

}  // namespace

UIPanelMailMessage& UIPanelMailMessage::Create(GameObject& inParent, float inX, float inY) {
    RectTransform& rect = GameServices::Get().uiBuilder->AddElementTo(inParent, "Panel Message", inX, inY, {300, 320});
    return rect.gameObject.AddComponent<UIPanelMailMessage>();
}

void UIPanelMailMessage::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    const Color ink = ToColor(GameContext::COLOR_PAPER_INK);
    builder.AddImageTo(gameObject, "mail_envelope", 0, 32, false);
    txtSubject = &builder.AddTextBoxTo(
        gameObject, {.x = -97, .y = 145, .width = 238, .height = 25, .size = 27, .align = TextAlignment::Left});
    txtSubject->gameObject.SetName("Txt Subject");
    UIBuilder::AllowAutosize(*txtSubject);
    txtSender = &builder.AddTextBoxTo(
        gameObject, {.x = -97, .y = 129, .width = 238, .height = 20, .size = 18, .align = TextAlignment::Left});
    txtSender->gameObject.SetName("Txt Sender");
    UIBuilder::AllowAutosize(*txtSender);
    txtBody = &builder.AddTextBoxTo(
        gameObject,
        {.x = -130, .y = 20, .width = 260, .height = 110, .size = 17, .align = TextAlignment::Left, .color = ink});
    txtBody->gameObject.SetName("Txt Body");
    txtBody->SetVerticalAlignment(TextVerticalAlign::MIDDLE);
    UIBuilder::AllowAutosize(*txtBody, true);
    WriteInInk(*txtBody);
    txtGifts = &builder.AddTextBoxTo(
        gameObject, {.x = -139, .y = -19, .width = 200, .height = 25, .size = 20, .align = TextAlignment::Left});
    txtGifts->SetText(GameServices::Get().locale->Get("GIFTS"));
    btnDelete = &builder.AddImageButtonTo(gameObject, "btn_delete", -121, 150);
    btnDelete->gameObject.SetName("Btn Delete");
    // The signal carries no letter, so a listener asks TargetMessage() which one is meant. The
    // lambda holds this, and the connection is therefore kept in a member of the same panel.
    deleteClick = btnDelete->onClick.Connect([this] { EDeleteRequested.Emit(); });
    for (int i = 0; i < GIFT_ICONS; ++i) {
        UIIconLoot& icon = AddOwnedLootIcon(gameObject, GIFT_X[i], -43);
        icon.UseQuestBacking();
        icon.EnableTooltip();
        icon.Hide();
        giftIcons[i] = &icon;
    }
    imgAttachment = &builder.AddInvisibleImageTo(gameObject, -90, -33, "img_attachment");
    // The keepsake is added over the row of gift icons; taking no pointer hits, it leaves their
    // tooltips reachable.
    imgAttachment->SetRaycastTarget(false);
    imgAttachment->gameObject.SetActive(false);
    // Wide enough for the signature with its dash on one line in every language.
    txtSignature = &builder.AddTextBoxTo(
        gameObject,
        {.x = -42, .y = -55, .width = 160, .height = 50, .size = 20, .align = TextAlignment::Left, .color = ink});
    txtSignature->gameObject.SetName("Txt Signature");
    WriteInInk(*txtSignature);
}

void UIPanelMailMessage::SetMessage(std::shared_ptr<MailMessage> inMessage) {
    // The panel shares ownership of the letter until the next SetMessage or ForgetMessage, which
    // keeps the reference below valid. A null letter is not allowed, as it is dereferenced at
    // once.
    targetMessage = std::move(inMessage);
    const MailMessage& message = *targetMessage;
    const Locale& texts = *GameServices::Get().locale;
    txtSubject->SetText(message.subject());
    // The inner text wraps the sender and the outer one joins it to the date, so each language
    // sets its own wording and order.
    txtSender->SetText(texts.Get("MAIL_SENDER_AND_DATE",
                                 {texts.Get("MAIL_FORMAT_FROM", {message.sender()}), message.GetFormattedDate()}));
    txtBody->SetText(message.body());

    // All icons go first: after a letter with four gifts, one with two would otherwise still show
    // the third and fourth.
    for (UIIconLoot* icon : giftIcons) icon->Hide();
    txtGifts->gameObject.SetActive(message.hasGifts());
    if (message.hasGifts()) {
        const auto& gifts = message.giftBundle()->loot();
        // Both bounds count: two gifts fill the first two icons, and of seven the first five are
        // shown.
        for (std::size_t i = 0; i < gifts.size() && i < giftIcons.size(); ++i) {
            giftIcons[i]->SetLoot(gifts[i]);
            giftIcons[i]->ShowTotalQuantity();
            giftIcons[i]->Show();
        }
    }

    // Back to a plain letter before the test, so that the keepsake and signature do not stay on
    // the next sender's letter.
    imgAttachment->gameObject.SetActive(false);
    txtSignature->SetText("");
    if (message.IsDarkLordMessage()) {
        // His letters come sealed with a little keepsake, and signed with a flourish.
        imgAttachment->SetSprite(GameServices::Get().uiBuilder->GetUISprite("mail_attachment_1"));
        // The native size is that of the sprite, so this has to follow SetSprite.
        imgAttachment->SetNativeSize();
        imgAttachment->gameObject.SetActive(true);
        txtSignature->SetText(texts.Get("MAIL_SIGNATURE_X", {message.sender()}));
    }
}

// Reads the label's own flag, as set from hasGifts() in SetMessage, whether or not the panel
// around it is visible.
bool UIPanelMailMessage::GiftsLabelShown() const { return txtGifts->gameObject.ActiveSelf(); }

}  // namespace brim
