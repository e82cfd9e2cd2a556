/*
 * Passes each call straight to the one TextMesh that the constructor adds to the effect's object,
 * so the mesh itself holds the current text, colour, size and alpha. The outlined default material
 * is the resting state: construction, AddOutline, AddShadow and the return to the pool all end
 * there. The ready-made entrance hands the text over to a tween sequence, which finishes by
 * removing the effect.
 */
#include "presentation/fx/TextFX.h"

#include "engine/scene/GameObject.h"
#include "engine/text/TextMesh.h"
#include "presentation/ViewServices.h"

namespace brim {

// The creation step: the text mesh, then the base's shaker.
TextFX::TextFX(ScreenFXFactory* inFactory) : FXChain(inFactory) {
    textMesh = &gameObject.AddComponent<TextMesh>();
    textMesh->SetFontSize(2.8f);
    textMesh->SetAlignment(TextAlign::CENTER);
    textMesh->SetColor(Color::White());
    textMesh->SetOutline(true);
    textMesh->SetFont(ViewServices::MainFont());
    textMesh->SetMaterial(ViewServices::FontMaterialDefault());
}

TextFX& TextFX::SetText(std::string inText) {
    textMesh->SetText(std::move(inText));
    return *this;
}

TextFX& TextFX::SetColor(Color inColor) {
    textMesh->SetColor(inColor);
    return *this;
}

TextFX& TextFX::SetSize(float inSize) {
    textMesh->SetFontSize(inSize);
    return *this;
}

void TextFX::SetFont(std::shared_ptr<const Font> inFont, std::shared_ptr<const Material> inMaterial) {
    textMesh->SetFont(std::move(inFont));
    textMesh->SetMaterial(std::move(inMaterial));
}

TextFX& TextFX::AddOutline() {
    RemoveEffects();
    return *this;
}

TextFX& TextFX::AddShadow() {
    RemoveEffects();
    return *this;
}

void TextFX::RemoveEffects() {
    textMesh->SetOutline(true);
    textMesh->SetMaterial(ViewServices::FontMaterialDefault());
}

// Position and colour must be set before this call, because both serve as the end values of the
// entrance. The slide aims at originPosition.x, not at the x found here.
void TextFX::SetPremadeTextTween1(float inDelay) {
    // Read before SetAlpha(0), or the tint would fade towards an invisible colour.
    const Color target = textMesh->GetColor();
    glm::vec3 shifted = transform.Position();
    shifted.x -= 0.2f;
    transform.SetPosition(shifted);
    SetAlpha(0.f);
    twnSequence = Tween().Sequence();
    // The tint is inserted at 0 to run beside the slide; removal follows at 0.1 + 0.8 = 0.9 s,
    // plus any delay.
    twnSequence.Append(Tween().MoveX(gameObject, originPosition.x, 0.1f))
        .Insert(0.f, Tween().Tint(*textMesh, target, 0.1f))
        .AppendInterval(0.8f)
        .AppendCallback([this] { Remove(); });
    if (inDelay > 0.f) twnSequence.SetDelay(inDelay);
}

TextFX& TextFX::SetOrderInLayer(int inOrder) {
    textMesh->SetSortingOrder(inOrder);
    return *this;
}

int TextFX::GetOrderInLayer() const { return textMesh->SortingOrder(); }

TextFX& TextFX::SetAlpha(float inAlpha) {
    textMesh->SetAlpha(inAlpha);
    return *this;
}

float TextFX::GetAlpha() const { return textMesh->GetAlpha(); }

void TextFX::DeactivateForPool() {
    // The mesh outlives each use, so a colour or material left here would show up in the next
    // text.
    RemoveEffects();
    textMesh->SetColor(Color::White());
    ScreenFX::DeactivateForPool();
}

}  // namespace brim
