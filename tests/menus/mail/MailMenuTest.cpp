// The mailbox: letters newest first, gifts taken as a letter is opened, and throwing letters away.

#include <gtest/gtest.h>

#include <glm/common.hpp>

#include "engine/assets/Image.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TexturePage.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/text/Font.h"
#include "menus/mail/UIMenuMail.h"
#include "menus/mail/UIPanelMailMessage.h"
#include "menus/quests/QuestScreensFixture.h"
#include "progression/mail/MailMessage.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim::test {
namespace {

class MailMenuTest : public QuestScreensFixture {
protected:
    // A letter of the game's own, with gold inside when asked.
    std::shared_ptr<MailMessage> Send(int inLocalId, std::uint64_t inGold = 0) {
        auto letter = std::make_shared<MailMessage>("L" + std::to_string(inLocalId), true);
        if (inGold) letter->AddGift(LootType::CURRENCY, "GOLD", inGold);
        file->AddMail(letter);
        return letter;
    }
    BigInteger Gold() const { return file->gold; }
};

TEST_F(MailMenuTest, OpeningTheBoxTakesOnlyTheNewestLettersGiftsAndEachOtherWhenSelected) {
    auto older = Send(2, 100);
    auto newest = Send(3, 40);
    auto& mail = uiSystem->RequestMenu<UIMenuMail>();
    Steps(2);
    ASSERT_EQ(mail.Messages().front(), newest);
    Seconds(0.2f);
    EXPECT_EQ(Gold(), BigInteger(std::int64_t{40}));
    EXPECT_TRUE(newest->read());
    EXPECT_FALSE(older->read());
    EXPECT_EQ(log.Named(GlobalEvent::MAIL_READ), std::vector<std::string>{"MAIL_READ L3"});

    Click(*mail.gameObject.FindDescendant("Cell 1")->GetComponent<RectTransform>());
    Seconds(0.2f);
    ASSERT_EQ(mail.Letter().TargetMessage(), older);
    EXPECT_EQ(Gold(), BigInteger(std::int64_t{140}));
    EXPECT_TRUE(mail.Letter().GiftsLabelShown()) << "the gifts stay on the letter once taken";

    // Selecting a letter already read says nothing more.
    Click(*mail.gameObject.FindDescendant("Cell 0")->GetComponent<RectTransform>());
    Seconds(0.2f);
    EXPECT_EQ(log.Named(GlobalEvent::MAIL_READ).size(), 2u);
    EXPECT_EQ(Gold(), BigInteger(std::int64_t{140}));
}

// The box shut in the moment between showing a letter and taking its gifts: the gifts are taken all
// the same, and nothing of the closed screen is touched.
// A subject too long for its box is shrunk to fit; in no language may it drop below three quarters of its
// size, in the list or over the open letter.
TEST_F(MailMenuTest, EverySubjectKeepsThreeQuartersOfItsSizeInEveryLanguage) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    Send(1);
    Send(2);
    for (Language language : {Language::EN, Language::DE, Language::FR, Language::PT, Language::RU, Language::ZH,
                              Language::ES, Language::KO}) {
        SpeakLanguage(language);
        auto& mail = uiSystem->RequestMenu<UIMenuMail>();
        Seconds(0.2f);
        for (int shown = 0; shown < 2; ++shown) {
            Click(*mail.gameObject.FindDescendant("Cell " + std::to_string(shown))->GetComponent<RectTransform>());
            Seconds(0.2f);
            for (UIText* text : mail.gameObject.GetComponentsInChildren<UIText>()) {
                if (!text->AutoSize() || text->GetText().empty()) continue;
                EXPECT_GE(text->Layout().fontSize, 0.75f * text->AutoSizeMax())
                    << EnumName(language) << ": \"" << text->GetText() << "\" in " << text->gameObject.Name();
            }
        }
        mail.Withdraw();
        Seconds(0.3f);
    }
    locale.SetLanguage(Language::EN);
}

// The subjects on the pale band: the Latin face keeps its outline, the Chinese and Korean strokes would
// vanish inside one and are written in ink. The sender's line is joined in each language's own way.
TEST_F(MailMenuTest, TheWideFacesWriteTheSubjectsInInk) {
    Send(1);
    for (Language language : {Language::EN, Language::DE, Language::RU, Language::ZH, Language::KO}) {
        locale.SetLanguage(language);
        auto& mail = uiSystem->RequestMenu<UIMenuMail>();
        Seconds(0.2f);
        const bool wide = language == Language::ZH || language == Language::KO;
        const UIText* subject = nullptr;
        for (UIText* text : mail.gameObject.FindDescendant("Cell 0")->GetComponentsInChildren<UIText>())
            if (!text->GetText().empty()) subject = text;
        ASSERT_NE(subject, nullptr) << EnumName(language);
        EXPECT_EQ(subject->Outline(), !wide) << EnumName(language);
        EXPECT_EQ(subject->GetColor() == Color::White(), !wide) << EnumName(language);
        // The sender and the date are joined by the language's own comma.
        Click(*mail.gameObject.FindDescendant("Cell 0")->GetComponent<RectTransform>());
        Seconds(0.2f);
        const std::string sender = mail.gameObject.FindDescendant("Txt Sender")->GetComponent<UIText>()->GetText();
        EXPECT_NE(sender.find(language == Language::ZH ? "，" : ", "), std::string::npos) << sender;
        mail.Withdraw();
        Seconds(0.3f);
    }
    locale.SetLanguage(Language::EN);
}

TEST_F(MailMenuTest, ClosingTheBoxBeforeTheGiftIsTakenStillHandsItOver) {
    auto letter = Send(2, 75);
    auto& mail = uiSystem->RequestMenu<UIMenuMail>();
    Steps(1);
    mail.Withdraw();
    Seconds(0.3f);
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuMail>(), nullptr);
    EXPECT_TRUE(letter->giftsClaimed());
    EXPECT_TRUE(letter->read());
    EXPECT_EQ(Gold(), BigInteger(std::int64_t{75}));
}

TEST_F(MailMenuTest, ALetterGoesOnlyOnceItsGiftsAreOutAndTheLastLeavesAnEmptyBox) {
    Send(2, 10);
    auto& mail = uiSystem->RequestMenu<UIMenuMail>();
    Steps(1);
    // In the moment before the gift is taken out, the bin refuses.
    mail.Letter().DeleteButton().onClick.Emit();
    Steps(1);
    ASSERT_NE(uiSystem->GetActiveDialogBox(), nullptr);
    EXPECT_EQ(uiSystem->GetActiveDialogBox()->Message(), locale.Get("CANT_DELETE_MAIL_WITH_GIFT"));
    uiSystem->GetActiveDialogBox()->PressOk();
    Seconds(0.7f);  // the gift is out and the letter has slid into place

    Click(mail.Letter().DeleteButton());
    Steps(1);
    ASSERT_NE(uiSystem->GetActiveDialogBox(), nullptr);
    EXPECT_EQ(uiSystem->GetActiveDialogBox()->Message(), locale.Get("DELETE_MAIL"));
    uiSystem->GetActiveDialogBox()->PressYes();
    Steps(2);
    EXPECT_TRUE(file->GetMailMessages().empty());
    EXPECT_EQ(log.Named(GlobalEvent::MAIL_DELETED), std::vector<std::string>{"MAIL_DELETED L2"});
    EXPECT_TRUE(mail.NoMailShown());
    EXPECT_FALSE(mail.Letter().gameObject.ActiveSelf());
}

TEST_F(MailMenuTest, ALetterWithSevenGiftsShowsFiveAndHandsOverSeven) {
    auto letter = std::make_shared<MailMessage>("L2", true);
    const std::vector<std::string> items = {"7", "9", "63", "66", "87", "91", "1"};
    for (const std::string& id : items) letter->AddGift(LootType::ITEM, id, 1);
    file->AddMail(letter);
    auto& mail = uiSystem->RequestMenu<UIMenuMail>();
    Seconds(0.2f);
    for (int i = 0; i < UIPanelMailMessage::GIFT_ICONS; ++i)
        EXPECT_FLOAT_EQ(mail.Letter().GiftIcon(i).transform.LocalScale().x, 1.f) << i;
    for (const std::string& id : items) EXPECT_EQ(file->GetNumItemOwned(id), BigInteger(std::int64_t{1})) << id;
}

// The dark lord signs his letters in the way of each language: a dash and a blank in most, the
// Spanish dash set close, the doubled Chinese one; never a bare hyphen glued to his name.
TEST_F(MailMenuTest, TheDarkLordSignsInEachLanguagesOwnWay) {
    ASSERT_FALSE(MailMessage::messageIdsSignedAsDarkLord().empty());
    auto letter = std::make_shared<MailMessage>(MailMessage::messageIdsSignedAsDarkLord().front(), true);
    file->AddMail(letter);
    const std::pair<Language, std::string> dashes[] = {{Language::EN, "— "}, {Language::DE, "– "}, {Language::FR, "— "},
                                                       {Language::PT, "— "}, {Language::RU, "— "}, {Language::ZH, "——"},
                                                       {Language::ES, "—"},  {Language::KO, "— "}};
    for (const auto& [language, dash] : dashes) {
        SCOPED_TRACE(std::string(EnumName(language)));
        locale.SetLanguage(language);
        auto& mail = uiSystem->RequestMenu<UIMenuMail>();
        Steps(2);
        const GameObject* signature = mail.Letter().gameObject.FindDescendant("Txt Signature");
        ASSERT_TRUE(signature);
        EXPECT_EQ(signature->GetComponent<UIText>()->GetText(), dash + letter->sender());
        mail.Withdraw();
        Seconds(0.3f);
    }
    locale.SetLanguage(Language::EN);
}

// The subject and the sender are white on the envelope's leather header plate: both ends of each line
// lie on the plate (the strip across the letter's head, above its gold rule), and on its leather, not on
// the pale paper below it.
TEST_F(MailMenuTest, TheSubjectAndSenderLinesLieOnTheEnvelopesHeader) {
    // The plate's extent in the envelope's own pixels, y down, as the picture draws it.
    constexpr int PLATE_LEFT = 6, PLATE_RIGHT = 290, PLATE_TOP = 2, PLATE_FOOT = 50;
    Send(2);
    auto& mail = uiSystem->RequestMenu<UIMenuMail>();
    Steps(2);
    UIPanelMailMessage& letter = mail.Letter();
    UIImage* envelope = nullptr;
    for (UIImage* each : letter.gameObject.GetComponentsInChildren<UIImage>())
        if (each->GetSprite() && each->GetSprite()->name == "mail_envelope") envelope = each;
    ASSERT_TRUE(envelope);
    const Sprite& sprite = *envelope->GetSprite();
    const Image& page = sprite.page->Pixels();
    ASSERT_FALSE(page.Empty()) << "the envelope has no baked picture to look at";
    const auto frame = envelope->gameObject.GetComponent<RectTransform>()->WorldCorners();
    const glm::vec2 low = glm::min(frame[0], frame[2]), high = glm::max(frame[0], frame[2]);
    // Whether a world point lies on the plate, over its leather (the paper is pale, the leather dark).
    const auto onPlate = [&](glm::vec2 inAt) {
        const int fx = static_cast<int>((inAt.x - low.x) / (high.x - low.x) * static_cast<float>(sprite.width));
        const int fy = static_cast<int>((high.y - inAt.y) / (high.y - low.y) * static_cast<float>(sprite.height));
        if (fx < PLATE_LEFT || fx >= PLATE_RIGHT || fy < PLATE_TOP || fy >= PLATE_FOOT) return false;
        const int px = sprite.rect.x + fx - sprite.offsetX, py = sprite.rect.y + fy - sprite.offsetY;
        if (px < sprite.rect.x || py < sprite.rect.y || px >= sprite.rect.x + sprite.rect.width ||
            py >= sprite.rect.y + sprite.rect.height)
            return false;
        const std::size_t at =
            (static_cast<std::size_t>(py) * static_cast<std::size_t>(page.width) + static_cast<std::size_t>(px)) * 4;
        return page.rgba[at + 3] > 0 && page.rgba[at + 1] < 150;
    };
    for (UIText* line : {&letter.Subject(), &letter.Sender()}) {
        const auto box = line->gameObject.GetComponent<RectTransform>()->WorldCorners();
        const glm::vec2 from = glm::min(box[0], box[2]), to = glm::max(box[0], box[2]);
        const float y = (from.y + to.y) * 0.5f;
        const float inset = (to.x - from.x) * 0.002f;
        EXPECT_TRUE(onPlate({from.x + inset, y})) << line->GetText() << ": starts off the header";
        EXPECT_TRUE(onPlate({to.x - inset, y})) << line->GetText() << ": runs past the header";
    }
}

}  // namespace
}  // namespace brim::test
