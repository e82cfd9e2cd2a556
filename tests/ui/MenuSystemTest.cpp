#include <gtest/gtest.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UIImage.h"
#include "ui/UIFixture.h"
#include "ui/system/UIFlags.h"

namespace brim::test {

class UIMenuPlain : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuPlain";

protected:
    void Awake() override {
        UIManager::Awake();
        AddBacking(0.6f);
        AddCloseButton();
    }
};

namespace {

using MenuSystemTest = UIFixture;

TEST_F(MenuSystemTest, MenusStackInStepsOfTenAndWrapPastTheRange) {
    std::vector<UIMenuPlain*> menus;
    for (int i = 0; i < 12; ++i) menus.push_back(&uiSystem->RequestMenu<UIMenuPlain>());
    for (int i = 0; i < 11; ++i) EXPECT_EQ(menus[static_cast<std::size_t>(i)]->GetRenderOrder(), 300 + 10 * i);
    EXPECT_EQ(menus[11]->GetRenderOrder(), 300);
    EXPECT_EQ(uiSystem->GetTopMenu(), menus[10]);

    // Taking one from the middle leaves the others; the next request sorts all again from 300.
    menus[3]->Withdraw();
    EXPECT_EQ(menus[4]->GetRenderOrder(), 340);
    auto& fresh = uiSystem->RequestMenu<UIMenuPlain>();
    EXPECT_EQ(menus[4]->GetRenderOrder(), 330);
    EXPECT_EQ(fresh.GetRenderOrder(), 300);  // the thirteenth slot wraps too
    EXPECT_EQ(uiSystem->GetNumActiveMenus(), 12);
}

TEST_F(MenuSystemTest, StaticOrdersTakeNoSlotAndTiesGoToTheFirstRequested) {
    auto& overlay = uiSystem->RequestMenu<UIMenuPlain>();
    overlay.SetStaticRenderOrder(249);
    EXPECT_EQ(uiSystem->GetTopMenu(), &overlay);  // alone, it is the top menu
    auto& a = uiSystem->RequestMenu<UIMenuPlain>();
    EXPECT_EQ(a.GetRenderOrder(), 300);
    auto& b = uiSystem->RequestMenu<UIMenuPlain>();
    b.SetRenderOrder(300);
    EXPECT_EQ(uiSystem->GetTopMenu(), &a);
    b.SetFlags(UIFlags::DontTreatAsMenu);
    b.SetRenderOrder(390);
    EXPECT_EQ(uiSystem->GetTopMenu(), &a);
}

// A menu flagged to step back goes out of sight, all but its backing, while another menu stands over it,
// and is whole again once that one is withdrawn; an unflagged menu stays as it is under the same cover.
TEST_F(MenuSystemTest, AFlaggedMenuStepsBackWhileAnotherStandsOverIt) {
    auto& plain = uiSystem->RequestMenu<UIMenuPlain>();
    auto& flagged = uiSystem->RequestMenu<UIMenuPlain>();
    flagged.SetFlags(UIFlags::StepsBackUnderMenus);
    Seconds(0.5f);
    const auto seen = [](const UIManager& inMenu) { return CanvasGroup::Resolve(inMenu.btnClose->gameObject).alpha; };
    EXPECT_EQ(seen(flagged), 1.f);  // on top, nothing covers it
    auto& cover = uiSystem->RequestMenu<UIMenuPlain>();
    Seconds(0.5f);
    EXPECT_EQ(seen(flagged), 0.f);
    EXPECT_EQ(CanvasGroup::Resolve(flagged.backing->gameObject).alpha, 1.f);
    EXPECT_EQ(seen(plain), 1.f);
    // What the menu builds anew while covered steps back with the rest, and what it takes down is let go.
    GameObject& early = world.Create("Early", &flagged.gameObject);
    GameObject& late = world.Create("Late", &flagged.gameObject);
    early.Destroy();
    Seconds(0.1f);
    EXPECT_EQ(CanvasGroup::Resolve(late).alpha, 0.f);
    cover.Withdraw();
    Seconds(0.5f);
    EXPECT_EQ(seen(flagged), 1.f);
}

// A menu that sends those beneath it back takes every menu under it out of sight, flagged or not, but
// leaves an overlay that is no menu and a menu that stands over it; once it goes they are whole again.
TEST_F(MenuSystemTest, AMenuSendsOnlyTheMenusBeneathItBack) {
    auto& book = uiSystem->RequestMenu<UIMenuPlain>();
    auto& placard = uiSystem->RequestMenu<UIMenuPlain>();
    placard.SetFlags(UIFlags::DontTreatAsMenu);
    auto& screen = uiSystem->RequestMenu<UIMenuPlain>();
    screen.SetFlags(UIFlags::SendsMenusBeneathBack);
    auto& over = uiSystem->RequestMenu<UIMenuPlain>();
    over.SetStaticRenderOrder(screen.GetRenderOrder() + 50);
    Seconds(0.5f);
    const auto seen = [](const UIManager& inMenu) { return CanvasGroup::Resolve(inMenu.btnClose->gameObject).alpha; };
    EXPECT_EQ(seen(book), 0.f);
    EXPECT_EQ(CanvasGroup::Resolve(book.backing->gameObject).alpha, 1.f);
    EXPECT_EQ(seen(placard), 1.f) << "an overlay is no menu to step back";
    EXPECT_EQ(seen(screen), 1.f);
    EXPECT_EQ(seen(over), 1.f) << "what stands over the screen stays in sight";
    screen.Withdraw();
    Seconds(0.25f);
    EXPECT_EQ(seen(book), 1.f);
}

TEST_F(MenuSystemTest, MenuNamesMatchOnlyInFull) {
    EXPECT_TRUE(UISystem::IsMenuName("Party", "ui_UIMenuParty"));
    EXPECT_FALSE(UISystem::IsMenuName("Choices", "ui_UIMenuChoicesTAVERN"));
    EXPECT_TRUE(UISystem::IsMenuName("ChoicesTAVERN", "ui_UIMenuChoicesTAVERN"));
    EXPECT_FALSE(UISystem::IsMenuName("Party", "UIMenuParty"));
}

TEST_F(MenuSystemTest, DestroyingAllMenusSaysNothing) {
    uiSystem->RequestMenu<UIMenuPlain>();
    uiSystem->RequestMenu<UIMenuPlain>();
    uiSystem->DestroyAllMenus();
    Steps(2);
    EXPECT_EQ(uiSystem->GetNumActiveMenus(), 0);
    EXPECT_TRUE(log.Named(GlobalEvent::MENU_WITHDRAWN).empty());
    EXPECT_FALSE(uiSystem->UIBackingBridgeIsVisible());
}

TEST_F(MenuSystemTest, AMenuRequestedAndWithdrawnInOneStepIsNeverAnnounced) {
    auto& menu = uiSystem->RequestMenu<UIMenuPlain>();
    menu.Withdraw();
    Steps(3);
    EXPECT_EQ(uiSystem->GetNumActiveMenus(), 0);
    EXPECT_EQ(log.Named(GlobalEvent::MENU_WITHDRAWN).size(), 1u);
    EXPECT_TRUE(log.Named(GlobalEvent::MENU_PRESENTED).empty());
    EXPECT_FALSE(uiSystem->UIBackingBridgeIsVisible());
    EXPECT_FALSE(uiSystem->AnyMenuOrDialogIsActive());
}

}  // namespace
}  // namespace brim::test
