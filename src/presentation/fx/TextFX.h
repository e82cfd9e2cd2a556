#pragma once
// TextFX: the screen effect that shows a short text in the world — damage and healing numbers, status
// words over characters, loot amounts, the ambush warning, sleep letters, the healing fairy's speech. It
// has all the motion, fading, flicker and shake of the base and a text mesh in the current language's
// font with its outlined material, plus the one ready-made entrance of battle texts.
//
// Size is world-space (the default 2.8); a reset puts back colour and material but keeps the last size.

#include <memory>
#include <string>

#include "presentation/fx/FXChain.h"

namespace brim {

class Font;
class Material;
class TextMesh;

class TextFX : public FXChain<TextFX> {
public:
    explicit TextFX(ScreenFXFactory* inFactory = nullptr);

    TextMesh* textMesh = nullptr;

    TextFX& SetText(std::string inText);
    TextFX& SetColor(Color inColor);
    TextFX& SetSize(float inSize);
    void SetFont(std::shared_ptr<const Font> inFont, std::shared_ptr<const Material> inMaterial);
    // All three give the text the current language's outlined material: the names are the callers'.
    TextFX& AddOutline();
    TextFX& AddShadow();
    void RemoveEffects();
    // Slides in from 0.2 units to the left while fading in (0.1 s), stays 0.8 s and is removed; the
    // whole run starts after inDelay seconds, the text invisible until then.
    void SetPremadeTextTween1(float inDelay);

    TextFX& SetOrderInLayer(int inOrder) override;
    int GetOrderInLayer() const override;
    TextFX& SetAlpha(float inAlpha) override;
    float GetAlpha() const override;
    void DeactivateForPool() override;
};

}  // namespace brim
