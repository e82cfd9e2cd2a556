#pragma once
// Refusal: why a transaction of the rules said no, as the locale id of the message to show. A check
// returns none or a refusal and changes nothing. Its commit asks the very same check itself: refused, it
// answers with the refusal (a Verdict, or a result that holds one) and changes nothing; else it commits
// whole. A screen may ask the check first to grey a button, but shows the refusal the commit answers.
// A message that names something ("no room for 3 iron bars") carries its texts as parameters, and one
// that follows a count ("bring at least 2 adventurers") carries the count too, so that its noun agrees.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/locale/Locale.h"

namespace brim {

struct Refusal {
    std::string localeId;
    std::vector<std::string> params;
    std::optional<std::int64_t> count;
    friend bool operator==(const Refusal&, const Refusal&) = default;
};

using Verdict = std::optional<Refusal>;

// The message of a refusal in the texts' language.
inline std::string RefusalText(const Locale& inTexts, const Refusal& inRefusal) {
    if (inRefusal.count) return inTexts.GetPlural(inRefusal.localeId, *inRefusal.count, inRefusal.params);
    return inTexts.Get(inRefusal.localeId, inRefusal.params);
}

}  // namespace brim
