#pragma once
// ListScrollerManager: the game's side of every scrolling list. It builds the list from one of two
// layouts (vertical or horizontal: a viewport "Scroller" whose "Container" receives the cells, and a
// "Scrollbar" with its handle at "Sliding Area/Handle"), owns the panel behind the list, the look and
// height of the scrollbar, the size of the viewport and the spacing of the cells, and reloads the list.
// The menu that shows the list is its data source (SetDelegate).

#include <memory>

#include "engine/canvas/ListScroller.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace brim {

class GameObject;
class RectTransform;
class Scrollbar;
class Sprite;
class UIImage;

class ListScrollerManager : public Component {
public:
    static ListScrollerManager& Create(GameObject& inParent, float inX, float inY, bool inIsHorizontal);

    void SetDelegate(IListDataSource* inSource);
    void SetCellSpacing(int inPixels);
    void SetBacking(std::shared_ptr<const Sprite> inSprite, float inX, float inY);
    void SetPanelBacking(int inPanelId, float inWidth, float inHeight, float inX, float inY);
    void SetGenericBackingAndSize() { SetPanelBacking(8, 260, 268, 0, 0); }
    void SetInvisibleBacking();
    void SetScrollableAreaSize(int inWidth, int inHeight);
    void MatchBackingToScrollableArea();
    void MatchScrollbarToScrollableArea();
    // For a backing drawn as a frame (a rim round a sunk field): the scrollbar stands inside the field
    // along its right side and the rows fill the rest, inInset pixels in from the backing's edge on every
    // side and a little apart from the scrollbar, on whole pixels. Without it the plain layout holds, where
    // the scrollbar rides on the backing's edge.
    void FitInsideBacking(float inInset);
    void SetScrollbarHeight(float inHeight);
    void SetScrollbarBacking(std::shared_ptr<const Sprite> inSprite);
    void SetScrollbarHandle(std::shared_ptr<const Sprite> inSprite);
    void SetScrollbarHandleColor(Color inColor);
    void SetScrollbarHandleWidth(float inWidth);
    void DisableScrolling() { listScroller->SetDraggable(false); }
    void EnableScrolling() { listScroller->SetDraggable(true); }
    void ReloadData(float inNormalizedPosition) { listScroller->ReloadData(inNormalizedPosition); }
    void ReloadDataAndPreserveScrollPosition() { listScroller->ReloadDataPreservingPosition(); }
    void RefreshActiveCellViews() { listScroller->RefreshActiveCellViews(); }
    void Cleanup();

    ListScroller* listScroller = nullptr;
    RectTransform* rectTransformMain = nullptr;
    RectTransform* rectTransformScroller = nullptr;
    RectTransform* rectTransformScrollbar = nullptr;
    UIImage* imgBacking = nullptr;
    UIImage* imgScrollbarBacking = nullptr;
    UIImage* imgScrollbarHandle = nullptr;

private:
    void Build(bool inIsHorizontal);
    void RequireBacking(const char* inWhat) const;
    // A vertical list's rows stop short of a scrollbar that stands over the viewport's right edge.
    void KeepRowsClearOfScrollbar();
    // The room the scrollbar takes across: its strip, or the handle where that is wider.
    float BarWidth() const;

    float handleWidth = 0;  // the handle's width once set; the scrollbar's own strip when wider
};

}  // namespace brim
