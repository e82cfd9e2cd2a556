#include "ui/input/CursorController.h"

#include <cmath>

#include "core/context/GameContext.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/UIImage.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace brim {

CursorController& CursorController::Create(GameObject& inCanvasObject, const Input& inInput,
                                           std::shared_ptr<const Sprite> inNormal,
                                           std::shared_ptr<const Sprite> inHover) {
    auto& canvas = inCanvasObject.AddComponent<Canvas>();
    canvas.SetSortingOrder(SORTING_ORDER);
    GameObject& cursorObject = inCanvasObject.AddChild("Cursor");
    auto& rect = cursorObject.AddComponent<RectTransform>();
    rect.SetAnchor({0.f, 0.f});
    rect.SetPivot({0.f, 1.f});  // the tip of the arrow is its top-left corner
    auto& image = cursorObject.AddComponent<UIImage>(inNormal);
    image.SetRaycastTarget(false);
    image.SetNativeSize();
    auto& cursor = cursorObject.AddComponent<CursorController>();
    cursor.imgCursor = &image;
    cursor.canvas = &canvas;
    cursor.input = &inInput;
    cursor.sprCursorNormal = std::move(inNormal);
    cursor.sprCursorHover = std::move(inHover);
    return cursor;
}

void CursorController::Show(const std::shared_ptr<const Sprite>& inSprite) {
    if (!imgCursor || imgCursor->GetSprite() == inSprite) return;
    imgCursor->SetSprite(inSprite);
    imgCursor->SetNativeSize();
}

void CursorController::SwitchToNormalState() { Show(sprCursorNormal); }
void CursorController::SwitchToHoverState() { Show(sprCursorHover); }

bool CursorController::IsVisible() const { return imgCursor && imgCursor->Enabled(); }

void CursorController::SetPosition(float inX, float inY) {
    if (!imgCursor) return;
    // The canvas counts interface pixels from its lower-left corner. The pointer stands in the middle of
    // its screen pixel; the tip's corner goes to that pixel's top-left corner, or the picture would sit
    // half a screen pixel off the grid and blend every column and row of it into the next.
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    imgCursor->Rect().SetAnchoredPosition({std::floor(inX) / scale, (std::floor(inY) + 1.f) / scale});
}

void CursorController::MoveBasedOnInput() {
    if (input && input->MouseKnown()) SetPosition(input->MousePosition().x, input->MousePosition().y);
}

glm::vec2 CursorController::NormalizedDistanceFromCenter(glm::vec2 inPointer, glm::vec2 inScreen) {
    return {(inPointer.x / inScreen.x - 0.5f) * 2.f, (inPointer.y / inScreen.y - 0.5f) * 2.f};
}

glm::vec2 CursorController::GetNormalizedDistanceFromCenterOfScreen() const {
    const glm::ivec2 screen = CanvasSystem::For(GetWorld()).ScreenSize();
    const glm::vec2 pointer = input ? input->MousePosition() : glm::vec2(screen) * 0.5f;
    return NormalizedDistanceFromCenter(pointer, glm::vec2(screen));
}

void CursorController::Update() {
    if (canvas && canvas->ScaleFactor() != GameContext::canvasScaleFactor)
        canvas->SetScaleFactor(GameContext::canvasScaleFactor);
    MoveBasedOnInput();
    if (input) prevMousePosition = input->MousePosition();
}

}  // namespace brim
