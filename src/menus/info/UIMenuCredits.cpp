#include "menus/info/UIMenuCredits.h"

#include <fmt/format.h>

#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/assets/BundleManager.h"
#include "engine/canvas/Masks.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/util/SceneColor.h"

namespace brim {

namespace {
constexpr float NATIVE_HEIGHT = 371;
constexpr float MASK_Y = 26.5f;
}  // namespace

void UIMenuCredits::Awake() {
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    const Locale& texts = *GameServices::Get().locale;
    AddBacking(0);
    builder.AddBookBackingImage(gameObject);
    builder.AddBookFrameImage(gameObject, -1, "empty");
    builder.AddBookFrameImage(gameObject, 1, "empty");
    AddCloseButton();

    const Color ink = ToColor(GameContext::COLOR_PAPER_INK);
    std::shared_ptr<const Sprite> logo;
    // Before the bundles are read (a tool or test without them) the page shows no logo.
    if (BundleManager* bundles = GameServices::Get().bundleManager;
        bundles && bundles->HasBundle(BundleManager::NOT_ATLASSED))
        logo = bundles->GetNonAtlassedSprite("logo_credits");
    UIImage& logoImage =
        builder.AddImageTo(gameObject, logo ? logo : builder.InvisibleSprite(), -UIBuilder::BOOK_PAGE_X, 80, false);
    logoImage.SetNativeSize();
    UIText& main =
        builder.AddTextBoxTo(gameObject, {.x = -243, .y = -100, .width = 223, .height = 132, .size = 19, .color = ink});
    main.gameObject.SetName("Txt Main Credits");
    main.SetText(texts.Get("CREDITS_PROGRAMMING") + "\n" + texts.Get("CREDITS_ART") + "\n" +
                 texts.Get("CREDITS_MUSIC") + "\n");

    UIImage& window = builder.AddImageTo(gameObject, builder.GetSprite("town", "book_credits_mask"),
                                         UIBuilder::BOOK_PAGE_X, MASK_Y, false);
    window.SetNativeSize();
    window.gameObject.SetName("Credits Mask");
    window.gameObject.AddComponent<SpriteMask>().SetShowMaskGraphic(false);

    std::string body;
    if (readCreditsText) {
        try {
            body = fmt::format(fmt::runtime(readCreditsText()), texts.Get("CREDITS_PUBLISHER"),
                               texts.Get("CREDITS_SPECIAL_THANKS"), texts.Get("CREDITS_MODERATORS"));
        } catch (const fmt::format_error&) {
            body = readCreditsText();  // a stray brace shows the text as written rather than nothing
        }
    }
    credits = &builder.AddTextBoxTo(
        window.gameObject, {.x = -TEXT_WIDTH / 2, .y = 0, .width = TEXT_WIDTH, .height = 20, .size = 18, .color = ink});
    credits->gameObject.SetName("Text");
    credits->SetText(body);
    const float height = credits->PreferredHeight();
    credits->Rect().SetSizeDelta({TEXT_WIDTH, height});
    originY = -(height + 120);
    loopY = height + 0.9f * NATIVE_HEIGHT;
    credits->transform.SetLocalPosition(glm::vec3(-TEXT_WIDTH / 2, originY, 0));
}

void UIMenuCredits::Update() {
    UIManager::Update();
    if (!credits) return;
    const float step = CREDITS_SCROLL_SPEED * GetWorld().Time().deltaTime;
    scrolled += step;
    glm::vec3 at = credits->transform.LocalPosition();
    at.y += step;
    if (scrolled > loopY) {
        at.y = originY;
        scrolled = 0;
    }
    credits->transform.SetLocalPosition(at);
}

}  // namespace brim
