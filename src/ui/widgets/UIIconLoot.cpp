#include "ui/widgets/UIIconLoot.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <stdexcept>
#include <utility>

#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "core/util/NumberFormat.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "model/items/Item.h"
#include "model/items/ItemType.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/util/SceneColor.h"
#include "ui/widgets/UIItemSprite.h"

namespace brim {

namespace {

std::string LowerCase(std::string_view inText) {
    std::string out(inText);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void Switch(UIImage& inImage, bool inOn) { inImage.gameObject.SetActive(inOn); }

// The chip under a count: a field of the interface's darkest navy, two pixels of it round the count's
// outlined digits on every side, in a one-pixel rim a few tones lighter, which keeps the chip's edge
// plain on the darkest backings.
constexpr Color QUANTITY_CHIP_RIM = ToColor(HexToColor("5c5a7c"));
constexpr float QUANTITY_CHIP_PAD = 2.f;
// Where the count's box stands when no chip places it.
constexpr glm::vec2 QUANTITY_BOX_CORNER{-19, -24};
constexpr float QUANTITY_BOX_WIDTH = 40.f;

}  // namespace

std::unique_ptr<ObjectPool<UIIconLoot>> CreateLootIconPool(World& inWorld) {
    auto pool = std::make_unique<ObjectPool<UIIconLoot>>(false);
    World* world = &inWorld;
    ObjectPool<UIIconLoot>* owner = pool.get();
    // Held by the pool's maker, so it lasts exactly as long as the pool: an icon outliving the pool in
    // the world's last moments tells no one.
    auto poolStands = std::make_shared<bool>(true);
    pool->CreateComponentPool(UIIconLoot::POOL_SIZE, "UIIconLoot",
                              [world, owner, poolStands](const std::string& inName) {
                                  GameObject& object = world->Create(inName);
                                  object.DontDestroyOnLoad();
                                  UIIconLoot& icon = object.AddComponent<UIIconLoot>();
                                  icon.leavePool = [owner, member = &icon, stands = std::weak_ptr<bool>(poolStands)] {
                                      if (stands.lock()) owner->Forget(member);
                                  };
                                  // The world owns the icon; the pool only points at it.
                                  return std::shared_ptr<UIIconLoot>(&icon, [](UIIconLoot*) {});
                              });
    return pool;
}

void RecycleLootIcon(UIIconLoot& inIcon) {
    if (!inIcon.IsActiveInPool()) throw std::logic_error("tried to recycle an object that was already deactivated");
    inIcon.DeactivateForPool();
}

void UIIconLoot::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    if (!gameObject.GetComponent<RectTransform>()) gameObject.AddComponent<RectTransform>().SetSizeDelta({50, 50});
    backing = &builder.AddImageTo(gameObject, "item_backing", 0, 0, true);
    symbol = &builder.AddInvisibleImageTo(gameObject, 0, 0, "loot_symbol");
    symbol->SetRaycastTarget(false);
    Switch(*symbol, false);
    quantity = &builder.AddTextBoxTo(gameObject, {.x = QUANTITY_BOX_CORNER.x,
                                                  .y = QUANTITY_BOX_CORNER.y,
                                                  .width = QUANTITY_BOX_WIDTH,
                                                  .height = 17,
                                                  .size = 20,
                                                  .align = TextAlignment::Right,
                                                  .font = GameServices::Get().fonts.mainFont});
    UIBuilder::AllowAutosize(*quantity);
    // The count stands on backings from pale grey to gold: only an outline keeps it legible on all of them.
    quantity->SetOutline(true);
    frame = &builder.AddImageTo(gameObject, "item_frame_common", 0, 0, false);
    levelBadge = &builder.AddInvisibleImageTo(gameObject, 0, 0, "level");
    levelBadge->SetRaycastTarget(false);
    Switch(*levelBadge, false);
    quantityChip = &builder.AddWhitePanelTo(gameObject, 0, 0, 0, 0, 1.f);
    quantityChip->gameObject.SetName("img_quantity_chip");
    quantityChip->SetColor(QUANTITY_CHIP_RIM);
    quantityChip->SetRaycastTarget(false);
    quantityChip->Rect().SetPivot({0, 0});
    quantityChipField = &builder.AddWhitePanelTo(quantityChip->gameObject, 1, 1, 0, 0, 1.f);
    quantityChipField->SetColor(INTERFACE_NAVY);
    quantityChipField->SetRaycastTarget(false);
    quantityChipField->Rect().SetPivot({0, 0});
    Switch(*quantityChip, false);
    quantity->gameObject.SetActive(false);
}

void UIIconLoot::OnHandedOut() {
    Switch(*backing, true);
    Show();
    button = &GameServices::Get().uiBuilder->AddButtonComponentTo(backing->gameObject, true);
}

void UIIconLoot::OnDestroy() {
    if (auto leave = std::exchange(leavePool, nullptr)) leave();
}

void UIIconLoot::OnReturned() {
    clicks.Clear();
    if (button) {
        backing->gameObject.RemoveComponent<Button>();
        button = nullptr;
    }
    UnsetLoot();
    HideQuantity();
    quantity->SetColor(Color::White());
    quantity->SetAlignment(TextAlign::RIGHT);
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    backing->SetSprite(builder.GetUISprite("item_backing"));
    backing->SetNativeSize();
    backing->SetColor(Color::White());
    frame->SetSprite(builder.GetUISprite("item_frame_common"));
    Switch(*backing, true);
    Switch(*levelBadge, false);
    Switch(*frame, true);
    // Back at the root it must outlive the screen that borrowed it, or the next scene load takes a pool
    // member with the screen's own objects.
    gameObject.SetParent(nullptr, false);
    gameObject.DontDestroyOnLoad();
    transform.SetLocalPosition(glm::vec3(0.f));
    transform.SetLocalScale(1);
}

void UIIconLoot::RemovePicture() {
    if (!picture) return;
    GameObject& old = picture->gameObject;
    picture = nullptr;
    // Out of the icon before it goes: an icon handed out again in the same frame begins a new generation
    // with everything under it, and a picture still waiting for the frame's end would then be forgotten
    // by the world and live on over the next loot's.
    old.SetActive(false);
    old.SetParent(nullptr, false);
    old.Destroy();
}

// A count on a slot stands on its own chip in the lower right corner, drawn over the frame and the
// picture: the count's box reaches over the frame's rim, and no rim, picture or badge may cut into the
// digits, however long the count. The chip's lower right corner is the drawn backing's, on every kind of
// slot; its top and bottom are the count's line (its baseline and the digits' height at the size used), so
// that a comma hanging below the line moves nothing and every chip of a row stands as tall; its left edge
// hugs the laid digits. The count's box is no wider than the backing less the chip's pad, its rim and the
// digits' outline (which reaches a pixel past the box) on both sides, so that on a narrow backing a long count shrinks
// rather than runs out past the slot's left side. It keeps to whole pixels of the icon. A count set free of a slot (no
// backing, or centred as in a price row) needs none.
void UIIconLoot::FitQuantityChip() {
    const bool onSlot = quantity->gameObject.ActiveSelf() && backing->gameObject.ActiveSelf() &&
                        quantity->Alignment() == TextAlign::RIGHT;
    const auto [drawnLow, corner] = DrawnBacking();
    const float boxWidth = onSlot
                               ? std::min(QUANTITY_BOX_WIDTH, corner.x - drawnLow.x - 2.f * (QUANTITY_CHIP_PAD + 2.f))
                               : QUANTITY_BOX_WIDTH;
    quantity->Rect().SetSizeDelta(glm::vec2(boxWidth, quantity->Rect().SizeDelta().y));
    const TextLayout* laid = onSlot ? &quantity->Layout() : nullptr;
    if (!laid || laid->glyphs.empty() || laid->lines.empty() || !laid->drawFont) {
        quantity->transform.SetLocalPosition(QUANTITY_BOX_CORNER);
        Switch(*quantityChip, false);
        // Without a chip the count still goes over the slot's parts, which a new loot may have added.
        quantity->gameObject.SetAsLastSibling();
        return;
    }
    float left = 1e9f, right = -1e9f;
    for (const LaidGlyph& glyph : laid->glyphs) {
        left = std::min(left, glyph.min.x);
        right = std::max(right, glyph.min.x + glyph.size.x);
    }
    // The line's reach: a digit's drawn height standing on the baseline.
    const Font& face = *laid->drawFont;
    const Glyph& digit = face.Find(U'0');
    const float scale = laid->fontSize / static_cast<float>(face.NativeSize());
    const float lineTop = laid->lines.front().baseline + (static_cast<float>(face.Ascent()) - digit.yOffset) * scale;
    const float lineBottom = lineTop - static_cast<float>(digit.h) * digit.scale * scale;
    // The digits' right end a pad and the rim inside the corner, so that the gaps either side match.
    const float boxX = std::floor(corner.x - QUANTITY_CHIP_PAD - 1.f - right);
    const float boxY = std::ceil(corner.y + QUANTITY_CHIP_PAD + 1.f - lineBottom);
    quantity->transform.SetLocalPosition(glm::vec2(boxX, boxY));
    const glm::vec2 low(std::floor(boxX + left - QUANTITY_CHIP_PAD) - 1.f, corner.y);
    const glm::vec2 high(corner.x, std::ceil(boxY + lineTop + QUANTITY_CHIP_PAD) + 1.f);
    quantityChip->transform.SetLocalPosition(low);
    quantityChip->Rect().SetSizeDelta(high - low);
    quantityChipField->Rect().SetSizeDelta(high - low - 2.f);
    Switch(*quantityChip, true);
    quantityChip->gameObject.SetAsLastSibling();
    quantity->gameObject.SetAsLastSibling();
}

// The lower left and lower right corners of the backing's drawn pixels, in the icon's own space: a sliced
// backing fills its rectangle; a simple one is drawn at its native size, trimmed of its clear margin.
std::pair<glm::vec2, glm::vec2> UIIconLoot::DrawnBacking() const {
    const glm::vec2 size = backing->Rect().SizeDelta();
    const glm::vec2 centre(backing->transform.LocalPosition());
    glm::vec2 low = centre + glm::vec2(-size.x / 2.f, -size.y / 2.f);
    glm::vec2 corner = centre + glm::vec2(size.x / 2.f, -size.y / 2.f);
    const std::shared_ptr<const Sprite>& sprite = backing->GetSprite();
    if (backing->Type() == ImageType::SLICED || !sprite || sprite->width <= 0 || sprite->height <= 0)
        return {glm::round(low), glm::round(corner)};
    const glm::vec2 per(size.x / static_cast<float>(sprite->width), size.y / static_cast<float>(sprite->height));
    const float clearLeft = static_cast<float>(sprite->offsetX);
    const float clearRight = static_cast<float>(sprite->width - sprite->offsetX - sprite->rect.width);
    const float clearBottom = static_cast<float>(sprite->height - sprite->offsetY - sprite->rect.height);
    low += glm::vec2(clearLeft * per.x, clearBottom * per.y);
    corner += glm::vec2(-clearRight * per.x, clearBottom * per.y);
    return {glm::round(low), glm::round(corner)};
}

void UIIconLoot::SetLoot(const Loot& inLoot) {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    loot = inLoot;
    RemovePicture();
    symbol->SetSprite(builder.InvisibleSprite());
    Switch(*symbol, true);
    Switch(*levelBadge, false);
    switch (inLoot.lootType()) {
        case LootType::ITEM:
        case LootType::CRAFTING_RECIPE: {
            const Item& shown = item ? *item : Item::GetItem(inLoot.id());
            GameObject& holder = gameObject.AddChild("ui_item_sprite");
            holder.AddComponent<RectTransform>();
            picture = &holder.AddComponent<UIItemSprite>();
            picture->imgMain().SetRaycastTarget(false);
            picture->SetItem(shown);
            frame->SetSprite(builder.GetUISprite("item_frame_" + LowerCase(EnumName(shown.rarity()))));
            if (inLoot.lootType() == LootType::CRAFTING_RECIPE) {
                Switch(*frame, false);
                backing->SetSprite(builder.GetUISprite("item_backing_recipe"));
                backing->SetColor(Color::White());
            } else {
                Switch(*frame, true);
                backing->SetSprite(builder.GetUISprite("item_backing"));
                const Rgba color = GameContext::GetRarityColor(shown.rarity());
                backing->SetColor(ToColor(color));
            }
            if (shown.rarity() == Rarity::MYTHIC) {
                Switch(*frame, false);
                backing->SetSprite(builder.GetUISprite("item_backing_mythic"));
                backing->SetColor(Color::White());
            }
            backing->SetNativeSize();
            // A first level wears no badge, and has no picture for one.
            if (shown.level() > 1) {
                levelBadge->SetSprite(builder.GetUISprite("item_lvl_" + std::to_string(shown.level())));
                levelBadge->SetNativeSize();
            }
            Switch(*levelBadge, shown.level() > 1);
            break;
        }
        case LootType::CURRENCY: {
            const std::string& id = inLoot.id();
            const char* sprite = id == "GOLD"             ? "icon_gold"
                                 : id == "ESSENCE"        ? "icon_essence"
                                 : id == "CAPS"           ? "icon_caps"
                                 : id == "BATTLE_CREDITS" ? "icon_battle_credits"
                                                          : nullptr;
            if (!sprite) throw std::invalid_argument("UI Icon Loot does not support currency type: " + id);
            symbol->SetSprite(builder.GetUISprite(sprite));
            symbol->SetNativeSize();
            backing->SetSprite(builder.GetUISprite("panel_" + std::to_string(defaultPanelId)));
            backing->SetType(ImageType::SLICED);
            backing->Rect().SetSizeDelta({50, 50});
            backing->SetColor(Color::White());
            frame->SetSprite(builder.GetUISprite("item_frame_common"));
            break;
        }
    }
    FitQuantityChip();
}

void UIIconLoot::SetItem(const Item& inItem) {
    item = &inItem;
    SetLoot(Loot(LootType::ITEM, inItem.id(), BigInteger(inItem.quantity)));
}

void UIIconLoot::UnsetLoot() {
    loot.reset();
    item = nullptr;
    RemovePicture();
    symbol->SetSprite(GameServices::Get().uiBuilder->InvisibleSprite());
    Switch(*symbol, false);
    backing->SetType(ImageType::SIMPLE);
}

void UIIconLoot::ShowTotalQuantity() {
    const BigInteger amount = item ? BigInteger(item->quantity) : loot ? loot->quantity : BigInteger(0);
    quantity->SetText(FormatBigInt(amount, *GameServices::Get().locale, true, 5));
    quantity->gameObject.SetActive(true);
    FitQuantityChip();
}

void UIIconLoot::HideQuantity() {
    quantity->gameObject.SetActive(false);
    FitQuantityChip();
}

void UIIconLoot::AlignQuantityCenter() {
    quantity->SetAlignment(TextAlign::CENTER);
    quantity->SetVerticalAlignment(TextVerticalAlign::MIDDLE);
    FitQuantityChip();
}

void UIIconLoot::SetQuantityColor(Color inColor) { quantity->SetColor(inColor); }

void UIIconLoot::HideBackingPanel() {
    Switch(*backing, false);
    Switch(*frame, false);
    FitQuantityChip();
}

void UIIconLoot::UseQuestBacking() {
    backing->SetSprite(GameServices::Get().uiBuilder->GetUISprite("panel_5"));
    FitQuantityChip();
}

void UIIconLoot::EnableInteraction() {
    if (button) button->SetEnabled(true);
}

void UIIconLoot::DisableInteraction() {
    if (!button) return;
    button->SetEnabled(false);
    button->SetTransition(Selectable::Transition::NONE);
}

void UIIconLoot::EnableTooltip() {
    EnableInteraction();
    if (!button) return;
    clicks += button->onClick.Connect([this] {
        if (loot && openTooltip) openTooltip(*loot);
    });
}

void UIIconLoot::Hide() { transform.SetLocalScale(0); }
void UIIconLoot::Show() { transform.SetLocalScale(1); }

}  // namespace brim
