#pragma once
// UIPanelNews: the news strip under the file panel in file selection. It lists the first two items of
// the downloaded news by subject, opens one in the viewer when tapped, and shows the newest item by
// itself once per device. It follows the download: cleared when the language changes, filled again
// when the news of the new language arrive.

#include <memory>
#include <vector>

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "menus/files/NewsItem.h"

namespace brim {

class Button;
class UIImage;
class UIText;

// One line of the list: the icon and the subject over a button.
class CellViewNewsItem : public Component {
public:
    Signal<CellViewNewsItem&> ESelected;
    void SetNewsItem(NewsItem inItem);
    const NewsItem& targetNewsItem() const { return item; }
    UIText& txtSubject() const { return *subject; }
    Button& btnMain() const { return *button; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    NewsItem item;
    UIImage* imgBacking = nullptr;
    UIImage* imgIcon = nullptr;
    UIText* subject = nullptr;
    Button* button = nullptr;
    ConnectionSet connections;
};

class UIPanelNews : public Component {
public:
    static constexpr float NEWS_ITEM_HEIGHT = 40;
    static constexpr float NEWS_ITEM_SPACING = 2;
    static constexpr float NEWS_LINE_WIDTH = 290;
    static constexpr float PADDING = 5;

    void LoadNews();
    void ClearNews();
    void ShowLatestNewsIfUnread();
    void DisplayNewsItem(const NewsItem& inItem);

    bool newsLoaded() const { return loaded; }
    const std::vector<NewsItem>& newsItems() const { return items; }
    const std::vector<CellViewNewsItem*>& newsCellViews() const { return cells; }
    UIText& txtCantLoadNews() const { return *cantLoad; }

protected:
    void Awake() override;

private:
    UIText* cantLoad = nullptr;
    std::vector<NewsItem> items;
    std::vector<CellViewNewsItem*> cells;
    bool loaded = false;
    ConnectionSet connections;
};

}  // namespace brim
