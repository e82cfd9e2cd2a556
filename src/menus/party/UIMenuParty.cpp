/*
 * Lays out the party as panels and runs the exchange of two members. RefreshCharacters destroys
 * all panels and builds new ones from the file, so a slot pointer is good only until the next
 * refresh. In switch mode each panel reports its tap through ESwitchRequested;
 * OnSlotSwitchRequested gathers two of them, PerformSwitch changes the file and starts the
 * animation, and FinishSwitch rebuilds the screen from the new order. The relic choice lives here
 * and is handed to the panels as they are made and to the stats popup when it opens.
 */
#include "menus/party/UIMenuParty.h"

#include <algorithm>
#include <string>

#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "menus/party/UIMenuPartyStats.h"
#include "menus/party/UIPartySlot.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISound.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

// Twice the first column's offset: two columns stand at -164 and 164, even about the middle.
constexpr float kColumnStep = 328;
constexpr float kRowStep = 104;
// From the relic toggle's check mark to the close button, with a little air on either side.
constexpr float kSwitchInfoLeft = -150;
constexpr float kSwitchInfoWidth = 400;

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
Locale& Texts() { return *GameServices::Get().locale; }

// The position 0, 0 is only a start; each caller anchors the button to its corner afterwards.
Button& CornerButton(GameObject& inParent, const char* inSprite, const char* inName) {
    Button& button = Builder().AddImageButtonTo(inParent, inSprite, 0, 0);
    button.gameObject.SetName(inName);
    return button;
}

RectTransform& RectOf(Button& inButton) { return *inButton.gameObject.GetComponent<RectTransform>(); }

}  // namespace

void UIMenuParty::Awake() {
    // The corner buttons stand where the money and key counters are drawn: the counters step away.
    SetFlags(UIFlags::HidesCurrencyDisplay);
    UIManager::Awake();
    AddBacking(0.85f);
    AddCloseButton();

    noParty = &Builder().AddTextBoxTo(gameObject, {.x = -250, .y = 20, .width = 500, .height = 70, .size = 35});
    noParty->gameObject.SetName("Txt No Party");
    hireSome = &Builder().AddTextBoxTo(gameObject, {.x = -250, .y = -10, .width = 500, .height = 70, .size = 30});
    hireSome->gameObject.SetName("Txt Hire Some");

    // The two round buttons stand in the corner's margin, whole on screen; the relic toggle is anchored
    // to the bare corner at the same height.
    partyStats = &CornerButton(gameObject, "btn_stats", "Btn Party Stats");
    Builder().AnchorElementToBottomLeft(RectOf(*partyStats), {0, 0});
    connections += partyStats->onClick.Connect([this] { ClickBtnPartyStats(); });
    const SaveFile* file = GameServices::CurrentFile();
    // Decided once, when the screen is built. Without a file, or below dimension 2, the toggle and
    // its check mark stay null, so later code tests both before use.
    if (file && file->GetCurDimension() >= 2) {
        relicToggle = &CornerButton(gameObject, "btn_relics", "Btn Relic Toggle");
        Builder().AnchorElementTo(RectOf(*relicToggle), AnchorPos::BOTTOM_LEFT, {118, 30});
        connections += relicToggle->onClick.Connect([this] { ClickBtnRelicToggle(); });
        relicCheck = &Builder().AddImageTo(gameObject, "checkbox_checked", 0, 0, false);
        relicCheck->gameObject.SetName("Img Relic Check");
        Builder().AnchorElementTo(relicCheck->Rect(), AnchorPos::BOTTOM_LEFT, {138, 25});
        // The mark means that relics count, so it shows the opposite of the flag.
        relicCheck->gameObject.SetActive(!relicsLeftOut);
    }
    switchButton = &CornerButton(gameObject, "btn_switch", "Btn Switch");
    Builder().AnchorElementToBottomLeft(RectOf(*switchButton), {45, 0});
    connections += switchButton->onClick.Connect([this] { ClickBtnSwitch(); });

    // The instruction stands in the bottom row between the corner buttons and the close button, so that
    // none of them hides its first word; it shrinks to fit that room in the longer languages.
    switchInfo =
        &Builder().AddTextBoxTo(gameObject, {.x = 0, .y = 0, .width = kSwitchInfoWidth, .height = 30, .size = 25});
    switchInfo->gameObject.SetName("Txt Switch Info");
    Builder().AnchorElementTo(switchInfo->Rect(), AnchorPos::BOTTOM_MIDDLE, {kSwitchInfoLeft, 15});
    UIBuilder::AllowAutosize(*switchInfo);
    inSwitchMode = false;
}

// Listening lasts from here until FinishWithdrawing, not from Awake; the flag keeps a repeated
// Present from joining the queue twice.
void UIMenuParty::Present() {
    if (!listening)
        if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) {
            bus->AddListener(*this);
            listening = true;
        }
    UIManager::Present();
}

// Cleanup comes before Destroy so that the panel leaves the event queue and drops its connections
// while its widgets still exist.
void UIMenuParty::ClearPanels() {
    for (UIPartySlot* slot : slots) {
        slot->Cleanup();
        slot->gameObject.Destroy();
    }
    slots.clear();
}

// The portrait renderer must be set before this runs with anyone in the party: a panel throws
// logic_error when given a character without one.
void UIMenuParty::RefreshCharacters() {
    ClearPanels();
    SaveFile* file = GameServices::CurrentFile();
    // No file counts as an empty party. The const reference keeps the temporary list alive to the
    // end of the method.
    const auto& party = file ? file->GetParty() : std::vector<std::shared_ptr<PlayerCharacterData>>{};
    const int n = static_cast<int>(party.size());
    // Rows go down by 104: one panel stands at 0, two at 52 and -52, three at 124, 20 and -84.
    // Larger parties start at 124 as well, in two columns.
    const float startY = n >= 3 ? 124.f : n == 2 ? 52.f : 0.f;
    float x = n < 4 ? 0.f : -164.f;
    float y = startY;
    for (int i = 0; i < n; ++i) {
        RectTransform& rect = Builder().AddElementTo(gameObject, "Party Slot", x, y);
        UIPartySlot& slot = rect.gameObject.AddComponent<UIPartySlot>();
        // Both fields go in before the character, because setting the character draws the portrait
        // and works out the stats from them at once.
        slot.portraitRenderer = portraitRenderer;
        slot.relicsLeftOut = relicsLeftOut;
        slot.SetCharacterAndSlotNumber(party[static_cast<std::size_t>(i)], i + 1);
        connections += slot.ESwitchRequested.Connect([this](UIPartySlot& inSlot) { OnSlotSwitchRequested(inSlot); });
        slots.push_back(&slot);
        // The third panel ends the first column. With five members, panels 1 to 3 stand at x -164
        // and panels 4 and 5 at x 164, from the top again; with three, the new place goes unused.
        if (i == 2) {
            x += kColumnStep;
            y = startY;
        } else {
            y -= kRowStep;
        }
    }
    noParty->SetText(n == 0 ? Texts().Get("NO_PARTY_MEMBERS") : "");
    hireSome->SetText(n == 0 ? "(" + Texts().Get("HIRE_SOME") + ")" : "");
    switchButton->gameObject.SetActive(n >= 2);
    // The corner buttons stay above the panels.
    partyStats->gameObject.SetAsLastSibling();
    switchButton->gameObject.SetAsLastSibling();
    if (relicToggle) relicToggle->gameObject.SetAsLastSibling();
    if (relicCheck) relicCheck->gameObject.SetAsLastSibling();
    if (btnClose) btnClose->gameObject.SetAsLastSibling();
}

// Panels are asked in party order and the first with a fitting item answers; null means that no
// panel has one.
GameObject* UIMenuParty::GetFirstActiveGemSlot() const {
    for (UIPartySlot* slot : slots)
        if (slot->ContainsAnItemWithAGemSlot()) return slot->GetFirstActiveGemSlot();
    return nullptr;
}

void UIMenuParty::ClickBtnSwitch() {
    if (inSwitchMode)
        ExitSwitchMode();
    else
        EnterSwitchMode();
}

void UIMenuParty::EnterSwitchMode() {
    inSwitchMode = true;
    switchInfo->SetText(Texts().Get("SWITCH_PARTY_MEMBERS"));
    source = destination = nullptr;
    for (UIPartySlot* slot : slots) slot->EnterSwitchMode();
}

void UIMenuParty::ExitSwitchMode() {
    inSwitchMode = false;
    switchInfo->SetText("");
    source = destination = nullptr;
    for (UIPartySlot* slot : slots) slot->ExitSwitchMode();
}

// The first tap marks a panel, a second tap on the same one takes the mark back, and a tap on
// another starts the exchange: 1, 1 leaves nothing chosen, while 1, 3 swaps those two. Taps during
// the animation are dropped.
void UIMenuParty::OnSlotSwitchRequested(UIPartySlot& inSlot) {
    if (performingSwitch) return;
    if (!source) {
        source = &inSlot;
        inSlot.InitSwitchRequest();
    } else if (source == &inSlot) {
        inSlot.CancelSwitchRequest();
        source = nullptr;
    } else if (!destination) {
        destination = &inSlot;
        // This only stops the flashing; source itself stays set, since PerformSwitch needs it.
        source->CancelSwitchRequest();
        PerformSwitch();
    }
}

void UIMenuParty::SetButtonsEnabled(bool inEnabled) {
    for (Button* button : {btnClose, switchButton, partyStats, relicToggle})
        if (button) button->SetInteractable(inEnabled);
}

void UIMenuParty::PerformSwitch() {
    PlayUISfx("throw");
    performingSwitch = true;
    // The relic toggle would rebuild the panels while the tweens still move them, so the buttons
    // rest until FinishSwitch.
    SetButtonsEnabled(false);
    SaveFile* file = GameServices::CurrentFile();
    // The file has the new order before the animation starts; the panels keep their old numbers
    // until the rebuild.
    file->SwitchPartyMembers(*source->targetCharacter(), *destination->targetCharacter());
    // Both places are read before either tween starts, so each panel lands exactly where the other
    // stood.
    const glm::vec3 from = source->transform.LocalPosition();
    const glm::vec3 to = destination->transform.LocalPosition();
    Tween().LocalJump(source->gameObject, to, -SWAP_JUMP, 1, SWAP_SECONDS).Ease(Ease::IN_EXPO);
    // The jumps have opposite signs, so the panels pass on different sides. Both last equally
    // long, and only this one carries the completion, so FinishSwitch runs once per exchange.
    Tween().LocalJump(destination->gameObject, from, SWAP_JUMP, 1, SWAP_SECONDS).Ease(Ease::IN_EXPO).OnComplete([this] {
        FinishSwitch();
    });
}

void UIMenuParty::FinishSwitch() {
    PlayUISfx("equip");
    performingSwitch = false;
    // Cleared before RefreshCharacters destroys the panels they point to.
    source = destination = nullptr;
    SetButtonsEnabled(true);
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue)
        bus->BroadcastEvent(GlobalEvent::PARTY_ORDER_CHANGED);
    RefreshCharacters();
    // New panels start outside switch mode; entering it again lets the player go on swapping
    // without another press of the button.
    EnterSwitchMode();
}

void UIMenuParty::ClickBtnRelicToggle() {
    // The rebuild below makes panels that are not in switch mode, so the screen leaves the mode
    // first and the two agree.
    if (inSwitchMode) ExitSwitchMode();
    relicsLeftOut = !relicsLeftOut;
    if (relicCheck) relicCheck->gameObject.SetActive(!relicsLeftOut);
    RefreshCharacters();
}

void UIMenuParty::ClickBtnPartyStats() {
    if (inSwitchMode) ExitSwitchMode();
    GameServices::Get().uiSystem->RequestMenu<UIMenuPartyStats>().ShowStats(relicsLeftOut);
}

void UIMenuParty::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) {
    // A full rebuild closes the gap the fired member leaves and renumbers those behind him.
    if (inEvent == GlobalEvent::CHAR_FIRED) RefreshCharacters();
}

// Switch mode ends with the visit, but the relic choice is not reset here.
void UIMenuParty::FinishWithdrawing() {
    if (inSwitchMode) ExitSwitchMode();
    if (listening)
        if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) bus->RemoveListener(*this);
    listening = false;
    UIManager::FinishWithdrawing();
}

void UIMenuParty::Cleanup() {
    UIManager::Cleanup();
    portraitRenderer = nullptr;
    ClearPanels();
    // Covers a screen torn down without having withdrawn; after FinishWithdrawing the flag is
    // already false.
    if (listening && GameServices::IsInstalled())
        if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) bus->RemoveListener(*this);
    listening = false;
}

}  // namespace brim
