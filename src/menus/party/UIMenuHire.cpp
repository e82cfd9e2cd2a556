/*
 * Builds the hire card, fills it with one adventurer and passes the hire on to a host. Awake makes
 * the widgets and LinkToTownCharacterData writes into them, so the card must be built before it is
 * linked; until then both click handlers do nothing. The card shares the adventurer's record with
 * its caller but lends the portrait renderer a separate copy, which Cleanup takes back. The hire
 * click changes nothing on the card: a CHAR_HIRED event drops the record and withdraws it.
 */
#include "menus/party/UIMenuHire.h"

#include <string>

#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "hud/hud/UIHUD.h"
#include "hud/skills/UISkillReadout.h"
#include "menus/party/IHireHost.h"
#include "menus/party/PartyPortrait.h"
#include "menus/party/UIMenuCharacterStatsAndLoadout.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/characters/CharacterPortraitRenderer.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UIPanelBasicStats.h"

namespace brim {

namespace {
UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }

// The town's figures for portraits, kept by its head-up display; none away from the town.
CharacterPortraitRenderer* HudPortraits() {
    // Null comes back when there is no UI system, when it has no HUD, or when the HUD is of
    // another type, so callers must test the result.
    UISystem* menus = GameServices::Get().uiSystem;
    auto* hud = menus ? dynamic_cast<UIHUD*>(menus->GetHUD()) : nullptr;
    return hud ? hud->GetPortraitRenderer() : nullptr;
}

}  // namespace

void UIMenuHire::Awake() {
    SetFlags(UIFlags::ShowCurrencyDisplay);
    UIManager::Awake();
    UIBuilder& builder = Builder();
    AddBacking(0.6f);
    AllowBackingToClose();
    AddCloseButton();
    builder.AddPanelTo(gameObject, 6, 0, 0, GameContext::NATIVE_WIDTH * 0.45f, GameContext::NATIVE_HEIGHT * 0.55f);
    builder.AddImageTo(gameObject, "char_body_portrait_bg_2", -91, 35, false);

    characterName = &builder.AddTextBoxTo(
        gameObject, {.x = -47, .y = 50, .width = 165, .height = 30, .size = 27, .align = TextAlignment::Left});
    characterName->gameObject.SetName("Txt Character Name");
    UIBuilder::AllowAutosize(*characterName);
    basicStats = &UIPanelBasicStats::AddTo(gameObject, -47, 43);
    readout = &UISkillReadout::AddTo(gameObject, -37, 21);

    statsArea = &builder.AddInvisibleButtonTo(gameObject, 0, 36, 260, 100, true);
    statsArea->gameObject.SetName("Btn Stats And Loadout");
    connections += statsArea->onClick.Connect([this] { ClickBtnStatsAndLoadout(); });

    hireCost = &builder.AddTextBoxTo(
        gameObject, {.x = 48, .y = -75, .width = 75, .height = 30, .size = 27, .align = TextAlignment::Left});
    hireCost->gameObject.SetName("Txt Hire Cost");
    UIBuilder::AllowAutosize(*hireCost);
    hire = builder.AddTextButtonTo(gameObject, GameServices::Get().locale->Get("HIRE"),
                                   {.x = -55, .y = -60, .width = 130, .height = 40, .size = 25});
    hire.sceneObject->SetName("Btn Hire");
    connections += hire.button->onClick.Connect([this] { ClickBtnHire(); });
    builder.AddImageTo(gameObject, "icon_gold", 30, -60, false);

    // The flag records that the queue really took the card, so that Cleanup removes only what was
    // added here.
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) {
        bus->AddListener(*this);
        listening = true;
    }
}

// The record must not be null, since it is used at once. The host, the figure on screen and the
// file in play may each be missing.
void UIMenuHire::LinkToTownCharacterData(IHireHost* inTown, GameObject* inCharacter,
                                         std::shared_ptr<PlayerCharacterData> inData) {
    town = inTown;
    characterOnScreen = inCharacter;
    data = std::move(inData);
    SaveFile* file = GameServices::CurrentFile();
    // Skills and stats are worked out against the file before any widget below reads them; the
    // portrait's copy is taken after this too.
    data->RebuildSkillList(file);
    data->CalculateModifiedStats(file);

    // The figure is a copy of its own: a patron's record goes with him when he leaves the tavern, and the
    // figure may outlive the card by a frame.
    CharacterPortraitRenderer* portraits = HudPortraits();
    // Without a renderer no copy is made, and the portrait further down falls back to the record
    // itself.
    if (portraits) {
        lentToPortraits = data->GetPlayerCopy();
        portraits->SetExtraCharacter(lentToPortraits);
        portraits->RefreshCharacters();
    }
    // Inside the ring's window, never over its iron rim: hair, hats and shoulders end at the window's edge.
    portrait = &AddRoundPartyPortrait(gameObject, -91, 35, 75, RING_WINDOW, portraits,
                                      lentToPortraits ? *lentToPortraits : *data);
    // The portrait was added after the touch area; moving the area to the end puts it above the
    // portrait again.
    statsArea->gameObject.SetAsLastSibling();
    characterName->SetText(data->name());
    basicStats->ShowStats(data->stats(), true, false);
    readout->DisplaySkillsForCharacter(*data, 1.f, true, 4, false, -1, 1);
    // A cost of 0 shows the localized FREE! text; a cost of 250 shows as "250".
    hireCost->SetText(data->hireCost != 0 ? std::to_string(data->hireCost) : GameServices::Get().locale->Get("FREE!"));
    // This follows ShowStats because it alters what that call put on the panel: a class that cooks
    // shows the file's available ingredients where others show mana.
    if (file && HasClassTrait(*data, ClassTrait::COOKS_FOR_PARTY))
        basicStats->SwapMPForIngredients(file->GetNumIngredientsAvailable());
}

void UIMenuHire::ClickBtnHire() {
    if (!data) return;
    (town ? *town : DefaultHireHost()).AttemptToHire(characterOnScreen, data, true);
}

void UIMenuHire::ClickBtnStatsAndLoadout() {
    if (!data) return;
    GameServices::Get().uiSystem->RequestMenu<UIMenuCharacterStatsAndLoadout>().SetCharacter(data);
}

// The event's source and parameters are not looked at: any hire announced while the card is up
// closes it, and one announced while it is not presented is ignored.
void UIMenuHire::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) {
    if (inEvent != GlobalEvent::CHAR_HIRED || !isPresented) return;
    characterOnScreen = nullptr;
    data.reset();
    Withdraw();
}

void UIMenuHire::Cleanup() {
    UIManager::Cleanup();
    town = nullptr;
    characterOnScreen = nullptr;
    data.reset();
    readout = nullptr;
    // The copy is taken back only if the renderer still holds this very one; a figure lent by
    // someone else in the meantime stays.
    if (CharacterPortraitRenderer* portraits = HudPortraits();
        portraits && lentToPortraits && portraits->extraCharacterData == lentToPortraits) {
        portraits->SetExtraCharacter(nullptr);
        portraits->RefreshCharacters();
    }
    lentToPortraits.reset();
    // A card that never joined the queue skips this, and clearing the flag keeps a second Cleanup
    // from removing it twice.
    if (listening && GameServices::IsInstalled())
        if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) bus->RemoveListener(*this);
    listening = false;
}

}  // namespace brim
