/*
 * Shows pairs of label and data text as a scrolling list and sends out the data text of the row
 * that is picked. Create comes first, since it builds the scroller and makes the panel its data
 * source. SetLabelsAndData then stores two parallel vectors and reloads, and the scroller asks for
 * each row by an index that is used in both.
 */
#include "menus/scripts/UIPanelTriggerData.h"

#include <stdexcept>

#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/lists/CellViewGeneric.h"
#include "ui/lists/ListScrollerManager.h"

namespace brim {

UIPanelTriggerData& UIPanelTriggerData::Create(GameObject& inParent, float inX, float inY) {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    GameObject& object = builder.AddElementTo(inParent, "panel_trigger_data", inX, inY, {270, 250}).gameObject;
    auto& panel = object.AddComponent<UIPanelTriggerData>();
    panel.scroller = &builder.AddListScrollRectTo(object, 0, 0, false);
    panel.scroller->SetGenericBackingAndSize();
    panel.scroller->SetScrollableAreaSize(270, 250);
    panel.scroller->MatchBackingToScrollableArea();
    panel.scroller->SetDelegate(&panel);
    return panel;
}

void UIPanelTriggerData::SetLabelsAndData(std::vector<std::string> inLabels, std::vector<std::string> inData,
                                          std::string inFeaturedData) {
    if (inLabels.size() != inData.size())
        throw std::invalid_argument("label array and data array must be the same length");
    shownLabels = std::move(inLabels);
    shownData = std::move(inData);
    featured = std::move(inFeaturedData);
    // The featured entry's place becomes a scroll position from 0 to 1. Of five entries, the first
    // gives 0, the third 3/5 = 0.6 and the last 1. With duplicates the first match counts, and
    // without a match the list opens at its start.
    float position = 0;
    for (std::size_t i = 0; i < shownData.size(); ++i)
        if (shownData[i] == featured) {
            if (i > 0) position = static_cast<float>(i + 1) / static_cast<float>(shownData.size());
            break;
        }
    if (scroller) scroller->ReloadData(position);
}

void UIPanelTriggerData::OnCellSelected(CellViewGeneric& inCell) {
    const std::string* chosen = inCell.GetDataAs<std::string>();
    // A copy is sent because a listener may refill or clean up this panel, which could replace the
    // cell's own text while the signal is still using it.
    if (chosen && EDataChosen.ListenerCount() > 0) EDataChosen(std::string(*chosen));
}

int UIPanelTriggerData::GetNumberOfCells(ListScroller&) { return static_cast<int>(shownData.size()); }

float UIPanelTriggerData::GetCellViewSize(ListScroller&, int) { return CELL_SIZE; }

CellView& UIPanelTriggerData::GetCellView(ListScroller& inScroller, int inDataIndex, int) {
    auto& cell = static_cast<CellViewGeneric&>(inScroller.GetCellView(CellViewGeneric::Template()));
    const auto index = static_cast<std::size_t>(inDataIndex);
    cell.gameObject.SetName("Cell " + std::to_string(inDataIndex));
    cell.SetData(shownData[index]);
    cell.SetText(shownLabels[index]);
    cell.HideIcon();
    if (shownData[index] == featured)
        cell.HighlightWithArrow();
    else
        cell.Dehighlight();
    cellConnections += cell.ESelected.Connect([this](CellViewGeneric& inCell) { OnCellSelected(inCell); });
    return cell;
}

void UIPanelTriggerData::Cleanup() {
    // Listeners are dropped along with the data, so a panel that has been cleaned up has no one
    // left to report to.
    EDataChosen.DisconnectAll();
    cellConnections.Clear();
    shownLabels.clear();
    shownData.clear();
    featured.clear();
    if (scroller) scroller->Cleanup();
    scroller = nullptr;
}

}  // namespace brim
