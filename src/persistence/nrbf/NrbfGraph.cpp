/*
 * Turns a byte stream into a Graph: a table of objects by id, whose values are primitives, nulls
 * or references to other ids. Graph::Decode runs a Decoder once over the bytes. Run takes the
 * top-level records, and ReadObjectRecord handles each one, calling itself through the member and
 * array readers for nested objects. Those are stored under their own ids and leave only a
 * reference in the parent. References are not resolved while decoding, so an id may be used before
 * its object appears. Malformed input ends the decode with a FormatError.
 */
#include "persistence/nrbf/NrbfGraph.h"

#include <cstring>

namespace brim::nrbf {

// Searches the names in order and returns the first match, or null when there is no layout or no
// such name. The pointer leads into values, so it lasts only as long as that vector is left
// unchanged.
const Value* Object::Member(std::string_view inName) const {
    if (!layout) return nullptr;
    for (std::size_t i = 0; i < layout->memberNames.size() && i < values.size(); ++i)
        if (layout->memberNames[i] == inName) return &values[i];
    return nullptr;
}

const Object* Graph::Find(std::int32_t inId) const {
    auto it = objects.find(inId);
    return it == objects.end() ? nullptr : &it->second;
}

// This is where a dangling reference comes to light, since decoding checks only that the root
// exists.
const Object& Graph::Get(std::int32_t inId) const {
    if (const Object* object = Find(inId)) return *object;
    throw FormatError("reference to object " + std::to_string(inId) + ", which the stream does not hold");
}

// Reads records one after another. Every read checks the bytes that remain first.
class Decoder {
public:
    Decoder(std::span<const std::uint8_t> inBytes, const Limits& inLimits, Graph& outGraph)
        : bytes(inBytes), limits(inLimits), graph(outGraph), valueBudget(inLimits.maxValues) {}

    void Run() {
        if (ReadRecordType() != RecordType::SerializedStreamHeader) throw FormatError("missing stream header");
        graph.rootId = ReadInt32();
        ReadInt32();  // header id
        // The || fixes the order of the two reads: major version first, then minor.
        if (ReadInt32() != 1 || ReadInt32() != 0) throw FormatError("unsupported format version");
        for (;;) {
            RecordType type = ReadRecordType();
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            Value ignored;
            int nulls = 0;
            // Objects are stored in the graph as they are read, so the returned value can be
            // dropped here.
            ReadObjectRecord(type, ignored, nulls);
            if (nulls != 0) throw FormatError("null records at the top level");
        }
        // Tested only after MessageEnd because the header names the root before any object has
        // been read.
        if (!graph.Find(graph.rootId)) throw FormatError("the root object is missing");
    }

private:
    void Need(std::size_t inCount) const {
        // Subtracting from the size avoids the overflow that position + inCount could have, and
        // cannot go below zero because position never passes the end. With 10 bytes and position
        // 8, asking for 2 passes and 3 throws.
        if (inCount > bytes.size() - position) throw FormatError("the stream ends early");
    }
    std::uint8_t ReadByte() {
        Need(1);
        return bytes[position++];
    }
    template <typename T>
    T ReadRaw() {
        Need(sizeof(T));
        T value;
        std::memcpy(&value, bytes.data() + position, sizeof(T));
        position += sizeof(T);
        return value;
    }
    std::int32_t ReadInt32() { return ReadRaw<std::int32_t>(); }
    std::int32_t ReadCount(std::size_t inMinBytesEach) {
        std::int32_t count = ReadInt32();
        if (count < 0) throw FormatError("negative length");
        // Each element costs at least inMinBytesEach bytes; null runs are counted separately.
        if (inMinBytesEach > 0 && static_cast<std::size_t>(count) > (bytes.size() - position) / inMinBytesEach)
            throw FormatError("a length exceeds the bytes that remain");
        return count;
    }
    RecordType ReadRecordType() {
        std::uint8_t raw = ReadByte();
        // Every value up to 17 is a named record kind, so the cast below gives a known enumerator.
        if (raw > static_cast<std::uint8_t>(RecordType::ArraySingleString) || raw == 18 || raw == 19 || raw == 20)
            throw FormatError("unknown record type " + std::to_string(raw));
        return static_cast<RecordType>(raw);
    }
    std::string ReadString() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // A length takes at most five bytes, with shifts 0, 7, 14, 21 and 28. The bytes AC 02
            // give 44 + (2 << 7) = 300.
            if (shift > 28) throw FormatError("malformed string length");
            std::uint8_t b = ReadByte();
            length |= static_cast<std::uint32_t>(b & 0x7f) << shift;
            if ((b & 0x80) == 0) break;
        }
        // Both checks come before the string is built, so a false length causes no large
        // allocation.
        if (length > limits.maxStringBytes) throw FormatError("a string is too long");
        Need(length);
        std::string text(reinterpret_cast<const char*>(bytes.data() + position), length);
        position += length;
        return text;
    }
    std::int32_t ReadObjectId() {
        std::int32_t id = ReadInt32();
        if (id == 0) throw FormatError("object id 0");
        return id;
    }
    // Every member value and array element counts against one budget, so that a short stream cannot
    // describe a huge one (runs of nulls cost a few bytes each).
    void Spend(std::size_t inValues) {
        // Callers spend before they reserve or read. With 3 values left in the budget, an array of
        // 4 is refused before its first element.
        if (inValues > valueBudget) throw FormatError("the stream describes too many values");
        valueBudget -= inValues;
    }
    // Creates the empty entry for an id and returns it for filling. A second object with the same
    // id throws rather than replacing the first.
    Object& NewObject(std::int32_t inId) {
        if (graph.objects.size() >= limits.maxObjects) throw FormatError("too many objects");
        auto [it, inserted] = graph.objects.try_emplace(inId);
        if (!inserted) throw FormatError("object id " + std::to_string(inId) + " used twice");
        return it->second;
    }

    void ReadLibrary() {
        std::int32_t id = ReadInt32();
        // A repeated library id replaces the earlier name; unlike object ids, it is not an error.
        graph.libraries[id] = ReadString();
    }

    PrimitiveType ReadPrimitiveType() {
        std::uint8_t raw = ReadByte();
        // Kinds 17 and 18 pass here, and ReadPrimitive refuses them when a value of that kind is
        // read.
        if (raw == 0 || raw == 4 || raw > 18) throw FormatError("unknown primitive type " + std::to_string(raw));
        return static_cast<PrimitiveType>(raw);
    }

    Value ReadPrimitive(PrimitiveType inType) {
        Value v;
        v.kind = Value::Kind::Primitive;
        v.type = inType;
        if (inType == PrimitiveType::Char) {
            std::uint8_t lead = ReadByte();
            // The lead byte tells how many more follow: 41 stands alone, C3 takes one more and E2
            // takes two, as in the euro sign E2 82 AC.
            int extra = lead < 0x80 ? 0 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
            v.text.push_back(static_cast<char>(lead));
            for (int i = 0; i < extra; ++i) v.text.push_back(static_cast<char>(ReadByte()));
        } else if (inType == PrimitiveType::Decimal) {
            v.text = ReadString();
        } else if (inType == PrimitiveType::String || inType == PrimitiveType::Null) {
            throw FormatError("a primitive of kind string or null");
        } else {
            // Char, Decimal, String and Null are handled above and ReadPrimitiveType refuses 0, so
            // the size here is 1, 2, 4 or 8. The bytes are copied unconverted, and type tells how
            // to read them.
            int size = PrimitiveSize(inType);
            Need(static_cast<std::size_t>(size));
            std::memcpy(&v.bits, bytes.data() + position, static_cast<std::size_t>(size));
            position += static_cast<std::size_t>(size);
        }
        return v;
    }

    // The layout is shared: the layouts table and each object of the class hold the same one, so
    // it outlives the decoder.
    std::shared_ptr<ClassLayout> ReadClassInfo() {
        auto layout = std::make_shared<ClassLayout>();
        layout->name = ReadString();
        // Each name needs at least its length byte, so with 40 bytes left a count of 41 is refused
        // before the reserve.
        std::int32_t count = ReadCount(1);
        layout->memberNames.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) layout->memberNames.push_back(ReadString());
        return layout;
    }

    // Reads the type bytes of all members first and then their additional info, as the encoder
    // writes them. An Int32 member followed by a string member is stored as 00 01 08: the two
    // types, then the primitive kind of the first, with nothing more for the string.
    void ReadMemberTypes(ClassLayout& ioLayout) {
        const std::size_t count = ioLayout.memberNames.size();
        Need(count);
        ioLayout.memberTypes.resize(count);
        ioLayout.memberPrimitives.assign(count, PrimitiveType::None);
        ioLayout.memberClassNames.assign(count, {});
        for (std::size_t i = 0; i < count; ++i) {
            std::uint8_t raw = ReadByte();
            if (raw > 7) throw FormatError("unknown member type " + std::to_string(raw));
            ioLayout.memberTypes[i] = static_cast<BinaryType>(raw);
        }
        for (std::size_t i = 0; i < count; ++i)
            ReadAdditionalInfo(ioLayout.memberTypes[i], ioLayout.memberPrimitives[i], ioLayout.memberClassNames[i]);
    }

    void ReadAdditionalInfo(BinaryType inType, PrimitiveType& outPrimitive, std::string& outClass) {
        switch (inType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                outPrimitive = ReadPrimitiveType();
                break;
            case BinaryType::SystemClass:
                outClass = ReadString();
                break;
            case BinaryType::Class:
                outClass = ReadString();
                // Read only to step past it; leaving it out would shift everything after it by
                // four bytes.
                ReadInt32();  // library id
                break;
            default:
                break;
        }
    }

    // Reads the values of a class record's members. Members without type information are records.
    void ReadMembers(const ClassLayout& inLayout, Object& ioObject) {
        const std::size_t count = inLayout.memberNames.size();
        Spend(count);
        ioObject.values.reserve(count);
        int pendingNulls = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // One null record can cover several members. If the first of five members is a run of
            // 3, it yields one null and leaves 2 pending, so the next two members are filled
            // without reading and the fourth reads a new record.
            if (pendingNulls > 0) {
                --pendingNulls;
                ioObject.values.push_back(Value::Null());
                continue;
            }
            if (!inLayout.memberTypes.empty() && inLayout.memberTypes[i] == BinaryType::Primitive) {
                // A member declared primitive is stored as its bare value, so reading a record
                // type here would consume part of the data.
                ioObject.values.push_back(ReadPrimitive(inLayout.memberPrimitives[i]));
                continue;
            }
            Value value;
            ReadValueRecord(value, pendingNulls);
            ioObject.values.push_back(std::move(value));
        }
        if (pendingNulls > 0) throw FormatError("a run of nulls overflows its object");
    }

    // A record standing where a value is expected: a reference, a null run, a primitive or an object.
    void ReadValueRecord(Value& outValue, int& outExtraNulls) {
        RecordType type = ReadRecordType();
        // Library records may stand in front of a nested value. They are stored and skipped,
        // because ReadObjectRecord has no case for them and would throw.
        while (type == RecordType::BinaryLibrary) {
            ReadLibrary();
            type = ReadRecordType();
        }
        ReadObjectRecord(type, outValue, outExtraNulls);
    }

    void ReadObjectRecord(RecordType inType, Value& outValue, int& outExtraNulls) {
        // The guard lowers depth again on each return below. A top-level record is at depth 1, and
        // a string or reference inside an object counts as a level too, so a value inside 64
        // nested objects is already too deep.
        if (++depth > kMaxNesting) throw FormatError("objects nest too deeply");
        struct DepthGuard {
            int& d;
            ~DepthGuard() { --d; }
        } guard{depth};
        // Extra nulls are those beyond the one returned in outValue; resetting here means that
        // only the two run cases report any.
        outExtraNulls = 0;
        switch (inType) {
            case RecordType::MemberReference:
                outValue = Value::Ref(ReadInt32());
                return;
            case RecordType::ObjectNull:
                outValue = Value::Null();
                return;
            case RecordType::ObjectNullMultiple256:
                outValue = Value::Null();
                // A stored count of 5 gives one null in outValue and 4 extra; a count of 0 gives
                // -1 and throws.
                outExtraNulls = ReadByte() - 1;
                if (outExtraNulls < 0) throw FormatError("an empty run of nulls");
                return;
            case RecordType::ObjectNullMultiple: {
                outValue = Value::Null();
                std::int32_t n = ReadInt32();
                // Tested before the subtraction, so that the most negative count cannot overflow.
                if (n < 1) throw FormatError("an empty run of nulls");
                outExtraNulls = n - 1;
                return;
            }
            case RecordType::MemberPrimitiveTyped:
                outValue = ReadPrimitive(ReadPrimitiveType());
                return;
            case RecordType::BinaryObjectString: {
                std::int32_t id = ReadObjectId();
                Object& object = NewObject(id);
                object.kind = Object::Kind::String;
                object.text = ReadString();
                outValue = Value::Ref(id);
                return;
            }
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembers: {
                std::int32_t id = ReadObjectId();
                auto layout = ReadClassInfo();
                const bool typed = inType == RecordType::ClassWithMembersAndTypes ||
                                   inType == RecordType::SystemClassWithMembersAndTypes;
                if (typed) ReadMemberTypes(*layout);
                const bool user =
                    inType == RecordType::ClassWithMembersAndTypes || inType == RecordType::ClassWithMembers;
                // The library id stands after the member types and only in the two non-system
                // kinds, so it has to be read here, before the values.
                if (user) layout->libraryId = ReadInt32();
                // Registered before the body is read so that a member can be of the same class,
                // such as a list node whose next node is a ClassWithId naming this id.
                layouts[id] = layout;
                ReadClassBody(id, layout);
                outValue = Value::Ref(id);
                return;
            }
            case RecordType::ClassWithId: {
                std::int32_t id = ReadObjectId();
                std::int32_t metadataId = ReadInt32();
                auto it = layouts.find(metadataId);
                if (it == layouts.end())
                    throw FormatError("class metadata " + std::to_string(metadataId) + " not seen before");
                // Copies the shared pointer because reading the body may add layouts, and a rehash
                // would invalidate the iterator. Only full class records enter the table, so
                // metadataId cannot name another ClassWithId object.
                auto layout = it->second;
                ReadClassBody(id, layout);
                outValue = Value::Ref(id);
                return;
            }
            case RecordType::ArraySinglePrimitive: {
                std::int32_t id = ReadObjectId();
                std::int32_t length = ReadInt32();
                PrimitiveType type = ReadPrimitiveType();
                int size = PrimitiveSize(type);
                // Char and Decimal have size 0 and count as one byte each, which also avoids
                // dividing by zero. With 8 bytes left, an Int32 array may hold at most 2 elements.
                if (length < 0 || static_cast<std::size_t>(length) > (bytes.size() - position) / std::max(size, 1))
                    throw FormatError("an array length exceeds the bytes that remain");
                Spend(static_cast<std::size_t>(length));
                Object& object = NewObject(id);
                object.kind = Object::Kind::Array;
                object.elementType = type;
                object.values.reserve(static_cast<std::size_t>(length));
                // Reading primitives adds no objects to the graph, so the reference from NewObject
                // can be filled in place.
                for (std::int32_t i = 0; i < length; ++i) object.values.push_back(ReadPrimitive(type));
                outValue = Value::Ref(id);
                return;
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                std::int32_t id = ReadObjectId();
                std::int32_t length = ReadInt32();
                // Elements of both kinds are stored as records, so they share one reader; None
                // marks the array as not holding bare primitives.
                ReadArrayElements(id, length, PrimitiveType::None);
                outValue = Value::Ref(id);
                return;
            }
            case RecordType::BinaryArray: {
                std::int32_t id = ReadObjectId();
                auto arrayType = static_cast<BinaryArrayType>(ReadByte());
                std::int32_t rank = ReadInt32();
                // Other array kinds and ranks store several lengths or lower bounds, which the
                // reads below do not expect.
                if (arrayType != BinaryArrayType::Single || rank != 1)
                    throw FormatError("only single-dimension arrays are supported");
                std::int32_t length = ReadInt32();
                std::uint8_t rawType = ReadByte();
                if (rawType > 7) throw FormatError("unknown array element type");
                BinaryType elementType = static_cast<BinaryType>(rawType);
                PrimitiveType primitive = PrimitiveType::None;
                std::string className;
                // This must be read even where the class name goes unused, because the elements
                // start right after it.
                ReadAdditionalInfo(elementType, primitive, className);
                if (elementType == BinaryType::Primitive) {
                    int size = PrimitiveSize(primitive);
                    if (length < 0 || static_cast<std::size_t>(length) > (bytes.size() - position) / std::max(size, 1))
                        throw FormatError("an array length exceeds the bytes that remain");
                    Spend(static_cast<std::size_t>(length));
                    Object& object = NewObject(id);
                    object.kind = Object::Kind::Array;
                    object.elementType = primitive;
                    for (std::int32_t i = 0; i < length; ++i) object.values.push_back(ReadPrimitive(primitive));
                } else {
                    ReadArrayElements(id, length, PrimitiveType::None);
                }
                outValue = Value::Ref(id);
                return;
            }
            default:
                throw FormatError("unexpected record type " + std::to_string(static_cast<int>(inType)));
        }
    }

    void ReadClassBody(std::int32_t inId, const std::shared_ptr<ClassLayout>& inLayout) {
        // Built locally and stored last, because reading the members can add other objects to the
        // graph. Nested objects are therefore stored before the one that holds them, and a
        // repeated id is noticed only once the body has been read.
        Object object;
        object.kind = Object::Kind::Class;
        object.layout = inLayout;
        ReadMembers(*inLayout, object);
        NewObject(inId) = std::move(object);
    }

    void ReadArrayElements(std::int32_t inId, std::int32_t inLength, PrimitiveType inElementType) {
        if (inLength < 0) throw FormatError("negative array length");
        // The bytes that remain cannot bound this length, since a null run of five bytes may stand
        // for a great many elements. The value budget bounds it instead, and the vector grows only
        // as elements are read.
        Spend(static_cast<std::size_t>(inLength));
        Object object;
        object.kind = Object::Kind::Array;
        object.elementType = inElementType;
        std::int32_t filled = 0;
        while (filled < inLength) {
            Value value;
            int extraNulls = 0;
            ReadValueRecord(value, extraNulls);
            // With length 10 and 3 filled, a run of 7 has 6 extra nulls and just fits, while a run
            // of 8 has 7 and throws.
            if (extraNulls > inLength - filled - 1) throw FormatError("a run of nulls overflows its array");
            object.values.push_back(std::move(value));
            for (int i = 0; i < extraNulls; ++i) object.values.push_back(Value::Null());
            filled += 1 + extraNulls;
        }
        NewObject(inId) = std::move(object);
    }

    // Bounds the recursion, and with it the call stack that a deeply nested stream can use.
    static constexpr int kMaxNesting = 64;
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
    // Held by reference, like the graph below, so both must outlive the decoder; Decode uses it
    // only as a temporary.
    const Limits& limits;
    Graph& graph;
    int depth = 0;
    std::size_t valueBudget;
    // Keyed by the object id of the full class record, which is what a ClassWithId names as its
    // metadata id.
    std::unordered_map<std::int32_t, std::shared_ptr<ClassLayout>> layouts;
};

Graph Graph::Decode(std::span<const std::uint8_t> inBytes, const Limits& inLimits) {
    Graph graph;
    // If Run throws, the partly filled graph is destroyed with this frame, so a caller gets a
    // complete graph or none.
    Decoder(inBytes, inLimits, graph).Run();
    return graph;
}

}  // namespace brim::nrbf
