/*
 * Decides with two stateless functions whether a news link may be followed and which news item is
 * the newest.
 */
#include "menus/files/NewsItem.h"

#include "engine/device/UrlOpener.h"

namespace brim {

std::optional<std::pair<std::string, std::string>> NewsLink(std::string_view inLink) {
    const auto bar = inLink.find('|');
    // No bar and a second bar are both refused: "a" and "a|b|c" give nullopt, "a|b" goes on.
    if (bar == std::string_view::npos || inLink.find('|', bar + 1) != std::string_view::npos) return std::nullopt;
    std::string description(inLink.substr(0, bar)), address(inLink.substr(bar + 1));
    if (description.empty() || address.empty()) return std::nullopt;
    // With no colon the whole address counts as the scheme, so "news/today" fails the comparison
    // below.
    std::string scheme = address.substr(0, address.find(':'));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if ((scheme != "http" && scheme != "https") || !UrlOpener::IsAllowed(address)) return std::nullopt;
    return std::make_pair(std::move(description), std::move(address));
}

std::optional<NewsItem> NewestNewsItem(const std::vector<NewsItem>& inItems) {
    if (inItems.empty()) return std::nullopt;
    const NewsItem* newest = &inItems.front();
    // Only a greater id replaces the choice: of 4, 7, 7 the first 7 is returned.
    for (const NewsItem& item : inItems)
        if (item.id > newest->id) newest = &item;
    return *newest;
}

}  // namespace brim
