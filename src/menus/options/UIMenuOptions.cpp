#include "menus/options/UIMenuOptions.h"

#include <cmath>

#include "base/Trace.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/ModuleId.h"
#include "core/ids/Option.h"
#include "core/locale/Locale.h"
#include "core/util/Links.h"
#include "core/util/OutsideAddresses.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/device/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "menus/common/MenuSlider.h"
#include "menus/options/UIMenuOptionsAdvanced.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/input/GameInputModule.h"
#include "ui/modules/IModuleLoader.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISound.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim {

namespace {

struct VolumeRow {
    const char* name;
    const char* label;
    float y;
};
constexpr VolumeRow VOLUME_ROWS[] = {
    {.name = "Sld Global Volume", .label = "GLOBAL_VOLUME", .y = 87},
    {.name = "Sld Music", .label = "MUSIC", .y = 57},
    {.name = "Sld Sfx", .label = "SFX", .y = 27},
};

struct LinkButton {
    const char* icon;
    std::string OutsideAddresses::*url;
    float y;
};
constexpr LinkButton LINKS[] = {
    {.icon = "icon_social", .url = &OutsideAddresses::social, .y = 50},
    {.icon = "icon_chat", .url = &OutsideAddresses::chat, .y = 0},
    {.icon = "icon_forum", .url = &OutsideAddresses::forum, .y = -50},
};

constexpr int ON_OFF[] = {static_cast<int>(OptionValue::ON), static_cast<int>(OptionValue::OFF)};

// Wide enough, about the same centre, for the long words of German and Russian ("Auto-Ausrüsten",
// "Автоснаряжение") at their full size; the switches' left arrows start beyond its right edge.
UIText& RowLabel(GameObject& inParent, const char* inId, float inY) {
    UIText& label = GameServices::Get().uiBuilder->AddTextBoxTo(
        inParent, {.x = -180, .y = inY, .width = 150, .height = 30, .size = 20});
    label.SetText(GameServices::Get().locale->Get(inId));
    UIBuilder::AllowAutosize(label);
    return label;
}

}  // namespace

void UIMenuOptions::OpenUrl(const std::string& inUrl) {
    if (inUrl.empty()) {  // this build names no address for the page
        if (UISystem* ui = GameServices::Get().uiSystem) ui->RequestOkDialogWithLocaleId("PAGE_UNAVAILABLE");
        return;
    }
    // Only web pages leave the game: a mail link, a file or any other scheme that a build setting or a
    // form's fields could make of an address is refused.
    if (!IsOpenableUrl(inUrl, {})) {
        Trace::Format("Refused to open an address that is not a web page: '{}'", inUrl);
        return;
    }
    if (openUrl) {
        openUrl(inUrl);
        return;
    }
    static const UrlOpener opener;
    opener.Open(inUrl);
}

int UIMenuOptions::RoundVolume(float inValue) { return static_cast<int>(std::nearbyint(inValue)); }

void UIMenuOptions::Awake() {
    UIManager::Awake();
    SetFlags(UIFlags::StepsBackUnderMenus);
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    AddBacking(0.6f);
    AllowBackingToClose();
    AddCloseButton();
    builder.AddPanelTo(gameObject, 6, 0, 7, 660 * 0.6f, 371 * 0.6f);
    AddTitle("OPTIONS", false, -190, 120);

    SaveManager* saves = GameServices::Get().saveManager;
    const int stored[] = {saves ? saves->GetGlobalVolume() : 100, saves ? saves->GetGlobalMusicVolume() : 100,
                          saves ? saves->GetGlobalSfxVolume() : 100};
    Slider** sliders[] = {&globalVolume, &music, &sfx};
    for (int i = 0; i < 3; ++i) {
        const VolumeRow& row = VOLUME_ROWS[i];
        *sliders[i] = &AddMenuSliderTo(gameObject, row.name, 60, row.y, static_cast<float>(stored[i]));
        connections += (*sliders[i])->onValueChanged.Connect([this, i](float inValue) { OnVolumeChanged(i, inValue); });
        RowLabel(gameObject, row.label, row.y - 14);
    }

    SaveFile* file = GameServices::CurrentFile();
    flashEffects = &builder.AddSelectionBoxTo(gameObject, 60, -6);
    flashEffects->gameObject.SetName("Slct Flash Effects");
    flashEffects->SetDataAndLabelsFromOptionIds(ON_OFF);
    if (file) flashEffects->SetCurLabelByData(std::to_string(file->GetOption(Option::FLASH_EFFECTS)));
    RowLabel(gameObject, "FLASH_EFFECTS", -22);
    autoEquip = &builder.AddSelectionBoxTo(gameObject, 60, -37);
    autoEquip->gameObject.SetName("Slct Auto Equip");
    autoEquip->SetDataAndLabelsFromOptionIds(ON_OFF);
    if (file) autoEquip->SetCurLabelByData(std::to_string(file->GetOption(Option::AUTO_EQUIP)));
    RowLabel(gameObject, "AUTO_EQUIP", -52);

    TextButton more = builder.AddTextButtonTo(gameObject, GameServices::Get().locale->Get("MORE..."),
                                              {.x = 0, .y = -70, .width = 120, .height = 25, .size = 30});
    more.sceneObject->SetName("Btn More");
    connections +=
        more.button->onClick.Connect([] { GameServices::Get().uiSystem->RequestMenu<UIMenuOptionsAdvanced>(); });

    for (const LinkButton& link : LINKS) {
        Button& button = builder.AddImageButtonTo(gameObject, link.icon, -220, link.y);
        button.gameObject.SetName(std::string("Btn ") + link.icon);
        const auto url = link.url;
        connections += button.onClick.Connect([url] { OpenUrl(OutsideAddresses::Get().*url); });
    }
}

// Only a card on top steps back: beneath the advanced options, their own larger card frames the dialog.
bool UIMenuOptions::CoveredByMenus() const { return CoveredByADialogOnTop(); }

void UIMenuOptions::Update() {
    UIManager::Update();
    // The story may take the pointer while these options are open: the first battle's lesson comes up
    // over options opened in the first moment of a trip, a dialogue over options opened on the street.
    // It then reaches only what the lesson points at, beneath this menu, and the back key waits for the
    // lesson too; the options give way instead of holding the player before a close button that no
    // longer answers.
    if (!isPresented || WithdrawRequested() || !CloseIsOutOfReach()) return;
    if (UISystem* ui = GameServices::Get().uiSystem)
        if (auto* more = ui->GetActiveMenu<UIMenuOptionsAdvanced>()) more->Withdraw();
    Withdraw();
}

bool UIMenuOptions::CloseIsOutOfReach() const {
    const GameInputModule* input = GameServices::Get().customInputModule;
    return input && btnClose && input->PointerHitsAreRestricted() && !input->Allows(btnClose->gameObject);
}

void UIMenuOptions::OnVolumeChanged(int inWhich, float inValue) {
    const int volume = RoundVolume(inValue);
    SaveManager* saves = GameServices::Get().saveManager;
    volumesChanged = true;
    // The audio system takes percentages as they are.
    switch (inWhich) {
        case 0:
            if (saves) saves->SetGlobalVolume(volume);
            ApplyGlobalVolume(volume);
            break;
        case 1:
            if (saves) saves->SetGlobalMusicVolume(volume);
            ApplyMusicVolume(volume);
            break;
        default:
            if (saves) saves->SetGlobalSfxVolume(volume);
            ApplySfxVolume(volume);
    }
}

void UIMenuOptions::SetupForModule(const std::string& inId) {
    if (setUp) return;
    setUp = true;
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    Locale& locale = *GameServices::Get().locale;
    const char* label = inId == ModuleId::TOWN      ? "OPTIONS_EXIT_GAME"
                        : inId == ModuleId::DUNGEON ? "OPTIONS_EXIT_DUNGEON"
                                                    : "EXIT";
    exit = builder.AddTextButtonTo(gameObject, locale.Get(label),
                                   {.x = 0, .y = -130, .width = 150, .height = 40, .size = 30});
    exit.ChangePanel(9);
    exit.sceneObject->SetName("Btn Exit");
    if (inId == ModuleId::TOWN) {
        connections += exit.button->onClick.Connect([this] {
            GameServices::Get().uiSystem->RequestYesNoDialogWithLocaleId("EXIT_TO_TITLE", [this] {
                StoreOptions();
                if (SaveManager* saves = GameServices::Get().saveManager) saves->SaveGameData();
                if (IModuleLoader* loader = GameServices::Get().moduleLoader)
                    loader->LoadModule(ModuleId::TITLE_SCREEN, LoadScreen::NONE, false);
            });
        });
    } else if (inId == ModuleId::DUNGEON) {
        connections += exit.button->onClick.Connect([this] {
            GameServices::Get().uiSystem->RequestYesNoDialogWithLocaleId("EXIT_TO_TOWN", [this] {
                StoreOptions();
                if (GameServices::Get().globalEventQueue)
                    GameServices::Get().globalEventQueue->BroadcastEvent(
                        GlobalEvent::ADVENTURE_EARLY_TERMINATION_REQUESTED);
                Withdraw();
            });
        });
        SaveFile* file = GameServices::CurrentFile();
        if (file && !file->HasCompletedStorySegment(FIRST_TRIP_SEGMENT)) exit.sceneObject->SetActive(false);
    }
}

void UIMenuOptions::StoreOptions() {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    file->SetOption(Option::FLASH_EFFECTS, std::stoi(flashEffects->curData()));
    file->SetOption(Option::AUTO_EQUIP, std::stoi(autoEquip->curData()));
}

void UIMenuOptions::Withdraw() {
    if (withdrawRequested) return;
    StoreOptions();
    // Volumes are device settings: on disk now, so that closing the window next keeps them.
    SaveVolumesIfMoved();
    UIManager::Withdraw();
}

void UIMenuOptions::SaveVolumesIfMoved() {
    if (!volumesChanged) return;
    volumesChanged = false;
    if (SaveManager* saves = GameServices::Get().saveManager) saves->SaveGameData();
}

}  // namespace brim
