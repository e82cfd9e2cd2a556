#pragma once
// The menus the town, the tavern and the stables open live in the menu tier beside them, which they do not
// see; the shell, which sees both, plugs each opener in. An opener nobody plugged in opens nothing, and the
// request is traced so that the missing screen shows in every scripted run.

#include <functional>
#include <string>
#include <string_view>

namespace brim {

class Character;
class PlayerCharacterData;

struct TownMenus {
    TownMenus() = delete;

    // The hire card for a patron or the dark lord; its hire button calls inHire, which runs the hire.
    static inline std::function<void(Character* inCharacter, PlayerCharacterData& inData, std::function<void()> inHire)>
        openHireCard;
    // The services menu of a structure ("TAVERN" for the counter, or a structure id).
    static inline std::function<void(std::string_view inStructureId)> openStructureChoices;
    // The shop's pet page with that pet featured.
    static inline std::function<void(std::string_view inPetId)> openPetShop;
    // Any other menu by its type name: "UIMenuRecruiter", "UIMenuArena", "UIMenuMail",
    // "UIMenuEssenceConversion", "UIMenuWarp", "UIMenuStables", "UIMenuOptions".
    static inline std::function<void(std::string_view inMenuType)> openMenu;

    // The calls the views make: each traces when its opener is missing.
    static void OpenHireCard(Character* inCharacter, PlayerCharacterData& inData, std::function<void()> inHire);
    static void OpenStructureChoices(std::string_view inStructureId);
    static void OpenPetShop(std::string_view inPetId);
    static void OpenMenu(std::string_view inMenuType);
};

}  // namespace brim
