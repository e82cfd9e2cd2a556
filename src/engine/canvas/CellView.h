#pragma once
// CellView: a row's cell in a ListScroller. The list hands a cell out for one row at a time and takes it
// back when the row leaves the view, so a cell keeps only what its row gave it; RefreshCellView lets the
// list's owner ask every cell in view to show itself again (say, to move the selection mark).
//
// CellTemplate is how cells are made: a name, so cells of one template go back to the same pool, and the
// function that builds one under a parent.

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace brim {

class GameObject;

class CellView : public Component {
public:
    int DataIndex() const { return dataIndex; }
    int CellIndex() const { return cellIndex; }
    const std::string& TemplateName() const { return templateName; }
    // Shown for a row now (false while waiting for reuse).
    bool InUse() const { return inUse; }

    virtual void RefreshCellView() {}

private:
    friend class ListScroller;
    int dataIndex = -1;
    int cellIndex = -1;
    std::string templateName;
    bool inUse = false;
};

struct CellTemplate {
    std::string name;
    std::function<CellView&(GameObject& inParent)> make;
};

}  // namespace brim
