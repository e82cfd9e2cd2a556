#pragma once
// UIMenuTextArea: a page of text over a dimmed screen, one framed panel with one block of text and, if
// asked, pictures; closed by its close button, a tap on the dim, or the back key, unless its opener says
// it must stay (the web build's log-in notice).

#include <memory>
#include <string>

#include "engine/text/TextLayout.h"
#include "ui/system/UIManager.h"

namespace brim {

class Sprite;

class UIMenuTextArea : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuTextArea";

    void SetText(const std::string& inText);
    void SetTextAlign(TextVerticalAlign inAlign);
    void SetTextPosition(float inX, float inY);
    UIImage& AddSprite(std::shared_ptr<const Sprite> inSprite, float inX, float inY);
    void DisableClose();

    UIText& txtText() const { return *text; }

protected:
    void Awake() override;

private:
    UIText* text = nullptr;
};

}  // namespace brim
