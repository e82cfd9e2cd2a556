#pragma once
// Flag lists as the data files write them: member names of a flag enumeration joined by a delimiter,
// such as "weapon | shield". Pieces are trimmed and read in upper case; empty pieces are skipped.

#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/EnumNames.h"

namespace brim {

// The members combined with bitwise or; an empty text gives 0. A piece that names no member throws
// std::invalid_argument naming it.
template <NamedEnum E>
E ParseStringToFlagEnum(std::string_view inFlags, char inDelimiter) {
    using Bits = std::underlying_type_t<E>;
    Bits combined = 0;
    while (true) {
        const auto at = inFlags.find(inDelimiter);
        std::string_view piece = inFlags.substr(0, at);
        while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.front()))) piece.remove_prefix(1);
        while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.back()))) piece.remove_suffix(1);
        if (!piece.empty()) {
            std::string name(piece);
            for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const auto member = EnumFromName<E>(name);
            if (!member) throw std::invalid_argument("Unknown flag '" + std::string(piece) + "'");
            combined = static_cast<Bits>(combined | static_cast<Bits>(*member));
        }
        if (at == std::string_view::npos) break;
        inFlags.remove_prefix(at + 1);
    }
    return static_cast<E>(combined);
}

}  // namespace brim
