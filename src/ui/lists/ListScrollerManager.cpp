/*
 * Builds a scrolling list from a viewport, a scrollbar and an optional backing, and keeps the
 * three fitted to each other as a menu changes their sizes. Create makes the root element and runs
 * Build, which ties the scrollbar to the list's ScrollRect; the backing comes later from
 * SetBacking or SetPanelBacking, and the methods that measure it throw until then.
 * SetScrollableAreaSize sizes the backing around the viewport, while FitInsideBacking works the
 * other way and fits viewport and scrollbar into the backing. Both end by recomputing the margin
 * that keeps a vertical list's rows out from under the scrollbar.
 */
#include "ui/lists/ListScrollerManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/util/Color.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/canvas/UIImage.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/scene/GameObject.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/util/SceneColor.h"

namespace brim {

namespace {

constexpr glm::vec2 DEFAULT_SIZE = {260, 268};
constexpr float SCROLLBAR_WIDTH = 10;
constexpr float SCROLLBAR_GAP = 2;  // between the rows and a scrollbar standing inside a frame

}  // namespace

ListScrollerManager& ListScrollerManager::Create(GameObject& inParent, float inX, float inY, bool inIsHorizontal) {
    RectTransform& root = GameServices::Get().uiBuilder->AddElementTo(
        inParent, inIsHorizontal ? "ui_list_scroller_horizontal" : "ui_list_scroller", inX, inY, DEFAULT_SIZE);
    // Build hangs its elements on the component's own gameObject, so the component has to be
    // attached before Build can run.
    auto& manager = root.gameObject.AddComponent<ListScrollerManager>();
    manager.Build(inIsHorizontal);
    return manager;
}

void ListScrollerManager::Build(bool inIsHorizontal) {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    rectTransformMain = gameObject.GetComponent<RectTransform>();
    // The viewport is 16 narrower and 18 shorter than the root, 244 by 250, the same rim that
    // MatchBackingToScrollableArea adds back. Its right edge is at 122 and the scrollbar's left
    // edge at 125, so the rows need no margin yet.
    rectTransformScroller = &builder.AddElementTo(gameObject, "Scroller", 0, 0, DEFAULT_SIZE - glm::vec2(16, 18));
    // The viewport takes the pointer over its whole area, so a drag between cells still scrolls.
    rectTransformScroller->gameObject.AddComponent<UIImage>(builder.InvisibleSprite());
    listScroller = &rectTransformScroller->gameObject.AddComponent<ListScroller>();
    listScroller->SetDirection(inIsHorizontal ? ListScroller::Direction::HORIZONTAL
                                              : ListScroller::Direction::VERTICAL);
    listScroller->SetSpacing(0);

    rectTransformScrollbar =
        &builder.AddElementTo(gameObject, "Scrollbar", DEFAULT_SIZE.x / 2, 0, {SCROLLBAR_WIDTH, DEFAULT_SIZE.y});
    // A horizontal list lays the strip along the bottom edge instead: 260 wide, 10 high, centred
    // at y -134.
    if (inIsHorizontal) {
        rectTransformScrollbar->SetSizeDelta({DEFAULT_SIZE.x, SCROLLBAR_WIDTH});
        rectTransformScrollbar->transform.SetLocalPosition(glm::vec2(0, -DEFAULT_SIZE.y / 2));
    }
    imgScrollbarBacking = &rectTransformScrollbar->gameObject.AddComponent<UIImage>(
        builder.GetUISprite("scrollbar_backing"), ImageType::TILED);
    auto& scrollbar = rectTransformScrollbar->gameObject.AddComponent<Scrollbar>();
    RectTransform& slidingArea = builder.AddElementTo(rectTransformScrollbar->gameObject, "Sliding Area", 0, 0);
    slidingArea.Stretch();
    RectTransform& handle = builder.AddElementTo(slidingArea.gameObject, "Handle", 0, 0);
    handle.Stretch();
    // Both anchors sit on the middle of the track, so the offsets alone give the handle's width:
    // -4 to 4, one pixel less than the strip on either side. SetScrollbarHandleWidth relies on
    // these centred anchors.
    handle.SetAnchors({0.5f, 0}, {0.5f, 1});
    handle.SetOffsetMin({-(SCROLLBAR_WIDTH - 2) / 2, 0});
    handle.SetOffsetMax({(SCROLLBAR_WIDTH - 2) / 2, 0});
    imgScrollbarHandle =
        &handle.gameObject.AddComponent<UIImage>(builder.GetUISprite("scrollbar_handle"), ImageType::SLICED);
    const Rgba blue = HexToColor("04b5ff");
    imgScrollbarHandle->SetColor(ToColor(blue));
    scrollbar.SetHandleRect(&handle);
    // Most lists hold all their rows at once: the handle shows only when there is more to scroll to,
    // instead of filling the track from end to end beside a short list.
    scrollbar.SetHidesHandleWhenAllInView(true);
    ScrollRect& scroll = listScroller->Scroll();
    if (inIsHorizontal)
        scroll.SetHorizontalScrollbar(&scrollbar);
    else
        scroll.SetVerticalScrollbar(&scrollbar);
}

void ListScrollerManager::SetDelegate(IListDataSource* inSource) { listScroller->SetDataSource(inSource); }

void ListScrollerManager::SetCellSpacing(int inPixels) { listScroller->SetSpacing(static_cast<float>(inPixels)); }

// The first call creates the backing at the given place and in the sprite's native size. Later
// calls, also after SetPanelBacking, swap the sprite alone: the position arguments are then
// ignored and the size stays as it was.
void ListScrollerManager::SetBacking(std::shared_ptr<const Sprite> inSprite, float inX, float inY) {
    if (!imgBacking) {
        RectTransform& rect = GameServices::Get().uiBuilder->AddElementTo(gameObject, "Backing", inX, inY,
                                                                          rectTransformMain->SizeDelta());
        imgBacking = &rect.gameObject.AddComponent<UIImage>(std::move(inSprite), ImageType::SLICED);
        imgBacking->SetNativeSize();
    } else {
        imgBacking->SetSprite(std::move(inSprite));
    }
    // First among its siblings, the backing stays behind the viewport and the scrollbar, which
    // were created before it.
    imgBacking->gameObject.SetAsFirstSibling();
}

// Unlike SetBacking this cannot replace an existing backing, whichever method made it; a second
// one would leave the first in the scene with nothing pointing to it.
void ListScrollerManager::SetPanelBacking(int inPanelId, float inWidth, float inHeight, float inX, float inY) {
    if (imgBacking) throw std::logic_error("Can only set a panel backing once per scroll rect");
    imgBacking = &GameServices::Get().uiBuilder->AddPanelTo(gameObject, inPanelId, inX, inY, inWidth, inHeight);
    imgBacking->gameObject.SetName("Backing");
    imgBacking->gameObject.SetAsFirstSibling();
}

void ListScrollerManager::RequireBacking(const char* inWhat) const {
    if (!imgBacking) throw std::logic_error(std::string(inWhat) + " needs the list's backing to be set first");
}

// Swaps the sprite and keeps the element, because the sizing methods still measure the list by its
// backing.
void ListScrollerManager::SetInvisibleBacking() {
    RequireBacking("SetInvisibleBacking");
    imgBacking->SetSprite(GameServices::Get().uiBuilder->InvisibleSprite());
}

// Order matters here: the backing takes its size from the new viewport, and the scrollbar its
// height from the new backing. For 244 by 250 the backing becomes 260 by 268 and the scrollbar
// stands at x 122, 268 high. This undoes the scrollbar placement of FitInsideBacking, so a framed
// list calls that one afterwards.
void ListScrollerManager::SetScrollableAreaSize(int inWidth, int inHeight) {
    RequireBacking("SetScrollableAreaSize");
    rectTransformScroller->SetSizeDelta({static_cast<float>(inWidth), static_cast<float>(inHeight)});
    MatchBackingToScrollableArea();
    rectTransformScrollbar->transform.SetLocalX(static_cast<float>(inWidth / 2));
    SetScrollbarHeight(imgBacking->Rect().SizeDelta().y);
    KeepRowsClearOfScrollbar();
}

void ListScrollerManager::MatchBackingToScrollableArea() {
    RequireBacking("MatchBackingToScrollableArea");
    imgBacking->Rect().SetSizeDelta(rectTransformScroller->SizeDelta() + glm::vec2(16, 18));
}

// Set the backing's size and the handle's width first, since both are measured here. With a 260 by
// 268 backing centred on the list, an inset of 10 and the default bar, the field runs from -120 to
// 120 and from -124 to 124. The bar takes 110 to 120 and the rows end at 108, which gives a
// viewport 228 by 248 centred at x -6.
void ListScrollerManager::FitInsideBacking(float inInset) {
    RequireBacking("FitInsideBacking");
    const glm::vec2 centre = glm::vec2(imgBacking->transform.LocalPosition());
    const glm::vec2 half = imgBacking->Rect().SizeDelta() / 2.f;
    // The field inside the rim, shrunk to whole pixels of the list's own.
    const float left = std::ceil(centre.x - half.x + inInset);
    const float right = std::floor(centre.x + half.x - inInset);
    float bottom = std::ceil(centre.y - half.y + inInset);
    const float top = std::floor(centre.y + half.y - inInset);
    const float barWidth = BarWidth();
    const float barLeft = right - barWidth;
    float rowsRight = barLeft - SCROLLBAR_GAP;
    // Even sizes, so that the rows' middles, where their layouts measure from, fall on whole pixels.
    if (std::fmod(rowsRight - left, 2.f) != 0) rowsRight -= 1;
    if (std::fmod(top - bottom, 2.f) != 0) bottom += 1;
    rectTransformScrollbar->transform.SetLocalPosition(glm::vec2((barLeft + right) / 2.f, (bottom + top) / 2.f));
    rectTransformScrollbar->SetSizeDelta({rectTransformScrollbar->SizeDelta().x, top - bottom});
    rectTransformScroller->transform.SetLocalPosition(glm::vec2((left + rowsRight) / 2.f, (bottom + top) / 2.f));
    rectTransformScroller->SetSizeDelta({rowsRight - left, top - bottom});
    // The rows already end short of the bar here, so this clears any margin left over from an
    // earlier layout.
    KeepRowsClearOfScrollbar();
}

// handleWidth is 0 until a menu sets it, so the strip's 10 counts until then.
float ListScrollerManager::BarWidth() const { return std::max(SCROLLBAR_WIDTH, handleWidth); }

// Works from the current positions, so it must run again after anything that moves or widens the
// scrollbar or the viewport. With the viewport's right edge at 122 and a 10 wide bar centred
// there, the overlap is 5 and the margin 6; a 16 wide handle gives an overlap of 8, rounded up to
// 9 and then to 10. Without an overlap the margin goes back to 0.
void ListScrollerManager::KeepRowsClearOfScrollbar() {
    if (listScroller->GetDirection() != ListScroller::Direction::VERTICAL) return;
    const float barWidth = BarWidth();
    const float barLeft = rectTransformScrollbar->transform.LocalPosition().x - barWidth / 2.f;
    const float rowsRight =
        rectTransformScroller->transform.LocalPosition().x + rectTransformScroller->SizeDelta().x / 2.f;
    const float overlap = rowsRight - barLeft;
    // Whole pixels, and an even number, so that the rows' middles stay where they were on the grid.
    float margin = overlap > 0 ? std::ceil(overlap + SCROLLBAR_GAP / 2.f) : 0.f;
    if (std::fmod(margin, 2.f) != 0) margin += 1;
    listScroller->SetCrossMargins(0, margin);
}

// Makes the scrollbar as high as the viewport instead of the backing. SetScrollableAreaSize sets
// the height again, so this has to follow it.
void ListScrollerManager::MatchScrollbarToScrollableArea() { SetScrollbarHeight(rectTransformScroller->SizeDelta().y); }

void ListScrollerManager::SetScrollbarHeight(float inHeight) {
    rectTransformScrollbar->SetSizeDelta({rectTransformScrollbar->SizeDelta().x, inHeight});
}

void ListScrollerManager::SetScrollbarBacking(std::shared_ptr<const Sprite> inSprite) {
    imgScrollbarBacking->SetSprite(std::move(inSprite));
}

void ListScrollerManager::SetScrollbarHandle(std::shared_ptr<const Sprite> inSprite) {
    imgScrollbarHandle->SetSprite(std::move(inSprite));
}

void ListScrollerManager::SetScrollbarHandleColor(Color inColor) { imgScrollbarHandle->SetColor(inColor); }

// The offsets run from the track's middle, so half the width goes to each side, and the vertical
// offsets are kept as they are. A handle wider than the strip reaches further over the rows, hence
// the new margin.
void ListScrollerManager::SetScrollbarHandleWidth(float inWidth) {
    handleWidth = inWidth;
    RectTransform& rect = imgScrollbarHandle->Rect();
    rect.SetOffsetMin({-inWidth / 2, rect.OffsetMin().y});
    rect.SetOffsetMax({inWidth / 2, rect.OffsetMax().y});
    KeepRowsClearOfScrollbar();
}

// Clearing the pointer makes a second call harmless. The other methods that use listScroller do
// not check it, so none of them may be called after this.
void ListScrollerManager::Cleanup() {
    if (listScroller) listScroller->ClearAll();
    listScroller = nullptr;
}

}  // namespace brim
