/*
 * Appends records to one growing byte buffer, so the order of calls is the order in the stream.
 * Header must come first and End last, as the decoder expects. The class and array calls write
 * only the opening of a record, and the caller must follow them with exactly as many values as
 * were declared. Object ids, counts and the order of records are the caller's to keep right.
 */
#pragma once
// Low-level record writing: the stream header, libraries, class records with their member types,
// strings, arrays and references. The archive above it decides what to write; this only spells it.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/nrbf/NrbfFormat.h"

namespace brim::nrbf {

// How one member is declared in a class record.
struct MemberType {
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
};

class Encoder {
public:
    // The reference is mutable, so a caller can append to the buffer directly or move the finished
    // stream out.
    std::vector<std::uint8_t>& Bytes() { return bytes; }

    void Byte(std::uint8_t inValue) { bytes.push_back(inValue); }
    void Record(RecordType inType) { Byte(static_cast<std::uint8_t>(inType)); }
    template <typename T>
    void Raw(T inValue) {
        const std::size_t at = bytes.size();
        bytes.resize(at + sizeof(T));
        // Copies the value in the host's byte order, which agrees with the little-endian format on
        // little-endian machines.
        std::memcpy(bytes.data() + at, &inValue, sizeof(T));
    }
    void Int32(std::int32_t inValue) { Raw(inValue); }
    void String(std::string_view inText) {
        auto length = static_cast<std::uint32_t>(inText.size());
        // The length goes out seven bits at a time, lowest first, with the high bit set while more
        // follow: 300 becomes AC 02. The do-while makes an empty string still write its single 0
        // byte.
        do {
            std::uint8_t b = length & 0x7f;
            length >>= 7;
            Byte(length ? (b | 0x80) : b);
        } while (length);
        bytes.insert(bytes.end(), inText.begin(), inText.end());
    }

    void Header(std::int32_t inRootId) {
        Record(RecordType::SerializedStreamHeader);
        Int32(inRootId);
        // Header id -1, then major version 1 and minor version 0; the decoder refuses any other
        // version.
        Int32(-1);
        Int32(1);
        Int32(0);
    }
    void Library(std::int32_t inId, std::string_view inName) {
        Record(RecordType::BinaryLibrary);
        Int32(inId);
        String(inName);
    }
    void End() { Record(RecordType::MessageEnd); }
    void Null() { Record(RecordType::ObjectNull); }
    void Reference(std::int32_t inId) {
        Record(RecordType::MemberReference);
        Int32(inId);
    }
    void StringObject(std::int32_t inId, std::string_view inText) {
        Record(RecordType::BinaryObjectString);
        Int32(inId);
        String(inText);
    }

    // A class record with its member names and types; libraryId 0 writes a system class.
    void ClassWithTypes(std::int32_t inId, std::string_view inName, const std::vector<std::string_view>& inNames,
                        const std::vector<MemberType>& inTypes, std::int32_t inLibraryId) {
        Record(inLibraryId == 0 ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
        Int32(inId);
        String(inName);
        Int32(static_cast<std::int32_t>(inNames.size()));
        for (auto name : inNames) String(name);
        // All the type bytes come before the first additional info, so this needs two loops. The
        // names and types must be equally many, since only the count of names is stored.
        for (const auto& type : inTypes) Byte(static_cast<std::uint8_t>(type.type));
        for (const auto& type : inTypes) AdditionalInfo(type, inLibraryId);
        if (inLibraryId != 0) Int32(inLibraryId);
    }
    // Reuses the names and types of an earlier full class record, whose object id is inMetadataId.
    // The member values follow in that record's order.
    void ClassWithId(std::int32_t inId, std::int32_t inMetadataId) {
        Record(RecordType::ClassWithId);
        Int32(inId);
        Int32(inMetadataId);
    }

    void AdditionalInfo(const MemberType& inType, std::int32_t inLibraryId) {
        switch (inType.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                Byte(static_cast<std::uint8_t>(inType.primitive));
                break;
            case BinaryType::SystemClass:
                String(inType.className);
                break;
            case BinaryType::Class:
                // A member's class is written with the library of the class that holds it, so both
                // must come from the same one.
                String(inType.className);
                Int32(inLibraryId);
                break;
            default:
                break;
        }
    }

    // The elements follow as bare values, with no record byte before each one.
    void PrimitiveArrayHeader(std::int32_t inId, std::int32_t inLength, PrimitiveType inType) {
        Record(RecordType::ArraySinglePrimitive);
        Int32(inId);
        Int32(inLength);
        Byte(static_cast<std::uint8_t>(inType));
    }
    // Unlike primitive elements, each string element follows as a record: a StringObject, a
    // Reference or a Null.
    void StringArrayHeader(std::int32_t inId, std::int32_t inLength) {
        Record(RecordType::ArraySingleString);
        Int32(inId);
        Int32(inLength);
    }
    // A one-dimensional array whose elements are objects of one class.
    void ClassArrayHeader(std::int32_t inId, std::int32_t inLength, std::string_view inClass,
                          std::int32_t inLibraryId) {
        Record(RecordType::BinaryArray);
        Int32(inId);
        Byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
        // This is the rank. The Single kind has no lower bounds, so the one length follows
        // directly.
        Int32(1);
        Int32(inLength);
        Byte(static_cast<std::uint8_t>(BinaryType::Class));
        String(inClass);
        Int32(inLibraryId);
    }

private:
    std::vector<std::uint8_t> bytes;
};

}  // namespace brim::nrbf
