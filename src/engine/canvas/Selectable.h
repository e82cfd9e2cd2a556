#pragma once
// Selectable: the base of widgets the player presses (buttons, sliders, scrollbars, input fields). It
// follows the pointer through four states and shows them on its target graphic:
//   NORMAL, HIGHLIGHTED (the mouse over it), PRESSED (held down on it), DISABLED (not interactable).
// A colour-tint transition fades the graphic's tint to the state's colour; a sprite-swap transition
// shows the state's sprite on an image. A widget is interactable when its own flag is on and every
// canvas group above it is interactable; a disabled component takes no input at all.

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/canvas/Graphic.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace brim {

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class State { NORMAL, HIGHLIGHTED, PRESSED, DISABLED };
    enum class Transition { NONE, COLOR_TINT, SPRITE_SWAP };

    struct Colors {
        Color normal = Color::White();
        Color highlighted = Color::FromBytes(245, 245, 245);
        Color pressed = Color::FromBytes(200, 200, 200);
        Color disabled = Color::FromBytes(200, 200, 200, 128);
        float fadeSeconds = 0.1f;  // real time
    };
    struct Sprites {
        std::shared_ptr<const Sprite> highlighted;
        std::shared_ptr<const Sprite> pressed;
        std::shared_ptr<const Sprite> disabled;
    };

    bool Interactable() const { return interactable; }
    void SetInteractable(bool inOn);
    // Its own flag, its groups, and the component live.
    bool IsInteractable() const;

    // The graphic the states show on: the one on the widget's own object unless another is set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* inGraphic) { target = inGraphic; }
    Transition GetTransition() const { return transition; }
    void SetTransition(Transition inTransition);
    const Colors& GetColors() const { return colors; }
    void SetColors(const Colors& inColors) { colors = inColors; }
    // For SPRITE_SWAP: the normal sprite is whatever the image showed when the sprites were set.
    void SetSprites(Sprites inSprites);

    State CurrentState() const { return state; }
    bool IsPointerInside() const { return pointerInside; }
    bool IsPressed() const { return pointerDown; }

    void OnPointerEnter(const PointerEventData& inEvent) override;
    void OnPointerExit(const PointerEventData& inEvent) override;
    void OnPointerDown(const PointerEventData& inEvent) override;
    void OnPointerUp(const PointerEventData& inEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The state as it stands; the widget shows it at once with inInstant.
    void Refresh(bool inInstant);

private:
    State Evaluate() const;
    Color StateColor(State inState) const;
    void Show(State inState, bool inInstant);

    bool interactable = true;
    Handle<Graphic> target;
    Transition transition = Transition::COLOR_TINT;
    Colors colors;
    Sprites sprites;
    std::shared_ptr<const Sprite> normalSprite;
    State state = State::NORMAL;
    bool pointerInside = false;
    bool pointerDown = false;
    // The tint fades from `fadeFrom` towards the state's colour.
    Color fadeFrom = Color::White();
    float fadeElapsed = 0.f;
    bool fading = false;
};

}  // namespace brim
