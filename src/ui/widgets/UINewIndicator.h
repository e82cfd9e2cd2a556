#pragma once
// UINewIndicator: the small "NEW" badge on list rows and buttons, flashing white and yellow six times a
// second by itself.

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "presentation/backdrop/ViewColors.h"

namespace brim {

class UIText;

class UINewIndicator : public Component {
public:
    static constexpr float FLASH_SECONDS = 1.f / 6.f;
    static constexpr Color YELLOW = ToColor(GameContext::COLOR_YELLOW);

    UIText& txtNew() const { return *text; }

protected:
    void Awake() override;
    void Update() override;

private:
    UIText* text = nullptr;
    float flashTimer = 0;
    Color textColor = Color::White();
};

}  // namespace brim
