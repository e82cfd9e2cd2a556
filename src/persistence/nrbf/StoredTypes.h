#pragma once
// The stored value types and the archive's names, without the archive: what a class that is stored needs
// in its header (its fields' types, its Persist template and the polymorphic dispatch's declarations).
// Only the source files that write or read a file include Archive.h, whose templates do the work.

#include <array>
#include <cstdint>
#include <vector>

namespace brim::persist {

// A 128-bit identifier, stored in the serialiser's own form for identifiers.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};
    friend bool operator==(const Guid&, const Guid&) = default;
    bool IsEmpty() const { return *this == Guid{}; }
};

// A date and time as 100-nanosecond ticks since the first day of year 1, with its kind
// (0 unspecified, 1 universal, 2 local), stored in the serialiser's own form for dates.
struct DateTime {
    std::int64_t ticks = 0;
    std::uint8_t kind = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// A fixed-length set of bits, stored in the serialiser's own form for bit sets.
struct BitSet {
    std::vector<bool> bits;
    friend bool operator==(const BitSet&, const BitSet&) = default;
};

class ArchiveWriter;
class ArchiveReader;

}  // namespace brim::persist

// For a polymorphic stored class: declare in the class body...
#define BRIM_STORED_VIRTUAL                                      \
    virtual void PersistWith(::brim::persist::ArchiveWriter& a); \
    virtual void PersistWith(::brim::persist::ArchiveReader& a);
