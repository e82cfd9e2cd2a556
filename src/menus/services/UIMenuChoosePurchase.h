#pragma once
// UIMenuChoosePurchase: the customisation shop for the town backdrop (sky, clouds, mountains, the
// dungeon's mouth, trees, ground) or the tavern furniture. A sidebar lists the group's categories; a
// category lists its pieces, and tapping one puts it up at once behind the menu. A piece the file does not
// own cannot simply be walked away from: the first attempt to leave offers it for sale (with a shake), the
// second puts back the last owned piece featured in that category. A purchase keeps what is shown.
//
// Opened by type, then SetupFor("GROUP_TOWN") or SetupFor("GROUP_TAVERN"), once.

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/ListScroller.h"
#include "model/loot/LootBundle.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class CellViewGeneric;
class ListScrollerManager;
class Purchasable;
class UIButtonBuy;

class UIMenuChoosePurchase : public UIManager, public IListDataSource {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuChoosePurchase";
    static constexpr float CELL_HEIGHT = 29.25f;
    static constexpr float INTRO_SECONDS = 0.2f;

    void SetupFor(const std::string& inGroup);
    void ShowCustomizationCategory(const std::string& inCategory);
    void SetFeaturedPurchase(std::shared_ptr<const Purchasable> inPurchase);
    void ClickBtnBack();
    void Withdraw() override;
    void Cleanup() override;
    // The game is ending over a piece the file does not own: the last owned one goes back up at once.
    void PutBackUnpaidPiece();

    int GetNumberOfCells(ListScroller& inScroller) override;
    float GetCellViewSize(ListScroller& inScroller, int inDataIndex) override;
    CellView& GetCellView(ListScroller& inScroller, int inDataIndex, int inCellIndex) override;

    const std::string& categoryGroup() const { return group; }
    const std::string& curPurchaseCategory() const { return category; }
    const std::vector<std::shared_ptr<const Purchasable>>& curPurchaseList() const { return listed; }
    const Purchasable* featuredPurchase() const { return featured.get(); }
    const std::string& lastValidCustomizationForCategory() const { return lastValid; }
    bool introTweenActive() const { return intro; }
    bool offerShown() const;
    UIButtonBuy& btnBuy() const { return *buy; }
    UIButtonBuy& btnBuy2() const { return *buy2; }
    const std::vector<TextButton>& categoryButtons() const { return categoryList; }

protected:
    void Awake() override;
    void Update() override;

private:
    // The offer-then-revert rule for leaving the featured piece; false when the player must stay on it.
    bool LeaveFeatured();
    void OfferItemForPurchase();
    void OnPurchaseChoiceValidated(UIButtonBuy& inButton);
    void OnCellSelected(CellViewGeneric& inCell);
    void ShowCategories();
    void SetSidebarWidth(float inWidth);

    std::string group;
    std::string category;
    std::vector<std::shared_ptr<const Purchasable>> listed;
    std::shared_ptr<const Purchasable> featured;
    std::string lastValid;
    bool intro = false;

    UIImage* sidebar = nullptr;
    GameObject* categoriesGroup = nullptr;
    GameObject* itemsGroup = nullptr;
    GameObject* offerGroup = nullptr;
    UIText* categoryName = nullptr;
    ListScrollerManager* list = nullptr;
    std::vector<TextButton> categoryList;
    UIButtonBuy* buy = nullptr;
    UIButtonBuy* buy2 = nullptr;
    LootBundle capsMaxOutRequirement;
    float shakeAmount = 0.f;
    float shakeTimer = 0.f;
    static constexpr glm::vec2 OFFER_ORIGIN = {140, 48};
};

}  // namespace brim
