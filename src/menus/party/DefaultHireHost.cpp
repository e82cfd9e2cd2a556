/*
 * Hires straight through the tavern's rules against the current save file. A refusal ends in a
 * dialog and nothing is announced; a success plays its sound first and then broadcasts the event.
 */
#include <string>

#include "core/events/GlobalEventQueue.h"
#include "core/locale/Locale.h"
#include "core/util/Chance.h"
#include "menus/party/IHireHost.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "progression/tavern/Hiring.h"
#include "ui/GameServices.h"
#include "ui/system/UISound.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

class RulesHireHost final : public IHireHost {
public:
    void AttemptToHire(GameObject* inCharacterOnScreen, const std::shared_ptr<PlayerCharacterData>& inData,
                       bool inUseClassLoadout) override {
        GameServices& services = GameServices::Get();
        const std::shared_ptr<SaveFile> file = services.saveManager ? services.saveManager->GetCurrentFile() : nullptr;
        // With no current save file or no record the request ends silently, without a dialog.
        if (!file || !inData) return;
        // The hire is carried out in the initializer; the condition then only asks whether it was
        // refused.
        if (const HireResult hire = HireFromTavern(*file, *inData, inUseClassLoadout, std::nullopt, RuleDice());
            hire.refusal) {
            services.uiSystem->RequestOkDialog(RefusalText(*services.locale, *hire.refusal));
            return;
        }
        PlayUISfx(HireSoundOf(*inData));
        if (services.globalEventQueue) {
            const std::string params[] = {inData->id()};
            services.globalEventQueue->BroadcastEvent(GlobalEvent::CHAR_HIRED, inCharacterOnScreen, params);
        }
    }
};

}  // namespace

IHireHost& DefaultHireHost() {
    // Built on the first call and shared by later callers, which works because the host keeps no
    // state.
    static RulesHireHost host;
    return host;
}

}  // namespace brim
