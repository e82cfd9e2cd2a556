#include <gtest/gtest.h>

#include "core/context/GameContext.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "ui/UIFixture.h"
#include "ui/input/CursorController.h"
#include "ui/system/UIFlags.h"

namespace brim::test {

// A small menu of the usual shape: dim backing, close button, title, and a presentation when asked.
class UIMenuSample : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuSample";
    static inline bool withSequence = false;
    static inline int cleanups = 0;

protected:
    void Awake() override {
        UIManager::Awake();
        AddBacking(0.6f);
        AllowBackingToClose();
        AddCloseButton();
        AddTitle("OPTIONS", false, -190, 120);
        if (withSequence) {
            auto sequence = Tween().Sequence();
            sequence.Append(Tween().LocalMoveY(gameObject, 0.f, 0.5f));
            SetPresentationSequence(sequence);
        }
    }
    void Cleanup() override {
        ++cleanups;
        UIManager::Cleanup();
    }
};

namespace {

class MenuBaseTest : public UIFixture {
protected:
    ~MenuBaseTest() override { UIMenuSample::withSequence = false; }
};

TEST_F(MenuBaseTest, PresentLightsTheCanvasAfterOneStepAndAnnouncesOnce) {
    auto& menu = uiSystem->RequestMenu<UIMenuSample>();
    EXPECT_EQ(menu.gameObject.Name(), "ui_UIMenuSample");
    EXPECT_FALSE(menu.IsVisible());
    EXPECT_GT(uiSystem->UIBridgeBackingAlpha(), 0.5f);  // the bridge covers the step before the canvas
    Steps(1);
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_FALSE(uiSystem->UIBackingBridgeIsVisible());
    EXPECT_TRUE(menu.isPresented);
    menu.Present();  // again: no second announcement
    Steps(2);
    EXPECT_EQ(log.Named(GlobalEvent::MENU_PRESENTED), std::vector<std::string>{"MENU_PRESENTED ui_UIMenuSample"});
    menu.Withdraw();
    menu.Withdraw();
    EXPECT_EQ(log.Named(GlobalEvent::MENU_WITHDRAWN), std::vector<std::string>{"MENU_WITHDRAWN ui_UIMenuSample"});
    Steps(1);
    EXPECT_EQ(uiSystem->GetNumActiveMenus(), 0);
}

// Withdrawn in the very step it was presented: the pending show must not light a closed menu, and the
// bridge it raised must come down, or the screen stays dim and the back key stays blocked.
TEST_F(MenuBaseTest, WithdrawingBeforeTheShowStepCancelsItAndClearsTheBridge) {
    UIMenuSample::withSequence = true;
    auto& menu = uiSystem->RequestMenu<UIMenuSample>();
    menu.UnsetFlags(UIFlags::DestroyOnWithdrawal);  // kept, like the shared boxes, so its canvas can be seen
    EXPECT_TRUE(menu.ShowIsPending());
    menu.Withdraw();
    EXPECT_FALSE(menu.ShowIsPending());
    EXPECT_FALSE(uiSystem->UIBackingBridgeIsVisible());
    Steps(40);
    EXPECT_FALSE(menu.IsVisible());
    EXPECT_FALSE(menu.isPresented);
    EXPECT_TRUE(log.Named(GlobalEvent::MENU_PRESENTED).empty());
    EXPECT_EQ(log.Named(GlobalEvent::MENU_WITHDRAWN).size(), 1u);
}

TEST_F(MenuBaseTest, APresentationSequenceHoldsInputAndTheAnnouncementUntilItEnds) {
    UIMenuSample::withSequence = true;
    auto& menu = uiSystem->RequestMenu<UIMenuSample>();
    Steps(5);
    EXPECT_FALSE(menu.navigationIsEnabled);
    menu.ForceCloseIfPossible();  // the back key during the presentation
    EXPECT_FALSE(menu.WithdrawRequested());
    Steps(40);
    EXPECT_TRUE(menu.navigationIsEnabled);
    EXPECT_EQ(log.Named(GlobalEvent::MENU_PRESENTED).size(), 1u);
}

TEST_F(MenuBaseTest, TheBackKeyClosesOnlyAMenuThatShowsAWayOut) {
    UIMenuSample::cleanups = 0;
    auto& menu = uiSystem->RequestMenu<UIMenuSample>();
    Steps(2);
    menu.btnClose->gameObject.SetActive(false);
    menu.ForceCloseIfPossible();  // the backing is clickable, but the close button is hidden
    EXPECT_FALSE(menu.WithdrawRequested());
    menu.btnClose->gameObject.SetActive(true);
    menu.ForceCloseIfPossible();
    EXPECT_TRUE(menu.WithdrawRequested());
    Steps(1);
    EXPECT_EQ(UIMenuSample::cleanups, 1);
}

TEST_F(MenuBaseTest, TheCloseButtonAndTheBackingCloseByPointer) {
    auto& first = uiSystem->RequestMenu<UIMenuSample>();
    Steps(2);
    Click(*first.btnClose);
    EXPECT_EQ(log.Named(GlobalEvent::MENU_WITHDRAWN).size(), 1u);
    uiSystem->RequestMenu<UIMenuSample>();
    Steps(2);
    Click(glm::vec2(-250, -150));  // the dim backing, away from every widget
    EXPECT_EQ(log.Named(GlobalEvent::MENU_WITHDRAWN).size(), 2u);
    EXPECT_EQ(uiSystem->GetNumActiveMenus(), 0);
}

TEST_F(MenuBaseTest, TheMouseCursorRaisesItsHandOverButtonsAndLowersItWhenTheButtonGoesFromUnderIt) {
    auto normal = std::make_shared<Sprite>(Sprite{.name = "cursor", .width = 8, .height = 8});
    auto hand = std::make_shared<Sprite>(Sprite{.name = "cursor_hover", .width = 8, .height = 8});
    CursorController& cursor = CursorController::Create(world.Create("Cursor Canvas"), app.GetInput(), normal, hand);
    services.cursorController = &cursor;
    auto& menu = uiSystem->RequestMenu<UIMenuSample>();
    Steps(2);
    auto over = [&](glm::vec2 inAt) {
        app.GetInput().Push(InputEvent::PointerMove(ScreenOf(inAt)));
        Steps(1);
        return cursor.imgCursor->GetSprite();
    };
    EXPECT_EQ(over(glm::vec2(-250, -150)), normal) << "the dim backing closes the menu but is no button to point at";
    auto* close = menu.btnClose->gameObject.GetComponent<RectTransform>();
    const auto corners = close->WorldCorners();
    const glm::vec2 onClose = glm::vec2(
        menu.canvas->RootCanvas().transform.InverseTransformPoint(glm::vec3((corners[0] + corners[2]) * 0.5f, 0)));
    EXPECT_EQ(over(onClose), hand);
    // Closed by its own timer, the pointer never moving: the button goes with its menu in that one step.
    UIManager* closing = &menu;
    menu.Tween().DelayedCall(0.05f, [closing] { closing->Withdraw(); });
    Steps(6);
    EXPECT_EQ(uiSystem->GetNumActiveMenus(), 0);
    EXPECT_EQ(cursor.imgCursor->GetSprite(), normal);
    services.cursorController = nullptr;
}

TEST_F(MenuBaseTest, TheMouseCursorsCornerSitsOnTheCornerOfThePointersScreenPixel) {
    auto arrow = std::make_shared<Sprite>(Sprite{.name = "cursor", .width = 16, .height = 20});
    CursorController& cursor = CursorController::Create(world.Create("Cursor Canvas"), app.GetInput(), arrow, arrow);
    // The canvas scale comes back as it was however the test ends.
    struct ScaleKept {
        float kept = GameContext::canvasScaleFactor;
        ~ScaleKept() { GameContext::canvasScaleFactor = kept; }
    } scaleKept;
    // The window reports a pointer in the middle of its pixel.
    const struct {
        float scale;
        glm::vec2 pointer, corner;  // screen pixels from the lower left; the corner is the picture's top left
    } cases[] = {
        {2.f, {660.5f, 370.5f}, {660.f, 371.f}},
        {3.f, {101.5f, 50.5f}, {101.f, 51.f}},
        {1.f, {0.5f, 740.5f}, {0.f, 741.f}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.scale);
        GameContext::canvasScaleFactor = each.scale;
        Steps(1);
        cursor.SetPosition(each.pointer.x, each.pointer.y);
        const RectTransform& rect = cursor.imgCursor->Rect();
        const glm::vec2 topLeft{rect.OffsetMin().x * each.scale, rect.OffsetMax().y * each.scale};
        EXPECT_NEAR(topLeft.x, each.corner.x, 1e-3f);
        EXPECT_NEAR(topLeft.y, each.corner.y, 1e-3f);
    }
}

TEST_F(MenuBaseTest, TitlesAreAtLeast270WideAnd22AUnitLonger) {
    auto& menu = uiSystem->RequestMenu<UIMenuSample>();
    struct Case {
        std::string id;
        float width;
    };
    locale.SetLanguage(Language::EN);
    for (const Case& c : {Case{"", 270}, Case{"QUEST_FAILED", 0}, Case{"FREE!", 270}}) {
        UIText* title = menu.AddTitle(c.id, false, 0, 0);
        const float expected =
            c.width > 0 ? c.width : std::max(270.f, 22.f * static_cast<float>(locale.Get(c.id).size()));
        EXPECT_FLOAT_EQ(title->Rect().SizeDelta().x, expected) << c.id;
    }
}

TEST_F(MenuBaseTest, FlagsTestEveryBit) {
    auto& menu = uiSystem->RequestMenu<UIMenuSample>();
    EXPECT_TRUE(menu.FlagIsSet(0));
    menu.UnsetFlags(~0);
    menu.SetFlags(UIFlags::PresentsOnStart);
    EXPECT_FALSE(menu.FlagIsSet(UIFlags::PresentsOnStart | UIFlags::DestroyOnWithdrawal));
    menu.SetFlags(UIFlags::DestroyOnWithdrawal);
    EXPECT_TRUE(menu.FlagIsSet(9));
}

}  // namespace
}  // namespace brim::test
