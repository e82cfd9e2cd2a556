#pragma once
// ListScroller: a scrolling list that makes only the rows in view. A data source says how many rows there
// are, how long each is along the scroll direction, and fills a cell view for a row when it comes into
// view; rows that leave the view give their cells back, and those cells are handed out again for the
// rows coming in. A list of a thousand rows so keeps about as many cells as fit on screen.
//
// The list sits on a ScrollRect whose content is the cell container; it sizes the container to the rows
// and lays the cells on it, spacing between them and padding before the first and after the last. Its
// scroll position is in pixels from the start of the list along its direction, vertical (top down) or
// horizontal (left to right); the normalized position is 0 at the start and 1 at the end.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/canvas/CellView.h"
#include "engine/canvas/ListLayout.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/scene/Component.h"

namespace brim {

class ListScroller;

class IListDataSource {
public:
    virtual ~IListDataSource() = default;
    virtual int GetNumberOfCells(ListScroller& inScroller) = 0;
    virtual float GetCellViewSize(ListScroller& inScroller, int inDataIndex) = 0;
    // The cell for a row: ListScroller::GetCellView gives a free one, the source fills it and returns it.
    virtual CellView& GetCellView(ListScroller& inScroller, int inDataIndex, int inCellIndex) = 0;
};

class ListScroller : public Component {
public:
    enum class Direction { VERTICAL, HORIZONTAL };

    // The source must outlive the list or leave it before it goes (a component source is forgotten when
    // it dies).
    void SetDataSource(IListDataSource* inSource);
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction inDirection);
    float Spacing() const { return spacing; }
    void SetSpacing(float inSpacing) { spacing = inSpacing; }
    void SetPadding(float inStart, float inEnd) { paddingStart = inStart, paddingEnd = inEnd; }
    // Room the cells leave across the list, before and after them (left and right of a vertical list's
    // rows, below and above a horizontal list's), for what stands over the list's edge.
    void SetCrossMargins(float inBefore, float inAfter);
    float CrossMarginBefore() const { return crossBefore; }
    float CrossMarginAfter() const { return crossAfter; }
    // How long a cell is across the list: the view's breadth less both cross margins.
    float CellCrossLength() const;
    // Off: the player cannot drag the list (the wheel and code still scroll it).
    void SetDraggable(bool inOn);

    // A cell made from inTemplate: one that left the view, or a new one.
    CellView& GetCellView(const CellTemplate& inTemplate);

    // Forgets what every cell shows, asks the source again and shows the list at inNormalizedPosition.
    void ReloadData(float inNormalizedPosition = 0.f);
    void ReloadDataPreservingPosition() { ReloadData(NormalizedScrollPosition()); }
    // Calls RefreshCellView on every cell in view.
    void RefreshActiveCellViews();
    // Destroys every cell, in view or waiting for reuse; the list stays empty until the next reload.
    void ClearAll();

    float ScrollPosition() const;
    void SetScrollPosition(float inPixels);
    // How far the list can scroll: the rows' length less the view's, at least 0.
    float ScrollSize() const;
    float NormalizedScrollPosition() const;
    void SetNormalizedScrollPosition(float inPosition) { SetScrollPosition(inPosition * ScrollSize()); }
    // Brings a row into view: inScrollerOffset is where in the view (0 at the start, 1 at the end) and
    // inCellOffset which part of the row (0 its start, 1 its end) go to the same place.
    void JumpToDataIndex(int inDataIndex, float inScrollerOffset = 0.f, float inCellOffset = 0.f);

    int NumberOfCells() const { return static_cast<int>(layout.Count()); }
    float ContentLength() const { return layout.ContentLength(); }
    // The cells in view, in the order of their rows.
    std::vector<CellView*> ActiveCellViews() const;
    std::size_t RecycledCount() const;
    // The cell showing a row, or null when the row is out of view.
    CellView* CellViewAt(int inDataIndex) const;

    ScrollRect& Scroll();
    RectTransform& Container();

protected:
    void Awake() override;
    void LateUpdate() override { UpdateVisibleCells(); }

private:
    IListDataSource* Source() const;
    float ViewLength();
    void ConfigureContainer();
    void UpdateVisibleCells();
    void Recycle(CellView& inCell);
    void Place(CellView& inCell, int inDataIndex);

    IListDataSource* source = nullptr;
    OwnerRef sourceOwner;
    bool sourceHasOwner = false;
    Direction direction = Direction::VERTICAL;
    float spacing = 0;
    float paddingStart = 0;
    float paddingEnd = 0;
    float crossBefore = 0;
    float crossAfter = 0;
    ListLayout layout;
    std::vector<Handle<CellView>> active;  // in order of their rows
    std::map<std::string, std::vector<Handle<CellView>>, std::less<>> recycled;
    std::vector<Handle<CellView>> made;  // every cell this list made
    ScopedConnection scrolled;
    bool updating = false;
};

}  // namespace brim
