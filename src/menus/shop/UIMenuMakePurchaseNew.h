#pragma once
// UIMenuMakePurchaseNew: the shop. The purchasables of one category stand in a strip of cells; one is
// featured with its name, level, description and status, and its next level (or, for caps, every level
// at once) is bought through the two buy buttons. Opened by type and filled at once with
// DisplayPurchaseCategory. The tutorial watches its "MENU_UPDATED", its category and "PURCHASE_SELECTED",
// and points at the buy button "Btn Buy".

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/ListScroller.h"
#include "model/loot/LootBundle.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Button;
class CellViewPurchase;
class GameObject;
class PlayerCharacterData;
class ListScrollerManager;
class Purchasable;
class UIButtonBuy;
class UIIconLoot;
class UIImage;
class UIPanelBasicStats;
class UISelectionBox;
class UIText;

class UIMenuMakePurchaseNew : public UIManager, public IListDataSource {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuMakePurchaseNew";
    static constexpr int CELL_HEIGHT = 170;
    // A one-level row this cheap in gold is not worth caps, and the caps button says so.
    static constexpr int CAPS_NOT_WORTH_GOLD = 200;
    // The description's dark band: its foot, and its height for one line and for two ("Etwas zum Sitzen.
    // Gäste bleiben länger, wenn sie nicht stehen müssen.").
    static constexpr float DESCRIPTION_FOOT = -58;
    static constexpr float DESCRIPTION_BAND_SHORT = 22;
    static constexpr float DESCRIPTION_BAND_TALL = 32;
    // The description's width, and its band's, a little wider on either side.
    static constexpr float DESCRIPTION_WIDE = 500;
    static constexpr float DESCRIPTION_BAND_WIDE = 530;

    // Whether the row is listed for this file, by the category's rules; and the listing in its order.
    static bool IsListed(const Purchasable& inPurchase, const std::string& inCategory, bool inHideMaxed);
    static std::vector<std::shared_ptr<const Purchasable>> ListFor(const std::string& inCategory, bool inHideMaxed);

    void DisplayPurchaseCategory(const std::string& inCategory, bool inHideMaxedPurchases);
    // Throws "Purchase id " + id + " does not exist in this list" for a row not listed.
    void SetFeaturedPurchase(const std::string& inPurchaseId);
    void SetFeaturedPurchase(std::shared_ptr<const Purchasable> inPurchase);
    void OnPurchaseChoiceValidated(UIButtonBuy& inButton);
    void ClickBtnPetEquipOrRemove();
    // The nectar page's class offer: his stats and skills in full.
    void ClickBtnStatsAndLoadout();

    int GetNumberOfCells(ListScroller& inScroller) override;
    float GetCellViewSize(ListScroller& inScroller, int inDataIndex) override;
    CellView& GetCellView(ListScroller& inScroller, int inDataIndex, int inCellIndex) override;

    void Withdraw() override;
    void Cleanup() override;

    std::string purchaseCategory;

    const std::vector<std::shared_ptr<const Purchasable>>& purchases() const { return listed; }
    const std::shared_ptr<const Purchasable>& featuredPurchase() const { return featured; }
    int cellWidth() const { return width; }
    UIButtonBuy& btnBuy() const { return *buy; }
    UIButtonBuy& btnBuy2() const { return *buy2; }
    UIText& txtPurchaseName() const { return *name; }
    UIText& txtPurchaseLevel() const { return *levelText; }
    UIText& txtPurchaseDescription() const { return *description; }
    UIText& txtPurchaseStatus() const { return *status; }
    UIText& txtActive() const { return *activeLabel; }
    UISelectionBox& slctActive() const { return *activeSwitch; }
    const TextButton& btnPetEquipOrRemove() const { return petButton; }
    Button* btnStatsAndLoadout() const { return statsArea; }
    GameObject* classPortrait() const { return portrait; }
    UIImage* imgNectarBanner() const { return nectarBanner; }
    ListScrollerManager& scroller() const { return *strip; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnCellSelected(CellViewPurchase& inCell);
    void ScrollToFeatured();
    void FitDescriptionBand();
    void ShowNectarClass();
    void ReleasePooled();

    std::vector<std::shared_ptr<const Purchasable>> listed;
    std::shared_ptr<const Purchasable> featured;
    bool hideMaxed = false;
    int width = 100;
    float maxScrollX = 0;
    UIButtonBuy* buy = nullptr;
    UIButtonBuy* buy2 = nullptr;
    LootBundle capsPrice;
    UIText* name = nullptr;
    UIText* levelText = nullptr;
    UIText* description = nullptr;
    UIImage* descriptionBand = nullptr;
    UIText* status = nullptr;
    UIText* activeLabel = nullptr;
    UISelectionBox* activeSwitch = nullptr;
    TextButton petButton;
    ListScrollerManager* strip = nullptr;
    UIImage* band = nullptr;
    UIImage* shadeLeft = nullptr;
    UIImage* shadeRight = nullptr;
    // The nectar page: what the drink unlocks.
    GameObject* nectarClassInfo = nullptr;
    UIImage* nectarBanner = nullptr;
    UIText* classUnlock = nullptr;
    UIText* recipeEarned = nullptr;
    UIPanelBasicStats* classStats = nullptr;
    UIIconLoot* recipeIcon = nullptr;
    Button* statsArea = nullptr;
    GameObject* portrait = nullptr;
    std::shared_ptr<PlayerCharacterData> nectarClass;
};

}  // namespace brim
