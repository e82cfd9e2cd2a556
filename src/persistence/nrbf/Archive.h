/*
 * Converts object graphs to and from a binary record stream by running one Persist field list per
 * class against a writer or a reader. On the way out, Write gives the root an id and queues it;
 * Drain takes queued objects in turn, and each collects its members, queues whatever it refers to
 * and is then emitted as one record, so writing is breadth first. On the way in, Read decodes the
 * stream into a graph and binds it depth first from the root, with Descent moving the current
 * object and prefix down and back. Both sides must agree on the prefix rule and on the member
 * names of the built-in shapes.
 */
#pragma once
// One field list per stored class serves both writing and reading. A stored class names itself and
// lists its fields once:
//
//     struct Quest {
//         static constexpr std::string_view kStoredName = "Brimhold.Quest";
//         template <typename A> void Persist(A& a) {
//             a.Field("_id", id);
//             a.Field("_tasks", tasks);          // a std::vector is stored as a list
//             a.Field("_rewardClaimed", rewardClaimed);
//         }
//     };
//
// ArchiveWriter turns an object graph into the binary record stream; ArchiveReader binds a decoded
// stream back onto live objects, refusing any class, enumeration value or shape it does not expect.
// A member the reader does not find takes its zero value; a member it does not ask for is skipped.
// Base-class fields go through Base(), which stores them as "BaseName+field" after the class's own.
// Polymorphic classes (an Item that may be an EnhancedItem) declare BRIM_STORED_VIRTUAL in the
// class and BRIM_STORED_VIRTUAL_IMPL in one source file, and give the root of the family a static
// CreateStored(className) that returns the right empty object or nullptr.

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/BigInteger.h"
#include "base/EnumNames.h"
#include "persistence/nrbf/NrbfEncoder.h"
#include "persistence/nrbf/NrbfGraph.h"
#include "persistence/nrbf/StoredTypes.h"

namespace brim::persist {

// Written in the Library record and inside the generic list names. ArchiveReader itself compares
// class names, not this text; for lists it compares just the part before the element type.
inline constexpr std::string_view kLibraryName = "Brimhold, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null";

// Having a kStoredName is the whole test. A class that has one but no usable Persist passes here
// and fails to compile later, inside the writer or reader.
template <typename T>
concept StoredClass = requires {
    { T::kStoredName } -> std::convertible_to<std::string_view>;
};

// Decides whether the object's run-time class or the static type T names the record and lists its
// fields. A class that lacks one of these members drops to the static path without an error, and a
// derived object held through it is then written as a plain T.
template <typename T>
concept PolymorphicStored = StoredClass<T> && requires(T& t, ArchiveWriter& w, ArchiveReader& r) {
    { t.StoredName() } -> std::convertible_to<std::string_view>;
    t.PersistWith(w);
    t.PersistWith(r);
};

// Values stored inline in their owner's record, without an id of their own. Plain char is left
// out, so a char field stops the build at a static_assert, while signed char and unsigned char are
// stored as SByte and Byte.
template <typename T>
concept StoredPrimitive =
    std::same_as<T, bool> ||(std::integral<T> && !std::same_as<T, char>) || std::floating_point<T> || std::is_enum_v<T>;

namespace detail {

template <typename T>
constexpr nrbf::PrimitiveType PrimitiveOf() {
    using nrbf::PrimitiveType;
    // The order of the tests matters. bool is an unsigned type of one byte and would come out as
    // Byte if it were tested later, and float counts as signed with four bytes and would come out
    // as Int32.
    if constexpr (std::is_enum_v<T>)
        return PrimitiveType::Int32;
    else if constexpr (std::same_as<T, bool>)
        return PrimitiveType::Boolean;
    else if constexpr (std::same_as<T, float>)
        return PrimitiveType::Single;
    else if constexpr (std::same_as<T, double>)
        return PrimitiveType::Double;
    else if constexpr (std::is_signed_v<T> && sizeof(T) == 1)
        return PrimitiveType::SByte;
    else if constexpr (std::is_unsigned_v<T> && sizeof(T) == 1)
        return PrimitiveType::Byte;
    else if constexpr (std::is_signed_v<T> && sizeof(T) == 2)
        return PrimitiveType::Int16;
    else if constexpr (std::is_unsigned_v<T> && sizeof(T) == 2)
        return PrimitiveType::UInt16;
    else if constexpr (std::is_signed_v<T> && sizeof(T) == 4)
        return PrimitiveType::Int32;
    else if constexpr (std::is_unsigned_v<T> && sizeof(T) == 4)
        return PrimitiveType::UInt32;
    else if constexpr (std::is_signed_v<T> && sizeof(T) == 8)
        return PrimitiveType::Int64;
    else
        return PrimitiveType::UInt64;
}

std::string_view PrimitiveTypeName(nrbf::PrimitiveType inType);

// Lets the field code recognise a vector at compile time and name its element type. Element exists
// only in the matching specialisation, so it may be used only after value has been tested.
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

// The short name of a stored class: what follows its last '.'.
constexpr std::string_view ShortName(std::string_view inName) {
    // For "Brimhold.Quest" the last dot is at index 8, so the result is "Quest"; a name without a
    // dot comes back whole. The result is a view into inName and lives no longer than that text.
    auto dot = inName.rfind('.');
    return dot == std::string_view::npos ? inName : inName.substr(dot + 1);
}

// The full type name of T as the record stream spells it, for generic list names.
template <typename T>
std::string TypeName() {
    // A shared pointer is named after the class it points to, so a list of pointers and a list of
    // values of one class get the same list name. Types matched by no branch become System.Object,
    // which the reader tolerates because it checks a list's name only up to the element type.
    if constexpr (StoredPrimitive<T>)
        return std::string(PrimitiveTypeName(PrimitiveOf<T>()));
    else if constexpr (std::same_as<T, std::string>)
        return "System.String";
    else if constexpr (IsSharedPtr<T>::value)
        return TypeName<typename IsSharedPtr<T>::Element>();
    else if constexpr (StoredClass<T>)
        return std::string(T::kStoredName) + ", " + std::string(kLibraryName);
    else if constexpr (std::same_as<T, BigInteger>)
        return "Brimhold.BigInteger, " + std::string(kLibraryName);
    else
        return "System.Object";
}

}  // namespace detail

// Holds the state of one Write call: the queue of objects still to be emitted, the ids given out
// and the class layouts already described. A fresh writer is made for each stream, so no id or
// layout carries over.
class ArchiveWriter {
public:
    // The root is queued first because the header needs its id, and nothing of it is emitted until
    // Drain. The library record goes out before any class record that refers to it. Queued work
    // keeps addresses into inRoot and everything below it, so none of those objects may change or
    // move before this returns.
    template <StoredClass T>
    static std::vector<std::uint8_t> Write(const T& inRoot) {
        ArchiveWriter writer;
        const std::int32_t rootId = writer.DeferClass(inRoot);
        writer.encoder.Header(rootId);
        writer.encoder.Library(kLibraryId, kLibraryName);
        writer.Drain();
        writer.encoder.End();
        return std::move(writer.encoder.Bytes());
    }

    // Primitives, dates and text are copied into the member at once, so locals may be passed for
    // them. Lists and class values are remembered by address and read later in Drain, so a
    // temporary or local passed here would be gone by then.
    template <typename T>
    void Field(std::string_view inName, const T& inValue) {
        Member& member = AddMember(inName);
        if constexpr (StoredPrimitive<T>) {
            member.type = {nrbf::BinaryType::Primitive, detail::PrimitiveOf<T>(), {}};
            member.kind = Member::Kind::Primitive;
            member.size = sizeof(T) == 1 ? 1 : static_cast<std::uint8_t>(sizeof(T));
            // An enumeration is stored as a four-byte Int32 whatever its underlying type, matching
            // PrimitiveOf. For the other primitives the value's own bytes are copied to the front
            // of bits, and WriteClass copies the same number back out, so the stream takes the
            // byte order of the host.
            if constexpr (std::is_enum_v<T>) {
                auto value = static_cast<std::int32_t>(inValue);
                std::memcpy(&member.bits, &value, 4);
                member.size = 4;
            } else {
                std::memcpy(&member.bits, &inValue, sizeof(T));
            }
        } else if constexpr (std::same_as<T, std::string>) {
            member.type = {nrbf::BinaryType::String, {}, {}};
            member.kind = Member::Kind::String;
            member.text = inValue;
        } else if constexpr (std::same_as<T, DateTime>) {
            member.type = {nrbf::BinaryType::Primitive, nrbf::PrimitiveType::DateTime, {}};
            member.kind = Member::Kind::Primitive;
            member.size = 8;
            // Packs a date into eight bytes: the ticks in the low 62 bits and the kind in the top
            // two. Kind 1 with 5 ticks gives 0x4000000000000005, which the reader splits again
            // with the same mask and a shift by 62.
            std::uint64_t bits = (static_cast<std::uint64_t>(inValue.ticks) & 0x3fffffffffffffffULL) |
                                 (static_cast<std::uint64_t>(inValue.kind & 3u) << 62);
            member.bits = bits;
        } else if constexpr (detail::IsSharedPtr<T>::value) {
            using E = typename detail::IsSharedPtr<T>::Element;
            // The declared class is that of the pointer's static type, even for null or for a
            // derived object; the object's actual class name goes into its own record.
            member.type = {nrbf::BinaryType::Class, {}, std::string(E::kStoredName)};
            if (!inValue) {
                member.kind = Member::Kind::Null;
            } else {
                member.kind = Member::Kind::Reference;
                member.reference = DeferShared(inValue);
            }
        } else if constexpr (detail::IsVector<T>::value) {
            // The vector becomes a separate list object that in turn refers to an array object, so
            // one vector field yields two queued records. An empty vector still produces both,
            // with _size 0.
            member.type = {nrbf::BinaryType::SystemClass, {}, ListName<typename detail::IsVector<T>::Element>()};
            member.kind = Member::Kind::Reference;
            member.reference = DeferList(inValue);
        } else {
            member.type = DeclaredType<T>();
            member.kind = Member::Kind::Reference;
            member.reference = DeferValue(inValue);
        }
    }

    // A std::vector stored as a plain array rather than a list.
    template <typename T>
    void Array(std::string_view inName, const std::vector<T>& inValues) {
        // The reference points into the frame's vector and is invalidated by the next AddMember on
        // the same frame. It can be used across the Defer calls because those only queue work and
        // add no member.
        Member& member = AddMember(inName);
        if constexpr (StoredPrimitive<T>)
            member.type = {nrbf::BinaryType::PrimitiveArray, detail::PrimitiveOf<T>(), {}};
        else if constexpr (std::same_as<T, std::string>)
            member.type = {nrbf::BinaryType::StringArray, {}, {}};
        else
            member.type = {nrbf::BinaryType::Class, {}, ClassName<T>() + "[]"};
        member.kind = Member::Kind::Reference;
        member.reference = DeferArray(inValues);
    }

    // Runs B's own field list on the base part of the object, adding to the same record as the
    // derived fields. With B stored as "Brimhold.Item", a field "_id" becomes "Item+_id", which
    // keeps it apart from a derived "_id". A base inside a base replaces the prefix rather than
    // extending it, and the old one is put back afterwards.
    template <StoredClass B>
    void Base(const B& inBase) {
        std::string saved = prefix;
        prefix = std::string(detail::ShortName(B::kStoredName)) + "+";
        // Persist is one non-const template shared with the reader, hence the cast. A Persist body
        // must therefore not modify the object when it is given a writer.
        const_cast<B&>(inBase).B::template Persist<ArchiveWriter>(*this);
        prefix = std::move(saved);
    }

private:
    // WriteClass is given this id for the game's own classes and 0 for System ones.
    static constexpr std::int32_t kLibraryId = 2;

    // One collected field, kept until its class record can be written. The kind tells which of the
    // other parts counts: size and bits for Primitive, text for String, reference for Reference,
    // none for Null.
    struct Member {
        enum class Kind : std::uint8_t { Primitive, String, Reference, Null };
        std::string name;
        nrbf::MemberType type;
        Kind kind = Kind::Null;
        std::uint8_t size = 0;
        std::uint64_t bits = 0;
        std::string text;
        std::int32_t reference = 0;
    };
    // The members of the one object being written, in the order its body added them. That order is
    // also the order of the values in the record.
    struct Frame {
        std::vector<Member> members;
    };

    Member& AddMember(std::string_view inName) {
        Member& member = current->members.emplace_back();
        member.name = prefix;
        member.name += inName;
        return member;
    }

    // A type without a branch here stops the build, so a new storable type needs a branch here,
    // one in DeferValue and one in ReadValue.
    template <typename T>
    static std::string ClassName() {
        if constexpr (detail::IsSharedPtr<T>::value)
            return std::string(detail::IsSharedPtr<T>::Element::kStoredName);
        else if constexpr (StoredClass<T>)
            return std::string(T::kStoredName);
        else if constexpr (std::same_as<T, BigInteger>)
            return "Brimhold.BigInteger";
        else if constexpr (std::same_as<T, Guid>)
            return "System.Guid";
        else if constexpr (std::same_as<T, BitSet>)
            return "System.Collections.BitArray";
        else
            static_assert(sizeof(T) == 0, "this type cannot be stored");
    }

    // Guid and BitSet are declared as system classes, in step with the library id 0 that
    // DeferValue passes to WriteClass for them.
    template <typename T>
    static nrbf::MemberType DeclaredType() {
        if constexpr (std::same_as<T, Guid> || std::same_as<T, BitSet>)
            return {nrbf::BinaryType::SystemClass, {}, ClassName<T>()};
        else
            return {nrbf::BinaryType::Class, {}, ClassName<T>()};
    }

    template <typename E>
    static std::string ListName() {
        return "System.Collections.Generic.List`1[[" + detail::TypeName<E>() + "]]";
    }

    // Ids are handed out when an object is queued, while text takes its id when it is emitted, so
    // ids do not rise strictly in stream order.
    std::int32_t NewId() { return nextId++; }

    // Queues an object to be written after the current one and returns its id.
    std::int32_t Defer(std::function<void()> inWrite) {
        // The two queues move in step: each push here adds one entry to both and Drain takes one
        // from both. Pushing to one alone would give every later object the wrong id.
        pending.push_back(std::move(inWrite));
        return pendingIds.emplace_back(NewId());
    }

    // Running an object usually queues more, so the loop goes on until the whole reachable graph
    // is out. The function is moved out of the queue before it runs, which keeps any arrays it
    // owns alive during the call. A deep chain of objects costs queue entries here, not stack.
    void Drain() {
        while (!pending.empty()) {
            auto write = std::move(pending.front());
            pending.pop_front();
            currentId = pendingIds.front();
            pendingIds.pop_front();
            write();
        }
    }

    // Each call makes a new record, even for an address queued before; only DeferShared recognises
    // repeats. A value embedded in its owner is therefore written once for each place that holds
    // it.
    template <typename T>
    std::int32_t DeferClass(const T& inValue) {
        return Defer([this, value = &inValue] {
            std::string name;
            if constexpr (PolymorphicStored<T>)
                name = std::string(value->StoredName());
            else
                name = std::string(T::kStoredName);
            WriteClass(name, kLibraryId, [&] {
                if constexpr (PolymorphicStored<T>)
                    const_cast<T*>(value)->PersistWith(*this);
                else
                    const_cast<T*>(value)->template Persist<ArchiveWriter>(*this);
            });
        });
    }

    template <typename T>
    std::int32_t DeferShared(const std::shared_ptr<T>& inValue) {
        // The address is the identity: a second pointer to the same object gets the first one's
        // id, so sharing survives and a cycle ends. DeferClass only queues and does not touch this
        // map, so the iterator is still valid when the id is stored. The reader accepts one
        // pointer type per object, so all pointers to it should be declared with the same class.
        auto [it, inserted] = sharedIds.try_emplace(inValue.get(), 0);
        if (!inserted) return it->second;
        return it->second = DeferClass(*inValue);
    }

    // Queues a non-pointer value by its type. The built-in shapes are spelled out by hand here,
    // and their class and member names must match the branches in ReadValue exactly.
    template <typename T>
    std::int32_t DeferValue(const T& inValue) {
        if constexpr (StoredClass<T>) {
            return DeferClass(inValue);
        } else if constexpr (std::same_as<T, BigInteger>) {
            return Defer([this, value = &inValue] {
                WriteClass("Brimhold.BigInteger", kLibraryId, [&] {
                    Member& digits = AddMember("m_digits");
                    digits.type = {nrbf::BinaryType::Class, {}, "Brimhold.DigitsArray"};
                    digits.kind = Member::Kind::Reference;
                    // The words are captured by value, so they live in the queue until the digits
                    // object is written. OwnedArrayField then receives a copy, which is why
                    // words.size() on the next line still counts them all.
                    digits.reference = Defer([this, words = value->MagnitudeWords()] {
                        WriteClass("Brimhold.DigitsArray", kLibraryId, [&] {
                            OwnedArrayField("m_data", words);
                            Field("m_dataUsed", static_cast<std::int32_t>(words.size()));
                        });
                    });
                    Field("m_negative", value->Sign() < 0);
                });
            });
        } else if constexpr (std::same_as<T, Guid>) {
            return Defer([this, value = &inValue] {
                WriteClass("System.Guid", 0, [&] {
                    // The first eight of the sixteen bytes are stored as one 32-bit and two 16-bit
                    // numbers in host byte order, and the last eight one by one as _d to _k. The
                    // reader puts them back with the same copies, so the bytes survive the round
                    // trip unchanged.
                    const auto& b = value->bytes;
                    std::int32_t a;
                    std::int16_t bb, c;
                    std::memcpy(&a, b.data(), 4);
                    std::memcpy(&bb, b.data() + 4, 2);
                    std::memcpy(&c, b.data() + 6, 2);
                    Field("_a", a);
                    Field("_b", bb);
                    Field("_c", c);
                    static constexpr std::array<std::string_view, 8> names{"_d", "_e", "_f", "_g",
                                                                           "_h", "_i", "_j", "_k"};
                    for (int i = 0; i < 8; ++i) Field(names[i], b[8 + i]);
                });
            });
        } else if constexpr (std::same_as<T, BitSet>) {
            return Defer([this, value = &inValue] {
                WriteClass("System.Collections.BitArray", 0, [&] {
                    // Packs the bits 32 to a word, lowest bit first, rounding the word count up.
                    // For 40 bits that is (40 + 31) / 32 = 2 words, and bit 33 lands in word 1 as
                    // 1u << 1. The work is done unsigned so that bit 31 can be set without
                    // touching signed arithmetic.
                    std::vector<std::int32_t> words((value->bits.size() + 31) / 32, 0);
                    for (std::size_t i = 0; i < value->bits.size(); ++i)
                        if (value->bits[i])
                            words[i / 32] =
                                static_cast<std::int32_t>(static_cast<std::uint32_t>(words[i / 32]) | (1u << (i % 32)));
                    OwnedArrayField("m_array", std::move(words));
                    Field("m_length", static_cast<std::int32_t>(value->bits.size()));
                    Field("_version", std::int32_t{0});
                });
            });
        } else {
            static_assert(sizeof(T) == 0, "this type cannot be stored");
        }
    }

    // Writes the three members of a list object. The array holds exactly the elements in use, so
    // _size equals its length here, though the reader also accepts spare slots. The reader does
    // not ask for _version.
    template <typename E>
    std::int32_t DeferList(const std::vector<E>& inValues) {
        return Defer([this, values = &inValues] {
            WriteClass(ListName<E>(), 0, [&] {
                Array("_items", *values);
                Field("_size", static_cast<std::int32_t>(values->size()));
                Field("_version", std::int32_t{0});
            });
        });
    }

    template <typename E>
    std::int32_t DeferArray(const std::vector<E>& inValues) {
        return Defer([this, values = &inValues] { WriteArray(*values); });
    }
    // For arrays made while writing (digits, bit words): the queue keeps them alive.
    template <typename E>
    std::int32_t DeferOwnedArray(std::vector<E> inValues) {
        return Defer([this, values = std::move(inValues)] { WriteArray(values); });
    }
    // For numbers built during writing, whose vector would be gone by the time the array is
    // emitted. Array() is for vectors that belong to the live object graph.
    template <typename E>
    void OwnedArrayField(std::string_view inName, std::vector<E> inValues) {
        Member& member = AddMember(inName);
        member.type = {nrbf::BinaryType::PrimitiveArray, detail::PrimitiveOf<E>(), {}};
        member.kind = Member::Kind::Reference;
        member.reference = DeferOwnedArray(std::move(inValues));
    }

    template <typename E>
    void WriteArray(const std::vector<E>& inValues) {
        // The header announces the length, so exactly that many element records must follow with
        // nothing in between. Deferring class elements keeps to this: each slot receives a
        // reference and the objects themselves come later.
        const std::int32_t id = currentId;
        const auto length = static_cast<std::int32_t>(inValues.size());
        if constexpr (StoredPrimitive<E>) {
            encoder.PrimitiveArrayHeader(id, length, detail::PrimitiveOf<E>());
            for (const E& element : inValues) {
                if constexpr (std::is_enum_v<E>)
                    encoder.Raw(static_cast<std::int32_t>(element));
                else if constexpr (std::same_as<E, bool>)
                    encoder.Byte(element ? 1 : 0);
                else
                    encoder.Raw(element);
            }
        } else if constexpr (std::same_as<E, std::string>) {
            encoder.StringArrayHeader(id, length);
            for (const auto& element : inValues) encoder.StringObject(NewId(), element);
        } else {
            encoder.ClassArrayHeader(id, length, ClassName<E>(), kLibraryId);
            for (const auto& element : inValues) {
                if constexpr (detail::IsSharedPtr<E>::value) {
                    // A null pointer still takes its slot as a null record, so element positions
                    // are kept. Elements held by value always get a reference to a record of their
                    // own.
                    if (!element)
                        encoder.Null();
                    else
                        encoder.Reference(DeferShared(element));
                } else {
                    encoder.Reference(DeferValue(element));
                }
            }
        }
    }

    // The body runs before anything is emitted because the class record lists all member names and
    // types ahead of the values. It fills a local frame under an empty prefix, so the names inside
    // do not inherit a base prefix, and the previous frame and prefix are then restored.
    template <typename Body>
    void WriteClass(const std::string& inName, std::int32_t inLibraryId, Body&& inBody) {
        const std::int32_t id = currentId;
        Frame frame;
        Frame* saved = current;
        std::string savedPrefix = std::move(prefix);
        prefix.clear();
        current = &frame;
        inBody();
        current = saved;
        prefix = std::move(savedPrefix);

        // A class already described with the same members refers to that description.
        auto known = layouts.find(inName);
        // Reuse needs the same member count, names and order. Member types are not compared, so a
        // class must keep the type of a given field name fixed within one stream. A second Quest
        // with the same fields is written as its own id plus the id of the first Quest's record.
        bool reuse = known != layouts.end() && known->second.names.size() == frame.members.size();
        if (reuse)
            for (std::size_t i = 0; i < frame.members.size() && reuse; ++i)
                reuse = known->second.names[i] == frame.members[i].name;
        if (reuse) {
            encoder.ClassWithId(id, known->second.metadataId);
        } else {
            std::vector<std::string_view> names;
            std::vector<nrbf::MemberType> types;
            for (const auto& member : frame.members) names.push_back(member.name), types.push_back(member.type);
            encoder.ClassWithTypes(id, inName, names, types, inLibraryId);
            // When the member names differ from the known layout, the new description replaces the
            // old one, so later objects are compared with the latest layout.
            auto& layout = layouts[inName];
            layout.metadataId = id;
            layout.names.clear();
            for (const auto& member : frame.members) layout.names.push_back(member.name);
        }
        for (const auto& member : frame.members) {
            switch (member.kind) {
                case Member::Kind::Primitive: {
                    // Appends the stored bytes without a tag: a member's type was given in the
                    // class description, so a size that disagreed with it would shift everything
                    // after it.
                    const std::size_t at = encoder.Bytes().size();
                    encoder.Bytes().resize(at + member.size);
                    std::memcpy(encoder.Bytes().data() + at, &member.bits, member.size);
                    break;
                }
                case Member::Kind::String:
                    // Text is written in place with a fresh id for each occurrence, so equal
                    // strings are repeated. Empty text is written as an empty string, not as null.
                    encoder.StringObject(NewId(), member.text);
                    break;
                case Member::Kind::Reference:
                    encoder.Reference(member.reference);
                    break;
                case Member::Kind::Null:
                    encoder.Null();
                    break;
            }
        }
    }

    struct KnownLayout {
        std::int32_t metadataId = 0;
        std::vector<std::string> names;
    };

    nrbf::Encoder encoder;
    std::int32_t nextId = 1;
    std::int32_t currentId = 0;
    Frame* current = nullptr;
    std::string prefix;
    std::deque<std::function<void()>> pending;
    std::deque<std::int32_t> pendingIds;
    // Object address to id, filled for objects reached through a shared_ptr.
    std::unordered_map<const void*, std::int32_t> sharedIds;
    std::unordered_map<std::string, KnownLayout> layouts;
};

// Walks a decoded graph and fills live objects from it. What it tracks is the object being read,
// the field prefix, the nesting depth and the shared objects already made.
class ArchiveReader {
public:
    // Decodes inBytes and binds the root onto outRoot. Throws nrbf::FormatError on anything it refuses.
    template <StoredClass T>
    static void Read(std::span<const std::uint8_t> inBytes, T& outRoot, const nrbf::Limits& inLimits = {}) {
        nrbf::Graph graph = nrbf::Graph::Decode(inBytes, inLimits);
        ArchiveReader reader(graph);
        reader.BindClass(graph.RootId(), outRoot);
    }

    template <typename T>
    void Field(std::string_view inName, T& outValue) {
        const nrbf::Value* value = Find(inName);
        if (!value) {
            // An absent field overwrites whatever the object held, including its own initialiser,
            // so a default other than zero does not survive loading older data. A field that is
            // present but null is a different case: text, pointers and lists become empty, while
            // numbers and by-value classes are refused.
            outValue = T{};
            return;
        }
        ReadValue(*value, outValue, inName);
    }

    // Missing and null both give an empty vector. No size is stored beside a plain array, so every
    // element is taken, which the maximum limit signals to ReadArray.
    template <typename T>
    void Array(std::string_view inName, std::vector<T>& outValues) {
        const nrbf::Value* value = Find(inName);
        outValues.clear();
        if (!value || value->kind == nrbf::Value::Kind::Null) return;
        ReadArray(RefObject(*value, inName), outValues, std::numeric_limits<std::size_t>::max(), inName);
    }

    template <StoredClass B>
    void Base(B& ioBase) {
        std::string saved = prefix;
        prefix = std::string(detail::ShortName(B::kStoredName)) + "+";
        ioBase.B::template Persist<ArchiveReader>(*this);
        prefix = std::move(saved);
    }

private:
    explicit ArchiveReader(const nrbf::Graph& inGraph) : graph(inGraph) {}

    [[noreturn]] static void Refuse(std::string_view inWhere, std::string_view inWhat) {
        throw nrbf::FormatError("field '" + std::string(inWhere) + "': " + std::string(inWhat));
    }

    const nrbf::Value* Find(std::string_view inName) {
        // The joined name is built in a member string to reuse its storage, and each call
        // overwrites it. The result is null when the current object has no such member.
        scratch = prefix;
        scratch += inName;
        return current->Member(scratch);
    }

    const nrbf::Object& RefObject(const nrbf::Value& inValue, std::string_view inWhere) {
        if (inValue.kind != nrbf::Value::Kind::Reference) Refuse(inWhere, "expected an object");
        const nrbf::Object* object = graph.Find(inValue.reference);
        if (!object) Refuse(inWhere, "refers to a missing object");
        return *object;
    }

    // Scoped descent into one object, bounded so that a cycle or a deep chain is refused.
    struct Descent {
        ArchiveReader& reader;
        const nrbf::Object* saved;
        std::string savedPrefix;
        // The prefix is cleared because a nested object's names start afresh, and restored because
        // the owner may be in the middle of a Base() call. If the depth test throws, the
        // destructor does not run and the reader stays as it was left, so the exception must end
        // the whole Read.
        Descent(ArchiveReader& inReader, const nrbf::Object& inObject)
            : reader(inReader), saved(inReader.current), savedPrefix(std::move(inReader.prefix)) {
            if (++reader.depth > kMaxDepth) throw nrbf::FormatError("objects nest too deeply");
            reader.current = &inObject;
            reader.prefix.clear();
        }
        ~Descent() {
            --reader.depth;
            reader.current = saved;
            reader.prefix = std::move(savedPrefix);
        }
    };

    template <typename T>
    static T FromPrimitive(const nrbf::Value& inValue, std::string_view inWhere) {
        using nrbf::PrimitiveType;
        // Conversions are strict across families: bool accepts only Boolean, real fields accept
        // Single or Double, and whole numbers never turn into either. A Double read into a float
        // field is narrowed without a check.
        if (inValue.kind != nrbf::Value::Kind::Primitive) Refuse(inWhere, "expected a number");
        if constexpr (std::same_as<T, bool>) {
            if (inValue.type != PrimitiveType::Boolean) Refuse(inWhere, "expected a truth value");
            return (inValue.bits & 0xff) != 0;
        } else if constexpr (std::floating_point<T>) {
            if (inValue.type == PrimitiveType::Single) {
                float f;
                auto bits = static_cast<std::uint32_t>(inValue.bits);
                std::memcpy(&f, &bits, 4);
                return static_cast<T>(f);
            }
            if (inValue.type == PrimitiveType::Double) {
                double d;
                std::memcpy(&d, &inValue.bits, 8);
                return static_cast<T>(d);
            }
            Refuse(inWhere, "expected a real number");
        } else {
            // Whole numbers of any width are accepted when the value fits the field.
            std::int64_t asSigned = 0;
            // UInt64 is kept apart because it can exceed what asSigned holds. The other types are
            // first cut to their own width, which extends the sign: the low byte 0xff is -1 as
            // SByte but 255 as Byte.
            std::uint64_t asUnsigned = 0;
            bool negative = false;
            switch (inValue.type) {
                case PrimitiveType::SByte:
                    asSigned = static_cast<std::int8_t>(inValue.bits);
                    break;
                case PrimitiveType::Int16:
                    asSigned = static_cast<std::int16_t>(inValue.bits);
                    break;
                case PrimitiveType::Int32:
                    asSigned = static_cast<std::int32_t>(inValue.bits);
                    break;
                case PrimitiveType::Int64:
                    asSigned = static_cast<std::int64_t>(inValue.bits);
                    break;
                case PrimitiveType::Byte:
                    asSigned = static_cast<std::uint8_t>(inValue.bits);
                    break;
                case PrimitiveType::UInt16:
                    asSigned = static_cast<std::uint16_t>(inValue.bits);
                    break;
                case PrimitiveType::UInt32:
                    asSigned = static_cast<std::uint32_t>(inValue.bits);
                    break;
                case PrimitiveType::UInt64:
                    asUnsigned = inValue.bits;
                    break;
                default:
                    Refuse(inWhere, "expected a whole number");
            }
            if (inValue.type != PrimitiveType::UInt64) {
                negative = asSigned < 0;
                asUnsigned = static_cast<std::uint64_t>(asSigned);
            }
            using Target = std::conditional_t<std::is_enum_v<T>, std::int32_t, T>;
            // A negative value is tested against the lower limit and any other against the upper
            // one, with comparisons that stay correct across signedness. An Int32 of 300 for a
            // byte field fails since 300 > 255, and -1 fails since -1 < 0, while an Int64 of 200
            // passes.
            if (negative ? std::cmp_less(asSigned, std::numeric_limits<Target>::min())
                         : std::cmp_greater(asUnsigned, std::numeric_limits<Target>::max()))
                Refuse(inWhere, "the number does not fit");
            Target result = negative ? static_cast<Target>(asSigned) : static_cast<Target>(asUnsigned);
            if constexpr (std::is_enum_v<T>) {
                // An enumeration with registered names accepts only its members; one without
                // accepts any value in the Int32 range.
                if constexpr (NamedEnum<T>)
                    if (!EnumIsMember(static_cast<T>(result)))
                        Refuse(inWhere, "unknown value " + std::to_string(result));
                return static_cast<T>(result);
            } else {
                return result;
            }
        }
    }

    // Turns one stored value into a field of type T, checking its kind and class before use. Both
    // fields and array elements come through here, so a new storable type needs a single branch.
    template <typename T>
    void ReadValue(const nrbf::Value& inValue, T& outValue, std::string_view inWhere) {
        if constexpr (StoredPrimitive<T>) {
            outValue = FromPrimitive<T>(inValue, inWhere);
        } else if constexpr (std::same_as<T, std::string>) {
            if (inValue.kind == nrbf::Value::Kind::Null) {
                outValue.clear();
                return;
            }
            const nrbf::Object& object = RefObject(inValue, inWhere);
            if (object.kind != nrbf::Object::Kind::String) Refuse(inWhere, "expected text");
            outValue = object.text;
        } else if constexpr (std::same_as<T, DateTime>) {
            if (inValue.kind != nrbf::Value::Kind::Primitive || inValue.type != nrbf::PrimitiveType::DateTime)
                Refuse(inWhere, "expected a date");
            outValue.ticks = static_cast<std::int64_t>(inValue.bits & 0x3fffffffffffffffULL);
            outValue.kind = static_cast<std::uint8_t>(inValue.bits >> 62);
        } else if constexpr (detail::IsSharedPtr<T>::value) {
            using E = typename detail::IsSharedPtr<T>::Element;
            if (inValue.kind == nrbf::Value::Kind::Null) {
                outValue.reset();
                return;
            }
            if (inValue.kind != nrbf::Value::Kind::Reference) Refuse(inWhere, "expected an object");
            if (auto seen = shared.find(inValue.reference); seen != shared.end()) {
                // One object may be referred to from fields of one type only: anything else would
                // hand out an object as a type it is not.
                if (seen->second.type != TypeTag<E>()) Refuse(inWhere, "refers to an object of another type");
                outValue = std::static_pointer_cast<E>(seen->second.object);
                return;
            }
            const nrbf::Object& object = RefObject(inValue, inWhere);
            if (object.kind != nrbf::Object::Kind::Class) Refuse(inWhere, "expected an object");
            std::shared_ptr<E> created;
            // A polymorphic family picks the object from the stored class name and returns null
            // for a name it does not know; any other class needs an exact match. Either way a null
            // here becomes a refusal.
            if constexpr (PolymorphicStored<E>)
                created = E::CreateStored(object.layout->name);
            else if (object.layout->name == E::kStoredName)
                created = std::make_shared<E>();
            if (!created) Refuse(inWhere, "unexpected class '" + object.layout->name + "'");
            // Registered before its fields are bound, so a pointer back to it from below finds
            // this object instead of creating it again without end. Such a pointer may see an
            // object whose fields are not all filled yet, so Persist should not depend on the
            // contents of what it points to.
            shared[inValue.reference] = SharedObject{created, TypeTag<E>()};
            BindObject(object, *created);
            outValue = std::move(created);
        } else if constexpr (detail::IsVector<T>::value) {
            outValue.clear();
            if (inValue.kind == nrbf::Value::Kind::Null) return;
            const nrbf::Object& list = RefObject(inValue, inWhere);
            if (list.kind != nrbf::Object::Kind::Class ||
                !list.layout->name.starts_with("System.Collections.Generic.List`1"))
                Refuse(inWhere, "expected a list");
            // From here on, Field and Find look inside the list object. The list uses one level of
            // depth and each class element another: with the root at 1, its list is 2 and an
            // element 3.
            Descent descent(*this, list);
            std::int32_t size = 0;
            Field("_size", size);
            const nrbf::Value* items = Find("_items");
            if (size < 0) Refuse(inWhere, "negative list size");
            // A null or absent array is fine for an empty list; with a positive _size the data
            // contradicts itself and is refused.
            if (!items || items->kind == nrbf::Value::Kind::Null) {
                if (size != 0) Refuse(inWhere, "a list without items");
                return;
            }
            ReadArray(RefObject(*items, inWhere), outValue, static_cast<std::size_t>(size), inWhere);
        } else if constexpr (StoredClass<T>) {
            // By-value fields need the exact class name, so a derived object is refused here, and
            // so is null. Two fields that refer to one stored object each get their own copy.
            const nrbf::Object& object = RefObject(inValue, inWhere);
            if (object.kind != nrbf::Object::Kind::Class || object.layout->name != T::kStoredName)
                Refuse(inWhere, "expected " + std::string(T::kStoredName));
            BindObject(object, outValue);
        } else if constexpr (std::same_as<T, BigInteger>) {
            const nrbf::Object& object = RefObject(inValue, inWhere);
            if (object.kind != nrbf::Object::Kind::Class || object.layout->name != "Brimhold.BigInteger")
                Refuse(inWhere, "expected a big number");
            Descent descent(*this, object);
            bool negative = false;
            Field("m_negative", negative);
            const nrbf::Value* digits = Find("m_digits");
            // An absent m_digits means zero, but one stored as null is refused by RefObject.
            if (!digits) {
                outValue = BigInteger();
                return;
            }
            const nrbf::Object& digitsObject = RefObject(*digits, inWhere);
            if (digitsObject.kind != nrbf::Object::Kind::Class || digitsObject.layout->name != "Brimhold.DigitsArray")
                Refuse(inWhere, "expected digits");
            Descent inner(*this, digitsObject);
            std::vector<std::uint32_t> words;
            Array("m_data", words);
            std::int32_t used = 0;
            Field("m_dataUsed", used);
            // The array may have spare words past the used ones. With 4 words and a count of 2,
            // only the first two form the number; a count of 5 is refused, which keeps the span
            // below inside the vector.
            if (used < 0 || static_cast<std::size_t>(used) > words.size()) Refuse(inWhere, "digit count out of range");
            outValue =
                BigInteger::FromMagnitudeWords(std::span(words.data(), static_cast<std::size_t>(used)), negative);
        } else if constexpr (std::same_as<T, Guid>) {
            const nrbf::Object& object = RefObject(inValue, inWhere);
            if (object.kind != nrbf::Object::Kind::Class || object.layout->name != "System.Guid")
                Refuse(inWhere, "expected an identifier");
            Descent descent(*this, object);
            std::int32_t a = 0;
            std::int16_t b = 0, c = 0;
            Field("_a", a);
            Field("_b", b);
            Field("_c", c);
            std::memcpy(outValue.bytes.data(), &a, 4);
            std::memcpy(outValue.bytes.data() + 4, &b, 2);
            std::memcpy(outValue.bytes.data() + 6, &c, 2);
            static constexpr std::array<std::string_view, 8> names{"_d", "_e", "_f", "_g", "_h", "_i", "_j", "_k"};
            for (int i = 0; i < 8; ++i) Field(names[i], outValue.bytes[8 + i]);
        } else if constexpr (std::same_as<T, BitSet>) {
            const nrbf::Object& object = RefObject(inValue, inWhere);
            if (object.kind != nrbf::Object::Kind::Class || object.layout->name != "System.Collections.BitArray")
                Refuse(inWhere, "expected a bit set");
            Descent descent(*this, object);
            std::vector<std::int32_t> words;
            Array("m_array", words);
            std::int32_t length = 0;
            Field("m_length", length);
            // The length must fit the words present: 33 bits with one word is refused, since 33 >
            // 32. This check keeps words[i / 32] in range in the loop below and comes before the
            // bits are allocated.
            if (length < 0 || static_cast<std::size_t>(length) > words.size() * 32)
                Refuse(inWhere, "bit count out of range");
            outValue.bits.assign(static_cast<std::size_t>(length), false);
            for (std::size_t i = 0; i < outValue.bits.size(); ++i)
                outValue.bits[i] = (static_cast<std::uint32_t>(words[i / 32]) >> (i % 32)) & 1u;
        } else {
            static_assert(sizeof(T) == 0, "this type cannot be read");
        }
    }

    // Reads at most inLimit elements of an array object (a list's _size may be below its capacity).
    template <typename E>
    void ReadArray(const nrbf::Object& inArray, std::vector<E>& outValues, std::size_t inLimit,
                   std::string_view inWhere) {
        if (inArray.kind != nrbf::Object::Kind::Array) Refuse(inWhere, "expected an array");
        // The maximum value means no limit was given. Any other limit is a list's _size: 3 with 4
        // slots reads three elements, and 5 with 4 slots is refused. Testing it before reserve
        // means memory is taken for elements that exist, not for a claimed size.
        if (inLimit != std::numeric_limits<std::size_t>::max() && inLimit > inArray.values.size())
            Refuse(inWhere, "a list longer than its items");
        const std::size_t count = std::min(inLimit, inArray.values.size());
        outValues.clear();
        outValues.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            E element{};
            ReadValue(inArray.values[i], element, inWhere);
            outValues.push_back(std::move(element));
        }
    }

    // The descent must last for the whole field list, so it is a local that ends with this call.
    // Binding recurses through members, so long pointer chains use up kMaxDepth.
    template <typename T>
    void BindObject(const nrbf::Object& inObject, T& outValue) {
        Descent descent(*this, inObject);
        if constexpr (PolymorphicStored<T>)
            outValue.PersistWith(*this);
        else
            outValue.template Persist<ArchiveReader>(*this);
    }

    template <typename T>
    void BindClass(std::int32_t inId, T& outValue) {
        // The root must be exactly T; unlike a shared pointer, it is not given a derived class by
        // name.
        const nrbf::Object& object = graph.Get(inId);
        if (object.kind != nrbf::Object::Kind::Class || object.layout->name != T::kStoredName)
            throw nrbf::FormatError("the root is not a " + std::string(T::kStoredName));
        BindObject(object, outValue);
    }

    // Objects open at the same time, with the root as the first. The writer has no such limit, so
    // a chain of 33 nested objects can be written but is refused on reading.
    static constexpr int kMaxDepth = 32;
    const nrbf::Graph& graph;
    const nrbf::Object* current = nullptr;
    std::string prefix;
    std::string scratch;
    int depth = 0;
    template <typename E>
    static const void* TypeTag() {
        // Each E has its own static, so its address serves as a type identity without run-time
        // type information. The value stored in it is irrelevant.
        static const char tag = 0;
        return &tag;
    }
    // Keeps a created object without its type, along with the tag of the type it was created for.
    // Casting it back is valid only when the tags match, which ReadValue checks first.
    struct SharedObject {
        std::shared_ptr<void> object;
        const void* type = nullptr;
    };
    // Keyed by the object's id in the stream and holding shared ownership until the reader is
    // gone, so repeated references yield the same live object.
    std::unordered_map<std::int32_t, SharedObject> shared;
};

}  // namespace brim::persist

// A polymorphic stored class declares BRIM_STORED_VIRTUAL (StoredTypes.h) in its body and defines it
// once, in a source file that includes this header:
#define BRIM_STORED_VIRTUAL_IMPL(Class)                                                     \
    void Class::PersistWith(::brim::persist::ArchiveWriter& a) { this->Class::Persist(a); } \
    void Class::PersistWith(::brim::persist::ArchiveReader& a) { this->Class::Persist(a); }
