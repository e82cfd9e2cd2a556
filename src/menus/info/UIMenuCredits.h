#pragma once
// UIMenuCredits: the book of who made the game: the logo and the main credits on the left page, and on
// the right the full credits rising through the page for ever, starting again once they have left it.

#include <functional>
#include <string>

#include "ui/system/UIManager.h"

namespace brim {

class UIText;

class UIMenuCredits : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuCredits";
    static constexpr float CREDITS_SCROLL_SPEED = 30;
    static constexpr float TEXT_WIDTH = 212;

    // The credits text with {0}, {1} and {2} where the publisher, the thanks and the moderators' headings
    // go; the shell reads it from the game's data.
    static inline std::function<std::string()> readCreditsText;

    UIText& txtCredits() const { return *credits; }
    float creditsOriginY() const { return originY; }
    float creditsLoopY() const { return loopY; }

protected:
    void Awake() override;
    void Update() override;

private:
    UIText* credits = nullptr;
    float originY = 0;
    float loopY = 0;
    float scrolled = 0;
};

}  // namespace brim
