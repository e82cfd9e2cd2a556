#pragma once
// Refusal: why a transaction of the rules said no, as the locale id of the message to show. A check
// returns none or a refusal; the matching action commits whole and is only called after a clean check.
// A message that names something ("no room for 3 more iron bars") carries its texts as parameters.

#include <optional>
#include <string>
#include <vector>

namespace brim {

struct Refusal {
    std::string localeId;
    std::vector<std::string> params;
    friend bool operator==(const Refusal&, const Refusal&) = default;
};

using Verdict = std::optional<Refusal>;

}  // namespace brim
