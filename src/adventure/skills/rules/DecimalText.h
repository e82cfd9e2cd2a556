#pragma once
// A short decimal number as a skill's description shows it: "1.5" with the language's own decimal
// separator, so that the figures in a text read the way the rest of its numbers do.

#include <charconv>
#include <string>
#include <string_view>

#include "core/locale/Locale.h"

namespace brim {

inline std::string DecimalText(std::string_view inNumber, const Locale& inLocale) {
    std::string text(inNumber);
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, inLocale.decimalSeparatorSymbol());
    return text;
}

// The shortest form of inNumber that reads back as the same float ("1", "0.8"), as above.
inline std::string DecimalText(float inNumber, const Locale& inLocale) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, inNumber).ptr;
    return DecimalText(std::string_view(buffer, static_cast<std::size_t>(end - buffer)), inLocale);
}

}  // namespace brim
