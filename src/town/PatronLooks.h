#pragma once

// Everyday faces for the tavern's patrons. Early on nearly every patron is of the one class the player
// has unlocked; drawn with that class's look alone, the room would be a crowd of twins. Each patron keeps
// the class's outfit, and wears a commoner's head, mouth, hair and eye colour chosen by its seat and the
// room's draw, so that one seat shows the same person on every visit until the room is drawn anew.
// The complexion too is the seat's: one class's room is mostly one outfit, and faces of one colour over it
// read as one figure.

#include <cstdint>
#include <string_view>

namespace brim {

class ClassData;
class PlayerCharacterData;
class SaveFile;

// The number that picks the room's faces: the same between two visits, new after a trip or a paid
// refresh draws the patrons again.
std::uint64_t PatronRoomSeed(std::uint64_t inTrips, std::uint64_t inRefreshes);

// Gives ioRecord, a copy of inClass worn by the patron at inSeat, its everyday look: head, mouth, hair,
// eyes and, unless told to keep it, complexion. A facet the player chose for the class (one that differs
// from the class's own) is kept, and so is a head that belongs to one person alone. Seat 0 is the tavern's
// regular and keeps the class's look.
void DressPatron(PlayerCharacterData& ioRecord, const PlayerCharacterData& inClass, int inSeat,
                 std::uint64_t inRoomSeed, bool inKeepComplexion = false);

// Whether the patrons of a class keep the complexion they came in with rather than their seats': before
// the first trip the whole town is of one complexion, as the opening story shows it, and a complexion
// bought for the class in the wardrobe is worn by every patron of it.
bool PatronKeepsComplexion(const SaveFile& inFile, std::string_view inClassId);

// Puts the class's chosen look on a patron already seated, as the tavern does each time it opens. A
// complexion the player chose is put on; the class's default one only throws dice for a new patron, so a
// seated patron keeps the one it came in with rather than changing colour on every visit.
void ReapplyClassLook(PlayerCharacterData& ioRecord, const ClassData& inChosen);

}  // namespace brim
