/*
 * Builds a strip of six places in code and rebuilds its contents on demand. Awake makes the
 * lasting pieces once: the button, the press listener, two brackets and five spacers.
 * RefreshCharacters throws away the old backings and portraits and makes new ones from the current
 * save file, then lays the lasting pieces over them. A portrait renderer has to be set before the
 * first refresh. It is borrowed, and it is also what a click hands on to the party screen.
 */
#include "hud/hud/UIPartyButton.h"

#include <stdexcept>
#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "hud/hud/HudColors.h"
#include "hud/hud/HudMenus.h"
#include "persistence/save/SaveFile.h"
#include "presentation/characters/CharacterPortraitRenderer.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/input/InputAdapter.h"
#include "ui/widgets/UICharacterPortrait.h"

namespace brim {

namespace {
constexpr Color EMPTY_SLOT_GREY = {0x77 / 255.f, 0x77 / 255.f, 0x77 / 255.f, 1.f};
}  // namespace

// The spacers start switched off and have no position yet; RefreshCharacters places them and
// switches them on. Both brackets use the same sprite, the right one mirrored by a horizontal
// scale of -1.
void UIPartyButton::Awake() {
    gameObject.SetName("Btn Party");
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    button = &builder.AddButtonComponentTo(gameObject, false);
    connections += button->onClick.Connect([this] { ClickBtn(); });
    cursorListener = &gameObject.AddComponent<CursorDownUpListener>();
    connections += cursorListener->EPointerDown.Connect([this] { TintBrackets(true); });
    connections += cursorListener->EPointerUp.Connect([this] { TintBrackets(false); });

    const std::shared_ptr<const Sprite> edge = builder.GetUISprite("portrait_bracket_2");
    const std::shared_ptr<const Sprite> middle = builder.GetUISprite("portrait_bracket_3");
    bracketLeft = &builder.AddImageTo(gameObject, edge, 0, 0, true);
    bracketLeft->SetNativeSize();
    bracketRight = &builder.AddImageTo(gameObject, edge, 0, 0, true);
    bracketRight->SetNativeSize();
    bracketRight->transform.SetLocalScale(glm::vec3(-1, 1, 1));
    for (UIImage*& spacer : spacers) {
        spacer = &builder.AddImageTo(gameObject, middle, 0, 0, true);
        spacer->SetNativeSize();
        spacer->SetEnabled(false);
    }
}

void UIPartyButton::Show() { gameObject.SetActive(true); }
void UIPartyButton::Hide() { gameObject.SetActive(false); }
bool UIPartyButton::IsHidden() const { return !gameObject.ActiveSelf(); }

// The opener is a hook that may be unset, and then a click does nothing. The renderer is passed on
// as it stands, even when it is null.
void UIPartyButton::ClickBtn() {
    if (HudMenus::openParty) HudMenus::openParty(portraitRenderer);
}

// Tints only the frame pieces; the faces and the grey backings keep their colours while the strip
// is pressed.
void UIPartyButton::TintBrackets(bool inPressed) {
    const Color tint = inPressed ? hudcolors::DARKEN : Color::White();
    bracketLeft->SetColor(tint);
    bracketRight->SetColor(tint);
    for (UIImage* spacer : spacers) spacer->SetColor(tint);
}

// Destroys what a refresh made and empties both lists with it, so no pointer to a destroyed object
// stays behind. The spacers are only switched off, since they are made once and used again.
// Calling this on an empty strip is harmless.
void UIPartyButton::ClearCharacters() {
    for (UICharacterPortrait* portrait : portraits) portrait->gameObject.Destroy();
    for (UIImage* backing : backings) backing->gameObject.Destroy();
    portraits.clear();
    backings.clear();
    for (UIImage* spacer : spacers) spacer->SetEnabled(false);
}

void UIPartyButton::RefreshCharacters() {
    // Checked before anything is cleared, so a refresh that throws leaves the strip as it was.
    if (!portraitRenderer)
        throw std::logic_error("UI Party Button cannot refresh characters with a null portrait renderer");
    ClearCharacters();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    const SaveFile* file = GameServices::CurrentFile();
    const std::shared_ptr<const Sprite> backingSprite = builder.GetUISprite("char_body_portrait_bg_1");
    for (int i = 0; i < SLOT_COUNT; ++i) {
        // The places are centred on the strip: -120, -72, -24, 24, 72 and 120.
        const float x = FIRST_SLOT_X + SLOT_WIDTH * static_cast<float>(i);
        UIImage& backing = builder.AddImageTo(gameObject, backingSprite, x, 0, true);
        backing.SetNativeSize();
        backing.SetColor(EMPTY_SLOT_GREY);
        backings.push_back(&backing);
        // Without a file, or past the end of the party, the place keeps its grey backing alone.
        // With a party of four, the places at 72 and 120 stay empty. The list of portraits can
        // therefore be shorter than the list of backings.
        if (!file || i >= static_cast<int>(file->GetParty().size())) continue;
        RectTransform& rect = builder.AddElementTo(gameObject, "portrait", x, 0);
        UICharacterPortrait& portrait = rect.gameObject.AddComponent<UICharacterPortrait>();
        portrait.SetSize(SLOT_WIDTH, SLOT_WIDTH);
        portrait.HideBackingPanel();
        // The portraits share one capture texture, and the offset picks out the part that belongs
        // to this character.
        portrait.SetPortraitTextureAndOffset(
            GameServices::Get().captureTexture1,
            portraitRenderer->GetCharacterOffset(*file->GetParty()[static_cast<std::size_t>(i)], true));
        portraits.push_back(&portrait);
    }
    // The brackets close the strip at either end, the spacers stand between the places; all are drawn
    // over the backings and the faces.
    const float left = FIRST_SLOT_X - SLOT_WIDTH / 2;
    bracketLeft->Rect().SetAnchoredPosition({left, 0});
    bracketRight->Rect().SetAnchoredPosition({left + SLOT_WIDTH * SLOT_COUNT, 0});
    bracketLeft->SetEnabled(true);
    bracketRight->SetEnabled(true);
    for (std::size_t i = 0; i < spacers.size(); ++i) {
        // Spacers fall on the borders between places: -96, -48, 0, 48 and 96.
        spacers[i]->Rect().SetAnchoredPosition({left + SLOT_WIDTH * static_cast<float>(i + 1), 0});
        spacers[i]->gameObject.SetAsLastSibling();
        spacers[i]->SetEnabled(true);
    }
    // The brackets go last, after the spacers, so they end on top. The order has to be restored at
    // every refresh, because the new backings and portraits were added after these older pieces.
    bracketLeft->gameObject.SetAsLastSibling();
    bracketRight->gameObject.SetAsLastSibling();
}

// Lets go of the borrowed renderer without destroying it. RefreshCharacters throws from here on,
// until a renderer is set again.
void UIPartyButton::Cleanup() {
    if (cursorListener) cursorListener->ClearListeners();
    ClearCharacters();
    portraitRenderer = nullptr;
}

}  // namespace brim
