#include "menus/info/UIPanelEnemyInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/assets/BundleManager.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Masks.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/items/ItemMenuServices.h"
#include "menus/items/UIPanelItemInfo.h"
#include "model/characters/ClassData.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/util/SceneUtils.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim {

namespace {

// The bestiary's own gold for the tally: deep enough to read on the parchment without a rim.
constexpr Color PAGE_GOLD = {0x6e / 255.f, 0x45 / 255.f, 0x00 / 255.f, 1.f};

constexpr float WINDOW_Y = 79.5f;
constexpr float DROP_SPACING = 50;

// Whether the file holds a class that captures creatures: only then does the tally count captures.
bool FileKnowsACapturer(const SaveFile& inFile) {
    return std::ranges::any_of(inFile.GetAllClassData(), [](const std::shared_ptr<ClassData>& inClass) {
        return inClass && HasClassTrait(inClass->characterId(), ClassTrait::CAPTURES_CREATURES);
    });
}

// Two decimals with the language's separator: "1000.00", "1000,00" in German.
std::string Hundredths(double inValue) {
    std::string text = fmt::format("{:.2f}", inValue);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, ItemMenus::Texts().decimalSeparatorSymbol());
    return text;
}

std::string Lower(std::string_view inText) {
    std::string out(inText);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A named text written on the page: no outline, wrapping and shrinking to fit.
UIText& PageText(GameObject& inParent, const char* inName, const TextBoxOptions& inOptions) {
    UIText& text = ItemMenus::Builder().AddTextBoxTo(inParent, inOptions);
    text.gameObject.SetName(inName);
    text.SetOutline(false);
    UIBuilder::AllowAutosize(text, true);
    return text;
}

}  // namespace

glm::vec2 UIPanelEnemyInfo::PortraitOffset(std::string_view inEnemyId) {
    // clang-format off
    static const std::map<std::string, glm::vec2, std::less<>> offsets = {
        {"mushroom", {0, 12}}, {"cave_troll", {0, -23}}, {"tunneler", {-4, -1}}, {"dragon", {41, -34}},
        {"gorgon", {32, -42}}, {"guard", {-15, -13}}, {"friendly_ghost", {0, -31}}, {"jailer", {9, -11}},
        {"brute", {0, -27}}, {"ghost_dragon", {21, -42}}, {"abomination", {-4, -23}}, {"radish", {0, 24}},
        {"eggplant", {0, 24}}, {"carrot", {0, 24}}, {"glazed_guardian", {-2, -5}}, {"iron_chef", {8, -41}},
        {"protein_chef", {-4, -8}}, {"bacon_source", {40, 54}}, {"pike_knight", {0, 13}}, {"pit_champion", {7, -12}},
        {"lancer", {17, -16}}, {"dragoon", {17, -16}}, {"skull_commander", {-1, -43}}, {"uberjailer", {3, -11}},
        {"spectral_king", {14, -40}}, {"prince_oink", {0, 8}}, {"corrupt_hero", {11, -32}},
        {"twilight_priestess", {1, -13}}, {"royal_commander", {-5, -49}}, {"vampire_aristocrat", {-3, -36}},
        {"chameleon", {13, -17}}, {"lobster", {18, -52}}, {"dark_lord_mech", {-26, -57}},
        {"dark_lady_large", {-6, -46}}, {"the_darkest_one", {0, -59}}, {"tar_mushroom", {0, 5}},
        {"bone_maiden", {-2, -15}}, {"fish_maiden", {-1, -3}}, {"sludge_serpent", {4, -44}}, {"aqua_wurm", {5, -37}},
        {"tartle", {0, -30}}, {"great_tortoise", {27, -17}}, {"grime_lady", {-6, -12}}, {"coral_dryad", {0, -50}},
        {"stinker", {0, 12}}, {"dimetrodope", {0, 10}}, {"clubbo", {0, -23}}, {"brontaur", {72, -48}},
        {"plantotherium", {0, -45}}, {"dryad_punisher", {-12, -1}}, {"tropical_aberration", {1, -51}},
        {"snekky", {0, -10}}, {"spirit_beast", {58, -43}}, {"snake_lord", {-1, -1}}, {"sky_dancer", {0, -28}},
        {"veldt_warlord", {0, -55}}, {"rhinolord", {-2, 1}}, {"drake_queen", {41, -39}},
        {"primal_boss_1", {-7, -24}}, {"primal_boss_2", {25, -25}}, {"primal_boss_3", {48, -17}},
        {"primal_boss_4", {-14, -16}}, {"primal_boss_5", {-22, -25}}, {"primal_boss_6", {70, -47}},
        {"primal_boss_7", {23, -51}}, {"primal_boss_9", {0, -43}}, {"gaia", {0, -59}}, {"hamnibal", {-1, -55}},
        {"darker_lord_large", {3, -59}}, {"phone", {0, -7}}, {"light_lord_large", {9, -43}},
        {"vacation_lord_large", {-10, -55}}, {"darkest_lord_large", {1, -68}}, {"septica", {-14, -17}},
        {"rotten_terror", {7, -16}}, {"bone_girl", {-8, -4}}, {"salad_fingers", {-6, 0}}, {"arbor_wurm", {31, -28}},
        {"sapphire_lady", {-3, -4}}, {"primal_boss_8", {0, -41}},
    };
    // clang-format on
    const auto found = offsets.find(inEnemyId);
    return found == offsets.end() ? glm::vec2(0) : found->second;
}

UIPanelEnemyInfo::PortraitPlacement UIPanelEnemyInfo::PlacePortrait(const Sprite& inSprite, glm::vec2 inWindow,
                                                                    glm::vec2 inOversizeOffset, float inCanvasScale) {
    const float canvas = inCanvasScale > 0.f ? inCanvasScale : 1.f;
    // The drawn pixels, or the whole frame for a sprite that carries no trimmed rectangle.
    const bool trimmed = inSprite.rect.width > 0 && inSprite.rect.height > 0;
    const int boxW = trimmed ? inSprite.rect.width : inSprite.width;
    const int boxH = trimmed ? inSprite.rect.height : inSprite.height;
    const int boxX = trimmed ? inSprite.offsetX : 0, boxY = trimmed ? inSprite.offsetY : 0;
    PortraitPlacement placed;
    if (boxW <= 0 || boxH <= 0) return placed;
    // The window in screen pixels, a hair over so that a window of whole pixels is not lost to rounding.
    const int roomW = static_cast<int>(std::floor(inWindow.x * canvas + 1e-3f));
    const int roomH = static_cast<int>(std::floor(inWindow.y * canvas + 1e-3f));
    // Screen pixels to a picture's pixel: its own size on the page, rounded to whole screen pixels, the
    // same for a rat as for a dragon. A creature too large for the window is never shrunk: its pixels
    // would turn finer than every other picture's on the page, and the window shows its head instead.
    const int pixels = static_cast<int>(std::lround(Utils::WholePixelScale(1.f, canvas) * canvas));
    const bool fitsAtAll = boxW * pixels <= roomW && boxH * pixels <= roomH;
    // The frame's top-left corner from the window's centre with y down, in screen pixels: the frame's
    // centre on the enemy's offset, snapped to the pixel grid.
    const float k = static_cast<float>(pixels);
    int left = static_cast<int>(std::floor(inOversizeOffset.x * canvas - static_cast<float>(inSprite.width) * k / 2));
    int top = static_cast<int>(std::floor(-inOversizeOffset.y * canvas - static_cast<float>(inSprite.height) * k / 2));
    if (fitsAtAll) {
        // Where the offset would cut the drawn pixels at the window's edge, they move just enough to lie
        // inside. A creature larger than the window stays on its offset, its head in view.
        const auto inside = [pixels](int& ioCorner, int inBoxStart, int inBoxSize, int inRoom) {
            const int lo = -(inRoom / 2), hi = inRoom / 2;
            const int start = ioCorner + inBoxStart * pixels, end = start + inBoxSize * pixels;
            if (start < lo)
                ioCorner += lo - start;
            else if (end > hi)
                ioCorner -= end - hi;
        };
        inside(left, boxX, boxW, roomW);
        inside(top, boxY, boxH, roomH);
    }
    placed.pixels = pixels;
    placed.scale = static_cast<float>(pixels) / canvas;
    placed.size = glm::vec2(static_cast<float>(inSprite.width), static_cast<float>(inSprite.height)) * placed.scale;
    placed.position = glm::vec2(static_cast<float>(left) / canvas + placed.size.x / 2,
                                -(static_cast<float>(top) / canvas + placed.size.y / 2));
    return placed;
}

void UIPanelEnemyInfo::Awake() {
    UIBuilder& builder = ItemMenus::Builder();
    if (!gameObject.GetComponent<RectTransform>()) gameObject.AddComponent<RectTransform>();
    // The window: only its shape counts, clipping the home and the enemy to the leather patch of the page.
    window = &builder.AddImageTo(gameObject, builder.GetSprite("town", "book_enemy_mask"), 0, WINDOW_Y, false);
    window->gameObject.SetName("Img Portrait Window");
    window->SetNativeSize();
    window->Rect().SetSizeDelta(window->Rect().SizeDelta() + glm::vec2(0, 2));
    window->gameObject.AddComponent<SpriteMask>();
    backdrop = &builder.AddImageTo(window->gameObject, builder.InvisibleSprite(), 0, 0, false);
    backdrop->gameObject.SetName("Img Area Background");
    backdrop->SetAlpha(0.5f);
    portrait = &builder.AddImageTo(window->gameObject, builder.InvisibleSprite(), 0, 0, false);
    portrait->gameObject.SetName("Img Enemy Sprite");

    constexpr Color ink = UIPanelItemInfo::PAPER_INK;
    hp = &PageText(gameObject, "Txt Hp", {.x = -38, .y = 6, .width = 33, .height = 20, .size = 30, .color = ink});
    atk = &PageText(gameObject, "Txt Atk", {.x = 27, .y = 6, .width = 33, .height = 20, .size = 30, .color = ink});
    drops =
        &PageText(gameObject, "Txt Drops", {.x = -100, .y = -25, .width = 200, .height = 26, .size = 20, .color = ink});
    // The tally is the page's gold: the yellow of the other screens darkened into an ink that reads on
    // the parchment. Outlined, the bright yellow filled the small letters' holes with its rim, and
    // without a rim it all but vanished into the page.
    defeated = &PageText(gameObject, "Txt Defeated",
                         {.x = -100, .y = -109, .width = 200, .height = 35, .size = 20, .color = PAGE_GOLD});
}

void UIPanelEnemyInfo::SetArea(AdventureArea inArea) {
    BundleManager& bundles = *GameServices::Get().bundleManager;
    backdrop->SetSprite(bundles.GetNonAtlassedSprite("bg_" + Lower(EnumName(inArea))));
    backdrop->SetNativeSize();
}

void UIPanelEnemyInfo::SetEnemy(const EnemyCharacterData& inEnemy) {
    enemy = &inEnemy;
    ClearDropIcons();
    UIBuilder& builder = ItemMenus::Builder();
    std::shared_ptr<SaveFile> file = GameServices::SharedCurrentFile();
    if (!file || !file->HasSeenEnemy(inEnemy.storageId)) {
        portrait->SetSprite(builder.InvisibleSprite());
        drops->SetText(ItemMenus::Text("ENEMY_NOT_DISCOVERED"));
        hp->SetText("");
        atk->SetText("");
        defeated->SetText("");
        return;
    }
    const SpriteRef sprite = inEnemy.GetBaseSprite();
    portrait->SetSprite(builder.GetSprite(std::string(sprite.atlas), sprite.name));
    portrait->SetNativeSize();
    if (const std::shared_ptr<const Sprite>& picture = portrait->GetSprite()) {
        const PortraitPlacement placed = PlacePortrait(*picture, window->Rect().SizeDelta(),
                                                       PortraitOffset(inEnemy.id()), GameContext::canvasScaleFactor);
        portrait->Rect().SetSizeDelta(placed.size);
        portrait->transform.SetLocalPosition(placed.position);
    }
    hp->SetText(std::to_string(inEnemy.baseStats().Get("hp")));
    atk->SetText(std::to_string(inEnemy.baseStats().Get("atk")));

    if (inEnemy.itemDrops.empty()) {
        drops->SetText(ItemMenus::Text("NO_DROPS"));
    } else {
        drops->SetText(ItemMenus::Text("DROPS"));
        float x = (1.f - static_cast<float>(inEnemy.itemDrops.size())) * DROP_SPACING / 2;
        for (const std::string& id : inEnemy.itemDrops) {
            UIIconLoot& icon = builder.AddLootIconTo(gameObject, nullptr, x, -44);
            icon.SetItem(Item::GetItem(id));
            icon.EnableTooltip();
            icon.HideBackingPanel();
            icons.push_back(&icon);
            x += DROP_SPACING;
        }
    }

    const std::int32_t kills = file->GetEnemyKillCount(inEnemy.storageId);
    std::string tally =
        ItemMenus::Texts().GetPlural("X_DEFEATED", kills, {ItemMenus::Number(BigInteger(std::int64_t{kills}))});
    if (FileKnowsACapturer(*file)) {
        const std::int32_t captured = file->GetHuntressCaptureCount(inEnemy.storageId);
        tally += "\n" + ItemMenus::Texts().GetPlural("X_CAPTURED_Y_BONUS", captured,
                                                     {ItemMenus::Number(BigInteger(std::int64_t{captured})),
                                                      Hundredths(file->GetHuntressCaptureBonus(inEnemy.storageId))});
    }
    defeated->SetText(tally);
}

void UIPanelEnemyInfo::ClearDropIcons() {
    for (UIIconLoot* icon : icons)
        if (icon && icon->IsActiveInPool()) RecycleLootIcon(*icon);
    icons.clear();
}

void UIPanelEnemyInfo::Cleanup() {
    ClearDropIcons();
    enemy = nullptr;
}

void UIPanelEnemyInfo::OnDestroy() { ClearDropIcons(); }

}  // namespace brim
