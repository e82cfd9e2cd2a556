/*
 * Draws a relic as two stacked images, the picture itself and a glass layer whose material is told
 * where the picture lies in its texture page. AddTo creates the object, whose Awake makes the
 * images and the material, and then hands the relic to SetRelic, which fills them and adds the
 * button. ShowLevel creates the caption when first asked, and UpdateLevel refreshes its text and
 * the tints after the level changes. Update does nothing but emit sparkles while they are switched
 * on.
 */
#include "ui/widgets/UIRelicSprite.h"

#include <string>

#include "core/locale/Locale.h"
#include "core/util/Chance.h"
#include "core/util/NumberFormat.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "model/relics/Relic.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/widgets/UIItemSprite.h"

namespace brim {

namespace {

// The largest value of std::int32_t.
constexpr std::int32_t kLastLevel = 2147483647;
constexpr Color kTopLevel = ToColor(GameContext::COLOR_YELLOW);
constexpr Color kLastLevelGreen = {0.f, 1.f, 0.f, 1.f};

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }

}  // namespace

UIRelicSprite& UIRelicSprite::AddTo(GameObject& inParent, std::shared_ptr<const Relic> inRelic, float inX, float inY) {
    // The name is read before the pointer is moved into SetRelic below; after the move inRelic
    // would be empty.
    RectTransform& rect = Builder().AddElementTo(inParent, inRelic ? inRelic->name() : "Relic", inX, inY);
    UIRelicSprite& sprite = rect.gameObject.AddComponent<UIRelicSprite>();
    sprite.SetRelic(std::move(inRelic));
    return sprite;
}

UIRelicSprite& UIRelicSprite::AddTo(GameObject& inParent, const Relic& inCatalogueRelic, float inX, float inY) {
    // The catalogue outlives every menu: a reference that owns nothing.
    return AddTo(inParent, std::shared_ptr<const Relic>(std::shared_ptr<const Relic>(), &inCatalogueRelic), inX, inY);
}

void UIRelicSprite::Awake() {
    imgBase = &gameObject.AddComponent<UIImage>();
    imgBase->SetPreserveAspect(true);
    imgGlassEffect = &Builder().AddInvisibleImageTo(gameObject, 0, 0, "Glass Effect");
    // The glass lies over the bottle and would otherwise take the pointer events meant for the
    // button on the base.
    imgGlassEffect->SetRaycastTarget(false);
    // Each sprite gets its own instance, because SetRelic writes the picture's rectangle into the
    // material; on a shared one the last relic set would change the glass of all the others.
    if (UIItemSprite::findMaterial)
        if (auto shared = UIItemSprite::findMaterial("matRelicBottle")) glass = shared->Instantiate();
    if (glass) imgGlassEffect->SetMaterial(glass);
}

void UIRelicSprite::SetRelic(std::shared_ptr<const Relic> inRelic) {
    relic = std::move(inRelic);
    // A null relic clears the pointer but leaves the images as they were.
    if (!relic) return;
    auto picture = Builder().GetSprite("relics", "relic_" + relic->id());
    imgBase->SetSprite(picture);
    imgBase->SetNativeSize();
    // Relic "1" lays a separate mask over its picture; the others reuse the picture as the shape
    // of the glass.
    auto overlay = relic->id() == "1" ? Builder().GetSprite("relics", "relic_1_mask") : picture;
    imgGlassEffect->SetSprite(overlay);
    imgGlassEffect->SetNativeSize();
    // The rectangle is that of the picture, even where the overlay is a mask. Y is flipped to
    // count from the opposite edge of the page: on a page 1024 high, a picture at y 100 with
    // height 200 gives 1024 - 100 - 200 = 724. Without a page it is 0.
    if (glass && picture) {
        glass->SetFloat("_TexRectX", static_cast<float>(picture->rect.x));
        glass->SetFloat(
            "_TexRectY",
            static_cast<float>(picture->page ? picture->page->Height() - picture->rect.y - picture->rect.height : 0));
        glass->SetFloat("_TexRectWidth", static_cast<float>(picture->rect.width));
        glass->SetFloat("_TexRectHeight", static_cast<float>(picture->rect.height));
    }
    // Made once, so handlers that menus have connected survive a change of relic.
    if (!button) button = &Builder().AddButtonComponentTo(gameObject, true);
}

void UIRelicSprite::ShowLevel() {
    if (!relic) return;
    if (!levelInfo) {
        // The caption hangs 22 units higher under a CLASS relic than under other types.
        const float y = relic->type() == RelicType::CLASS ? -60.f : -82.f;
        levelInfo = &Builder().AddTextBoxTo(gameObject, {.x = -40, .y = y, .width = 80, .height = 30, .size = 25});
        levelInfo->gameObject.SetName("Txt Relic Level");
        UIBuilder::AllowAutosize(*levelInfo);
    }
    UpdateLevel();
}

void UIRelicSprite::UpdateLevel() {
    if (!relic || !levelInfo) return;
    Locale& texts = *GameServices::Get().locale;
    const std::string number = CommaFormatStringNumber(std::to_string(relic->level()), texts);
    // From a million on the number stands alone, without the level wording: 999,999 still has it,
    // 1,000,000 does not.
    levelInfo->SetText(relic->level() < 1'000'000 ? texts.Get("LV_X", {number}) : number);
    auto tint = [this](Color inColor) {
        levelInfo->SetColor(inColor);
        imgGlassEffect->SetColor(inColor);
    };
    if (relic->hasMaxLevel() && relic->IsAtMaxLevel()) tint(kTopLevel);
    // Comes second so that green wins when the last level is also the relic's maximum.
    if (relic->level() == kLastLevel) tint(kLastLevelGreen);
}

void UIRelicSprite::Update() {
    if (!isSparkling) return;
    sparkleTimer += GetWorld().Time().deltaTime;
    if (sparkleTimer <= SPARKLE_INTERVAL) return;
    // Starting again from zero gives at most one sparkle a frame, so a slow frame brings no burst.
    // It also happens before the checks below, so a missing factory or canvas just skips this
    // turn.
    sparkleTimer = 0;
    ScreenFXFactory* effects = GameServices::Get().fxFactory;
    Canvas* canvas = gameObject.GetComponentInParent<Canvas>();
    if (!effects || !canvas) return;
    Random& dice = ViewServices::Dice();
    // The offsets are in units of a hundred interface pixels, carried into the world by the canvas's scale.
    const float unit = 100.f * canvas->RootCanvas().transform.LossyScale().x;
    const glm::vec2 at =
        glm::vec2(transform.Position()) + glm::vec2(dice.Range(-0.35f, 0.35f), dice.Range(-0.45f, -0.4f)) * unit;
    SpriteFX& sparkle = effects->RequestSpriteFX("sparkle");
    sparkle.ChangeAnimationType(AnimationLoop::FORWARD);
    sparkle.SetPosition(at).RenderAboveCanvas(canvas->RootCanvas());
    sparkle.SetTint(kTopLevel);
    // About half of the sparkles are made fainter, so the stream looks uneven.
    if (FlipCoin(dice)) sparkle.SetAlpha(0.6f);
    sparkle.SetFade(0.7f).SetGravity(1).SetConstantRotation(-150);
}

// Drops every click handler on the button, including those added by menus, and targetRelic returns
// null from here on.
void UIRelicSprite::Cleanup() {
    relic.reset();
    isSparkling = false;
    if (button) button->onClick.DisconnectAll();
}

}  // namespace brim
