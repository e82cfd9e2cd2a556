#include "menus/items/UIPanelItemType.h"

#include <cctype>
#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "menus/items/ItemMenuServices.h"
#include "model/crafting/CraftingRecipe.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/util/SceneColor.h"
#include "ui/widgets/UIDisc.h"
#include "ui/widgets/UINewIndicator.h"

namespace brim {

namespace {

constexpr Color HIGHLIGHT = {1.f, 0.f, 1.f, 1.f};

// The round badge each type's icon stands on. The icon's place on its tab puts half of it past the tab's
// pointed end, wider than the dark pocket there: on a badge pinned over the end, in the tab's dark wood
// and gilt round a field of the interface's navy, every icon stands out the same way, whole and clear of
// the rings.
struct BadgeRing {
    const char* name;
    float across;
    Color color;
};
constexpr BadgeRing BADGE_RINGS[] = {
    {.name = "Badge Rim", .across = UIPanelItemType::BADGE_ACROSS, .color = ToColor(HexToColor("2e1a1e"))},
    {.name = "Badge Gilt", .across = UIPanelItemType::BADGE_ACROSS - 2, .color = ToColor(HexToColor("d89428"))},
    {.name = "Badge Field", .across = UIPanelItemType::BADGE_FIELD_ACROSS, .color = INTERFACE_NAVY},
};

// The rim takes presses for its tab, so that the badge past the tab's end is as much the button as the tab.
void AddBadge(UIBuilder& inBuilder, GameObject& inTab) {
    GameObject* on = &inTab;
    glm::vec2 at(UIPanelItemType::ICON_X, 0);
    for (const BadgeRing& ring : BADGE_RINGS) {
        RectTransform& rect = inBuilder.AddElementTo(*on, ring.name, at.x, at.y, {ring.across, ring.across});
        UIDisc& disc = rect.gameObject.AddComponent<UIDisc>();
        disc.SetColor(ring.color);
        disc.SetRaycastTarget(on == &inTab);
        on = &rect.gameObject;
        at = {0, 0};
    }
}

std::string Lower(std::string_view inText) {
    std::string out(inText);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void UIPanelItemType::SetAllowedTypes(std::vector<ItemType> inTypes) {
    for (UIImage* tab : tabs) tab->gameObject.Destroy();
    tabs.clear();
    icons.clear();
    clicks.Clear();
    types = std::move(inTypes);
    UIBuilder& builder = ItemMenus::Builder();
    const float n = static_cast<float>(types.size());
    float y = (n - 1) * 23.f;  // centred on the owner, give or take the half pixel
    for (ItemType type : types) {
        UIImage& tab = builder.AddImageTo(gameObject, "btn_craft_tab", tabX, y, true);
        tab.gameObject.SetName("Tab " + std::string(EnumName(type)));
        AddBadge(builder, tab.gameObject);
        UIImage& icon = builder.AddImageTo(tab.gameObject, "icon_craft_" + Lower(EnumName(type)), ICON_X, 0, false);
        icon.gameObject.SetName("Icon " + std::string(EnumName(type)));
        Button& button = builder.AddButtonComponentTo(tab.gameObject, true);
        clicks += button.onClick.Connect([this, type] { Press(type); });
        tabs.push_back(&tab);
        icons.push_back(&icon);
        y -= TAB_STEP;
    }
}

void UIPanelItemType::Press(ItemType inType) {
    SetHighlightedType(inType);
    ETypeUpdated(inType);
}

void UIPanelItemType::SetHighlightedType(ItemType inType) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const bool on = types[i] == inType;
        tabs[i]->transform.SetLocalX(on ? tabX + HIGHLIGHT_SLIDE : tabX);
        tabs[i]->SetColor(on ? HIGHLIGHT : Color::White());
    }
}

void UIPanelItemType::MarkTypesAsNewIfTheyContainUnseenCraftingRecipes() {
    for (UINewIndicator* badge : badges) badge->gameObject.Destroy();
    badges.clear();
    std::shared_ptr<SaveFile> file = GameServices::SharedCurrentFile();
    if (!file) return;
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (!CraftingRecipe::FileHasAnUnseenRecipeForItemType(*file, types[i])) continue;
        badges.push_back(&ItemMenus::Builder().AddNewIndicatorTo(tabs[i]->gameObject, NEW_BADGE_X, 0));
    }
}

void UIPanelItemType::Cleanup() {
    tabs.clear();
    icons.clear();
    badges.clear();
    clicks.Clear();
    ETypeUpdated.DisconnectAll();
    types.clear();
}

}  // namespace brim
