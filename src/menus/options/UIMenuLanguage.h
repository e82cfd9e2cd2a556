#pragma once
// UIMenuLanguage: the eight languages, each button labelled in its own tongue and face. A pick becomes the
// device's preferred language, on disk at once so that it survives the window being closed, and switches
// the texts; the menu stays open and says so in the new language.

#include "core/events/GlobalEventQueue.h"
#include "core/locale/Language.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class UIMenuLanguage : public UIManager, public IGlobalEventListener {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuLanguage";

    void ChooseLanguage(Language inLanguage);
    const TextButton& ButtonFor(Language inLanguage) const;

    void Cleanup() override;
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

protected:
    void Awake() override;

private:
    TextButton buttons[8];
    bool listening = false;
};

}  // namespace brim
