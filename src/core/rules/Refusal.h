#pragma once
// Refusal: why a transaction of the rules said no, as the locale id of the message to show. A check
// returns none or a refusal; the matching action commits whole and is only called after a clean check.

#include <optional>
#include <string>

namespace brim {

struct Refusal {
    std::string localeId;
    friend bool operator==(const Refusal&, const Refusal&) = default;
};

using Verdict = std::optional<Refusal>;

}  // namespace brim
