/*
 * Turns the downloaded news JSON into a short list of items, or into an error text and no items.
 */
#include "online/backend/TitleNews.h"

#include <nlohmann/json.hpp>

namespace brim {

NewsText ReadTitleNews(std::string_view inText) {
    NewsText news;
    try {
        const nlohmann::json text = nlohmann::json::parse(inText);
        if (!text.is_object() || !text.contains("result") || !text["result"].is_array()) {
            news.error = "no result list";
            return news;
        }
        for (const nlohmann::json& each : text["result"]) {
            // Entries past the limit are not looked at, so a malformed third one cannot fail the
            // text.
            if (news.items.size() == MAX_NEWS_ITEMS_TO_SHOW) break;
            NewsItem item;
            item.id = each.at("id").get<int>();
            item.icon = each.value("icon", std::string());
            item.subject = each.at("subject").get<std::string>();
            item.body = each.at("body").get<std::string>();
            item.link = each.value("link", std::string());
            news.items.push_back(std::move(item));
        }
    } catch (const std::exception& inError) {
        // Items read before the failing one go too, so a caller gets no half-read list.
        news.items.clear();
        news.error = inError.what();
    }
    return news;
}

}  // namespace brim
