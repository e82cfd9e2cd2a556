/*
 * Lays the achievements out as a grid of icon buttons on a book, and shows a tapped one on a card
 * of its own. The grid is built once, in Awake, so an icon's mark tells how the current file stood
 * when the menu opened. Grid and card both ask Unlocked and take their mark from AddOverlay, so
 * they treat locked and secret achievements alike. The card is requested first and filled by
 * SetAchievement, which can be called again for another achievement.
 */
#include "menus/info/UIMenuAchievements.h"

#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "persistence/save/SaveFile.h"
#include "story/Achievement.h"
#include "ui/GameServices.h"
#include "ui/builder/TextButton.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

// The grid's size only: the card shows the same picture at its native size.
constexpr float ICON_SIZE = 48;
constexpr float LOCKED_ALPHA = 0.8f;

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }

// With no current file every achievement counts as locked.
bool Unlocked(const Achievement& inAchievement) {
    const SaveFile* file = GameServices::CurrentFile();
    return file && file->HasUnlockedAchievement(inAchievement.id());
}

// The mark over an icon not yet earned: a secret one is veiled, any other padlocked.
UIImage& AddOverlay(GameObject& inParent, const Achievement& inAchievement, float inX, float inY) {
    const bool hidden = inAchievement.isHidden();
    UIImage& mark =
        Builder().AddImageTo(inParent, hidden ? "achievement_hidden" : "achievement_locked", inX, inY, false);
    mark.gameObject.SetName(hidden ? "Achievement Hidden" : "Achievement Locked");
    // The padlock lets a little of the icon show through, while the veil of a secret one keeps its
    // full strength.
    if (!hidden) mark.SetAlpha(LOCKED_ALPHA);
    return mark;
}

}  // namespace

// ---- The grid

void UIMenuAchievements::Awake() {
    UIManager::Awake();
    UIBuilder& builder = Builder();
    AddBacking(0);
    builder.AddBookBackingImage(gameObject);
    builder.AddBookFrameImage(gameObject, -1, "empty");
    builder.AddBookFrameImage(gameObject, 1, "empty");
    AddCloseButton();

    int column = 0;
    float x = -215, y = 106;
    for (const Achievement& each : Achievement::achievements()) {
        Button& button = builder.AddImageButtonTo(gameObject, each.SpriteName(), x, y);
        button.gameObject.SetName("Btn Achievement " + std::to_string(each.id()));
        button.gameObject.GetComponent<RectTransform>()->SetSizeDelta({ICON_SIZE, ICON_SIZE});
        // The handler keeps the achievement's address and not a copy, so the list it comes from
        // must stay in place as long as the button can be tapped.
        const Achievement* target = &each;
        connections += button.onClick.Connect([this, target] { ClickBtnAchievement(*target); });
        buttons.push_back(&button);
        // An unlocked achievement adds a null, so that marks[i] always belongs to buttons[i].
        marks.push_back(Unlocked(each) ? nullptr : &AddOverlay(gameObject, each, x, y));
        // Four to a page's row, with the book's gutter between the fourth and the fifth.
        ++column;
        // Columns are 54 apart, which leaves 6 between icons 48 wide. The left page's stand at
        // -215, -161, -107 and -53; the next step gives 1, the gutter's 50 makes it 51, and the
        // right page goes on to 105, 159 and 213.
        x += 54;
        if (column == PER_ROW / 2) x += 50;
        if (column == PER_ROW) {
            column = 0;
            x = -215;
            y -= 54;
        }
    }
    if (!GameContext::PlatformIsWeb()) {
        const Locale& texts = *GameServices::Get().locale;
        TextButton button = builder.AddTextButtonTo(gameObject, texts.Get("REPORT_TO_SERVER"),
                                                    {.x = 0, .y = -135, .width = 190, .height = 30, .size = 30});
        button.sceneObject->SetName("Btn Report To Server");
        report = button.button;
        connections += report->onClick.Connect([this] { ClickBtnReportToServer(); });
    }
}

void UIMenuAchievements::ClickBtnAchievement(const Achievement& inAchievement) {
    GameServices::Get().uiSystem->RequestMenu<UIMenuAchievement>().SetAchievement(inAchievement);
}

void UIMenuAchievements::ClickBtnReportToServer() {
    // Only a report that went out says so; otherwise the player hears that the services are out of reach.
    const SaveFile* file = GameServices::CurrentFile();
    // Read from left to right: no file, or no reporting function set, ends the test before the
    // call and counts as not sent, just as a false result does.
    const bool sent = file && reportAllUnlockedAchievements && reportAllUnlockedAchievements(*file);
    GameServices::Get().uiSystem->RequestOkDialogWithLocaleId(sent ? "ACHIEVEMENT_REPORT_SENT"
                                                                   : "GAME_SERVICES_UNAVAILABLE");
}

// ---- The card

void UIMenuAchievement::Awake() {
    UIManager::Awake();
    UIBuilder& builder = Builder();
    AddBacking(0.6f);
    AllowBackingToClose();
    builder.AddPanelTo(gameObject, 0, 0, 350, 110);
    icon = &builder.AddInvisibleImageTo(gameObject, -120, 0, "Img Icon");
    // The icon is only a picture here, so it must not catch taps.
    icon->SetRaycastTarget(false);
    name = &builder.AddTextBoxTo(
        gameObject, {.x = -82, .y = 12, .width = 235, .height = 20, .size = 24, .align = TextAlignment::Left});
    name->gameObject.SetName("Txt Name");
    desc = &builder.AddTextBoxTo(
        gameObject, {.x = -82, .y = -30, .width = 235, .height = 40, .size = 18, .align = TextAlignment::Left});
    desc->gameObject.SetName("Txt Desc");
    desc->SetVerticalAlignment(TextVerticalAlign::TOP);
    UIBuilder::AllowAutosize(*desc, true);
    AddCloseButton();
}

void UIMenuAchievement::SetAchievement(const Achievement& inAchievement) {
    icon->SetSprite(Builder().GetUISprite(inAchievement.SpriteName()));
    icon->SetNativeSize();
    // Removes the mark of the achievement shown before. The pointer is cleared as well, because an
    // unlocked achievement gets no new mark and the old address would be left dangling.
    if (mark) mark->gameObject.Destroy();
    mark = nullptr;
    const bool unlocked = Unlocked(inAchievement);
    // Only an achievement both locked and secret keeps its words back. A locked one that is not
    // secret shows its name and description under a padlocked icon, and a secret one shows them
    // once it is unlocked.
    if (unlocked || !inAchievement.isHidden()) {
        name->SetText(inAchievement.name());
        desc->SetText(inAchievement.description());
    } else {
        const Locale& texts = *GameServices::Get().locale;
        name->SetText(texts.Get("QUESTION_MARKS"));
        desc->SetText(texts.Get("ACHIEVEMENT_HIDDEN"));
    }
    // The mark goes to -120, 0, where Awake put the icon; move one and the other must follow.
    if (!unlocked) mark = &AddOverlay(gameObject, inAchievement, -120, 0);
}

}  // namespace brim
