/*
 * Forwards each request to the opener plugged in for it, or writes a trace line when that
 * std::function is empty, since calling an empty one would throw.
 */
#include "town/TownMenus.h"

#include "base/Trace.h"

namespace brim {

void TownMenus::OpenHireCard(Character* inCharacter, PlayerCharacterData& inData, std::function<void()> inHire) {
    if (openHireCard) return openHireCard(inCharacter, inData, std::move(inHire));
    // On this path inHire is discarded without being called, so nobody is hired.
    Trace::Write("town: no hire card to open");
}

void TownMenus::OpenStructureChoices(std::string_view inStructureId) {
    if (openStructureChoices) return openStructureChoices(inStructureId);
    Trace::Format("town: no services menu to open for {}", inStructureId);
}

void TownMenus::OpenPetShop(std::string_view inPetId) {
    if (openPetShop) return openPetShop(inPetId);
    Trace::Format("town: no pet shop to open for {}", inPetId);
}

void TownMenus::OpenMenu(std::string_view inMenuType) {
    if (openMenu) return openMenu(inMenuType);
    Trace::Format("town: no menu {} to open", inMenuType);
}

}  // namespace brim
