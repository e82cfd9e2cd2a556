#pragma once
// UICheckbox: a box with a label that a click on either toggles, raising EChanged with the new state
// already set. SetCheck from code changes the state silently.

#include <memory>
#include <string>

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace brim {

class Sprite;
class UIImage;
class UIText;

class UICheckbox : public Component {
public:
    Signal<UICheckbox&> EChanged;

    void SetLabel(const std::string& inText);
    void SetTextArea(int inWidth, int inHeight);
    void SetCheck(bool inChecked);
    bool isChecked() const { return checked; }
    UIText& txtLabel() const { return *label; }
    UIImage& imgCheck() const { return *check; }

protected:
    void Awake() override;

private:
    bool checked = false;
    UIImage* check = nullptr;
    std::shared_ptr<const Sprite> sprChecked, sprUnchecked;
    UIText* label = nullptr;
    ConnectionSet connections;
};

}  // namespace brim
