#pragma once
// UIManager: the base of every screen-space menu and overlay. A menu is a scene object with a canvas and a
// UIManager subclass; it builds all its widgets in code in its creation step (Awake: set flags, call the
// base, build), starts hidden and deaf, and then lives one fixed cycle:
//   Present   shows it (the canvas lights up on the next step, the presentation sequence plays) and says
//             "MENU_PRESENTED" at the end of the frame in which presentation finished;
//   Withdraw  hides it at once, says "MENU_WITHDRAWN" and, when flagged, destroys it.
// Withdrawing before the canvas lit up cancels the pending show, and the menu system's backing bridge is
// cleared with it, so no dark cover is left standing over a screen that has nothing on it.

#include <memory>
#include <string>
#include <string_view>

#include "base/Signal.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace brim {

class Button;
class Canvas;
class CanvasGroup;
class CameraView;
class RectTransform;
class UIImage;
class UIText;

class UIManager : public Component {
public:
    Canvas* canvas = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    bool isPresented = false;
    bool navigationIsEnabled = false;
    bool hasAStaticRenderOrder = false;

    // Raised first when a withdrawal finishes, with the menu.
    Signal<UIManager&> OnWithdrawn;

    void SetFlags(int inFlags) { uiFlags |= inFlags; }
    void UnsetFlags(int inFlags) { uiFlags &= ~inFlags; }
    bool FlagIsSet(int inFlag) const { return (uiFlags & inFlag) == inFlag; }
    int Flags() const { return uiFlags; }

    void SetRenderOrder(int inOrder);
    void SetStaticRenderOrder(int inOrder);
    int GetRenderOrder() const;

    // Kept paused and alive, so that each Present replays it from the start.
    void SetPresentationSequence(SequenceRef inSequence);

    virtual void Present();
    virtual void Withdraw();
    virtual void UpdateLocaleText() {}
    // The back key's request: closes only a presented, navigable menu that shows a way out.
    virtual void ForceCloseIfPossible();
    virtual void EnableNavigation();
    virtual void DisableNavigation();
    virtual void Cleanup();

    bool IsVisible() const;
    // How far the widgets show while the menu steps back under what covers it: 1 in full sight, 0 gone.
    float UnderMenusAlpha() const { return underMenusAlpha; }
    bool WithdrawRequested() const { return withdrawRequested; }
    bool ShowIsPending() const { return showRoutine.Running(); }
    GameObject* GetChildByName(std::string_view inName) const;
    void SnapToUICamera();

    UIText* AddTitle(const std::string& inLocaleId, bool inUseBackingPanel, float inX, float inY);
    UIImage& AddBacking(float inAlpha);
    // The backing darkened or lightened once added: the menu system's bridge, which stands in for the
    // backing until the canvas lights up, takes the same alpha while it does.
    void SetBackingAlpha(float inAlpha);
    void AllowBackingToClose();
    // The standard close button, in the screen's bottom-right corner. A menu whose centred panel reaches
    // toward that corner gives the panel's width: on a screen of the native width (the narrowest the canvas
    // gets) the button then stands out past the panel's right edge, a few pixels clear of it.
    void AddCloseButton(float inClearOfPanelWidth = 0);
    void DestroyMenu() { gameObject.Destroy(); }

    UIText* txtTitle = nullptr;
    Button* btnClose = nullptr;
    Button* btnBacking = nullptr;
    UIImage* backing = nullptr;

    // The menu's own rectangle: the whole screen in interface pixels.
    RectTransform& Root() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual void FinishWithdrawing();
    // When a menu flagged to step back under menus counts as covered: by default, while another menu is
    // on top. A card that only a dialog covers, or one that also a dialog covers, says so here.
    virtual bool CoveredByMenus() const;
    // The rule of a card that only a dialog covers: a dialog stands while this card is the top menu.
    bool CoveredByADialogOnTop() const;
    void FinishPresenting();
    void Show();
    void Hide();
    void UpdateScaling();

    bool withdrawRequested = false;
    ConnectionSet connections;

private:
    Routine ShowAfterNextTick();
    void StepBackUnderMenus();
    bool SentBackByAMenuAbove() const;

    Routine BroadcastPresentedAtEndOfFrame();

    RoutineHandle presentationDelayRoutine;
    RoutineHandle showRoutine;
    int uiFlags = 0;
    SequenceRef presentationSequence;
    bool hasPresentationSequence = false;
    bool cleanedUp = false;
    // How far the menu's own widgets show while it steps back under another menu (see the flags).
    float underMenusAlpha = 1.f;
};

}  // namespace brim
