#pragma once
// UIMenuSetScriptName: the little box that asks for a name. Whoever opens it (the script list for a new
// script, a copy or a rename; the recruiter for a team loadout) may change the prompt and the starting
// text, listens to ENameChosen and takes the trimmed name from there. The box knows nothing of what is
// being named and changes nothing itself.
//
// A name is 3 to 20 characters once the blanks at either end are gone; anything else is refused with a
// dialog and the box stays open with what was typed. Closing it any other way names nothing. The name is
// handed over before the box withdraws, so the opener's handler runs with the box still on screen.
// While the refusal's dialog stands over it, the box steps back out of sight, so that its larger frame
// does not show round the dialog's edges; it is back as it was once the dialog is answered.

#include <string>
#include <string_view>

#include "base/Signal.h"
#include "core/context/GameContext.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class InputField;
class UIText;

class UIMenuSetScriptName : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuSetScriptName";
    static constexpr int MIN_NAME_LENGTH = GameContext::NECTAR_SCRIPT_NAME_CHAR_MIN;
    static constexpr int MAX_NAME_LENGTH = GameContext::NECTAR_SCRIPT_NAME_CHAR_MAX;

    // The trimmed name, if it is one the box accepts.
    static bool IsAcceptableName(std::string_view inTrimmed);
    static std::string Trimmed(std::string_view inText);

    Signal<const std::string&> ENameChosen;

    void SetExistingName(const std::string& inName);
    void ClearExistingName();
    void ClickBtnConfirm();

    UIText* txtLabel = nullptr;
    InputField* txtInput = nullptr;
    TextButton btnConfirm;

    void Cleanup() override;
    // 1 while the box shows, 0 while a dialog stands over it.
    float ContentAlpha() const { return UnderMenusAlpha(); }

protected:
    void Awake() override;
    bool CoveredByMenus() const override;
};

}  // namespace brim
