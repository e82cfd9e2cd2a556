#pragma once
// UIImage: a sprite drawn in an element's rectangle.
//   SIMPLE  the whole sprite stretched over the rectangle (or fitted inside it, keeping its aspect);
//   SLICED  nine-slice: the corners keep their size, the edges stretch along, the centre both ways;
//   TILED   the sprite's centre repeated at its own size from the lower-left corner, with sliced edges
//           when the sprite has a border; the last row and column are cut, not squeezed.
// Sprite pixels are interface pixels (times the pixels-per-unit multiplier for borders and tiles). Without
// a sprite the image is a solid block of its colour. A trimmed sprite keeps the empty margins of its
// untrimmed frame.

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/canvas/Graphic.h"

namespace brim {

enum class ImageType { SIMPLE, SLICED, TILED };

class UIImage : public Graphic {
public:
    UIImage() = default;
    explicit UIImage(std::shared_ptr<const Sprite> inSprite, ImageType inType = ImageType::SIMPLE)
        : sprite(std::move(inSprite)), type(inType) {}

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> inSprite);
    ImageType Type() const { return type; }
    void SetType(ImageType inType);
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool inOn);
    bool FillCenter() const { return fillCenter; }
    void SetFillCenter(bool inOn);
    // Border and tile pixels are drawn this many interface pixels large.
    float PixelsPerUnitMultiplier() const { return pixelScale; }
    void SetPixelsPerUnitMultiplier(float inScale);

    // The rectangle takes the sprite's untrimmed size.
    void SetNativeSize();

protected:
    void Populate(CanvasMesh& outMesh) override;

private:
    void PopulateSimple(CanvasMesh& outMesh, const UIRect& inRect) const;
    void PopulateSliced(CanvasMesh& outMesh, const UIRect& inRect, bool inTiled) const;

    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::SIMPLE;
    bool preserveAspect = false;
    bool fillCenter = true;
    float pixelScale = 1.f;
};

}  // namespace brim
