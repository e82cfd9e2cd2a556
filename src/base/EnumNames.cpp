/*
 * Turns the text of an enum's member list into names and values. ParseMembers cuts the text at
 * commas and hands what stands after an equals sign to ReadValue, which splits a shift into two
 * numbers for ReadNumber. A value that cannot be read comes back as nullopt and ends in the
 * exception, so no member gets a guessed number.
 */
#include "base/EnumNames.h"

#include <cctype>
#include <charconv>

namespace brim::enums {

namespace {

std::string_view Trim(std::string_view inText) {
    while (!inText.empty() && std::isspace(static_cast<unsigned char>(inText.front()))) inText.remove_prefix(1);
    while (!inText.empty() && std::isspace(static_cast<unsigned char>(inText.back()))) inText.remove_suffix(1);
    return inText;
}

std::optional<long long> ReadNumber(std::string_view inText) {
    inText = Trim(inText);
    bool negative = false;
    // The sign comes off first so that the 0x test sees the digits: "-0x10" gives -16.
    if (!inText.empty() && inText.front() == '-') negative = true, inText.remove_prefix(1);
    int base = 10;
    if (inText.size() > 2 && inText[0] == '0' && (inText[1] == 'x' || inText[1] == 'X'))
        base = 16, inText.remove_prefix(2);
    long long value = 0;
    auto [end, error] = std::from_chars(inText.data(), inText.data() + inText.size(), value, base);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "4u".
    if (error != std::errc() || end != inText.data() + inText.size() || inText.empty()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<long long> ReadValue(std::string_view inText) {
    if (auto shift = inText.find("<<"); shift != std::string_view::npos) {
        auto left = ReadNumber(inText.substr(0, shift));
        auto right = ReadNumber(inText.substr(shift + 2));
        // A shift of 63 would reach the sign bit of a long long.
        if (!left || !right || *right < 0 || *right > 62) return std::nullopt;
        return *left << *right;
    }
    return ReadNumber(inText);
}

}  // namespace

std::vector<Entry> ParseMembers(std::string_view inEnumName, std::string_view inMembers) {
    std::vector<Entry> entries;
    long long next = 0;
    while (!inMembers.empty()) {
        const auto comma = inMembers.find(',');
        std::string_view member = Trim(inMembers.substr(0, comma));
        inMembers = comma == std::string_view::npos ? std::string_view{} : inMembers.substr(comma + 1);
        // A trailing comma leaves an empty piece, which takes no number.
        if (member.empty()) continue;
        long long value = next;
        if (auto equals = member.find('='); equals != std::string_view::npos) {
            auto read = ReadValue(member.substr(equals + 1));
            if (!read)
                throw std::logic_error("Enum " + std::string(inEnumName) + ": cannot read the value of '" +
                                       std::string(member) + "'");
            value = *read;
            member = Trim(member.substr(0, equals));
        }
        entries.push_back({std::string(member), value});
        // "A, B = 1 << 3, C" gives 0, 8 and 9.
        next = value + 1;
    }
    return entries;
}

}  // namespace brim::enums
