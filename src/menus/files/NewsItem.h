#pragma once
// The news the maker publishes per language, as the file screen reads it: {"result": [item, ...]}, each
// item with an id (higher is newer), an icon name, a subject, a body and a link written as
// "description|address". Only the first MAX_NEWS_ITEMS_TO_SHOW items count, for showing and for
// choosing the newest.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brim {

struct NewsItem {
    int id = 0;
    std::string icon;
    std::string subject;
    std::string body;
    std::string link;
};

inline constexpr std::size_t MAX_NEWS_ITEMS_TO_SHOW = 2;

struct NewsText {
    std::vector<NewsItem> items;  // at most MAX_NEWS_ITEMS_TO_SHOW
    std::string error;            // why the text could not be read; empty when it could
};

NewsText ParseNews(std::string_view inText);

// The link's description and address when it splits at "|" into exactly two non-empty parts and the
// address is http or https; anything else is no link at all, since the address goes to the system.
std::optional<std::pair<std::string, std::string>> NewsLink(std::string_view inLink);

// The newest of the items (the first of equal ids); nullopt for none.
std::optional<NewsItem> NewestNewsItem(const std::vector<NewsItem>& inItems);

}  // namespace brim
