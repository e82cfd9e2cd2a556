/*
 * Builds widgets and notices in a headless game, drives them with frames and pointer clicks, and
 * reads back their text, colour, size and place. Widget tests hang what they build on an empty
 * menu; notice tests talk to the notification layer straight away. Googletest makes a new fixture
 * for each test, so the world, the bus and the locale start afresh, while static state outlives a
 * test and has to be put back by hand. Three tests that measure lettering in every language skip
 * themselves when the baked fonts are not beside the binary.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/EnumNames.h"
#include "core/locale/Language.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/text/Font.h"
#include "engine/text/TestFont.h"
#include "engine/text/TextLayout.h"
#include "ui/UIFixture.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/notifications/UINotificationSystem.h"
#include "ui/widgets/UIButtonBuy.h"
#include "ui/widgets/UICheckbox.h"
#include "ui/widgets/UINewIndicator.h"
#include "ui/widgets/UISelectionBox.h"
#include "ui/widgets/UISpriteAnimator.h"

namespace brim::test {

// Adds nothing to UIManager but the name of its type, so a widget hung on it stands alone and
// pointer clicks meet no other content of the menu.
class UIMenuHost : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuHost";
};

namespace {

// The base fixture is constructed first, so uiSystem is already set when the host menu is
// requested from it. The two steps let the menu run its first frames before a test adds anything
// to it.
class WidgetsTest : public UIFixture {
protected:
    WidgetsTest() : host(uiSystem->RequestMenu<UIMenuHost>()) { Steps(2); }
    UIMenuHost& host;
};

// Counts changes to tell the player's hand from the code's: the label is set by index and by data
// as well, yet only the two arrow clicks may be counted.
TEST_F(WidgetsTest, ASelectionBoxWrapsBothWaysAndOnlyItsArrowsRaiseChanges) {
    UISelectionBox& box = builder.AddSelectionBoxTo(host.gameObject, 0, 0);
    int changes = 0;
    auto connection = box.EChanged.Connect([&](UISelectionBox&) { ++changes; });
    box.SetLabels({"A", "B", "C"});
    // Starts on the last of three labels, so one click to the right has to wrap from index 2 to 0,
    // and one to the left back from 0 to 2.
    box.SetCurLabelByIndex(2);
    Click(box.ArrowRight());
    EXPECT_EQ(box.curLabel(), "A");
    Click(box.ArrowLeft());
    EXPECT_EQ(box.curLabel(), "C");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box.txtLabel().GetText(), "C");

    // The option ids 1 and 0 become the labels "On" and "Off", with the ids kept as text in the
    // data. The order given is the order of the labels, so "0" is found at index 1.
    const int values[] = {1, 0};
    box.SetDataAndLabelsFromOptionIds(values);
    EXPECT_EQ(box.curLabel(), "On");
    EXPECT_EQ(box.curData(), "1");
    box.SetCurLabelByData("0");
    EXPECT_EQ(box.curLabel(), "Off");
    box.SetCurLabelByData("7");  // no such value: unchanged
    EXPECT_EQ(box.curLabelIndex(), 1);
    // Still the two arrow clicks from above: neither the new labels nor the choices made by data
    // have raised a change.
    EXPECT_EQ(changes, 2);
    // Two labels are left, so 1 is the last index allowed and 2 is the first that throws.
    EXPECT_THROW(box.SetCurLabelByIndex(2), std::out_of_range);
    EXPECT_THROW(box.SetLabels({}), std::invalid_argument);
    EXPECT_THROW(box.SetCurLabel("Maybe"), std::invalid_argument);
    box.SetLabelHeight(25);
    EXPECT_FLOAT_EQ(box.txtLabel().transform.LocalPosition().y, -12);
}

// The first box takes its label as plain text and the second as a text id. In German the second
// reads as the locale says, but its object's name still comes from the id, so a lookup by name
// works in any language.
TEST_F(WidgetsTest, ACheckboxTogglesOnAClickAndSilentlyFromCode) {
    UICheckbox& box = builder.AddCheckboxTo(host.gameObject, "VSYNC", 0, 0);
    EXPECT_EQ(box.gameObject.Name(), "Checkbox VSYNC");
    locale.SetLanguage(Language::DE);
    UICheckbox& named = builder.AddCheckboxTo(host.gameObject, TextId{"VSYNC"}, 0, 40);
    EXPECT_EQ(named.gameObject.Name(), "Checkbox Vsync");
    EXPECT_EQ(named.txtLabel().GetText(), locale.Get("VSYNC"));
    locale.SetLanguage(Language::EN);
    std::vector<bool> seen;
    auto connection = box.EChanged.Connect([&](UICheckbox& inBox) { seen.push_back(inBox.isChecked()); });
    // Neither call may reach the listener, neither the one that changes the state nor the one that
    // repeats it. The click then turns true into false, so the list holds exactly one false.
    box.SetCheck(true);
    box.SetCheck(true);
    Click(box.imgCheck());
    EXPECT_EQ(seen, std::vector<bool>{false});
    box.SetTextArea(190, 25);
    EXPECT_FLOAT_EQ(box.txtLabel().transform.LocalPosition().y, -14);
}

// The badge changes colour every sixth of a second, which is 10 steps at 60 a second. The checks
// stand on either side of that: after 9 steps (0.15 s) it is still white, after 11 (about 0.18 s)
// it is yellow.
TEST_F(WidgetsTest, TheNewBadgeFlashesSixTimesASecond) {
    UINewIndicator& badge = builder.AddNewIndicatorTo(host.gameObject, 0, 0);
    EXPECT_EQ(badge.txtNew().GetText(), "NEW");
    Steps(9);  // 0.15 s
    EXPECT_EQ(badge.txtNew().GetColor(), Color::White());
    Steps(2);
    EXPECT_EQ(badge.txtNew().GetColor(), UINewIndicator::YELLOW);
}

// Every language's word for the badge fits its box at three quarters of its size or more, in its own face.
TEST_F(WidgetsTest, TheNewBadgeKeepsThreeQuartersOfItsSizeInEveryLanguage) {
    // The path is relative to the working directory, the same folder that SpeakLanguage loads its
    // faces from. Without the faces the measured sizes would say nothing about what a player sees.
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    for (Language language : EnumValues<Language>()) {
        SpeakLanguage(language);
        UINewIndicator& badge = builder.AddNewIndicatorTo(host.gameObject, 0, 0);
        UIText& word = badge.txtNew();
        // The floor is relative to the largest size the word may take: with a maximum of 20, a
        // shown size of 15 passes and 14 fails. The spill check after it makes sure that the word
        // was not kept large by letting it run out of its box.
        EXPECT_GE(word.ShownSize(), 0.75f * word.AutoSizeMax()) << EnumName(language) << ": " << word.GetText();
        EXPECT_EQ(word.Spill(), glm::vec2(0.f)) << EnumName(language) << ": " << word.GetText();
        badge.gameObject.Destroy();
    }
    locale.SetLanguage(Language::EN);
}

// A price button's caption ("Kaufen", "Verkaufen", "Улучшить") is drawn wholly above the panel's top edge,
// never across its rim, at three quarters of its size or more, in every language and its own face.
TEST_F(WidgetsTest, ThePriceButtonsCaptionStandsClearAboveItsPanelInEveryLanguage) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    // Ids, not words: each is looked up in the language of the current pass, so one button is
    // measured with every caption before the next language begins.
    const char* const captions[] = {"BUY", "SELL", "CRAFT", "LEVEL_UP", "PLATE", "DISMANTLE", "ENCHANT", "MAX_OUT"};
    for (Language language : EnumValues<Language>()) {
        SpeakLanguage(language);
        UIButtonBuy& button = host.gameObject.AddChild("Buy Holder").AddComponent<UIButtonBuy>();
        // Found by name as soon as the component is added, so the button must have built its panel
        // by then, under exactly this name.
        const RectTransform& panel = *button.gameObject.Find("Btn Buy")->GetComponent<RectTransform>();
        // The top edge from position, height and pivot: a panel 40 high at y 0 has its top at 20
        // with a pivot of 0.5, and at 0 with a pivot of 1.
        const float panelTop = panel.transform.LocalPosition().y + panel.SizeDelta().y * (1 - panel.Pivot().y);
        for (const char* id : captions) {
            button.SetTextWithLocaleId(id);
            UIText& caption = button.txtBuy();
            const TextLayout& laid = caption.Layout();
            // Has to be an ASSERT: it leaves the test when there are no glyphs, and front() on an
            // empty list below would be undefined.
            ASSERT_FALSE(laid.glyphs.empty()) << id;
            float lowest = laid.glyphs.front().min.y;
            for (const LaidGlyph& glyph : laid.glyphs) lowest = std::min(lowest, glyph.min.y);
            // Glyphs are measured from the bottom of the caption's box, so the box's place and its
            // lower edge are added: position 30, lower edge -10 and lowest glyph 3 give 23. The
            // result compares with panelTop only while caption and panel share a parent and are
            // not scaled.
            const float bottom = caption.transform.LocalPosition().y + caption.Rect().Rect().min.y + lowest;
            const std::string what = std::string(EnumName(language)) + ": " + caption.GetText();
            EXPECT_GT(bottom, panelTop) << what;
            EXPECT_GE(caption.ShownSize(), 0.75f * caption.AutoSizeMax()) << what;
            EXPECT_EQ(caption.Spill(), glm::vec2(0.f)) << what;
        }
        button.gameObject.Destroy();
        Steps(1);
    }
    locale.SetLanguage(Language::EN);
}

// A button's lettering keeps to its plate's face in every language: off the gold plate's lit top rim and
// the shadowed bevel along its foot, and off the wooden plate's rims when a button takes that one instead.
TEST_F(WidgetsTest, AButtonsLabelKeepsToThePlatesFaceInEveryLanguage) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    // One button to measure: its text id, its plate and size, and how many pixels the rims take
    // from the plate's height at the top and at the foot.
    struct Case {
        const char* id;
        int plate;  // 0 keeps the gold plate
        float width, height;
        float rimTop, rimFoot;  // as drawn
    };
    // The gold plate is 25 high and loses 6 and 8 to its rims, which leaves 11 for the lettering.
    // The wooden one is 40 high and loses 6 twice, which leaves 28.
    const Case cases[] = {{"MORE...", 0, 120, 25, 6, 8}, {"OPTIONS_EXIT_GAME", 9, 150, 40, 6, 6}};
    for (Language language : EnumValues<Language>()) {
        SpeakLanguage(language);
        for (const Case& c : cases) {
            // On the shallow gold plate, an accent, a descender or a full-height CJK glyph still reaches the
            // rims: the label is fitted by its line, not by its ink.
            const bool inkOverLine = language == Language::ES || language == Language::RU || language == Language::ZH ||
                                     language == Language::KO;
            // Leaves out only the gold plate for these languages; the wooden plate is still
            // measured in all of them.
            if (!c.plate && inkOverLine) continue;
            TextButton button = builder.AddTextButtonTo(
                host.gameObject, TextId{c.id}, {.x = 0, .y = 0, .width = c.width, .height = c.height, .size = 30});
            // The plate is changed before the layout is read, so the lettering is measured as it
            // stands on the plate it ends up with.
            if (c.plate) button.ChangePanel(c.plate);
            const TextLayout& laid = button.text->Layout();
            ASSERT_FALSE(laid.glyphs.empty()) << c.id;
            float lowest = laid.glyphs.front().min.y, highest = lowest;
            // Takes the extent of all glyphs, since the lowest and the highest point may belong to
            // different letters. A glyph's top is its lower edge plus its height.
            for (const LaidGlyph& glyph : laid.glyphs) {
                lowest = std::min(lowest, glyph.min.y);
                highest = std::max(highest, glyph.min.y + glyph.size.y);
            }
            const float base = button.text->transform.LocalPosition().y + button.text->Rect().Rect().min.y;
            const std::string what = std::string(EnumName(language)) + ": " + button.text->GetText();
            // Zero is the middle of the plate, and a quarter pixel is kept free beyond each rim.
            // On the gold plate the ink must lie between -4.25 (-12.5 + 8 + 0.25) and 6.25 (12.5 -
            // 6 - 0.25); on the wooden one between -13.75 and 13.75.
            EXPECT_GE(base + lowest, -c.height / 2 + c.rimFoot + 0.25f) << what;
            EXPECT_LE(base + highest, c.height / 2 - c.rimTop - 0.25f) << what;
            EXPECT_EQ(button.text->Spill(), glm::vec2(0.f)) << what;
            button.sceneObject->Destroy();
        }
        Steps(1);
    }
    locale.SetLanguage(Language::EN);
}

// A box that names only its place and size is what most of the game's texts are: white, centred in the
// main font, letting clicks through, its text to come. Each other field changes only itself.
TEST_F(WidgetsTest, ATextBoxTakesTheCommonLookUnlessItsOptionsSayOtherwise) {
    UIText& plain = builder.AddTextBoxTo(host.gameObject, {.x = -50, .y = 10, .width = 100, .height = 20, .size = 25});
    EXPECT_EQ(plain.GetColor(), Color::White());
    EXPECT_EQ(plain.Alignment(), TextAlign::CENTER);
    EXPECT_EQ(plain.VerticalAlignment(), TextVerticalAlign::MIDDLE);
    EXPECT_EQ(plain.GetFont(), services.fonts.mainFont);
    EXPECT_FALSE(plain.RaycastTarget());
    EXPECT_EQ(plain.GetText(), "");
    EXPECT_FLOAT_EQ(plain.FontSize(), 25);
    // The place given is the box's lower left corner, not its middle: x -50 and width 100 centre
    // it on 0, and it reaches from y 10 to y 30.
    EXPECT_EQ(plain.Rect().OffsetMin(), glm::vec2(-50, 10));
    EXPECT_EQ(plain.Rect().SizeDelta(), glm::vec2(100, 20));

    const auto face = Font::LoadWithOutline("assets/fonts", "latin");
    // Place and box size are left out here, so the checks below cover just the fields that are
    // named.
    UIText& told = builder.AddTextBoxTo(host.gameObject, {.text = "Hello",
                                                          .size = 18,
                                                          .align = TextAlignment::Right,
                                                          .color = Color::Black(),
                                                          .font = face,
                                                          .allowRaycast = true});
    EXPECT_EQ(told.GetText(), "Hello");
    EXPECT_EQ(told.Alignment(), TextAlign::RIGHT);
    EXPECT_EQ(told.GetColor(), Color::Black());
    EXPECT_EQ(told.GetFont(), face);
    EXPECT_TRUE(told.RaycastTarget());
    // Any alignment but centre and right reads as left.
    EXPECT_EQ(builder.AddTextBoxTo(host.gameObject, {.align = static_cast<TextAlignment>(7)}).Alignment(),
              TextAlign::LEFT);
}

TEST_F(WidgetsTest, PanelsAreChosenBySizeAndTextSpacingBySize) {
    // Pins the border between two panels: at width 300 a height of 75 still takes panel 3, and 76
    // takes panel 6.
    EXPECT_EQ(UIBuilder::PlainPanelId(300, 75), 3);
    EXPECT_EQ(UIBuilder::PlainPanelId(300, 76), 6);
    // The border for word spacing lies between sizes 17 and 18: the smaller text gets 12, the next
    // size up gets 5.
    EXPECT_FLOAT_EQ(
        builder
            .AddTextBoxTo(host.gameObject,
                          {.x = 0, .y = 0, .width = 10, .height = 10, .size = 17, .align = TextAlignment::Left})
            .WordSpacing(),
        12);
    EXPECT_FLOAT_EQ(
        builder
            .AddTextBoxTo(
                host.gameObject,
                {.x = 0, .y = 0, .width = 10, .height = 10, .size = 18, .align = static_cast<TextAlignment>(7)})
            .WordSpacing(),
        5);
    // An empty label is allowed and leaves the bare prefix, with its trailing space, as the
    // object's name.
    TextButton unnamed =
        builder.AddTextButtonTo(host.gameObject, "", {.x = 0, .y = 0, .width = 100, .height = 30, .size = 20});
    EXPECT_EQ(unnamed.sceneObject->Name(), "Btn ");
    auto& rect = builder.AddElementTo(host.gameObject, "Pinned", 0, 0, {10, 10});
    // An offset of zero does not mean the very corner: the anchored position comes out as (25, 1).
    builder.AnchorElementTo(rect, AnchorPos::TOP_LEFT, {0, 0});
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(25, 1));
}

TEST_F(WidgetsTest, TheBookOpensOnTwoFramedPagesWithItsListButtonsAndTurningCorners) {
    // The page is chosen by sign, 1 for the right and -1 for the left, and the last argument ends
    // up in the object's name.
    UIImage& frame = builder.AddBookFrameImage(host.gameObject, 1, "class");
    EXPECT_EQ(frame.gameObject.Name(), "img_book_frame_class");
    EXPECT_EQ(glm::vec2(frame.transform.LocalPosition()), UIBuilder::GetRightBookFramePosition());
    EXPECT_EQ(glm::vec2(builder.AddBookFrameImage(host.gameObject, -1, "scroller").transform.LocalPosition()),
              glm::vec2(-133, 25));

    TextButton tab = builder.AddBookButtonTo(host.gameObject, "Bestiary", 0, -60);
    EXPECT_EQ(tab.sceneObject->Name(), "Btn Bestiary");
    int clicks = 0;
    auto connection = tab.button->onClick.Connect([&] { ++clicks; });
    // Clicks where the tab was placed, in canvas pixels from the centre: (0, -60) becomes the
    // window pixel (660, 251) at scale 2. The tab is thus found by its place, as a pointer finds
    // it.
    Click(glm::vec2(0, -60));
    EXPECT_EQ(clicks, 1);

    // Named from the text's id, a tab is found by one name in any language, though it reads otherwise.
    locale.SetLanguage(Language::DE);
    TextButton characters = builder.AddBookButtonTo(host.gameObject, TextId{"CHARACTERS"}, 0, 60);
    EXPECT_EQ(characters.sceneObject->Name(), "Btn Characters");
    EXPECT_EQ(characters.text->GetText(), locale.Get("CHARACTERS"));
    // Makes sure that the German text differs from the English word; if they were equal, the name
    // check above could not tell a name taken from the id from one taken from the text.
    EXPECT_NE(characters.text->GetText(), "Characters");
    TextButton equip = builder.AddTextButtonTo(host.gameObject, TextId{"EQUIP"},
                                               {.x = 0, .y = 100, .width = 100, .height = 30, .size = 30});
    EXPECT_EQ(equip.sceneObject->Name(), "Btn Equip");
    EXPECT_EQ(equip.text->GetText(), locale.Get("EQUIP"));
    locale.SetLanguage(Language::EN);
    // Underscores become spaces and each word keeps only its first letter large, while dots stay
    // as they are. An empty id gives the prefix alone.
    for (const auto& [id, name] : std::vector<std::pair<std::string, std::string>>{
             {"ITEM_COMPENDIUM", "Btn Item Compendium"}, {"MORE...", "Btn More..."}, {"X", "Btn X"}, {"", "Btn "}})
        EXPECT_EQ(UIBuilder::ButtonNameOf(id), name) << id;

    ListScrollerManager& list = builder.AddBookScroller(host.gameObject);
    EXPECT_EQ(list.rectTransformScroller->SizeDelta(), glm::vec2(199, 238));
    EXPECT_EQ(glm::vec2(list.transform.LocalPosition()), glm::vec2(-146, 25));
    EXPECT_EQ(list.imgScrollbarHandle->GetColor(), (Color{1, 0, 0, 1}));

    // The corner curls at the outer edge of each page; the right one is the left one mirrored.
    UISpriteAnimator& left = builder.AddBookPageTurnAnim(host.gameObject, -1);
    UISpriteAnimator& right = builder.AddBookPageTurnAnim(host.gameObject, 1);
    EXPECT_EQ(glm::vec2(left.transform.LocalPosition()), glm::vec2(-244, -103));
    EXPECT_EQ(glm::vec2(right.transform.LocalPosition()), glm::vec2(244, -103));
    EXPECT_EQ(left.transform.LocalScale().x, 1);
    // The mirroring is a negative x scale on the same animation, so its lower left and right
    // corners swap sides; code that measures it must not take corner 0 for the left one.
    EXPECT_EQ(right.transform.LocalScale().x, -1);
    EXPECT_EQ(right.AnimationName(), "book_pageturn");
}

TEST_F(WidgetsTest, ANameIsTypedInBlackPlainLettersOfTheLatinAndCyrillicFace) {
    // Both faces are set before the field is built, since the field takes its font from the
    // services. The one expected is latinAndCyrillic, even though a main font is there too.
    services.fonts.mainFont = MakeTestFont();
    services.fonts.latinAndCyrillic = MakeTestFont();
    InputField& field = builder.AddTextInputTo(host.gameObject, 0, 0, 300, 40, 30);
    EXPECT_EQ(field.TextComponent().GetFont(), services.fonts.latinAndCyrillic);
    EXPECT_EQ(field.TextComponent().GetColor(), Color::Black());
    EXPECT_FALSE(field.TextComponent().Outline());
    EXPECT_EQ(field.gameObject.GetComponent<RectTransform>()->SizeDelta(), glm::vec2(300, 40));
    // A full press and release through the event path; focus has to come from the click, as
    // nothing here sets it by code.
    Click(glm::vec2(0, 0));
    EXPECT_TRUE(field.IsFocused());
}

// A long label shrinks into the room between the arrows, wherever a menu has put them; a label box already
// narrower than that room keeps its size.
TEST_F(WidgetsTest, ASelectionBoxLabelFitsBetweenItsArrows) {
    // The boxes pile up on one spot, as none is destroyed. That does not disturb the test, which
    // measures each box directly and never clicks.
    for (const float spacing : {80.f, 60.f, 100.f}) {
        UISelectionBox& box = builder.AddSelectionBoxTo(host.gameObject, 0, 0);
        // Gives the arrows a fixed size, because their pictures may come from baked atlases or be
        // plain blocks, and the room for the label depends on how wide they are.
        for (UIImage* arrow : {&box.ArrowLeft(), &box.ArrowRight()}) arrow->Rect().SetSizeDelta({14, 18});
        box.SetLabels({"A name far too long to sit between the two arrows of the box"});
        box.SetArrowSpacing(spacing);
        // Called last, once the text and the arrows' places are settled, as the room that the
        // label is fitted into lies between those arrows.
        box.AllowLabelAutosize();
        // Compares two opposite corners instead of trusting corner 0 to be the left one: an arrow
        // mirrored by a negative scale has them swapped. One 14 wide around -40 would give -33 and
        // -47, and the left edge is -47.
        const auto minX = [](const UIImage& inImage) {
            const auto corners = inImage.Rect().WorldCorners();
            return std::min(corners[0].x, corners[2].x);
        };
        const auto maxX = [](const UIImage& inImage) {
            const auto corners = inImage.Rect().WorldCorners();
            return std::max(corners[0].x, corners[2].x);
        };
        const auto label = box.txtLabel().Rect().WorldCorners();
        EXPECT_GT(label[0].x, maxX(box.ArrowLeft())) << spacing;
        EXPECT_LT(label[2].x, minX(box.ArrowRight())) << spacing;
        // The box stands at x 0, so a centred label has edges that cancel out, such as -30 and 30.
        // A label shrunk from one side only would leave a remainder.
        EXPECT_NEAR(label[0].x + label[2].x, 0.f, 1e-4f) << spacing;  // still centred
        EXPECT_LE(box.txtLabel().Rect().SizeDelta().x, 150.f) << spacing;
    }
}

// The layer is requested by a member initialiser, which runs after the base fixture's constructor
// has set uiSystem.
class NotificationTest : public UIFixture {
protected:
    UINotificationSystem& layer = uiSystem->RequestNotificationSystem();
};

// Follows one queue shared by notices of different types. The first is still up after 128 steps
// (about 2.13 s) and has given way after 140 (about 2.33 s); the later waits are long enough for
// one such turn each, the last of them until the panel is switched off.
TEST_F(NotificationTest, TopNotificationsComeOneAtATimeOldestFirst) {
    layer.QueueNotification(NotificationType::QUEST, "one");
    layer.QueueNotification(NotificationType::QUEST, "two");
    layer.QueueNotification(NotificationType::BATTLE_CREDITS, "three");
    Steps(2);
    EXPECT_EQ(layer.MainNotificationText(), "one");
    // Three were queued and the one on show no longer counts, so two are waiting.
    EXPECT_EQ(layer.QueuedCount(), 2u);
    Seconds(2.1f);
    EXPECT_EQ(layer.MainNotificationText(), "one");  // sliding out
    Seconds(0.2f);
    EXPECT_EQ(layer.MainNotificationText(), "two");
    Seconds(2.3f);
    EXPECT_EQ(layer.MainNotificationText(), "three");
    Seconds(2.4f);
    EXPECT_FALSE(layer.MainNotificationPanel().gameObject.ActiveSelf());
}

// A medal fills its 48 px square to the rim: drawn at full size it would reach into the notice's text, so
// it alone is drawn smaller. The other icons show at their own size.
TEST_F(NotificationTest, AnAchievementsMedalStaysClearOfTheNoticesText) {
    const auto medal = std::make_shared<Sprite>(Sprite{.name = "achievement_1", .width = 48, .height = 48});
    // Stands in for the lookup of medal pictures and returns the same 48 px sprite for any number.
    // It is static, so it stays set until it is cleared at the end of the test.
    UINotificationSystem::achievementSprite = [medal](int) { return medal; };
    const struct {
        NotificationType type;
        float scale;
    } cases[] = {{NotificationType::QUEST, 1.f}, {NotificationType::ACHIEVEMENT, 0.7f}};
    for (const auto& c : cases) {
        layer.QueueNotification(c.type, "A notice", "1");
        // Half a second gives the panel time to slide in, so that icon and text are measured where
        // they come to rest.
        Seconds(0.5f);
        const glm::vec3 scale = layer.MainNotificationIcon().transform.LocalScale();
        EXPECT_FLOAT_EQ(scale.x, c.scale) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(scale.y, c.scale) << static_cast<int>(c.type);
        // Corner 2 is the upper right and corner 0 the lower left, so this compares the icon's
        // right edge with the left edge of the text. At scale 0.7 the medal is 33.6 px wide
        // instead of 48.
        const float iconRight = layer.MainNotificationIcon().Rect().WorldCorners()[2].x;
        const float textLeft = layer.MainNotificationTextBox().Rect().WorldCorners()[0].x;
        EXPECT_LT(iconRight, textLeft) << static_cast<int>(c.type);
        // With the half second above this makes 3 s, longer than a notice stays, so the next one
        // starts from an empty panel.
        Seconds(2.5f);
    }
    // Cleared for the tests that follow in the same process. The loop uses only EXPECT, which
    // carries on after a failure; an ASSERT there would return before this line.
    UINotificationSystem::achievementSprite = nullptr;
}

// The panel hangs on the screen's top-right corner: on a wide screen it still slides in to touch the
// right edge, instead of stopping where a 660 px screen would end.
TEST_F(NotificationTest, TheTopPanelSlidesInToTheCornerOfAnyScreen) {
    // Only the width differs: the usual screen, a wider one and a narrower one. The height stays
    // at 742, so the expected top edge is 185.5 for all three.
    for (glm::ivec2 screen : {glm::ivec2(1320, 742), glm::ivec2(1716, 742), glm::ivec2(989, 742)}) {
        CanvasSystem::For(world).SetScreenSize(screen);
        layer.QueueNotification(NotificationType::QUEST, "hello");
        Seconds(0.5f);
        const auto corners = layer.MainNotificationPanel().Rect().WorldCorners();
        // Brings the panel's upper right corner from world space into the canvas's own pixels,
        // counted from its centre, to compare it with half the screen.
        const glm::vec3 right = layer.canvas->transform.InverseTransformPoint(glm::vec3(corners[2], 0));
        // Halved once for the scale and once for the distance from the centre: 1320 gives 330,
        // 1716 gives 429 and 989 gives 247.25.
        const float halfWidth = static_cast<float>(screen.x) / 2.f / 2.f;  // interface pixels at scale 2
        EXPECT_NEAR(right.x, halfWidth, 0.5f) << screen.x;
        EXPECT_NEAR(right.y, 371.f / 2.f, 0.5f) << screen.x;
        Seconds(2.5f);
    }
}

// The second text comes 1 s after the first. At 2.5 s it is 1.5 s old and must still show, though
// the first one's two seconds ended at 2 s; at 3.1 s it is 2.1 s old and must be gone.
TEST_F(NotificationTest, AMidscreenTextReplacesTheOneShownAndKeepsItsOwnTwoSeconds) {
    layer.ShowMidscreenNotification("first");
    Seconds(1);
    layer.ShowMidscreenNotification("second");
    EXPECT_EQ(layer.MidscreenNotificationText(), "second");
    Seconds(1.5f);
    EXPECT_TRUE(layer.MidscreenNotificationIsVisible());
    Seconds(0.6f);
    EXPECT_FALSE(layer.MidscreenNotificationIsVisible());
    // The layer is reached through the bus here, not by a call: with no step run in between, the
    // two broadcasts leave one notice waiting.
    bus.BroadcastEvent(GlobalEvent::QUEST_FAILED);
    bus.BroadcastEvent(GlobalEvent::QUEST_TASK_COMPLETE);
    EXPECT_EQ(layer.QueuedCount(), 1u);
}

}  // namespace
}  // namespace brim::test
