/*
 * Lays out the language buttons from one table and carries out a pick: store it, save, switch the
 * locale, confirm. The title is not rewritten by the pick but by the LOCALE_SET event, so it
 * follows a switch made elsewhere too. The button labels need no such refresh, as each is fixed in
 * its own language.
 */
#include "menus/options/UIMenuLanguage.h"

#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/common/MenuFonts.h"
#include "persistence/save/SaveManager.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

struct LanguageButton {
    Language language;
    const char* label;
    float x, y;
    FontFamily font;
};

// Row i describes buttons[i], so the member array must have room for every row. The rows form two
// columns at x -100 and 100, each going down from 45 to -90 in steps of 45.
constexpr LanguageButton BUTTONS[] = {
    {.language = Language::EN, .label = "English", .x = -100, .y = 45, .font = FontFamily::LATIN_AND_CYRILLIC},
    {.language = Language::DE, .label = "Deutsch", .x = -100, .y = 0, .font = FontFamily::LATIN_AND_CYRILLIC},
    {.language = Language::FR, .label = "Français", .x = -100, .y = -45, .font = FontFamily::LATIN_AND_CYRILLIC},
    {.language = Language::ES, .label = "Español", .x = -100, .y = -90, .font = FontFamily::LATIN_AND_CYRILLIC},
    {.language = Language::PT, .label = "Português", .x = 100, .y = 45, .font = FontFamily::LATIN_AND_CYRILLIC},
    {.language = Language::RU, .label = "Pусский", .x = 100, .y = 0, .font = FontFamily::LATIN_AND_CYRILLIC},
    {.language = Language::ZH, .label = "简体中文", .x = 100, .y = -45, .font = FontFamily::CHINESE},
    {.language = Language::KO, .label = "한국어", .x = 100, .y = -90, .font = FontFamily::KOREAN},
};

}  // namespace

void UIMenuLanguage::Awake() {
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    AddBacking(0.6f);
    AllowBackingToClose();
    builder.AddPanelTo(gameObject, 6, 0, -22, 660 * 0.7f, 225);
    AddTitle("LANGUAGE", false, -190, 90);
    for (std::size_t i = 0; i < std::size(BUTTONS); ++i) {
        const LanguageButton& row = BUTTONS[i];
        buttons[i] = builder.AddTextButtonTo(gameObject, row.label,
                                             {.x = row.x, .y = row.y, .width = 160, .height = 35, .size = 30});
        buttons[i].sceneObject->SetName(std::string("Btn ") + std::string(EnumName(row.language)));
        // Where no font is found for the family, the button keeps the one the builder gave it.
        if (auto font = MenuFonts::For(row.font)) buttons[i].text->SetFont(font);
        const Language language = row.language;
        connections += buttons[i].button->onClick.Connect([this, language] { ChooseLanguage(language); });
    }
    AddCloseButton();
    // The flag records that the menu did register, so that Cleanup takes back just that.
    if (GameServices::Get().globalEventQueue) {
        GameServices::Get().globalEventQueue->AddListener(*this);
        listening = true;
    }
}

// Finds the button through the table's order. A language without a row gets the first button,
// English, so the reference is valid for as long as the menu is.
const TextButton& UIMenuLanguage::ButtonFor(Language inLanguage) const {
    for (std::size_t i = 0; i < std::size(BUTTONS); ++i)
        if (BUTTONS[i].language == inLanguage) return buttons[i];
    return buttons[0];
}

// The locale is switched before the dialog text is looked up, which is what puts the confirmation
// in the new language. Without a save manager the switch still happens, but nothing is stored.
void UIMenuLanguage::ChooseLanguage(Language inLanguage) {
    const GameServices& services = GameServices::Get();
    if (SaveManager* saves = services.saveManager) {
        saves->SetPreferredLanguage(inLanguage);
        saves->SaveGameData();
    }
    services.locale->SetLanguage(inLanguage);
    services.uiSystem->RequestOkDialog(services.locale->Get("LANGUAGE_UPDATED", {std::string(EnumName(inLanguage))}));
}

void UIMenuLanguage::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) {
    if (inEvent != GlobalEvent::LOCALE_SET || !txtTitle) return;
    // The font is read from the services at each event instead of being kept from Awake, so a main
    // font changed along with the language is picked up.
    txtTitle->SetFont(GameServices::Get().fonts.mainFont);
    txtTitle->SetText(GameServices::Get().locale->Get("LANGUAGE"));
}

// Leaves the queue before the base class cleans up, so that no event reaches a menu being taken
// down. Clearing the flag makes a second call skip the removal.
void UIMenuLanguage::Cleanup() {
    if (listening && GameServices::Get().globalEventQueue) GameServices::Get().globalEventQueue->RemoveListener(*this);
    listening = false;
    UIManager::Cleanup();
}

}  // namespace brim
