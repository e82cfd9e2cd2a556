#pragma once
// The news the maker publishes per language, as the backend downloads it: {"result": [item, ...]}, each
// item with an id (higher is newer), an icon name, a subject, a body and a link written as
// "description|address". Only the first MAX_NEWS_ITEMS_TO_SHOW items count, for showing and for
// choosing the newest. The file screen shows what ReadTitleNews makes of the text.

#include <cstddef>
#include <string>
#include <string_view>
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

// The items of a news text; a text that is not a result list, or an item without its id, subject or
// body or with one of the wrong type, reads as no items and says why.
NewsText ReadTitleNews(std::string_view inText);

}  // namespace brim
