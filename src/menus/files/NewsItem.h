#pragma once
// What the file screen makes of the news items the backend reads (online/backend/TitleNews.h): the
// link a player may follow, and the newest item.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "online/backend/TitleNews.h"

namespace brim {

// The link's description and address when it splits at "|" into exactly two non-empty parts and the
// address is http or https; anything else is no link at all, since the address goes to the system.
std::optional<std::pair<std::string, std::string>> NewsLink(std::string_view inLink);

// The newest of the items (the first of equal ids); nullopt for none.
std::optional<NewsItem> NewestNewsItem(const std::vector<NewsItem>& inItems);

}  // namespace brim
