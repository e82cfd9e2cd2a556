#pragma once
// A decoded object graph: every object of a stream by its id, each a class with named member values, a
// string, or an array. Decoding checks every length against what remains and refuses anything it cannot
// account for, so that bytes from outside can at worst be refused, never crash or exhaust the game.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "persistence/nrbf/NrbfFormat.h"

namespace brim::nrbf {

// Thrown for every malformed, truncated or unsupported stream.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::None;
    std::uint64_t bits = 0;  // the primitive's raw little-endian bytes, widened
    std::string text;        // Char and Decimal primitives
    std::int32_t reference = 0;

    static Value Null() { return {}; }
    static Value Ref(std::int32_t inId) {
        Value v;
        v.kind = Kind::Reference;
        v.reference = inId;
        return v;
    }
};

struct ClassLayout {
    std::string name;
    std::int32_t libraryId = 0;  // 0 for system classes
    std::vector<std::string> memberNames;
    std::vector<BinaryType> memberTypes;          // empty when the record carried none
    std::vector<PrimitiveType> memberPrimitives;  // per member, for Primitive and PrimitiveArray
    std::vector<std::string> memberClassNames;    // per member, for SystemClass and Class
};

struct Object {
    enum class Kind : std::uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    std::shared_ptr<const ClassLayout> layout;        // Class
    std::vector<Value> values;                        // Class members, or Array elements
    std::string text;                                 // String
    PrimitiveType elementType = PrimitiveType::None;  // Array of primitives; None for objects/strings

    // The member value of that name, or nullptr.
    const Value* Member(std::string_view inName) const;
};

struct Limits {
    std::size_t maxObjects = 500'000;
    std::size_t maxValues = 2'000'000;
    std::size_t maxStringBytes = 1 << 20;
};

class Graph {
public:
    static Graph Decode(std::span<const std::uint8_t> inBytes, const Limits& inLimits = {});

    std::int32_t RootId() const { return rootId; }
    const Object* Find(std::int32_t inId) const;
    const Object& Get(std::int32_t inId) const;  // throws FormatError when missing
    std::size_t ObjectCount() const { return objects.size(); }

private:
    friend class Decoder;
    std::int32_t rootId = 0;
    std::unordered_map<std::int32_t, Object> objects;
    std::unordered_map<std::int32_t, std::string> libraries;
};

}  // namespace brim::nrbf
