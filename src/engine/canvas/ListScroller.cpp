/*
 * Keeps a small set of cells over a long list of rows. ReloadData asks the source for row count
 * and sizes, builds the layout, sizes the container and scrolls. Later moves reach
 * UpdateVisibleCells through the ScrollRect's event or LateUpdate; it recycles cells whose rows
 * left the window and asks the source for those coming in. The scroll position is read back from
 * the ScrollRect, not stored here. New spacing or padding needs a ReloadData to take effect.
 */
#include "engine/canvas/ListScroller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/canvas/Masks.h"
#include "engine/scene/GameObject.h"

namespace brim {

void ListScroller::Awake() {
    ScrollRect& scroll = Scroll();
    scrolled = scroll.onValueChanged.Connect([this](glm::vec2) { UpdateVisibleCells(); });
    // Passes the stored direction on: a ScrollRect that Scroll() has just added has not been told
    // the list's axes yet.
    SetDirection(direction);
}

ScrollRect& ListScroller::Scroll() {
    ScrollRect* scroll = gameObject.GetComponent<ScrollRect>();
    return scroll ? *scroll : gameObject.AddComponent<ScrollRect>();
}

RectTransform& ListScroller::Container() {
    ScrollRect& scroll = Scroll();
    if (RectTransform* content = scroll.Content()) return *content;
    // A list made in code gets its viewport mask and container here.
    RectTransform& view = scroll.Viewport();
    if (!view.gameObject.GetComponent<RectMask>()) view.gameObject.AddComponent<RectMask>();
    GameObject& holder = view.gameObject.AddChild("Container");
    RectTransform& container = holder.AddComponent<RectTransform>();
    scroll.SetContent(&container);
    ConfigureContainer();
    return container;
}

// If the source is also a Trackable, Source() returns null once it has died; otherwise the raw
// pointer is used until it is replaced. Setting a source loads nothing by itself.
void ListScroller::SetDataSource(IListDataSource* inSource) {
    source = inSource;
    const auto* owner = dynamic_cast<const Trackable*>(inSource);
    sourceHasOwner = owner != nullptr;
    sourceOwner = OwnerRef(owner);
}

IListDataSource* ListScroller::Source() const {
    if (sourceHasOwner && !sourceOwner.Alive()) return nullptr;
    return source;
}

void ListScroller::SetDirection(Direction inDirection) {
    direction = inDirection;
    Scroll().SetAxes(direction == Direction::HORIZONTAL, direction == Direction::VERTICAL);
    if (Scroll().Content()) ConfigureContainer();
}

void ListScroller::SetDraggable(bool inOn) { Scroll().SetDraggable(inOn); }

void ListScroller::ConfigureContainer() {
    RectTransform& container = *Scroll().Content();
    const float length = layout.ContentLength();
    // The container hangs from the start of the view and spans it across the scroll direction.
    if (direction == Direction::VERTICAL) {
        // With the pivot on the top edge, a new length grows downwards and the start of the list
        // stays where it is.
        container.SetAnchors({0, 1}, {1, 1});
        container.SetPivot({0.5f, 1});
        container.SetSizeDelta({0, length});
    } else {
        container.SetAnchors({0, 0}, {0, 1});
        container.SetPivot({0, 0.5f});
        container.SetSizeDelta({length, 0});
    }
}

float ListScroller::ViewLength() {
    const glm::vec2 size = Scroll().Viewport().Size();
    return direction == Direction::VERTICAL ? size.y : size.x;
}

float ListScroller::CellCrossLength() const {
    const glm::vec2 size = const_cast<ListScroller*>(this)->Scroll().Viewport().Size();
    return (direction == Direction::VERTICAL ? size.x : size.y) - crossBefore - crossAfter;
}

float ListScroller::ScrollPosition() const {
    const glm::vec2 offset = const_cast<ListScroller*>(this)->Scroll().Offset();
    return direction == Direction::VERTICAL ? offset.y : offset.x;
}

void ListScroller::SetScrollPosition(float inPixels) {
    ScrollRect& scroll = Scroll();
    const float position = std::clamp(inPixels, 0.f, ScrollSize());
    scroll.SetOffset(direction == Direction::VERTICAL ? glm::vec2(0, position) : glm::vec2(position, 0));
    // MoveTo emits nothing when the offset does not change, so the update is called here too. A
    // reload at position 0 of an unscrolled list relies on this to get its cells.
    UpdateVisibleCells();
}

float ListScroller::ScrollSize() const {
    return std::max(0.f, layout.ContentLength() - const_cast<ListScroller*>(this)->ViewLength());
}

float ListScroller::NormalizedScrollPosition() const {
    const float size = ScrollSize();
    return size > 0 ? std::clamp(ScrollPosition() / size, 0.f, 1.f) : 0.f;
}

void ListScroller::JumpToDataIndex(int inDataIndex, float inScrollerOffset, float inCellOffset) {
    if (layout.Count() == 0) return;
    const auto index = static_cast<std::size_t>(std::clamp(inDataIndex, 0, NumberOfCells() - 1));
    // Example: a row at 1000 of length 100 in a view of 500, with both offsets 0.5, gives 1000 +
    // 50 - 250 = 800, which centres the row unless SetScrollPosition clamps it.
    SetScrollPosition(layout.Offset(index) + layout.Size(index) * inCellOffset - ViewLength() * inScrollerOffset);
}

// Takes a cell from the pool under the template's name, dropping handles whose cell has died or is
// being destroyed, and makes one when the pool runs out. It joins active once the source returns
// it to UpdateVisibleCells.
CellView& ListScroller::GetCellView(const CellTemplate& inTemplate) {
    auto& pool = recycled[inTemplate.name];
    while (!pool.empty()) {
        CellView* cell = pool.back().Get();
        pool.pop_back();
        if (cell && !cell->IsDestroying()) {
            cell->gameObject.SetActive(true);
            return *cell;
        }
    }
    if (!inTemplate.make) throw std::logic_error("Cell template '" + inTemplate.name + "' makes nothing");
    CellView& cell = inTemplate.make(Container().gameObject);
    if (cell.gameObject.Parent() != &Container().gameObject) cell.gameObject.SetParent(&Container().gameObject, false);
    cell.templateName = inTemplate.name;
    made.emplace_back(&cell);
    return cell;
}

// Leaves the cell in active: callers must clear or rebuild that list afterwards, or one cell would
// be both shown and free.
void ListScroller::Recycle(CellView& inCell) {
    inCell.inUse = false;
    inCell.dataIndex = inCell.cellIndex = -1;
    inCell.gameObject.SetActive(false);
    recycled[inCell.templateName].emplace_back(&inCell);
}

std::size_t ListScroller::RecycledCount() const {
    std::size_t count = 0;
    for (const auto& [name, pool] : recycled) {
        for (const auto& cell : pool) count += cell ? 1 : 0;
    }
    return count;
}

std::vector<CellView*> ListScroller::ActiveCellViews() const {
    std::vector<CellView*> cells;
    for (const Handle<CellView>& cell : active) {
        if (CellView* each = cell.Get(); each && !each->IsDestroying()) cells.push_back(each);
    }
    return cells;
}

CellView* ListScroller::CellViewAt(int inDataIndex) const {
    for (CellView* cell : ActiveCellViews()) {
        if (cell->dataIndex == inDataIndex) return cell;
    }
    return nullptr;
}

void ListScroller::Place(CellView& inCell, int inDataIndex) {
    const auto index = static_cast<std::size_t>(inDataIndex);
    RectTransform* rect = inCell.gameObject.GetComponent<RectTransform>();
    if (!rect) rect = &inCell.gameObject.AddComponent<RectTransform>();
    const float size = layout.Size(index);
    const float middle = layout.Offset(index) + size / 2.f;
    // Cells stretch across the list and stand on their centres, where cell layouts measure from.
    if (direction == Direction::VERTICAL) {
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({-(crossBefore + crossAfter), size});
        // Example: a row at 200 of length 50 has its middle at 225, so y is -225. Margins of 10
        // and 30 take 40 off the width and shift the centre by -10, which leaves those gaps at
        // left and right.
        rect->SetAnchoredPosition({(crossBefore - crossAfter) / 2.f, -middle});
    } else {
        rect->SetAnchors({0, 0}, {0, 1});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({size, -(crossBefore + crossAfter)});
        rect->SetAnchoredPosition({middle, (crossBefore - crossAfter) / 2.f});
    }
}

void ListScroller::SetCrossMargins(float inBefore, float inAfter) {
    if (inBefore == crossBefore && inAfter == crossAfter) return;
    crossBefore = inBefore;
    crossAfter = inAfter;
    for (CellView* cell : ActiveCellViews()) Place(*cell, cell->DataIndex());
}

void ListScroller::ReloadData(float inNormalizedPosition) {
    for (CellView* cell : ActiveCellViews()) Recycle(*cell);
    active.clear();
    std::vector<float> sizes;
    if (IListDataSource* data = Source()) {
        const int count = std::max(0, data->GetNumberOfCells(*this));
        sizes.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) sizes.push_back(std::max(0.f, data->GetCellViewSize(*this, i)));
    }
    layout.Build(sizes, spacing, paddingStart, paddingEnd);
    // Called to create the content if there is none, since ConfigureContainer dereferences it.
    Container();
    ConfigureContainer();
    SetScrollPosition(std::clamp(inNormalizedPosition, 0.f, 1.f) * ScrollSize());
}

void ListScroller::UpdateVisibleCells() {
    // Source calls below may scroll the list and lead back here through onValueChanged; the flag
    // turns such a nested pass away while active is being rebuilt.
    if (updating || !Scroll().Content()) return;
    updating = true;
    const auto [first, last] = layout.VisibleRange(ScrollPosition(), ViewLength());
    // Cells whose rows left the view go back first, so that the rows coming in can take them.
    std::vector<Handle<CellView>> kept;
    for (CellView* cell : ActiveCellViews()) {
        const auto index = static_cast<std::size_t>(cell->dataIndex);
        if (index >= first && index < last && index < layout.Count()) {
            kept.push_back(cell);
        } else {
            Recycle(*cell);
        }
    }
    // CellViewAt searches active, so it must hold the kept cells before the loop starts.
    active = std::move(kept);
    IListDataSource* data = Source();
    std::vector<Handle<CellView>> shown;
    for (std::size_t index = first; index < last && data; ++index) {
        const int row = static_cast<int>(index);
        CellView* cell = CellViewAt(row);
        if (!cell) {
            cell = &data->GetCellView(*this, row, row);
            cell->dataIndex = cell->cellIndex = row;
            cell->inUse = true;
            if (!cell->gameObject.ActiveSelf()) cell->gameObject.SetActive(true);
        }
        // Kept cells are placed again too, which carries a new direction over to them; with
        // unchanged values the RectTransform setters do next to nothing.
        Place(*cell, row);
        shown.emplace_back(cell);
    }
    active = std::move(shown);
    updating = false;
}

void ListScroller::RefreshActiveCellViews() {
    for (CellView* cell : ActiveCellViews()) cell->RefreshCellView();
}

void ListScroller::ClearAll() {
    // The made list covers cells in view and in the pools alike. The empty layout then leaves
    // LateUpdate no rows to ask the source for.
    for (const Handle<CellView>& cell : made) {
        if (CellView* each = cell.Get()) each->gameObject.Destroy();
    }
    made.clear();
    active.clear();
    recycled.clear();
    layout.Build({}, spacing, paddingStart, paddingEnd);
}

}  // namespace brim
