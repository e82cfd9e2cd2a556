#pragma once
// The menus the HUD and its overlays open live in a tier beside this one and are made by the menus
// themselves; the shell connects these when it starts. A hook left empty opens nothing, so the HUD
// still stands in a test or tool that has no menus.

#include <functional>
#include <string>

namespace brim {

class Adventure;
class CharacterPortraitRenderer;

struct HudMenus {
    static inline std::function<void(const std::string& inModuleId)> openOptions;
    static inline std::function<void()> openGameInfo;
    static inline std::function<void()> openPremiumPurchases;
    static inline std::function<void()> openQuestLog;
    static inline std::function<void()> displayCompletedQuests;
    static inline std::function<void()> openMail;
    static inline std::function<void()> openRelics;
    // The party screen, showing its portraits from the town's renderer.
    static inline std::function<void(CharacterPortraitRenderer*)> openParty;
    static inline std::function<void(Adventure&)> openAdventureLog;
    static inline std::function<void(Adventure&)> displayAdventureResults;

    static void Clear() {
        openOptions = nullptr;
        openGameInfo = nullptr;
        openPremiumPurchases = nullptr;
        openQuestLog = nullptr;
        displayCompletedQuests = nullptr;
        openMail = nullptr;
        openRelics = nullptr;
        openParty = nullptr;
        openAdventureLog = nullptr;
        displayAdventureResults = nullptr;
    }
};

}  // namespace brim
