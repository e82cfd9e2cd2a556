#pragma once
// The two ways to clip a part of a canvas to a shape.
//   RectMask   clips everything below it to its element's rectangle: cheap, and what scroll views use.
//   SpriteMask clips everything below it to the opaque pixels of the graphic on its own object (an image
//              of a round portrait frame, say); the graphic itself shows only when asked.
// Both also stop the pointer: what lies clipped away cannot be clicked.

#include "engine/scene/Component.h"

namespace brim {

class RectMask : public Component {};

class SpriteMask : public Component {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic; }
    void SetShowMaskGraphic(bool inOn) { showMaskGraphic = inOn; }

private:
    bool showMaskGraphic = false;
};

}  // namespace brim
