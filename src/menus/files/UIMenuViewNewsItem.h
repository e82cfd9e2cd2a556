#pragma once
// UIMenuViewNewsItem: one news item read in full: its subject as the title, its body in a list that
// scrolls when long, and a button for its link when it has a sound one (http or https only).

#include <string>

#include "engine/canvas/CellView.h"
#include "engine/canvas/ListScroller.h"
#include "menus/files/NewsItem.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class ListScrollerManager;

// The viewer's one cell: the body, and the link button when there is one.
class CellViewNews : public CellView {
public:
    static const CellTemplate& Template();
    void AddLinkButton(const std::string& inDescription, const std::string& inUrl, float inYPos);
    const std::string& linkUrl() const { return url; }
    TextButton btnLink;

private:
    std::string url;
};

class UIMenuViewNewsItem : public UIManager, public IListDataSource {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuViewNewsItem";
    static constexpr float forcedTextWidth = 400;
    static constexpr float verticalBuffer = 40;
    static constexpr float linkBuffer = 100;

    void SetNewsItem(const NewsItem& inItem);

    int GetNumberOfCells(ListScroller& inScroller) override;
    float GetCellViewSize(ListScroller& inScroller, int inDataIndex) override;
    CellView& GetCellView(ListScroller& inScroller, int inDataIndex, int inCellIndex) override;

    UIText& txtSubject() const { return *subject; }
    UIText& txtBody() const { return *body; }
    float calculatedTextHeight = 0;
    bool hasValidLink = false;
    std::string linkDescription;
    std::string linkURL;
    float linkYPos = 0;

    // Opens an address in the device's browser; tests put a recorder here.
    static inline std::function<void(const std::string&)> openUrl;

protected:
    void Awake() override;

private:
    UIText* subject = nullptr;
    UIText* body = nullptr;
    ListScrollerManager* scroller = nullptr;
};

}  // namespace brim
