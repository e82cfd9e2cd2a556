#pragma once
// Enum names both ways. Declare an enumeration with BRIM_ENUM and it gains EnumName(value),
// EnumFromName<E>(text), EnumValues<E>() and EnumCount<E>(). Members may carry a value of the form
// "N", "0xN" or "1 << N"; the rest count on from the one before, as in C++.
//
//     BRIM_ENUM(ItemType, int, WEAPON = 1, SHIELD = 2, ARMOR = 4)
//
// Must stand at namespace scope. The table is read from the member list once, on first use.

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brim::enums {

struct Entry {
    std::string name;
    long long value;
};

// Splits "A, B = 4, C" into names and values. Throws std::logic_error on a value it cannot read.
std::vector<Entry> ParseMembers(std::string_view inEnumName, std::string_view inMembers);

template <typename E>
struct Table {
    std::vector<Entry> entries;
    std::vector<E> values;
};

}  // namespace brim::enums

#define BRIM_ENUM(Name, Underlying, ...)                                                                      \
    enum class Name : Underlying { __VA_ARGS__ };                                                             \
    [[maybe_unused]] inline const ::brim::enums::Table<Name>& BrimEnumTable(Name) {                           \
        static const ::brim::enums::Table<Name> table = [] {                                                  \
            ::brim::enums::Table<Name> result;                                                                \
            result.entries = ::brim::enums::ParseMembers(#Name, #__VA_ARGS__);                                \
            for (const auto& entry : result.entries) result.values.push_back(static_cast<Name>(entry.value)); \
            return result;                                                                                    \
        }();                                                                                                  \
        return table;                                                                                         \
    }

namespace brim {

template <typename E>
concept NamedEnum = requires(E e) {
    BrimEnumTable(e);
};

// The member's name; for a value with no member, its number as text.
template <NamedEnum E>
std::string_view EnumName(E inValue) {
    const auto& table = BrimEnumTable(E{});
    for (const auto& entry : table.entries)
        if (entry.value == static_cast<long long>(inValue)) return entry.name;
    thread_local std::string number;
    number = std::to_string(static_cast<long long>(inValue));
    return number;
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view inName) {
    const auto& table = BrimEnumTable(E{});
    for (std::size_t i = 0; i < table.entries.size(); ++i)
        if (table.entries[i].name == inName) return table.values[i];
    return std::nullopt;
}

// Like EnumFromName, but an unknown name is a data error.
template <NamedEnum E>
E EnumFromNameOrThrow(std::string_view inName, std::string_view inWhat) {
    if (auto value = EnumFromName<E>(inName)) return *value;
    throw std::invalid_argument("Unknown " + std::string(inWhat) + " '" + std::string(inName) + "'");
}

template <NamedEnum E>
std::span<const E> EnumValues() {
    return BrimEnumTable(E{}).values;
}

template <NamedEnum E>
std::size_t EnumCount() {
    return BrimEnumTable(E{}).values.size();
}

template <NamedEnum E>
bool EnumIsMember(E inValue) {
    for (E value : EnumValues<E>())
        if (value == inValue) return true;
    return false;
}

}  // namespace brim
