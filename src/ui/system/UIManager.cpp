/*
 * Gives a menu its canvas, backing, title and close button, and carries it from hidden to
 * presented and back. Awake leaves the canvas dark; Present has it lit one frame later and, at
 * once or after a presentation sequence, opens input and announces the menu. Withdraw undoes
 * whatever part of that has happened and may destroy the menu. The flags isPresented and
 * withdrawRequested and the routine handles record how far the menu has come. Subclasses must run
 * Awake first, since Root and the render order methods use the canvas unchecked.
 */
#include "ui/system/UIManager.h"

#include <algorithm>

#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISystem.h"

namespace brim {

// A Canvas or CanvasGroup already on the object is reused. Whatever the flags say, the menu ends
// up hidden with its input off.
void UIManager::Awake() {
    gameObject.SetLayer(GameContext::LAYER_UI);
    canvas = gameObject.GetComponent<Canvas>();
    if (!canvas) canvas = &gameObject.AddComponent<Canvas>();
    SnapToUICamera();
    canvasGroup = gameObject.GetComponent<CanvasGroup>();
    if (!canvasGroup) canvasGroup = &gameObject.AddComponent<CanvasGroup>();
    canvasGroup->SetBlocksRaycasts(true);
    canvas->SetPixelPerfect(GameContext::PIXEL_PERFECT_CANVASES);
    UpdateScaling();
    canvas->UpdateLayout();
    DisableNavigation();
    Hide();
}

// The flag is tested here rather than in Awake, so a subclass may set it before or after it calls
// UIManager::Awake.
void UIManager::Start() {
    if (FlagIsSet(UIFlags::PresentsOnStart)) Present();
}

// An override has to call this, or the menu neither follows a change of scale nor steps back under
// others.
void UIManager::Update() {
    UpdateScaling();
    StepBackUnderMenus();
}

// False when there is no menu system or no top menu, so a menu standing alone does not count as
// covered.
bool UIManager::CoveredByMenus() const {
    const UISystem* system = GameServices::IsInstalled() ? GameServices::Get().uiSystem : nullptr;
    const UIManager* top = system ? system->GetTopMenu() : nullptr;
    return top && top != this;
}

// An open dialog box does not take the place of the top menu here: this holds while a dialog is up
// and GetTopMenu still returns this menu.
bool UIManager::CoveredByADialogOnTop() const {
    const UISystem* system = GameServices::IsInstalled() ? GameServices::Get().uiSystem : nullptr;
    return system && system->GetActiveDialogBox() && system->GetTopMenu() == this;
}

// Only a strictly higher render order counts as above: a flagged screen at 200 sends a menu at 100
// back, while one at 100 does not.
bool UIManager::SentBackByAMenuAbove() const {
    const UISystem* system = GameServices::IsInstalled() ? GameServices::Get().uiSystem : nullptr;
    if (!system || FlagIsSet(UIFlags::DontTreatAsMenu)) return false;
    // One walk for both questions: whether this is still a listed menu, and whether a screen stands over it.
    bool listed = false;
    bool sentBack = false;
    system->AnyActiveMenu([&](const UIManager& inOther) {
        if (&inOther == this)
            listed = true;
        else if (inOther.FlagIsSet(UIFlags::SendsMenusBeneathBack) && inOther.GetRenderOrder() > GetRenderOrder())
            sentBack = true;
        // Both facts are needed for the answer, and the two menus may come up in either order.
        return listed && sentBack;
    });
    return listed && sentBack;
}

// Covered: all the widgets but the backing go, so the street stays dimmed as deeply under what covers it,
// and come back at the same pace once it has gone. The widgets are looked up at every step, for a menu may
// build some anew while it is covered.
void UIManager::StepBackUnderMenus() {
    constexpr float SECONDS = 0.2f;
    const bool covered = (FlagIsSet(UIFlags::StepsBackUnderMenus) && CoveredByMenus()) || SentBackByAMenuAbove();
    // The last rising step is clamped to exactly 1 and still written to the widgets; from the next
    // frame on an uncovered menu returns here and does no further work.
    if (!covered && underMenusAlpha >= 1.f) return;
    // A whole fade takes 0.2 s: at 0.05 s a frame the step is 0.25, and the alpha goes from 1 to 0
    // in four frames. A change of direction halfway goes on from the alpha reached.
    const float step = GetWorld().Time().deltaTime / SECONDS;
    underMenusAlpha = std::clamp(underMenusAlpha + (covered ? -step : step), 0.f, 1.f);
    for (GameObject* part : gameObject.Children()) {
        if (backing && part == &backing->gameObject) continue;
        // A widget without a group is given one. One that has its own gets its alpha overwritten,
        // so other code cannot keep a value there while the menu is covered.
        CanvasGroup* group = part->GetComponent<CanvasGroup>();
        (group ? *group : part->AddComponent<CanvasGroup>()).SetAlpha(underMenusAlpha);
    }
}

// The flag keeps Cleanup from running twice. While the application quits it is skipped altogether.
void UIManager::OnDestroy() {
    if (cleanedUp || (GameServices::IsInstalled() && GameServices::Get().applicationIsQuitting)) return;
    cleanedUp = true;
    Cleanup();
}

void UIManager::UpdateScaling() {
    if (canvas && canvas->ScaleFactor() != GameContext::canvasScaleFactor)
        canvas->SetScaleFactor(GameContext::canvasScaleFactor);
}

RectTransform& UIManager::Root() const { return canvas->Rect(); }

void UIManager::SetRenderOrder(int inOrder) { canvas->SetSortingOrder(inOrder); }

void UIManager::SetStaticRenderOrder(int inOrder) {
    SetRenderOrder(inOrder);
    hasAStaticRenderOrder = true;
}

int UIManager::GetRenderOrder() const { return canvas->SortingOrder(); }

// Auto-kill is off so that the finished sequence survives to be rewound by the next Present, and
// the pause holds it back until then. With an inactive sequence the flag stays false and Present
// finishes at once.
void UIManager::SetPresentationSequence(SequenceRef inSequence) {
    presentationSequence = std::move(inSequence);
    hasPresentationSequence = presentationSequence.IsActive();
    presentationSequence.SetAutoKill(false);
    presentationSequence.OnComplete([this] { FinishPresenting(); });
    presentationSequence.Pause();
}

// Clearing withdrawRequested makes a menu that was withdrawn before able to be withdrawn again.
// Input stays off until FinishPresenting, unless the presentation may be skipped.
void UIManager::Present() {
    withdrawRequested = false;
    UpdateLocaleText();
    Show();
    if (FlagIsSet(UIFlags::PresentationCanBeSkipped)) EnableNavigation();
    if (hasPresentationSequence && presentationSequence.IsActive()) {
        presentationSequence.Rewind();
        presentationSequence.Play();
    } else {
        FinishPresenting();
    }
}

void UIManager::FinishPresenting() {
    // Presenting a menu that is already presented stops here, so the announcement is not repeated
    // until a withdrawal has cleared the flag.
    if (isPresented) return;
    isPresented = true;
    EnableNavigation();
    presentationDelayRoutine = StartRoutine(BroadcastPresentedAtEndOfFrame());
}

// Without a presentation sequence the event goes out at the end of the frame that called Present,
// before the canvas is lit in the next one. Listeners should not count on the menu being visible
// yet.
Routine UIManager::BroadcastPresentedAtEndOfFrame() {
    co_await EndOfFrame();
    presentationDelayRoutine = {};
    if (!FlagIsSet(UIFlags::DontTreatAsMenu) && GameServices::Get().globalEventQueue)
        GameServices::Get().globalEventQueue->BroadcastEvent(GlobalEvent::MENU_PRESENTED, &gameObject,
                                                             {gameObject.Name()});
}

// Until the canvas lights up, the system's bridge backing holds the same darkness as this menu's
// own backing, so the screen does not flash bright in between. A second call replaces the pending
// one.
void UIManager::Show() {
    UISystem* system = GameServices::Get().uiSystem;
    if (system && backing) system->SetUIBridgeBackingAlpha(backing->GetColor().a);
    showRoutine.Stop();
    showRoutine = StartRoutine(ShowAfterNextTick());
}

Routine UIManager::ShowAfterNextTick() {
    co_await NextFrame();
    canvas->SetEnabled(true);
    // The bridge drops in the same step that lights the canvas, so the two do not darken the
    // screen together.
    if (UISystem* system = GameServices::Get().uiSystem) system->SetUIBridgeBackingAlpha(0);
}

void UIManager::Hide() { canvas->SetEnabled(false); }

bool UIManager::IsVisible() const { return canvas && canvas->Enabled(); }

void UIManager::Withdraw() {
    // The flag stays up until the next Present, so a second call, even from a handler of
    // OnWithdrawn, does not announce the withdrawal twice.
    if (withdrawRequested) return;
    withdrawRequested = true;
    if (!isPresented) {
        // Left running, the sequence would complete and mark a withdrawn menu as presented. It is
        // paused and not killed, so that Present can play it again.
        if (hasPresentationSequence) presentationSequence.Pause();
        presentationDelayRoutine.Stop();
        presentationDelayRoutine = {};
    }
    // Withdrawn before the canvas lit up: the pending show must not light it later, and the bridge that
    // show raised would otherwise stay dark and hold the back key.
    if (showRoutine.Running()) {
        showRoutine.Stop();
        if (UISystem* system = GameServices::Get().uiSystem) system->SetUIBridgeBackingAlpha(0);
    }
    // The state is reset before FinishWithdrawing, so its listeners find the menu already closed
    // and hidden.
    isPresented = false;
    DisableNavigation();
    Hide();
    FinishWithdrawing();
}

// Destruction comes last because both announcements hand out this menu or its object.
void UIManager::FinishWithdrawing() {
    OnWithdrawn(*this);
    if (!FlagIsSet(UIFlags::DontTreatAsMenu) && GameServices::Get().globalEventQueue)
        GameServices::Get().globalEventQueue->BroadcastEvent(GlobalEvent::MENU_WITHDRAWN, &gameObject,
                                                             {gameObject.Name()});
    if (FlagIsSet(UIFlags::DestroyOnWithdrawal)) {
        // A menu that goes with its withdrawal takes its pending announcement with it.
        presentationDelayRoutine.Stop();
        DestroyMenu();
    }
}

void UIManager::EnableNavigation() {
    navigationIsEnabled = true;
    if (canvasGroup) canvasGroup->SetInteractable(true);
}

void UIManager::DisableNavigation() {
    navigationIsEnabled = false;
    if (canvasGroup) canvasGroup->SetInteractable(false);
}

// Where there is a close button it alone decides: hidden or disabled, it keeps the menu open even
// if the backing could be pressed. With neither button the test gets null and the menu stays.
void UIManager::ForceCloseIfPossible() {
    if (!navigationIsEnabled || !isPresented) return;
    auto usable = [](Button* inButton) {
        return inButton && inButton->gameObject.ActiveInHierarchy() && inButton->Enabled() && inButton->Interactable();
    };
    if (btnClose ? usable(btnClose) : usable(btnBacking)) Withdraw();
}

// Dropping the flag after the kill keeps a later Withdraw or a second Cleanup away from the dead
// sequence.
void UIManager::Cleanup() {
    if (hasPresentationSequence) presentationSequence.Kill();
    hasPresentationSequence = false;
    showRoutine.Stop();
}

// A name with a slash is looked up as a path from this object, a bare name among all its
// descendants.
GameObject* UIManager::GetChildByName(std::string_view inName) const {
    if (inName.find('/') != std::string_view::npos) return gameObject.Find(inName);
    return gameObject.FindDescendant(inName);
}

void UIManager::SnapToUICamera() {
    // The shell names its interface camera; without one (tests, tools) the canvas draws as an overlay.
    GameObject* object = GetWorld().Find("UI Camera");
    Camera* camera = object ? object->GetComponent<Camera>() : nullptr;
    if (camera && canvas) canvas->SetCamera(&camera->View(), camera);
}

UIText* UIManager::AddTitle(const std::string& inLocaleId, bool inUseBackingPanel, float inX, float inY) {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    const std::string text = inLocaleId.empty() ? std::string() : GameServices::Get().locale->Get(inLocaleId);
    // An estimate of 22 units for each UTF-16 unit, with a floor of 270: 10 units give 220 and so
    // 270, 20 give 440. A text that is still too wide is shrunk by the auto-size below.
    const float width = std::max(270.f, static_cast<float>(Utf16Length(text)) * 22.f);
    if (inUseBackingPanel) {
        UIImage& panel = builder.AddPanelTo(gameObject, 9, inX - 10, inY + 11, width + 20, 50);
        panel.Rect().SetPivot({0, 0.5f});
        // Placed again after the change of pivot, so that inX - 10 marks the panel's left edge and
        // not its centre.
        panel.transform.SetLocalPosition(glm::vec2(inX - 10, inY + 11));
    }
    txtTitle = &builder.AddTextBoxTo(gameObject, {.x = inX,
                                                  .y = inY,
                                                  .width = width,
                                                  .height = 35,
                                                  .size = 45,
                                                  .align = TextAlignment::Left,
                                                  .allowRaycast = true});
    txtTitle->SetText(text);
    txtTitle->SetAutoSize(true, 6, 45);
    txtTitle->SetWrap(false);
    return txtTitle;
}

UIImage& UIManager::AddBacking(float inAlpha) {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    RectTransform& rect = builder.AddElementTo(gameObject, "Backing", 0, 0);
    rect.Stretch();
    // Larger than the screen by a native screen each way, so no aspect ratio ever shows an edge.
    rect.SetSizeDelta({static_cast<float>(GameContext::NATIVE_WIDTH), static_cast<float>(GameContext::NATIVE_HEIGHT)});
    rect.SetAnchoredPosition({0, 0});
    // As first child the backing lies behind the widgets, even those added before it.
    rect.gameObject.SetAsFirstSibling();
    backing = &rect.gameObject.AddComponent<UIImage>(builder.BlackSprite());
    backing->SetColor({0, 0, 0, inAlpha});
    // The backing catches the pointer, so a press beside the widgets does not reach what lies
    // beneath the menu.
    backing->SetRaycastTarget(true);
    return *backing;
}

void UIManager::SetBackingAlpha(float inAlpha) {
    if (!backing) return;
    backing->SetAlpha(inAlpha);
    // While a show is pending the bridge stands in for the backing and has to follow its alpha.
    // Afterwards it must stay at 0.
    if (showRoutine.Running())
        if (UISystem* system = GameServices::Get().uiSystem) system->SetUIBridgeBackingAlpha(inAlpha);
}

// Does nothing unless AddBacking came first. ForceCloseIfPossible falls back on this button when
// the menu has no close button.
void UIManager::AllowBackingToClose() {
    if (!backing) return;
    btnBacking = &GameServices::Get().uiBuilder->AddButtonComponentTo(backing->gameObject, false);
    connections += btnBacking->onClick.Connect([this] { Withdraw(); });
}

void UIManager::AddCloseButton(float inClearOfPanelWidth) {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    btnClose = &builder.AddImageButtonTo(gameObject, "btn_close", static_cast<float>(GameContext::CLOSE_BUTTON_X),
                                         static_cast<float>(GameContext::CLOSE_BUTTON_Y));
    btnClose->gameObject.SetName("Btn Close");
    connections += btnClose->onClick.Connect([this] { Withdraw(); });
    RectTransform& rect = *btnClose->gameObject.GetComponent<RectTransform>();
    builder.AnchorElementToBottomRight(rect, {0, 0});
    // Measured from the corner it hangs from: its left side on a screen of the native width.
    constexpr float AIR = 3;
    const float leftOnNarrowest = static_cast<float>(GameContext::NATIVE_WIDTH) / 2 + rect.OffsetMin().x;
    // Both distances run from the middle of the screen. With a native width of 640 and an
    // OffsetMin().x of -40 the button's left side lies at 280; a panel 600 wide needs 300 + 3 =
    // 303, so the button moves out by 23. For a panel 500 wide the result is -27 and it stays.
    const float outward = inClearOfPanelWidth / 2 + AIR - leftOnNarrowest;
    if (outward > 0) builder.AnchorElementToBottomRight(rect, {outward, 0});
}

}  // namespace brim
