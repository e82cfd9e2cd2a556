#pragma once
// UIPanelTriggerData: the list the script editor slides in to pick one value for a part of a trigger: a
// target, a condition, a comparison, a value or a skill. Each entry has the label the player reads and
// the data text the editor gets back through EDataChosen; the current value carries the arrow, and the
// list opens scrolled to it. Choosing the current value again is still a choice.

#include <string>
#include <vector>

#include "base/Signal.h"
#include "engine/canvas/ListScroller.h"
#include "engine/scene/Component.h"

namespace brim {

class CellViewGeneric;
class ListScrollerManager;

class UIPanelTriggerData : public Component, public IListDataSource {
public:
    static constexpr float CELL_SIZE = 39;

    // Builds the panel's list under a new object of the parent.
    static UIPanelTriggerData& Create(GameObject& inParent, float inX, float inY);

    Signal<const std::string&> EDataChosen;

    // Throws std::invalid_argument when the two lists differ in length.
    void SetLabelsAndData(std::vector<std::string> inLabels, std::vector<std::string> inData,
                          std::string inFeaturedData);
    void OnCellSelected(CellViewGeneric& inCell);
    void Cleanup();

    int GetNumberOfCells(ListScroller& inScroller) override;
    float GetCellViewSize(ListScroller& inScroller, int inDataIndex) override;
    CellView& GetCellView(ListScroller& inScroller, int inDataIndex, int inCellIndex) override;

    const std::vector<std::string>& labels() const { return shownLabels; }
    const std::vector<std::string>& data() const { return shownData; }
    const std::string& featuredData() const { return featured; }
    ListScrollerManager* scroller = nullptr;

private:
    std::vector<std::string> shownLabels;
    std::vector<std::string> shownData;
    std::string featured;
    ConnectionSet cellConnections;
};

}  // namespace brim
