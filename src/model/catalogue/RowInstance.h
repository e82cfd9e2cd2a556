#pragma once
// A catalogue row and the instances the game plays with. The catalogues are const once built; whatever
// play changes (an item's quantity and level, a relic's investment, a pet's xp, a quest's progress, the
// gear a member wears) lives on an instance of a row. An instance holds the row's id and a copy of each
// value the row sets: the row's own CopyPrototypeValuesToInstance lists them and copies them by value, so
// an instance changes without its row. An instance is made new from its row, or made whole again from it
// after loading, when the file held no more than its id and what play changed.

#include <memory>

namespace brim {

// inInstance given inRow's id and values; Instance is the row's class or the one the row stands for.
template <class Instance, class Row>
Instance& FillFromRow(Instance& ioInstance, const Row& inRow) {
    ioInstance.SetId(inRow.id());
    inRow.CopyPrototypeValuesToInstance(ioInstance);
    return ioInstance;
}

// A new instance of inRow, held by value or shared.
template <class Instance, class Row>
Instance NewInstanceOf(const Row& inRow) {
    Instance instance;
    FillFromRow(instance, inRow);
    return instance;
}

template <class Instance, class Row>
std::shared_ptr<Instance> NewSharedInstanceOf(const Row& inRow) {
    auto instance = std::make_shared<Instance>();
    FillFromRow(*instance, inRow);
    return instance;
}

// A loaded instance made whole: its own defaults first, then its row's values over them; what the file
// held beyond them stays.
template <class Instance, class Row>
void RefillFromRow(Instance& ioInstance, const Row& inRow) {
    ioInstance.Init();
    inRow.CopyPrototypeValuesToInstance(ioInstance);
}

}  // namespace brim
