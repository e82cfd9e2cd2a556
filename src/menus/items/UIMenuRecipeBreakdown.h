#pragma once
// UIMenuRecipeBreakdown: the item ingredients of a recipe, one row each: how many it takes, how many the
// player owns (red when too few) and how many the blacksmith sells. The gold it costs is not listed.

#include <vector>

#include "ui/system/UIManager.h"

namespace brim {

class LootBundle;
class UIIconLoot;
class UIText;

class UIMenuRecipeBreakdown : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuRecipeBreakdown";
    static constexpr float FIRST_ROW_Y = 83;
    static constexpr float ROW_STEP = 55;

    void SetRequirementsBundle(const LootBundle& inBundle);
    // The detail line of one ingredient, as the row shows it.
    static std::string DetailLine(std::string_view inItemId, std::int64_t inRequired);

    void Withdraw() override;
    void Cleanup() override;

    const std::vector<UIIconLoot*>& lootIcons() const { return icons; }
    const std::vector<UIText*>& detailLines() const { return details; }

protected:
    void Awake() override;

private:
    void ReturnIcons();

    std::vector<UIIconLoot*> icons;
    std::vector<UIText*> details;
};

}  // namespace brim
