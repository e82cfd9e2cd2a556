#pragma once
// UIPartyButton: the town's strip of the party at the bottom of the screen, six small head portraits
// between two brackets; tapping it opens the party screen. Empty places keep their grey backing, so the
// strip always spans a full party's width and shows at a glance how many more could join.
//
// The HUD makes it hidden, hands it the town's portrait renderer and asks it to rebuild whenever the
// party or its looks change; it only ever shows in the town.

#include <array>
#include <vector>

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace brim {

class Button;
class CharacterPortraitRenderer;
class CursorDownUpListener;
class UICharacterPortrait;
class UIImage;

class UIPartyButton : public Component {
public:
    static constexpr int SLOT_COUNT = 6;
    static constexpr float SLOT_WIDTH = 48;
    static constexpr float FIRST_SLOT_X = -120;

    void SetPortraitRenderer(CharacterPortraitRenderer* inRenderer) { portraitRenderer = inRenderer; }
    CharacterPortraitRenderer* GetPortraitRenderer() const { return portraitRenderer; }
    void Show();
    void Hide();
    bool IsHidden() const;
    // Throws std::logic_error without a portrait renderer.
    void RefreshCharacters();
    void ClearCharacters();
    void Cleanup();

    Button& btn() const { return *button; }
    const std::vector<UICharacterPortrait*>& currentPortraits() const { return portraits; }
    const std::vector<UIImage*>& currentPortraitBackings() const { return backings; }
    UIImage& imgBracketLeft() const { return *bracketLeft; }
    UIImage& imgBracketRight() const { return *bracketRight; }
    const std::array<UIImage*, SLOT_COUNT - 1>& bracketSpacers() const { return spacers; }

protected:
    void Awake() override;

private:
    void ClickBtn();
    void TintBrackets(bool inPressed);

    ConnectionSet connections;
    Button* button = nullptr;
    CursorDownUpListener* cursorListener = nullptr;
    CharacterPortraitRenderer* portraitRenderer = nullptr;
    std::vector<UICharacterPortrait*> portraits;
    std::vector<UIImage*> backings;
    UIImage* bracketLeft = nullptr;
    UIImage* bracketRight = nullptr;
    std::array<UIImage*, SLOT_COUNT - 1> spacers{};
};

}  // namespace brim
