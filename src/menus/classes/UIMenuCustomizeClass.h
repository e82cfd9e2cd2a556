#pragma once
// UIMenuCustomizeClass: the wardrobe of one class. Four buttons show what every adventurer of the class
// wears of hair, accessory, eyes and skin; each opens a strip of the pieces the class may wear, and a
// large live model wears whatever is picked. A piece still locked can be tried on all the same, and one
// the shop sells is bought on the spot; the strip only lets go on a piece the file owns, so the class
// never walks off in something unpaid for. The dark lord instead picks one of six lord faces, freely
// once his mastery allows it.
//
// A piece picked is written into the class record at once; closing the screen re-dresses the party's
// members of the class and says so. Opened from the class book: RequestMenu, then SetTargetClass.
// While it is open the books beneath step back out of sight, all but their shades.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/ListScroller.h"
#include "engine/scene/Handle.h"
#include "model/cosmetics/CosmeticItemType.h"
#include "ui/system/UIManager.h"

namespace brim {

class Button;
class CellViewCosmeticItem;
class CharacterPortraitRenderer;
class ClassData;
class CosmeticItem;
class ListScrollerManager;
class PlayerCharacterData;
class SaveFile;
class UIButtonBuy;
class UICharacterPortrait;
class UIHUD;

class UIMenuCustomizeClass : public UIManager, public IListDataSource {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuCustomizeClass";
    static constexpr float POS_ITEMS_HIDDEN_Y = -450;
    static constexpr float POS_ITEMS_SHOWN_Y = -40;
    static constexpr float SLIDE_SECONDS = 0.2f;
    static constexpr float MARKER_BELOW_LORD = 55;
    // The boards the wardrobe's own pieces stand on: the two figures, and the row of kinds or faces with
    // their captions (or the marker under the faces).
    static constexpr int BOARD_PANEL = 8;
    static constexpr glm::vec2 STAGE_CENTRE = {17, 100};
    static constexpr glm::vec2 STAGE_SIZE = {214, 148};
    static constexpr float SHELF_Y = -58;
    static constexpr float SHELF_WIDTH = 560;
    static constexpr float SHELF_HEIGHT = 124;
    // How far under a kind's button the middle of its caption stands: clear of the button's frame.
    static constexpr float CAPTION_BELOW = 50;
    static constexpr float LORD_SHELF_Y = -62;
    static constexpr float LORD_SHELF_WIDTH = 636;
    static constexpr float LORD_SHELF_HEIGHT = 124;
    static constexpr const char* LORD_SKINS[6] = {"dark_lord",  "darker_lord",   "dark_lady",
                                                  "light_lord", "vacation_lord", "darkest_lord"};

    // How opaque a strip cell stands, from its extent and the strip's window along the strip: whole
    // inside, fully; cut by the window's edge, fading out, gone once a quarter of it is cut away, so that
    // the strip's ends never show half a frame.
    static float EndFade(float inCellMin, float inCellMax, float inWindowMin, float inWindowMax);

    void SetTargetClass(std::shared_ptr<ClassData> inClass);

    void ClickBtnHair() { ShowCosmeticItems(CosmeticItemType::HAIR); }
    void ClickBtnAccessory() { ShowCosmeticItems(CosmeticItemType::ACCESSORY); }
    void ClickBtnEyes() { ShowCosmeticItems(CosmeticItemType::EYES); }
    void ClickBtnSkin() { ShowCosmeticItems(CosmeticItemType::SKIN); }
    void ClickBtnDefault();
    void ClickBtnConfirmCosmetic();
    void OnCellSelected(CellViewCosmeticItem& inCell);
    void OnPurchaseChoiceValidated(UIButtonBuy& inButton);
    void ClickLordSkin(std::string_view inLordId, Button& inButton);

    void ShowCosmeticItems(CosmeticItemType inType);
    void HideCosmeticItems();
    void SetFeaturedItem(const CosmeticItem& inCosmetic);
    void ReloadScrollerAndScrollToFeaturedItem();
    void RefreshCharacterModel(bool inIgnoreSkin);
    void FadeCellsCutByTheEnds();
    void ScrollByThePointersEdge();
    void SyncIconsToClassData();

    int GetNumberOfCells(ListScroller& inScroller) override;
    float GetCellViewSize(ListScroller& inScroller, int inDataIndex) override;
    CellView& GetCellView(ListScroller& inScroller, int inDataIndex, int inCellIndex) override;

    void Withdraw() override;
    void Cleanup() override;
    // The game is ending with a piece on that is not the file's: the class wears again what it wore
    // before, and the party's members of the class are dressed to match, so what is written is paid for.
    void PutBackUnpaidPiece();

    const ClassData* targetClass() const { return target.get(); }
    const PlayerCharacterData* modelCharacterData() const { return model.get(); }
    CosmeticItemType curCosmeticType() const { return curType; }
    const std::vector<const CosmeticItem*>& curItemList() const { return items; }
    const CosmeticItem* featuredItem() const { return featured; }
    bool transitionTweenIsActive() const { return sliding; }
    bool scrollerIsFullyVisible() const { return fullyVisible; }
    ListScrollerManager& scroller() const { return *list; }
    GameObject& objCosmeticOptions() const { return *options; }
    GameObject& objCosmeticItems() const { return *itemsGroup; }
    CellViewCosmeticItem* icon(CosmeticItemType inType) const { return icons[static_cast<int>(inType)]; }
    Button& btnConfirmCosmetic() const { return *confirm; }
    UIButtonBuy& btnBuy() const { return *buy; }
    UIText& txtUnlockInfo() const { return *unlockInfo; }
    const std::vector<Button*>& lordButtons() const { return lords; }
    UIImage* imgDarkLordSkinHighlight() const { return lordMarker; }
    UIImage& imgShelf() const { return *shelf; }
    UIImage& imgStage() const { return *stage; }
    UICharacterPortrait& portrait(bool inLarge) const { return inLarge ? *portraitLarge : *portraitSmall; }

protected:
    void Awake() override;
    void Update() override;

private:
    void AddTypeButton(CosmeticItemType inType, float inX, float inY);
    void AddLordButtons();
    void StandStageOnShelf();
    void MoveLordMarkerTo(const Button& inButton);
    void OnSlideInFinished();
    void OnSlideOutFinished();
    CharacterPortraitRenderer* Renderer() const;

    std::shared_ptr<ClassData> target;
    std::shared_ptr<PlayerCharacterData> model;
    // The town's portrait grid belongs to its HUD, which may go first when the town closes.
    Handle<UIHUD> hud;
    UICharacterPortrait* portraitSmall = nullptr;
    UICharacterPortrait* portraitLarge = nullptr;
    GameObject* options = nullptr;
    CellViewCosmeticItem* icons[4] = {};
    GameObject* itemsGroup = nullptr;
    ListScrollerManager* list = nullptr;
    CosmeticItemType curType = CosmeticItemType::HAIR;
    std::vector<const CosmeticItem*> items;
    const CosmeticItem* featured = nullptr;
    // What the class wears of the open strip's kind that the file owns: the way back from a try-on.
    std::int32_t paidForPiece = 0;
    float maxScrollX = 0;
    bool sliding = false;
    bool fullyVisible = false;
    Button* confirm = nullptr;
    Button* btnDefault = nullptr;
    UIButtonBuy* buy = nullptr;
    UIText* unlockInfo = nullptr;
    std::vector<Button*> lords;
    UIImage* lordMarker = nullptr;
    UIImage* shelf = nullptr;
    UIImage* stage = nullptr;
};

}  // namespace brim
