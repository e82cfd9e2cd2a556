#pragma once
// A world with an overlay canvas of 660x371 interface pixels on a 1320x742 screen (scale 2), no renderer,
// and sprites cut from a blank page in memory.

#include <gtest/gtest.h>

#include <memory>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/World.h"

namespace brim::testing {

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

    World world;
    Canvas* canvas = nullptr;
};

}  // namespace brim::testing
