#pragma once
// UIMenuLiquidate: how much of each kind of item the blacksmith leaves alone when the player sells off
// everything else, and whether he asks first. Four keep amounts (accessories, resources, equipment,
// gems; each counted per base item) and one tick box, all per-file options. Nothing reaches the file
// while the menu is open: a field that holds no whole number falls back to its default as soon as any
// field is left, and what is left standing is stored when the menu closes.
//
// Opened by type from the cog beside the blacksmith's LIQUIDATE; no setter.

#include <array>
#include <optional>
#include <string_view>

#include "core/ids/Option.h"
#include "ui/system/UIManager.h"

namespace brim {

class InputField;
class UICheckbox;

class UIMenuLiquidate : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuLiquidate";

    struct KeepAmount {
        Option option;
        const char* name;
        const char* labelId;
        int characterLimit;
    };
    // Accessory, resource, equipment, gem: the order of the fields and of the saving.
    static constexpr std::array<KeepAmount, 4> KEEP_AMOUNTS = {{
        {.option = Option::LIQUIDATE_KEEP_NUM_ACCESSORY,
         .name = "Input Accessory",
         .labelId = "LIQUIDATE_OF_EACH_ACCESSORY",
         .characterLimit = 2},
        {.option = Option::LIQUIDATE_KEEP_NUM_RESOURCE,
         .name = "Input Resource",
         .labelId = "LIQUIDATE_OF_EACH_RESOURCE",
         .characterLimit = 4},
        {.option = Option::LIQUIDATE_KEEP_NUM_EQUIPMENT,
         .name = "Input Equipment",
         .labelId = "LIQUIDATE_OF_EACH_EQUIPMENT",
         .characterLimit = 2},
        {.option = Option::LIQUIDATE_KEEP_NUM_GEM,
         .name = "Input Gem",
         .labelId = "LIQUIDATE_OF_EACH_GEM",
         .characterLimit = 2},
    }};

    // A whole number as the player may type it: an optional sign and digits, blanks around allowed.
    static std::optional<int> ParseWholeNumber(std::string_view inText);

    void ClickBtnSetLiquidateToDefaults();
    void ClickBtnSetLiquidateToZero();
    void OnAnyLiquidateValueDeselected();
    void Cleanup() override;

    InputField& input(std::size_t inIndex) const { return *inputs.at(inIndex); }
    UICheckbox& chkShowLiquidateConfirmation() const { return *confirmation; }

protected:
    void Awake() override;

private:
    void SaveLiquidateValues();

    std::array<InputField*, 4> inputs{};
    UICheckbox* confirmation = nullptr;
    ConnectionSet fieldConnections;
    bool saved = false;
};

}  // namespace brim
