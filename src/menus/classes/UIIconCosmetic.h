#pragma once
// UIIconCosmetic: one piece of the wardrobe on a small panel. A hair or an accessory shows its own
// picture; a skin or a colour of eyes shows a swatch of the colour, or for eyes the tinted pupils, so
// that the strip reads as a row of colours rather than a row of nearly alike specks.

#include "engine/scene/Component.h"

namespace brim {

class CosmeticItem;
class UIImage;

class UIIconCosmetic : public Component {
public:
    static constexpr float DEFAULT_PANEL_SIZE = 50;
    static constexpr float EYES_WIDTH = 45;
    static constexpr float EYES_HEIGHT = 10;

    void SetCosmetic(const CosmeticItem& inCosmetic);
    // An empty panel: the class wears nothing of the kind.
    void SetNothing();
    void SetPanelSize(float inSize);

    const CosmeticItem* targetCosmetic() const { return cosmetic; }
    UIImage& imgBacking() const { return *backing; }
    UIImage& imgCosmetic() const { return *picture; }

protected:
    void Awake() override;

private:
    const CosmeticItem* cosmetic = nullptr;
    float panelSize = DEFAULT_PANEL_SIZE;
    UIImage* backing = nullptr;
    UIImage* picture = nullptr;
};

}  // namespace brim
