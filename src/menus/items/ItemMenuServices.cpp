/*
 * Hands the item screens their shared services. Each function looks its service up anew on every
 * call, so nothing here keeps a pointer between calls. A missing save file is an exception, the
 * texts, the builder and the menus must simply be there, and a sound or an event without its
 * service is dropped in silence.
 */
#include "menus/items/ItemMenuServices.h"

#include <stdexcept>

#include "base/BigInteger.h"
#include "core/events/GlobalEventQueue.h"
#include "core/locale/Locale.h"
#include "core/util/NumberFormat.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioSystem.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISystem.h"

namespace brim::ItemMenus {

SaveFile& File() {
    SaveManager* saves = GameServices::Get().saveManager;
    // Throws rather than form a reference from null; code that can do without a file tests
    // GameServices::SharedCurrentFile() instead.
    if (!saves || !saves->GetCurrentFile()) throw std::logic_error("The item menus need a save file in play");
    return *saves->GetCurrentFile();
}

Locale& Texts() { return *GameServices::Get().locale; }
UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
UISystem& Menus() { return *GameServices::Get().uiSystem; }

std::string Text(std::string_view inId, std::vector<std::string> inParams) {
    return Texts().Get(inId, std::span<const std::string>(inParams));
}

// Works on the decimal text, so no digit is lost to a machine integer.
std::string Number(const BigInteger& inValue) { return CommaFormatStringNumber(inValue.ToString(), Texts()); }

void Refuse(const Refusal& inRefusal) { Menus().RequestOkDialog(RefusalText(Texts(), inRefusal)); }

void PlaySound(std::string_view inName) {
    if (AudioSystem* audio = GameServices::Get().audioSystem) audio->PlaySFX(inName);
}

void Broadcast(GlobalEventName inEvent, std::vector<std::string> inParams, GameObject* inSource) {
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue)
        bus->BroadcastEvent(inEvent, inSource, std::span<const std::string>(inParams));
}

}  // namespace brim::ItemMenus
