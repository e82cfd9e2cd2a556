#pragma once
// UIMenuChoosePlating: picks the plating material the plate operation uses. A grid of the platings with
// the chosen one's name and boost above it; however the chooser closes, the plating shown is the one
// chosen, and the browser hears of it through "CHANGED_PLATING_TYPE".

#include <string>
#include <vector>

#include "ui/system/UIManager.h"

namespace brim {

class PlatingData;
class UIImage;
class UIText;

class UIMenuChoosePlating : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuChoosePlating";
    // The plating that no one may choose.
    static constexpr const char* HIDDEN_PLATING = "45";

    void SetTargetPlating(const std::string& inPlatingType);
    void Withdraw() override;

    const std::string& targetPlating() const { return target; }
    const std::vector<const PlatingData*>& culledPlatingData() const { return platings; }
    const std::vector<GameObject*>& platingButtons() const { return buttons; }
    UIText& txtPlatingName() const { return *name; }
    UIText& txtPlatingInfo() const { return *info; }
    UIImage& imgHighlight() const { return *highlight; }
    UIImage& imgPlating() const { return *picture; }

protected:
    void Awake() override;

private:
    std::string target;
    std::vector<const PlatingData*> platings;
    std::vector<GameObject*> buttons;
    UIText* name = nullptr;
    UIText* info = nullptr;
    UIImage* highlight = nullptr;
    UIImage* picture = nullptr;
};

}  // namespace brim
