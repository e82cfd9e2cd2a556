#pragma once
// CharacterFileView: what the adventurers ask of the save file they belong to, beyond what the item
// rules ask — the relics and pet that lend them stats, their classes' records — and the one change
// hiring makes to the inventory. The save file implements it; the character rules take it as a
// parameter rather than reaching for the file in play, so a test can hand them a small stand-in. None
// means no file is in play (at the title, or for previews): nothing of a file applies.

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/items/SaveFileView.h"

namespace brim {

class ClassData;
class PetData;
class Relic;

class CharacterFileView : public SaveFileView {
public:
    // Adds to the inventory, as a reward would.
    virtual void AddItem(std::string_view inFullId, std::int32_t inQuantity) = 0;
    // The owned relics, in the file's order.
    virtual std::vector<const Relic*> GetRelics() const = 0;
    // The equipped pet; none when no pet is equipped.
    virtual const PetData* GetCurrentPet() const = 0;
    // The class's record; none when the class is not unlocked.
    virtual const ClassData* GetClassData(std::string_view inClassId) const = 0;
};

}  // namespace brim
