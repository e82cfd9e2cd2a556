#pragma once
// UICharacterPortrait: an adventurer in a small square window. The widget draws no character itself: it
// shows a part of the shared capture texture, into which the portrait renderer has put the figures,
// shifted so that the wanted figure sits in the window. Party slots, the party strip of the town, hiring,
// class customisation and class offers use it, with the backing panel or without.
//
// Made by putting the component on an object (usually "portrait") under its slot; it lives and goes with
// the slot.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/scene/Component.h"

namespace brim {

class RenderTexture;
struct Sprite;
class UIImage;

class UICharacterPortrait : public Component {
public:
    static constexpr float DEFAULT_SIZE = 30;
    // The frame of the panel around the window, on every side.
    static constexpr float WINDOW_INSET = 4;
    // Interface pixels for one world unit of the capture camera's view.
    static constexpr float PIXELS_PER_UNIT = 100;

    // The panel becomes inWidth by inHeight, the window 8 smaller each way.
    void SetSize(float inWidth, float inHeight);
    // The texture (none before the game draws) at its own pixel size, shifted by the offset in world
    // units that the portrait renderer gives for the figure.
    void SetPortraitTextureAndOffset(RenderTexture* inTexture, glm::vec3 inOffset);
    void HideBackingPanel();

    UIImage& mainPanel() {
        Build();
        return *panel;
    }
    UIImage& imgPortrait() {
        Build();
        return *portrait;
    }
    UIImage& imgMask() {
        Build();
        return *mask;
    }

protected:
    void Awake() override;

private:
    void Build();

    UIImage* panel = nullptr;
    UIImage* mask = nullptr;
    UIImage* portrait = nullptr;
};

// A sprite over the whole of a texture drawn by a camera; the same one each time for the same texture.
std::shared_ptr<const Sprite> SpriteOfRenderTexture(const RenderTexture& inTexture);

}  // namespace brim
