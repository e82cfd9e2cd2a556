#include "town/PatronLooks.h"

#include <array>
#include <cstddef>

#include "model/characters/ClassData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/characters/SkinColor.h"
#include "persistence/save/SaveFile.h"
#include "progression/story/StorySegment.h"

namespace brim {

namespace {

// Heads, mouths, hair and eyes that anyone may wear from the first day: none of a dark lord's, none
// bought, none kept for one gender.
constexpr std::array<std::int32_t, 5> HEADS{1, 2, 3, 4, 5};
constexpr std::array<std::int32_t, 3> MOUTHS{1, 2, 3};
constexpr std::array<std::int32_t, 8> HAIR{1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array<std::int32_t, 4> EYES{1, 2, 3, 4};
// The complexions a hired adventurer may be drawn in, with the wardrobe's free ones between them: a room
// of one class is told apart first by its faces' colour.
constexpr std::array<Rgba, 8> SKINS{SkinColor::WHITE,  HexToColor("f1c9a5"), SkinColor::DARK_1, HexToColor("d9a47a"),
                                    SkinColor::DARK_2, HexToColor("a86b45"), SkinColor::DARK_3, HexToColor("6b432a")};

std::uint64_t Mix(std::uint64_t inValue) {
    inValue += 0x9e3779b97f4a7c15ull;
    inValue = (inValue ^ (inValue >> 30)) * 0xbf58476d1ce4e5b9ull;
    inValue = (inValue ^ (inValue >> 27)) * 0x94d049bb133111ebull;
    return inValue ^ (inValue >> 31);
}

// Steps through the pool by a stride that shares no factor with its size, so that neighbouring seats
// never wear the same piece and a whole row shows every piece once before any comes back.
template <typename T, std::size_t N>
T Pick(const std::array<T, N>& inPool, std::uint64_t inBase, int inSeat, std::uint64_t inStride) {
    return inPool[(inBase + static_cast<std::uint64_t>(inSeat) * inStride) % N];
}

template <std::size_t N>
bool InPool(const std::array<std::int32_t, N>& inPool, std::int32_t inId) {
    for (std::int32_t each : inPool)
        if (each == inId) return true;
    return false;
}

}  // namespace

std::uint64_t PatronRoomSeed(std::uint64_t inTrips, std::uint64_t inRefreshes) {
    return Mix(Mix(inTrips) ^ (inRefreshes * 0x2545f4914f6cdd1dull));
}

void DressPatron(PlayerCharacterData& ioRecord, const PlayerCharacterData& inClass, int inSeat,
                 std::uint64_t inRoomSeed, bool inKeepComplexion) {
    if (inSeat <= 0) return;
    const std::uint64_t base = Mix(inRoomSeed);
    if (!inKeepComplexion) ioRecord.SetSkinColor(Pick(SKINS, base >> 48, inSeat, 3));
    if (InPool(HEADS, inClass.head) && ioRecord.head == inClass.head) ioRecord.head = Pick(HEADS, base, inSeat, 2);
    if (InPool(MOUTHS, inClass.mouth) && ioRecord.mouth == inClass.mouth)
        ioRecord.mouth = Pick(MOUTHS, base >> 12, inSeat, 1);
    if (InPool(HAIR, inClass.hair) && ioRecord.hair == inClass.hair) ioRecord.hair = Pick(HAIR, base >> 24, inSeat, 3);
    if (InPool(EYES, inClass.eyes) && ioRecord.eyes == inClass.eyes) ioRecord.eyes = Pick(EYES, base >> 36, inSeat, 1);
}

bool PatronKeepsComplexion(const SaveFile& inFile, std::string_view inClassId) {
    constexpr std::int32_t DEFAULT_SKIN = 1;
    if (!inFile.HasCompletedStorySegment(StorySegment::FIRST_ADVENTURE_TRIP)) return true;
    return inFile.HasClassData(inClassId) && inFile.GetClassData(inClassId)->skin > DEFAULT_SKIN;
}

void ReapplyClassLook(PlayerCharacterData& ioRecord, const ClassData& inChosen) {
    constexpr std::int32_t DEFAULT_SKIN = 1;
    ioRecord.ApplyClassDataCosmetics(inChosen, inChosen.skin == DEFAULT_SKIN);
}

}  // namespace brim
