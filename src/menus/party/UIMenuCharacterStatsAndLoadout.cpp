/*
 * Shows one character's stats and skills, and offers firing and loadout saving for party members.
 * Awake builds the widgets with the action buttons hidden; SetCharacter must follow it, as it
 * fills the text, works out the page count and reveals the buttons that apply. Firing, saving and
 * clearing each go through a yes/no dialog, and the matching "Yes" handler fetches the save file
 * again before changing anything.
 */
#include "menus/party/UIMenuCharacterStatsAndLoadout.h"

#include <algorithm>

#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/GameStat.h"
#include "core/ids/PurchaseId.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "hud/skills/UISkillReadout.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/characters/SkillFacts.h"
#include "persistence/save/SaveFile.h"
#include "progression/tavern/Hiring.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
Locale& Texts() { return *GameServices::Get().locale; }

// Shown and enabled are separate: an arrow at the end of its range stays visible but faint and
// unclickable, while a single page hides both arrows.
void SetArrow(Button& ioArrow, bool inShown, bool inEnabled) {
    ioArrow.gameObject.SetActive(inShown);
    ioArrow.SetInteractable(inEnabled);
    if (auto* image = ioArrow.gameObject.GetComponent<UIImage>())
        image->SetAlpha(inEnabled ? 1.f : UIMenuCharacterStatsAndLoadout::DISABLED_ARROW_ALPHA);
}

}  // namespace

// Null entries and skills with the BASIC trait are left out of the count, which the page count
// rests on.
int UIMenuCharacterStatsAndLoadout::CountNonbasicSkills(const PlayerCharacterData& inCharacter) {
    return static_cast<int>(std::count_if(
        inCharacter.skills().begin(), inCharacter.skills().end(),
        [](const SkillFacts* inSkill) { return inSkill && !HasTrait(inSkill->traits, SkillTrait::BASIC); }));
}

void UIMenuCharacterStatsAndLoadout::Awake() {
    UIManager::Awake();
    UIBuilder& builder = Builder();
    const float width = GameContext::NATIVE_WIDTH * 0.8f;
    AddBacking(0.6f);
    AddCloseButton();
    AddTitle("MENU_STATS_AND_LOADOUT_TITLE", false, -256, 130);

    UIImage& statsPanel = builder.AddPanelTo(gameObject, 0, 84, width, 100);
    stats = &builder.AddTextBoxTo(
        gameObject, {.x = -244, .y = 49, .width = 488, .height = 70, .size = 19, .align = TextAlignment::Left});
    stats->gameObject.SetName("Txt Stats");
    stats->SetVerticalAlignment(TextVerticalAlign::TOP);
    UIBuilder::AllowAutosize(*stats, true);

    UIImage& skillsPanel = builder.AddPanelTo(gameObject, 0, -41, width, 154);
    UIBuilder::TuckPanelBehind(statsPanel, skillsPanel);
    readout = &UISkillReadout::AddTo(gameObject, -233, 9);
    noUniqueSkills = &builder.AddTextBoxTo(
        gameObject, {.x = -243, .y = 0, .width = 488, .height = 20, .size = 19, .align = TextAlignment::Left});
    noUniqueSkills->gameObject.SetName("Txt No Unique Skills");
    noUniqueSkills->SetText(Texts().Get("NO_UNIQUE_SKILLS"));

    prevPage = &builder.AddImageButtonTo(gameObject, "arrow_select_2", -275, -41);
    prevPage->gameObject.SetName("Btn Skills Page Prev");
    // Both arrows use the same picture; the negative x scale mirrors this one to point left.
    prevPage->transform.SetLocalScale(glm::vec3(-1, 1, 1));
    nextPage = &builder.AddImageButtonTo(gameObject, "arrow_select_2", 275, -41);
    nextPage->gameObject.SetName("Btn Skills Page Next");
    prevPage->gameObject.SetActive(false);
    nextPage->gameObject.SetActive(false);
    connections += prevPage->onClick.Connect([this] { ClickBtnSkillsPagePrev(); });
    connections += nextPage->onClick.Connect([this] { ClickBtnSkillsPageNext(); });

    Button& fireButton = builder.AddImageButtonTo(gameObject, "btn_fire", -213, -146);
    fireButton.gameObject.SetName("Btn Fire");
    UIText& fireLabel = builder.AddTextBoxTo(
        fireButton.gameObject, {.x = -40, .y = -12, .width = 80, .height = 24, .size = 25, .allowRaycast = true});
    fireLabel.SetText(Texts().Get("FIRE"));
    UIBuilder::AllowAutosize(fireLabel);
    fire = TextButton(fireButton, fireLabel);
    // Stays hidden until SetCharacter finds the character in the current party.
    fireButton.gameObject.SetActive(false);
    connections += fireButton.onClick.Connect([this] { ClickBtnFire(); });

    saveLoadout = &builder.AddImageButtonTo(gameObject, "btn_save", 147, -146);
    saveLoadout->gameObject.SetName("Btn Save Loadout");
    clearLoadout = &builder.AddImageButtonTo(gameObject, "btn_save_x", 204, -146);
    clearLoadout->gameObject.SetName("Btn Clear Loadout");
    for (Button* button : {saveLoadout, clearLoadout}) button->gameObject.SetActive(false);
    connections += saveLoadout->onClick.Connect([this] { ClickBtnSaveLoadout(); });
    connections += clearLoadout->onClick.Connect([this] { ClickBtnClearLoadout(); });
}

// The character must not be null, since it is read at once. The stats are worked on in a local
// copy, so taking out the second weapon's crits leaves the character's own numbers alone.
void UIMenuCharacterStatsAndLoadout::SetCharacter(std::shared_ptr<PlayerCharacterData> inCharacter) {
    character = std::move(inCharacter);
    // A second weapon adds its blow, not its eye for a weak spot: its crits stay out of the sheet.
    Stats shown = character->stats();
    if (const EquipmentSlot* second = character->GetEquipmentSlot("WEAPON_2"); second && !second->IsEmpty()) {
        const SaveFile* file = GameServices::CurrentFile();
        if (const Item* item = character->GetItem(second->equipmentId(), file))
            shown.SubtractCritStatsFrom(item->stats());
    }
    const std::string text = shown.ToStringFormatted(true, true, false);
    // An empty text means there is no bonus to list, so a message takes its place.
    stats->SetText(text.empty() ? Texts().Get("NO_BONUS_STATS") : text);

    const int skills = CountNonbasicSkills(*character);
    // Division rounded up, so a part-filled last page still counts. If a page held 4 skills, 9
    // skills would give (9 + 3) / 4 = 3 pages, and 0 skills would give 0.
    skillPages = (skills + MAX_SKILLS_PER_PAGE - 1) / MAX_SKILLS_PER_PAGE;
    // Comes after the page count, because the arrows are set from it.
    SetSkillsPage(1);

    const SaveFile* file = GameServices::CurrentFile();
    if (file && file->PartyContainsCharacter(*character)) {
        fire.sceneObject->SetActive(true);
        // Saving and clearing a loadout need the COAT_CHECK purchase on top of party membership;
        // firing needs membership alone.
        if (file->HasPurchase(PurchaseId::COAT_CHECK)) {
            saveLoadout->gameObject.SetActive(true);
            clearLoadout->gameObject.SetActive(true);
        }
    }
}

// Pages count from 1 and the number is not clamped here. The arrows mark the limits: of 3 pages,
// page 1 disables the left arrow, page 2 enables both and page 3 disables the right one.
void UIMenuCharacterStatsAndLoadout::SetSkillsPage(int inPage) {
    curSkillsPage = inPage;
    if (!character) return;
    readout->DisplaySkillsForCharacter(*character, 1.f, true, 1, true, MAX_SKILLS_PER_PAGE, inPage);
    // Read after the readout has been filled, since the count comes from what it has just
    // displayed.
    noUniqueSkills->gameObject.SetActive(readout->skillsShown() == 0);
    const bool paged = skillPages >= 2;
    SetArrow(*prevPage, paged, inPage != 1);
    SetArrow(*nextPage, paged, inPage != skillPages);
}

int UIMenuCharacterStatsAndLoadout::skillsShown() const { return readout->skillsShown(); }

void UIMenuCharacterStatsAndLoadout::ClickBtnFire() {
    SaveFile* file = GameServices::CurrentFile();
    UISystem& ui = *GameServices::Get().uiSystem;
    // A Verdict that holds a value is a refusal. Without a save file or a character, a ready-made
    // refusal stands in, so the player still gets an answer.
    const Verdict refused =
        file && character ? CheckFire(*file, *character) : Verdict{Refusal{"FIRE_ONLY_PARTY_MEMBER"}};
    if (refused) {
        ui.RequestOkDialogWithLocaleId(refused->localeId);
        return;
    }
    // Nothing is changed yet; the firing itself waits for OnFireYes.
    ui.RequestYesNoDialog(Texts().Get("FIRE_PARTY_MEMBER", {character->name()}), [this] { OnFireYes(); });
}

void UIMenuCharacterStatsAndLoadout::OnFireYes() {
    SaveFile* file = GameServices::CurrentFile();
    if (!file || !character) return;
    // The verdict of the firing is checked again, because the dialog is answered later than the
    // check made on the click. A refusal here leaves the menu open.
    if (const Verdict refused = Fire(*file, *character)) {
        GameServices::Get().uiSystem->RequestOkDialogWithLocaleId(refused->localeId);
        return;
    }
    // Announced only after the firing has succeeded, and before the menu withdraws.
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) bus->BroadcastEvent(GlobalEvent::CHAR_FIRED);
    Withdraw();
}

void UIMenuCharacterStatsAndLoadout::ClickBtnSaveLoadout() {
    GameServices::Get().uiSystem->RequestYesNoDialogWithLocaleId("SAVE_LOADOUT", [this] { OnSaveLoadoutYes(); });
}

void UIMenuCharacterStatsAndLoadout::OnSaveLoadoutYes() {
    SaveFile* file = GameServices::CurrentFile();
    // The record is looked up by the character's id, and without a file, a character or a record
    // nothing is saved.
    ClassData* record = file && character ? file->GetClassData(character->id()) : nullptr;
    if (!record) return;
    record->CopyLoadoutPreferencesFromClass(*character);  // the chef's meals come with it
}

void UIMenuCharacterStatsAndLoadout::ClickBtnClearLoadout() {
    GameServices::Get().uiSystem->RequestYesNoDialogWithLocaleId("CLEAR_LOADOUT", [this] { OnClearLoadoutYes(); });
}

void UIMenuCharacterStatsAndLoadout::OnClearLoadoutYes() {
    SaveFile* file = GameServices::CurrentFile();
    // Clears only the stored preferences in the record; this handler does not touch the character.
    if (ClassData* record = file && character ? file->GetClassData(character->id()) : nullptr)
        record->ClearLoadoutPreferences();
}

void UIMenuCharacterStatsAndLoadout::Cleanup() {
    UIManager::Cleanup();
    // With the character released, a late "Yes" handler finds null and returns without changing
    // the save file.
    character.reset();
}

}  // namespace brim
