#pragma once
// CanvasSystem: what the canvases of one world share. The app plugs in the step's input (input fields
// then type); the game sets the default materials and the lookup of inline sprites. It holds the camera
// that screen-space overlay canvases are drawn with, in front of every other camera of the world, and the
// list of canvases, which the canvas raycaster and the drawing both walk.
//
// One for each world, made on first use and gone with the world.

#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/CameraView.h"
#include "engine/render/Material.h"

namespace brim {

class Canvas;
class Input;
class World;

class CanvasSystem {
public:
    // The layer overlay canvases draw on, seen only by the overlay camera.
    static constexpr int OVERLAY_LAYER = 31;
    static constexpr int OVERLAY_CAMERA_DEPTH = 1 << 20;

    static CanvasSystem& For(World& inWorld);
    CanvasSystem() = default;
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;
    ~CanvasSystem();

    // The size set here, once set; else the open renderer's screen; else 1320x742. Tests and headless runs
    // set it, the game leaves it to the renderer.
    void SetScreenSize(glm::ivec2 inSize) { screenSize = inSize, screenSizeSet = true; }
    glm::ivec2 ScreenSize() const;

    void SetInput(const Input* inInput) { input = inInput; }
    const Input* GetInput() const { return input; }

    void SetDefaultMaterial(Graphic::Kind inKind, std::shared_ptr<const Material> inMaterial);
    const Material* DefaultMaterial(Graphic::Kind inKind) const;

    using SpriteLookup = std::function<std::shared_ptr<const Sprite>(std::string_view inName)>;
    // How texts find the sprites of their <sprite name="..."> tags.
    void SetInlineSprites(SpriteLookup inLookup) { inlineSprites = std::move(inLookup); }
    const SpriteLookup& InlineSprites() const { return inlineSprites; }

    CameraView& OverlayCamera() { return overlayCamera; }

    const std::vector<Canvas*>& Canvases() const { return canvases; }

private:
    friend class Canvas;
    void Add(Canvas* inCanvas);
    void Remove(Canvas* inCanvas);

    World* world = nullptr;
    const Input* input = nullptr;
    glm::ivec2 screenSize{1320, 742};
    bool screenSizeSet = false;
    std::map<Graphic::Kind, std::shared_ptr<const Material>> materials;
    SpriteLookup inlineSprites;
    CameraView overlayCamera;
    std::vector<Canvas*> canvases;
};

}  // namespace brim
