/*
 * Tracks the menus on screen and serves the overlays and boxes they share. A requested menu is
 * presented, then registered here: it joins the list, gets its sorting order, and its withdrawal
 * signal later takes it out again; both moments re-place the currency strip by the menu then on
 * top. The HUD and notification layer are made at first request and held by handles, while the two
 * boxes are made once and reused, so LoadSharedResources must run before a dialog or chain is
 * requested. A chain feeds its texts one by one into a shared box, each OK calling ProcessChain
 * for the next.
 */
#include "ui/system/UISystem.h"

#include <algorithm>
#include <stdexcept>

#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/dialogue/NPCDialogue.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/dialogs/UIDialogueBox.h"
#include "ui/notifications/UINotificationSystem.h"
#include "ui/widgets/UIPanelCurrencyDisplay.h"

namespace brim {

namespace {

// The HUD and the notifications stand above every menu: shown as soon as they start, at their own height,
// on the UI camera.
void StandAboveMenus(UIManager& ioLayer, int inRenderOrder) {
    ioLayer.SetFlags(UIFlags::PresentsOnStart);
    ioLayer.SetRenderOrder(inRenderOrder);
    ioLayer.SnapToUICamera();
}

template <typename Layer>
void DestroyLayer(Handle<Layer>& ioLayer) {
    // The handle is emptied at once, so the next request makes a new layer even if the old object
    // has yet to go.
    if (ioLayer) ioLayer->DestroyMenu();
    ioLayer = nullptr;
}

}  // namespace

void UISystem::Awake() {
    if (GameServices::Get().globalEventQueue) GameServices::Get().globalEventQueue->AddListener(*this);
}

void UISystem::OnDestroy() {
    if (GameServices::Get().globalEventQueue) GameServices::Get().globalEventQueue->RemoveListener(*this);
}

// ---- Menus

void UISystem::Register(UIManager& inMenu) {
    // New menus go to the end, and this order decides the sorting orders, so a later request
    // stands above an earlier one until the range wraps.
    activeMenus.emplace_back(inMenu);
    UIManager* menu = &inMenu;
    withdrawnConnections.emplace_back(Handle<UIManager>(inMenu),
                                      inMenu.OnWithdrawn.Connect([this, menu](UIManager&) { OnMenuWithdrawn(*menu); }));
    // Sorting comes first: the currency strip follows the top menu, which is found by comparing
    // render orders, and the new menu has to have its own by then.
    UpdateSortingOrder();
    UpdateCurrencyDisplay();
}

void UISystem::OnMenuWithdrawn(UIManager& inMenu) {
    // Handles of menus that were destroyed without withdrawing are swept out here too. The menus
    // that stay keep their orders until the next Register: with 300, 310 and 320, withdrawing the
    // middle one leaves 300 and 320.
    std::erase_if(activeMenus, [&](const Handle<UIManager>& each) { return !each || each.Get() == &inMenu; });
    // Dropping the connection from inside its own signal is safe: the signal keeps the slot for the call.
    std::erase_if(withdrawnConnections, [&](const auto& each) { return !each.first || each.first.Get() == &inMenu; });
    UpdateCurrencyDisplay();
}

// Numbers the list afresh from 300 in steps of 10. The eleventh menu gets 400; 410 would leave the
// range, so the twelfth starts again at 300. A menu with a static order is passed over and uses up
// no step.
void UISystem::UpdateSortingOrder() {
    int next = UIRenderOrder::MENU_MIN;
    for (const Handle<UIManager>& each : activeMenus) {
        UIManager* menu = each.Get();
        if (!menu || menu->hasAStaticRenderOrder) continue;
        menu->SetRenderOrder(next);
        next = next + UIRenderOrder::MENU_STEP > UIRenderOrder::MENU_MAX ? UIRenderOrder::MENU_MIN
                                                                         : next + UIRenderOrder::MENU_STEP;
    }
}

// The highest render order wins, not the latest request, so a menu with a static order can be on
// top. On equal orders the earlier request stays the answer, and the result is null when the list
// holds only dead handles or menus flagged DontTreatAsMenu.
UIManager* UISystem::GetTopMenu() const {
    UIManager* best = nullptr;
    int bestOrder = -1;
    for (const Handle<UIManager>& each : activeMenus) {
        UIManager* menu = each.Get();
        if (!menu || menu->FlagIsSet(UIFlags::DontTreatAsMenu)) continue;
        if (menu->GetRenderOrder() > bestOrder) best = menu, bestOrder = menu->GetRenderOrder();
    }
    return best;
}

// Live handles are counted one by one because dead ones can stay in the list until the next
// withdrawal. Menus flagged DontTreatAsMenu count here, though GetTopMenu passes over them.
int UISystem::GetNumActiveMenus() const {
    return static_cast<int>(std::count_if(activeMenus.begin(), activeMenus.end(),
                                          [](const Handle<UIManager>& each) { return static_cast<bool>(each); }));
}

std::vector<UIManager*> UISystem::ActiveMenus() const {
    std::vector<UIManager*> out;
    for (const Handle<UIManager>& each : activeMenus)
        if (each) out.push_back(each.Get());
    return out;
}

// The match is exact: "Shop" fits "ui_UIMenuShop" (9 + 4 = 13 characters) but not
// "ui_UIMenuShop2", so a menu requested with a name postfix matches only if the postfix is part of
// inPartial.
bool UISystem::IsMenuName(std::string_view inPartial, std::string_view inFull) {
    constexpr std::string_view prefix = "ui_UIMenu";
    return inFull.size() == prefix.size() + inPartial.size() && inFull.starts_with(prefix) &&
           inFull.substr(prefix.size()) == inPartial;
}

bool UISystem::AnyMenuOrDialogIsActive() const {
    return GetNumActiveMenus() > 0 || GetActiveDialogBox() || GetActiveDialogueBox();
}

void UISystem::DestroyAllMenus() {
    // The connections go first, so that a withdrawal signal raised during the loop cannot reach
    // OnMenuWithdrawn and erase from the list being walked.
    withdrawnConnections.clear();
    for (const Handle<UIManager>& each : activeMenus)
        if (each) each->DestroyMenu();
    activeMenus.clear();
}

// ---- HUD and notifications

UIManager& UISystem::RequestHUD() {
    if (hud) return *hud;
    // Checked before the object is created, so a missing factory leaves no empty HUD object behind
    // in the world.
    if (!hudFactory) throw std::logic_error("UISystem has no way to make a HUD: no HUD factory was set");
    GameObject& object = GetWorld().Create("UIHUD");
    object.DontDestroyOnLoad();
    UIManager& made = hudFactory(object);
    StandAboveMenus(made, UIRenderOrder::HUD);
    hud = made;
    return made;
}

void UISystem::DestroyHUD() { DestroyLayer(hud); }

// Casting a null HUD gives null, so one test covers both no HUD and a HUD that does not offer the
// link. The result can still be null when the HUD has no strip yet.
UIPanelCurrencyDisplay* UISystem::currencyDisplay() const {
    auto* link = dynamic_cast<IHUDLink*>(hud.Get());
    if (!link) throw std::logic_error("the currency display belongs to the HUD, and there is no HUD");
    return link->CurrencyDisplay();
}

void UISystem::UpdateCurrencyDisplay() {
    auto* link = dynamic_cast<IHUDLink*>(hud.Get());
    // Having no HUD or no strip is normal here, as menus are registered and withdrawn without one;
    // currencyDisplay() throws when the HUD is absent.
    if (!link || !link->CurrencyDisplay()) return;
    UIPanelCurrencyDisplay& display = *link->CurrencyDisplay();
    UIManager* top = GetTopMenu();
    // A menu whose own buttons fill the strip's corner puts the strip away while it is on top, so that no
    // digit peeks out between them; the next menu up brings it back.
    display.gameObject.SetActive(!top || !top->FlagIsSet(UIFlags::HidesCurrencyDisplay));
    // While a menu borrows the strip, it is drawn above the menus and takes no clicks. In the
    // other case, including no top menu at all, it returns to the HUD and can be clicked again.
    if (top && top->FlagIsSet(UIFlags::ShowCurrencyDisplay)) {
        link->GiveCurrencyDisplayToTransitionController();
        display.DisableClick();
    } else {
        link->GiveCurrencyDisplayToSelf();
        display.EnableClick();
    }
}

// Unlike the HUD, the object is not marked here to outlive a scene load; once the handle is empty,
// the next request builds a new layer.
UINotificationSystem& UISystem::RequestNotificationSystem() {
    if (notifications) return *notifications;
    GameObject& object = GetWorld().Create("UINotificationSystem");
    auto& made = object.AddComponent<UINotificationSystem>();
    StandAboveMenus(made, UIRenderOrder::NOTIFICATIONS);
    notifications = made;
    return made;
}

void UISystem::DestroyNotificationSystem() { DestroyLayer(notifications); }

// ---- Backing bridge

void UISystem::SetupMenuBackingBridge() {
    GameObject& object = GetWorld().Create("ui backing bridge");
    object.DontDestroyOnLoad();
    object.SetLayer(GameContext::LAYER_UI);
    object.transform.SetPosition(glm::vec3(0.f));
    bridge = &object.AddComponent<SpriteRenderer>();
    bridge->SetDrawMode(SpriteDrawMode::SLICED);
    bridge->SetSize({GameContext::NATIVE_WIDTH / 100.f, GameContext::NATIVE_HEIGHT / 100.f});
    // One below the lowest menu order, 299 against 300, so the cover darkens the HUD at 250 and
    // stays beneath the menus.
    bridge->SetSortingOrder(UIRenderOrder::BACKING_BRIDGE);
    // Starts fully transparent, which UIBackingBridgeIsVisible reads as not visible; the alpha
    // alone turns the cover on and off.
    bridge->SetColor(Color{0, 0, 0, 0});
    // The handle is kept beside the raw renderer pointer to tell whether the object still lives
    // before that pointer is used.
    bridgeObject = object;
}

void UISystem::SetUIBridgeBackingAlpha(float inAlpha) {
    if (!bridgeObject || !bridge) return;
    // The sprite is fetched when an alpha is first set, so the bridge can be set up before there
    // is a builder. Without one the alpha is still stored, and a later call tries again.
    if (!bridge->GetSprite() && GameServices::Get().uiBuilder)
        bridge->SetSprite(GameServices::Get().uiBuilder->BlackSprite());
    bridge->SetColor(bridge->GetColor().WithAlpha(inAlpha));
}

float UISystem::UIBridgeBackingAlpha() const { return bridgeObject && bridge ? bridge->GetColor().a : 0.f; }

bool UISystem::UIBackingBridgeIsVisible() const { return UIBridgeBackingAlpha() > 0; }

// ---- Shared boxes

void UISystem::LoadSharedResources() {
    // Both boxes outlive scene loads, which is why plain pointers to them are kept. They share
    // order 500, above the menus (at most 400) and the tutorial pointer (450).
    GameObject& dialogObject = GetWorld().Create("UIDialogBox");
    dialogObject.DontDestroyOnLoad();
    dialogBox = &dialogObject.AddComponent<UIDialogBox>();
    dialogBox->SetRenderOrder(UIRenderOrder::DIALOG_BOX);
    GameObject& dialogueObject = GetWorld().Create("UIDialogueBox");
    dialogueObject.DontDestroyOnLoad();
    dialogueBox = &dialogueObject.AddComponent<UIDialogueBox>();
    dialogueBox->SetRenderOrder(UIRenderOrder::DIALOG_BOX);
}

// The one box serves each request, so a new message takes the place of the old. An empty handler
// is not added.
UIDialogBox& UISystem::RequestOkDialog(const std::string& inMessage, Action inResponseHandler) {
    dialogBox->SetMessage(inMessage);
    dialogBox->ActivateAsOk();
    if (inResponseHandler) dialogBox->AddResponseOk(std::move(inResponseHandler));
    return *dialogBox;
}

UIDialogBox& UISystem::RequestOkDialogWithLocaleId(std::string_view inId, Action inResponseHandler) {
    return RequestOkDialog(GameServices::Get().locale->Get(inId), std::move(inResponseHandler));
}

UIDialogBox& UISystem::RequestYesNoDialog(const std::string& inMessage, Action inYesHandler, Action inNoHandler) {
    dialogBox->SetMessage(inMessage);
    dialogBox->ActivateAsYesNo();
    if (inYesHandler) dialogBox->AddResponseYes(std::move(inYesHandler));
    if (inNoHandler) dialogBox->AddResponseNo(std::move(inNoHandler));
    return *dialogBox;
}

UIDialogBox& UISystem::RequestYesNoDialogWithLocaleId(std::string_view inId, Action inYesHandler, Action inNoHandler) {
    return RequestYesNoDialog(GameServices::Get().locale->Get(inId), std::move(inYesHandler), std::move(inNoHandler));
}

UIDialogBox& UISystem::RequestDialogNotEnoughGold() { return RequestOkDialogWithLocaleId("NOT_ENOUGH_GOLD"); }

void UISystem::AddTrumpetsToActiveDialog() { dialogBox->AddTrumpets(); }

UIDialogBox* UISystem::GetActiveDialogBox() const { return dialogBox && dialogBox->IsVisible() ? dialogBox : nullptr; }

UIDialogueBox& UISystem::RequestDialogueBox(const std::string& inDialogue, DialogueLocation inLocation,
                                            Action inResponseHandler) {
    dialogueBox->SetDialogue(inDialogue, inLocation);
    dialogueBox->Present();
    if (inResponseHandler) dialogueBox->AddResponseOk(std::move(inResponseHandler));
    return *dialogueBox;
}

UIDialogueBox* UISystem::GetActiveDialogueBox() const {
    return dialogueBox && dialogueBox->IsVisible() ? dialogueBox : nullptr;
}

void UISystem::SetDialogueBoxInnerPanelAlign(std::string_view inAlign) { dialogueBox->SetInnerPanelAlign(inAlign); }

// ---- Chains

int UISystem::RequestOkChainWithLocaleIds(Action inFinishHandler, std::vector<std::string>& ioIds) {
    // The ids are overwritten in place with their texts, so the caller's list holds translated
    // text afterwards and must not be passed in again as ids. The chain works on its own copy.
    if (ioIds.empty()) throw std::invalid_argument("cannot initiate a chain with 0 locale ids specified");
    for (std::string& id : ioIds) id = GameServices::Get().locale->Get(id);
    return RequestChain(UIChain::OK_DIALOG, std::move(inFinishHandler), ioIds);
}

int UISystem::RequestDialogueChain(const NPCDialogue& inDialogue, Action inFinishHandler,
                                   std::vector<std::string> inTexts) {
    return RequestDialogueChain(inDialogue.location(), inDialogue.hasJitter(), std::move(inFinishHandler),
                                std::move(inTexts));
}

int UISystem::RequestDialogueChain(DialogueLocation inLocation, bool inHasJitter, Action inFinishHandler,
                                   std::vector<std::string> inTexts) {
    // The number is given at request time, so a chain that has to wait already has the one its
    // events will carry.
    ChainRequest request{.number = nextChainNumber++,
                         .type = UIChain::DIALOGUE,
                         .finish = std::move(inFinishHandler),
                         .texts = std::move(inTexts),
                         .location = inLocation,
                         .jitter = inHasJitter};
    // Copied out before the request is moved from. When nothing is running and there are no texts,
    // the chain finishes inside this call, so its handler runs before the caller gets the number.
    const int number = request.number;
    if (chainRunning)
        queuedChains.push_back(std::move(request));
    else
        StartChain(std::move(request));
    return number;
}

int UISystem::RequestChain(UIChain inChainType, Action inFinishHandler, std::vector<std::string> inTexts) {
    // Location and jitter are taken from the chain started last, as they stand at the time of this
    // request, and are TAVERN and no jitter before the first one.
    ChainRequest request{.number = nextChainNumber++,
                         .type = inChainType,
                         .finish = std::move(inFinishHandler),
                         .texts = std::move(inTexts),
                         .location = dialogueChainLocation,
                         .jitter = dialogueChainUsesJitter};
    const int number = request.number;
    // One chain at a time: a second one waits rather than overwriting the one on screen, whose boxes would
    // otherwise step on into texts that are no longer there.
    if (chainRunning)
        queuedChains.push_back(std::move(request));
    else
        StartChain(std::move(request));
    return number;
}

void UISystem::StartChain(ChainRequest inRequest) {
    // Set before the event goes out, so a listener that requests a chain in answer is queued
    // instead of starting one in the middle of this one.
    chainRunning = true;
    chainNumber = inRequest.number;
    chainType = inRequest.type;
    chainIndex = 0;
    chainTexts = std::move(inRequest.texts);
    chainFinishHandler = std::move(inRequest.finish);
    dialogueChainLocation = inRequest.location;
    dialogueChainUsesJitter = inRequest.jitter;
    if (GameServices::Get().globalEventQueue)
        GameServices::Get().globalEventQueue->BroadcastEvent(GlobalEvent::OK_CHAIN_REQUESTED, nullptr,
                                                             {std::to_string(chainNumber)});
    ProcessChain();
}

// Shows the next text, or ends the chain when none is left. With two texts the first call shows
// index 0, the first OK shows index 1, and the second OK finds 2 >= 2 and finishes.
void UISystem::ProcessChain() {
    if (!chainRunning) return;
    if (chainIndex >= static_cast<int>(chainTexts.size())) {
        // Kept aside because a chain started by a listener would overwrite chainNumber.
        const int finished = chainNumber;
        Action handler = std::move(chainFinishHandler);
        // A moved-from function has no promised state, so it is emptied explicitly. The handler
        // runs while the chain still counts as running: a chain it requests goes to the queue.
        chainFinishHandler = {};
        if (handler) handler();
        // The timeout lasts for one chain, and this also clears one asked for inside the finish
        // handler.
        okChainTimesOut = false;
        chainTexts.clear();
        chainRunning = false;
        if (GameServices::Get().globalEventQueue)
            GameServices::Get().globalEventQueue->BroadcastEvent(GlobalEvent::OK_CHAIN_FINISHED, nullptr,
                                                                 {std::to_string(finished)});
        // Tested again because a listener of the finish event may have started a chain by now; the
        // queue then waits until that one ends.
        if (!chainRunning && !queuedChains.empty()) {
            ChainRequest next = std::move(queuedChains.front());
            // Taken off the queue before it starts, since a chain without texts finishes within
            // StartChain and looks at the queue again.
            queuedChains.pop_front();
            StartChain(std::move(next));
        }
        return;
    }
    const std::string text = chainTexts[static_cast<std::size_t>(chainIndex)];
    // Moved on before the box is shown, so that the answer to this box finds the next text. The
    // text itself is a copy and does not depend on chainTexts staying as it is.
    ++chainIndex;
    if (chainType == UIChain::DIALOGUE) {
        UIDialogueBox& box = RequestDialogueBox(text, dialogueChainLocation, [this] { ProcessChain(); });
        // The first box is up before the request returns, so SetTimeoutForOkChain called after
        // that takes effect from the second box on.
        if (okChainTimesOut) box.SetOkTimeout();
        if (dialogueChainUsesJitter) box.AddJitter();
    } else {
        UIDialogBox& box = RequestOkDialog(text, [this] { ProcessChain(); });
        if (okChainTimesOut) box.SetOkTimeout();
    }
}

void UISystem::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) {
    if (inEvent != GlobalEvent::LOCALE_SET) return;
    // The event can come before the shared boxes are loaded, hence the null tests.
    if (dialogBox) dialogBox->UpdateLocaleText();
    if (dialogueBox) dialogueBox->UpdateLocaleText();
}

}  // namespace brim
