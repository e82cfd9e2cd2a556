#include "menus/files/UIPanelNews.h"

#include "base/Trace.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/files/UIMenuViewNewsItem.h"
#include "online/backend/Backend.h"
#include "persistence/save/SaveManager.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISystem.h"

namespace brim {

void CellViewNewsItem::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    if (!gameObject.GetComponent<RectTransform>())
        gameObject.AddComponent<RectTransform>().SetSizeDelta(
            {UIPanelNews::NEWS_LINE_WIDTH, UIPanelNews::NEWS_ITEM_HEIGHT});
    imgBacking = &builder.AddPanelTo(gameObject, 11, 0, 0, UIPanelNews::NEWS_LINE_WIDTH, UIPanelNews::NEWS_ITEM_HEIGHT);
    imgIcon = &builder.AddImageTo(gameObject, "icon_news", -125, 0, false);
    subject = &builder.AddTextBoxTo(
        gameObject, {.x = -107, .y = -10, .width = 240, .height = 20, .size = 18, .align = TextAlignment::Left});
    subject->gameObject.SetName("Txt Subject");
    // The subject is the publisher's text: shown as written, never read as markup.
    subject->SetRichText(false);
    UIBuilder::AllowAutosize(*subject);
    button = &builder.AddInvisibleButtonTo(gameObject, 0, 0, UIPanelNews::NEWS_LINE_WIDTH,
                                           UIPanelNews::NEWS_ITEM_HEIGHT, true);
    button->gameObject.SetName("Btn News Item");
    connections += button->onClick.Connect([this] { ESelected(*this); });
}

void CellViewNewsItem::OnDestroy() {
    connections.Clear();
    ESelected.DisconnectAll();
}

void CellViewNewsItem::SetNewsItem(NewsItem inItem) {
    imgIcon->SetSprite(GameServices::Get().uiBuilder->GetUISprite("icon_news"));
    imgIcon->SetNativeSize();
    ESelected.DisconnectAll();
    item = std::move(inItem);
    subject->SetText(item.subject);
}

void UIPanelNews::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    if (!gameObject.GetComponent<RectTransform>()) gameObject.AddComponent<RectTransform>();
    // A panel of the house's kind round the heading and the list, its frame and its dark field keeping the
    // busy backdrop from showing through. The large panel's frame (its rail, its bead, and the bead's shadow
    // or the lit lip inside them) reaches FRAME deep on every side: the lines keep AIR clear of it at either
    // side and below, and above them stands the heading's own band, tall enough for the tallest script's
    // letters with room to spare above and below. FRAME matches the large panel's art; the news test reads
    // the depth from the panel's own picture and holds the lines and the heading clear of it.
    constexpr float FRAME = 12, AIR = 2, HEADING_BAND = 28;
    constexpr float lines = static_cast<float>(MAX_NEWS_ITEMS_TO_SHOW);
    constexpr float linesTop = NEWS_ITEM_HEIGHT / 2;
    constexpr float linesBottom = linesTop - NEWS_ITEM_HEIGHT * lines - NEWS_ITEM_SPACING * (lines - 1);
    constexpr float top = linesTop + HEADING_BAND + FRAME, bottom = linesBottom - AIR - FRAME;
    constexpr float width = NEWS_LINE_WIDTH + 2 * (AIR + FRAME);
    builder.AddPanelTo(gameObject, 0, (top + bottom) / 2, width, top - bottom).gameObject.SetName("Panel News");
    UIText& heading = builder.AddTextBoxTo(
        gameObject, {.x = -141, .y = 22, .width = 200, .height = 25, .size = 28, .align = TextAlignment::Left});
    heading.gameObject.SetName("Txt News");
    heading.SetText(GameServices::Get().locale->Get("NEWS"));
    UIBuilder::AllowAutosize(heading);
    cantLoad = &builder.AddTextBoxTo(gameObject, {.x = -100, .y = -71, .width = 200, .height = 100, .size = 22});
    cantLoad->gameObject.SetName("Txt Cant Load News");
    UIBuilder::AllowAutosize(*cantLoad, true);
    LoadNews();
}

void UIPanelNews::LoadNews() {
    cantLoad->SetText("");
    loaded = false;
    items.clear();
    Backend* backend = GameServices::Get().backend;
    Locale& locale = *GameServices::Get().locale;
    if (!backend || !backend->titleNews || backend->titleNews->empty()) {
        ClearNews();
        cantLoad->SetText(locale.Get("CANT_LOAD_NEWS"));
        return;
    }
    NewsText news = ReadTitleNews(*backend->titleNews);
    if (!news.error.empty()) {
        ClearNews();
        Trace::Format("could not parse news: {}", news.error);
        cantLoad->SetText(locale.Get("CANT_PARSE_NEWS"));
        return;
    }
    ClearNews();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    for (std::size_t i = 0; i < news.items.size(); ++i) {
        items.push_back(news.items[i]);
        RectTransform& holder = builder.AddElementTo(gameObject, "News Item " + std::to_string(i), 0,
                                                     -static_cast<float>(i) * (NEWS_ITEM_HEIGHT + NEWS_ITEM_SPACING),
                                                     {NEWS_LINE_WIDTH, NEWS_ITEM_HEIGHT});
        CellViewNewsItem& cell = holder.gameObject.AddComponent<CellViewNewsItem>();
        cell.SetNewsItem(news.items[i]);
        connections +=
            cell.ESelected.Connect([this](CellViewNewsItem& inCell) { DisplayNewsItem(inCell.targetNewsItem()); });
        cells.push_back(&cell);
    }
    loaded = true;
}

void UIPanelNews::ClearNews() {
    for (CellViewNewsItem* cell : cells) cell->gameObject.Destroy();
    cells.clear();
}

void UIPanelNews::ShowLatestNewsIfUnread() {
    if (!loaded || items.empty()) return;
    SaveManager* saves = GameServices::Get().saveManager;
    const std::optional<NewsItem> newest = NewestNewsItem(items);
    if (!saves || !newest || saves->GetLatestNewsReadId() >= newest->id) return;
    saves->SetLatestNewsReadId(newest->id);
    DisplayNewsItem(*newest);
}

void UIPanelNews::DisplayNewsItem(const NewsItem& inItem) {
    GameServices::Get().uiSystem->RequestMenu<UIMenuViewNewsItem>().SetNewsItem(inItem);
}

}  // namespace brim
