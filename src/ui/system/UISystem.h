#pragma once
// UISystem: the one menu service. It makes menus by type, lists them in request order, gives them their
// sorting orders inside the menu range, names the top menu, keeps the currency strip above a top menu that
// asks for it, owns the HUD and the notification layer as single on-demand overlays, owns the one dialog
// box and the one dialogue box with their requests, runs OK chains, and keeps the backing bridge: a black
// cover that hides the one step in which a menu's canvas is not yet drawn.
//
// Chains are one at a time: a chain requested while another runs waits its turn and starts when the
// running one has finished, with its own "OK_CHAIN_REQUESTED" and "OK_CHAIN_FINISHED". Both events carry
// the chain's number, so whoever paused something for a chain resumes it when that chain ends.

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/GlobalEventQueue.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"
#include "progression/dialogue/DialogueLocation.h"
#include "ui/notifications/UINotificationSystem.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UIManager.h"
#include "ui/system/UIRenderOrder.h"

namespace brim {

class SpriteRenderer;
class UIDialogBox;
class UIDialogueBox;
class UIPanelCurrencyDisplay;
class NPCDialogue;

enum class UIChain { OK_DIALOG = 0, DIALOGUE = 1 };

// What the menu system needs of the HUD, which lives in a tier above it.
class IHUDLink {
public:
    virtual ~IHUDLink() = default;
    virtual UIPanelCurrencyDisplay* CurrencyDisplay() = 0;
    // Draw the strip above every menu / give it back to the HUD.
    virtual void GiveCurrencyDisplayToTransitionController() = 0;
    virtual void GiveCurrencyDisplayToSelf() = 0;
};

class UISystem : public Component, public IGlobalEventListener {
public:
    using Action = std::function<void()>;

    // ---- Menus
    template <typename T>
    T& RequestMenu(bool inCacheIt = false, const std::string& inNamePostfix = "");
    template <typename T>
    T* GetActiveMenu() const;
    UIManager* GetTopMenu() const;
    int GetNumActiveMenus() const;
    static bool IsMenuName(std::string_view inPartial, std::string_view inFull);
    bool AnyMenuOrDialogIsActive() const;
    void DestroyAllMenus();
    std::vector<UIManager*> ActiveMenus() const;
    // Whether any live menu answers so, asked in request order without a list made for it: the menus ask
    // it of each other at every step.
    template <typename Predicate>
    bool AnyActiveMenu(Predicate&& inPredicate) const;

    // ---- The HUD (made by its own tier through the factory) and the notification layer
    using HUDFactory = std::function<UIManager&(GameObject& inObject)>;
    void SetHUDFactory(HUDFactory inFactory) { hudFactory = std::move(inFactory); }
    UIManager& RequestHUD();
    bool HUDIsActive() const { return static_cast<bool>(hud); }
    bool HasHUDFactory() const { return static_cast<bool>(hudFactory); }
    UIManager* GetHUD() const { return hud.Get(); }
    void DestroyHUD();
    UIPanelCurrencyDisplay* currencyDisplay() const;
    UINotificationSystem& RequestNotificationSystem();
    UINotificationSystem* notificationSystem() const { return notifications.Get(); }
    void DestroyNotificationSystem();

    // ---- The backing bridge
    void SetupMenuBackingBridge();
    void SetUIBridgeBackingAlpha(float inAlpha);
    bool UIBackingBridgeIsVisible() const;
    float UIBridgeBackingAlpha() const;

    // ---- The shared boxes
    void LoadSharedResources();
    UIDialogBox& RequestOkDialog(const std::string& inMessage, Action inResponseHandler = {});
    UIDialogBox& RequestOkDialogWithLocaleId(std::string_view inId, Action inResponseHandler = {});
    UIDialogBox& RequestYesNoDialog(const std::string& inMessage, Action inYesHandler, Action inNoHandler = {});
    UIDialogBox& RequestYesNoDialogWithLocaleId(std::string_view inId, Action inYesHandler, Action inNoHandler = {});
    UIDialogBox& RequestDialogNotEnoughGold();
    void AddTrumpetsToActiveDialog();
    UIDialogBox* GetActiveDialogBox() const;
    UIDialogBox& DialogBox() const { return *dialogBox; }
    UIDialogueBox& RequestDialogueBox(const std::string& inDialogue, DialogueLocation inLocation,
                                      Action inResponseHandler = {});
    UIDialogueBox* GetActiveDialogueBox() const;
    UIDialogueBox& DialogueBox() const { return *dialogueBox; }
    void SetDialogueBoxInnerPanelAlign(std::string_view inAlign);

    // ---- OK chains. Each returns the chain's number (as its events carry it).
    int RequestOkChainWithLocaleIds(Action inFinishHandler, std::vector<std::string>& ioIds);
    int RequestDialogueChain(const NPCDialogue& inDialogue, Action inFinishHandler, std::vector<std::string> inTexts);
    int RequestDialogueChain(DialogueLocation inLocation, bool inHasJitter, Action inFinishHandler,
                             std::vector<std::string> inTexts);
    int RequestChain(UIChain inChainType, Action inFinishHandler, std::vector<std::string> inTexts);
    void SetTimeoutForOkChain() { okChainTimesOut = true; }
    UIChain GetLastChainTypeRequested() const { return chainType; }
    bool ChainIsRunning() const { return chainRunning; }
    std::size_t QueuedChainCount() const { return queuedChains.size(); }
    int RunningChainNumber() const { return chainRunning ? chainNumber : 0; }

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

    // Where the money strip stands follows the top menu; a menu whose need of it changes after it
    // opened asks again.
    void UpdateCurrencyDisplay();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct ChainRequest {
        int number = 0;
        UIChain type = UIChain::OK_DIALOG;
        Action finish;
        std::vector<std::string> texts;
        DialogueLocation location = DialogueLocation::TAVERN;
        bool jitter = false;
    };

    void Register(UIManager& inMenu);
    void OnMenuWithdrawn(UIManager& inMenu);
    void UpdateSortingOrder();
    void StartChain(ChainRequest inRequest);
    void ProcessChain();

    std::vector<Handle<UIManager>> activeMenus;
    std::vector<std::pair<Handle<UIManager>, ScopedConnection>> withdrawnConnections;
    Handle<UIManager> hud;
    Handle<UINotificationSystem> notifications;
    HUDFactory hudFactory;
    UIDialogBox* dialogBox = nullptr;
    UIDialogueBox* dialogueBox = nullptr;
    Handle<GameObject> bridgeObject;
    SpriteRenderer* bridge = nullptr;

    UIChain chainType = UIChain::OK_DIALOG;
    std::vector<std::string> chainTexts;
    bool chainRunning = false;
    int chainIndex = 0;
    Action chainFinishHandler;
    bool okChainTimesOut = false;
    DialogueLocation dialogueChainLocation = DialogueLocation::TAVERN;
    bool dialogueChainUsesJitter = false;
    int chainNumber = 0;
    int nextChainNumber = 1;
    std::deque<ChainRequest> queuedChains;
};

template <typename T>
T& UISystem::RequestMenu(bool /*inCacheIt: menus are always made anew*/, const std::string& inNamePostfix) {
    GameObject& object = GetWorld().Create("ui_" + std::string(T::MENU_TYPE_NAME) + inNamePostfix);
    T& menu = object.AddComponent<T>();
    object.transform.SetPosition(glm::vec3(0.f));
    menu.SetFlags(UIFlags::DestroyOnWithdrawal);
    menu.Present();
    Register(menu);
    return menu;
}

template <typename Predicate>
bool UISystem::AnyActiveMenu(Predicate&& inPredicate) const {
    for (const Handle<UIManager>& each : activeMenus)
        if (each && inPredicate(*each.Get())) return true;
    return false;
}

template <typename T>
T* UISystem::GetActiveMenu() const {
    for (const Handle<UIManager>& each : activeMenus)
        if (T* menu = dynamic_cast<T*>(each.Get())) return menu;
    return nullptr;
}

}  // namespace brim
