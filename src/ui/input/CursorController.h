#pragma once
// CursorController: the software cursor of the mouse platforms, the image of the object "Cursor" on a
// canvas of its own above everything (sorting order 20000). It follows the pointer, grows with the
// interface, and shows the hover picture over anything clickable. With touch input there is none, and
// GameServices::cursorController stays empty.

#include <glm/vec2.hpp>
#include <memory>

#include "engine/scene/Component.h"

namespace brim {

class Canvas;
class Input;
class UIImage;
struct Sprite;

class CursorController : public Component {
public:
    static constexpr int SORTING_ORDER = 20000;

    UIImage* imgCursor = nullptr;
    std::shared_ptr<const Sprite> sprCursorNormal;
    std::shared_ptr<const Sprite> sprCursorHover;
    Canvas* canvas = nullptr;
    glm::vec2 prevMousePosition{0.f};

    // Builds "Canvas Cursor" with its "Cursor" under inWorld's survivors.
    static CursorController& Create(GameObject& inCanvasObject, const Input& inInput,
                                    std::shared_ptr<const Sprite> inNormal, std::shared_ptr<const Sprite> inHover);

    void SwitchToNormalState();
    void SwitchToHoverState();
    bool IsVisible() const;
    // Window pixels, origin bottom-left.
    void SetPosition(float inX, float inY);
    void MoveBasedOnInput();
    // The pointer relative to the screen's centre, -1 to 1 on each axis, y up: parallax views shift their
    // layers by it.
    glm::vec2 GetNormalizedDistanceFromCenterOfScreen() const;
    static glm::vec2 NormalizedDistanceFromCenter(glm::vec2 inPointer, glm::vec2 inScreen);

protected:
    void Update() override;

private:
    void Show(const std::shared_ptr<const Sprite>& inSprite);

    const Input* input = nullptr;
};

}  // namespace brim
