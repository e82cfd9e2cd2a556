/*
 * Checks that object graphs written by ArchiveWriter come back equal through ArchiveReader, and
 * that gzip packing can be undone within a size limit. The sample types name their fields in a
 * Persist template, and that one list drives both writing and reading. RichSlot fills a large Slot
 * that the archive tests turn into bytes; they read those bytes back whole, into types with other
 * fields or another root name, or after damage. A bad archive is expected to raise
 * nrbf::FormatError, whereas GzipDecompress reports failure through a result that tests false.
 */
#include <gtest/gtest.h>

#include "base/Random.h"
#include "persistence/nrbf/Archive.h"
#include "persistence/nrbf/Gzip.h"

namespace brim::test {

// RARE = 3 leaves a gap after COMMON, so 2 names no member; the refusal test depends on that gap.
BRIM_ENUM(TestRarity, int, COMMON, RARE = 3, MYTHIC)

namespace {

using persist::ArchiveReader;
using persist::ArchiveWriter;

struct Task {
    static constexpr std::string_view kStoredName = "Brimhold.Test.Task";
    std::int32_t target = 0;
    std::string value;
    template <typename A>
    void Persist(A& a) {
        a.Field("_taskTarget", target);
        a.Field("_taskValue", value);
    }
    friend bool operator==(const Task&, const Task&) = default;
};

struct Thing {
    static constexpr std::string_view kStoredName = "Brimhold.Test.Thing";
    std::string id;
    std::int32_t level = 0;
    virtual ~Thing() = default;
    virtual std::string_view StoredName() const { return kStoredName; }
    // Turns a stored type name into an empty object of the matching dynamic type. A further
    // subclass needs its own line here, since an unlisted name yields null.
    static std::shared_ptr<Thing> CreateStored(std::string_view inName);
    template <typename A>
    void Persist(A& a) {
        a.Field("_id", id);
        a.Field("_level", level);
    }
    BRIM_STORED_VIRTUAL
};

struct ShinyThing : Thing {
    static constexpr std::string_view kStoredName = "Brimhold.Test.ShinyThing";
    std::string plating;
    std::string_view StoredName() const override { return kStoredName; }
    template <typename A>
    void Persist(A& a) {
        a.Field("_plating", plating);
        // The base runs its own field list on this same object. Its place after _plating fixes the
        // stored order, which a test below compares name by name.
        a.Base(static_cast<Thing&>(*this));
    }
    BRIM_STORED_VIRTUAL
};

BRIM_STORED_VIRTUAL_IMPL(Thing)
BRIM_STORED_VIRTUAL_IMPL(ShinyThing)

std::shared_ptr<Thing> Thing::CreateStored(std::string_view inName) {
    if (inName == Thing::kStoredName) return std::make_shared<Thing>();
    if (inName == ShinyThing::kStoredName) return std::make_shared<ShinyThing>();
    return nullptr;
}

// Holds one member for each kind of value under test. A new member needs a line in Persist, a
// value in RichSlot and a check in ExpectEqual, or a loss in the round trip goes unnoticed.
struct Slot {
    static constexpr std::string_view kStoredName = "Brimhold.Test.Slot";
    std::int32_t id = 0;
    bool flag = false;
    std::uint8_t small = 0;
    std::int64_t battle = 0;
    std::uint64_t stat = 0;
    float speed = 0;
    double ratio = 0;
    TestRarity rarity = TestRarity::COMMON;
    std::string name;
    BigInteger gold;
    BigInteger debt;
    persist::Guid guid;
    persist::DateTime date;
    persist::BitSet seen;
    std::vector<std::int32_t> numbers;
    std::vector<bool> flags;
    std::vector<std::string> words;
    std::vector<Task> tasks;
    std::vector<std::shared_ptr<Thing>> things;
    std::shared_ptr<Thing> favourite;
    // RichSlot leaves this null, so the round trip also covers a null reference.
    std::shared_ptr<Thing> nothing;
    std::vector<std::uint64_t> counters;
    Task single;

    template <typename A>
    void Persist(A& a) {
        a.Field("id", id);
        a.Field("flag", flag);
        a.Field("small", small);
        a.Field("battle", battle);
        a.Field("stat", stat);
        a.Field("speed", speed);
        a.Field("ratio", ratio);
        a.Field("rarity", rarity);
        a.Field("name", name);
        a.Field("gold", gold);
        a.Field("debt", debt);
        a.Field("guid", guid);
        a.Field("date", date);
        a.Field("seen", seen);
        a.Field("numbers", numbers);
        a.Field("flags", flags);
        a.Field("words", words);
        a.Field("tasks", tasks);
        a.Field("things", things);
        a.Field("favourite", favourite);
        a.Field("nothing", nothing);
        a.Array("counters", counters);
        a.Field("single", single);
    }
};

Slot RichSlot() {
    Slot slot;
    slot.id = 2;
    slot.flag = true;
    // Above 127, so a byte read back as signed would show up as -56.
    slot.small = 200;
    slot.battle = 123456789012345;
    // Does not fit a signed 64-bit integer, so this catches a detour through one.
    slot.stat = UINT64_MAX;
    // 1.5 and -0.25 are exact in binary, which lets ExpectEqual compare them without a tolerance.
    slot.speed = 1.5f;
    slot.ratio = -0.25;
    slot.rarity = TestRarity::MYTHIC;
    slot.name = "Grünwald «ϴ»";
    // At 29 digits this is beyond any 64-bit integer; debt covers a small negative value.
    slot.gold = BigInteger::FromString("98765432109876543210987654321");
    slot.debt = BigInteger(-77);
    // Gives sixteen different bytes from 0 to 15 * 17 = 255, so a swapped byte order changes the
    // guid.
    for (int i = 0; i < 16; ++i) slot.guid.bytes[i] = static_cast<std::uint8_t>(i * 17);
    slot.date = {638000000000000000, 2};
    // 500 is not a multiple of 8, so the last byte is partly filled; the set bits are the first,
    // one inside and the very last.
    slot.seen.bits.assign(500, false);
    slot.seen.bits[0] = slot.seen.bits[37] = slot.seen.bits[499] = true;
    slot.numbers = {1, -2, 3};
    slot.flags = {true, false, true};
    slot.words = {"a", "", "ccc"};
    slot.tasks = {{5, "rat"}, {0, ""}};
    auto shiny = std::make_shared<ShinyThing>();
    shiny->id = "172_e_64_1";
    shiny->level = 11;
    shiny->plating = "64";
    auto plain = std::make_shared<Thing>();
    plain->id = "3";
    plain->level = 4;
    // plain appears twice and favourite repeats shiny, so the graph has shared references that
    // must come back as one object each.
    slot.things = {plain, shiny, plain};
    slot.favourite = shiny;
    slot.counters = {0, 7, UINT64_MAX};
    slot.single = {9, "single"};
    return slot;
}

// Compares things by type name and base fields, because the pointers of two separate graphs
// differ. Plating, sharing, favourite and nothing are left to the calling test.
void ExpectEqual(const Slot& a, const Slot& b) {
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.flag, b.flag);
    EXPECT_EQ(a.small, b.small);
    EXPECT_EQ(a.battle, b.battle);
    EXPECT_EQ(a.stat, b.stat);
    EXPECT_EQ(a.speed, b.speed);
    EXPECT_EQ(a.ratio, b.ratio);
    EXPECT_EQ(a.rarity, b.rarity);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.gold, b.gold);
    EXPECT_EQ(a.debt, b.debt);
    EXPECT_EQ(a.guid, b.guid);
    EXPECT_EQ(a.date, b.date);
    EXPECT_EQ(a.seen, b.seen);
    EXPECT_EQ(a.numbers, b.numbers);
    EXPECT_EQ(a.flags, b.flags);
    EXPECT_EQ(a.words, b.words);
    EXPECT_EQ(a.tasks, b.tasks);
    // Ends this helper on a size mismatch, before the loop could index past the end of b.things.
    ASSERT_EQ(a.things.size(), b.things.size());
    for (std::size_t i = 0; i < a.things.size(); ++i) {
        EXPECT_EQ(a.things[i]->StoredName(), b.things[i]->StoredName());
        EXPECT_EQ(a.things[i]->id, b.things[i]->id);
        EXPECT_EQ(a.things[i]->level, b.things[i]->level);
    }
    EXPECT_EQ(a.counters, b.counters);
    EXPECT_EQ(a.single, b.single);
}

TEST(Archive, RichGraphComesBackEqualFromBothForms) {
    const Slot original = RichSlot();
    const auto bytes = ArchiveWriter::Write(original);
    Slot plain;
    ArchiveReader::Read(bytes, plain);
    ExpectEqual(original, plain);

    auto unpacked = persist::GzipDecompress(persist::GzipCompress(bytes));
    ASSERT_TRUE(unpacked);
    Slot compressed;
    ArchiveReader::Read(*unpacked, compressed);
    ExpectEqual(original, compressed);

    // Polymorphism, sharing and base-class fields survive.
    auto shiny = std::dynamic_pointer_cast<ShinyThing>(plain.things[1]);
    ASSERT_TRUE(shiny);
    EXPECT_EQ(shiny->plating, "64");
    // These compare addresses: equal contents in two separate copies would fail.
    EXPECT_EQ(plain.things[0], plain.things[2]);
    EXPECT_EQ(plain.favourite, plain.things[1]);
    EXPECT_EQ(plain.nothing, nullptr);
}

TEST(Archive, BaseFieldsCarryTheBaseNameAndFollowTheOwnFields) {
    const Slot original = RichSlot();
    const auto bytes = ArchiveWriter::Write(original);
    auto graph = nrbf::Graph::Decode(bytes);
    // Without this flag the test would pass even if the loop met no ShinyThing at all.
    bool found = false;
    for (std::int32_t id = 1; id < 200; ++id) {
        const nrbf::Object* object = graph.Find(id);
        // Ids with no object and objects of another kind are passed over before the layout is
        // looked at.
        if (!object || object->kind != nrbf::Object::Kind::Class || object->layout->name != ShinyThing::kStoredName)
            continue;
        found = true;
        EXPECT_EQ(object->layout->memberNames, (std::vector<std::string>{"_plating", "Thing+_id", "Thing+_level"}));
    }
    EXPECT_TRUE(found);
}

// A reader that expects fields the stream lacks gets zeros; fields it does not ask for are skipped.
struct SlotNewer {
    // Same stored name as Slot, so the root matches and the differing field list is what gets
    // tested.
    static constexpr std::string_view kStoredName = "Brimhold.Test.Slot";
    std::int32_t id = 99;
    // Starts nonzero so the test can tell a field reset to 0 from one left alone. Likewise numbers
    // starts as {4}, which must be replaced, not appended to.
    std::int32_t addedLater = 5;
    std::vector<std::int32_t> numbers{4};
    template <typename A>
    void Persist(A& a) {
        a.Field("id", id);
        a.Field("addedLater", addedLater);
        a.Field("numbers", numbers);
    }
};

TEST(Archive, MissingFieldsTakeTheirZeroValue) {
    const auto bytes = ArchiveWriter::Write(RichSlot());
    SlotNewer newer;
    ArchiveReader::Read(bytes, newer);
    EXPECT_EQ(newer.id, 2);
    EXPECT_EQ(newer.addedLater, 0);
    EXPECT_EQ(newer.numbers, (std::vector<std::int32_t>{1, -2, 3}));
}

// Reads a Slot stream with an int8 id where an int32 was stored, so the value itself decides
// whether it fits.
struct Narrow {
    static constexpr std::string_view kStoredName = "Brimhold.Test.Slot";
    std::int8_t id = 0;
    TestRarity rarity = TestRarity::COMMON;
    template <typename A>
    void Persist(A& a) {
        a.Field("id", id);
        a.Field("rarity", rarity);
    }
};

struct WrongRoot {
    static constexpr std::string_view kStoredName = "Brimhold.Test.Other";
    template <typename A>
    void Persist(A&) {}
};

TEST(Archive, RefusesWhatItDoesNotExpect) {
    Slot slot = RichSlot();
    // The id is still 2, which fits an int8, so the rarity is the reason for this refusal.
    slot.rarity = static_cast<TestRarity>(2);  // no such member
    auto bytes = ArchiveWriter::Write(slot);
    Narrow narrow;
    EXPECT_THROW(ArchiveReader::Read(bytes, narrow), nrbf::FormatError);

    // Restores a valid rarity, leaving the id of 1000, above the int8 limit of 127, as the cause.
    slot = RichSlot();
    slot.id = 1000;  // does not fit an int8
    bytes = ArchiveWriter::Write(slot);
    EXPECT_THROW(ArchiveReader::Read(bytes, narrow), nrbf::FormatError);

    // Asks for no fields, so the root name is what must be refused.
    WrongRoot other;
    EXPECT_THROW(ArchiveReader::Read(bytes, other), nrbf::FormatError);
}

TEST(Archive, TruncatedOrMutatedStreamsAreRefusedOrReadNeverCrash) {
    const auto bytes = ArchiveWriter::Write(RichSlot());
    // Stops short of the full size: each proper prefix, the empty one included, must throw.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        Slot slot;
        EXPECT_THROW(ArchiveReader::Read(std::span(bytes.data(), length), slot), nrbf::FormatError) << length;
    }
    // A fixed seed, so a failing round can be repeated.
    Random dice(7);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        auto mutated = bytes;
        const int edits = dice.Range(1, 5);
        for (int e = 0; e < edits; ++e) {
            auto at = static_cast<std::size_t>(dice.Range(0, static_cast<int>(mutated.size())));
            mutated[at] = static_cast<std::uint8_t>(dice.Range(0, 256));
        }
        Slot slot;
        try {
            ArchiveReader::Read(mutated, slot);
        } catch (const nrbf::FormatError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(Gzip, BoundedAndWholeStreamsOnly) {
    // 1,048,576 zero bytes pack very tightly, so a small input stands for a large output, which is
    // the case the size limit exists for.
    std::vector<std::uint8_t> zeros(1 << 20, 0);
    auto packed = persist::GzipCompress(zeros);
    EXPECT_LT(packed.size(), 10000u);
    EXPECT_TRUE(persist::GzipDecompress(packed));
    EXPECT_FALSE(persist::GzipDecompress(packed, 1000));  // claims more than we allow
    auto cut = packed;
    // Keeps the gzip header but loses the end of the data and the trailer with its checksum and
    // length.
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(persist::GzipDecompress(cut));
    std::vector<std::uint8_t> junk{1, 2, 3, 4, 5};
    EXPECT_FALSE(persist::GzipDecompress(junk));
}

}  // namespace
}  // namespace brim::test
