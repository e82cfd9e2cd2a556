#pragma once
// An app whose world has an overlay canvas of 660x371 interface pixels on a 1320x742 screen (scale 2), no
// renderer, and sprites cut from a blank page in memory. Pointer helpers speak canvas pixels (from the
// canvas's centre, y up) and step the app, so widgets get their events the way the player gives them.

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/App.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/World.h"

namespace brim::test {

class CanvasFixture : public ::testing::Test {
protected:
    CanvasFixture() {
        CanvasSystem::For(world).SetScreenSize({1320, 742});
        canvas = &world.Create("Canvas").AddComponent<Canvas>();
        canvas->SetScaleFactor(2.f);
        canvas->UpdateLayout();
    }

    static std::shared_ptr<const Sprite> MakeSprite(std::string inName, PixelRect inRect,
                                                    std::optional<SpriteBorder> inBorder = std::nullopt) {
        static auto page = std::make_shared<const TexturePage>(
            "page.png", Image{.width = 128, .height = 128, .rgba = std::vector<std::uint8_t>(128 * 128 * 4, 255)});
        return std::make_shared<const Sprite>(Sprite{.name = std::move(inName),
                                                     .page = page,
                                                     .rect = inRect,
                                                     .width = inRect.width,
                                                     .height = inRect.height,
                                                     .border = inBorder});
    }

    // A new element under inParent (the canvas when none) with its pivot at its centre.
    RectTransform& AddElement(const char* inName, glm::vec2 inPosition, glm::vec2 inSize,
                              GameObject* inParent = nullptr) {
        GameObject& object = world.Create(inName, inParent ? inParent : &canvas->gameObject);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(inSize);
        rect.SetAnchoredPosition(inPosition);
        return rect;
    }

    UIImage& AddImage(const char* inName, glm::vec2 inPosition, glm::vec2 inSize, GameObject* inParent = nullptr) {
        RectTransform& rect = AddElement(inName, inPosition, inSize, inParent);
        return rect.gameObject.AddComponent<UIImage>();
    }

    // A point of the canvas (interface pixels from its centre) in the world.
    glm::vec2 ToWorld(glm::vec2 inCanvasPoint) const {
        return glm::vec2(canvas->transform.TransformPoint(glm::vec3(inCanvasPoint, 0)));
    }

    // The window pixel (origin bottom-left) under a canvas point.
    static glm::vec2 ScreenOf(glm::vec2 inCanvasPoint) { return glm::vec2(660, 371) + inCanvasPoint * 2.f; }
    void Move(glm::vec2 inAt) {
        app.GetInput().Push(InputEvent::PointerMove(ScreenOf(inAt)));
        app.Step();
    }
    void Down(glm::vec2 inAt) {
        app.GetInput().Push(InputEvent::PointerDown(ScreenOf(inAt)));
        app.Step();
    }
    void Up(glm::vec2 inAt) {
        app.GetInput().Push(InputEvent::PointerUp(ScreenOf(inAt)));
        app.Step();
    }
    void Click(glm::vec2 inAt) {
        Move(inAt);
        Down(inAt);
        Up(inAt);
    }
    // Presses at inFrom, moves to inTo in a few steps and lets go there.
    void Drag(glm::vec2 inFrom, glm::vec2 inTo, int inSteps = 4) {
        Move(inFrom);
        Down(inFrom);
        for (int i = 1; i <= inSteps; ++i) Move(inFrom + (inTo - inFrom) * (static_cast<float>(i) / inSteps));
        Up(inTo);
    }
    void Wheel(glm::vec2 inAt, float inNotches) {
        app.GetInput().Push(InputEvent::Wheel(ScreenOf(inAt), {0, inNotches}));
        app.Step();
    }

    App app;
    World& world = app.GetWorld();
    Canvas* canvas = nullptr;
};

}  // namespace brim::test
