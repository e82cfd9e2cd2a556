/*
 * Fills a screen with the relics of one collection at a time and keeps their levels current while
 * it is open. Awake builds the panel, the hidden empty-collection text and three tabs; a tab's
 * click carries its collection number into ShowRelicsFromCollection, which discards the old
 * sprites, filters the save file's relics and lays the matches out with GridFor. Clicking a sprite
 * opens UIMenuRelic for that relic. Spending events from the global queue come back through
 * ReceiveGlobalEvent and rewrite the levels on the sprites already standing.
 */
#include "menus/relics/UIMenuRelics.h"

#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/relics/UIMenuRelic.h"
#include "menus/relics/UIRelicTab.h"
#include "model/relics/Relic.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UIRelicSprite.h"

namespace brim {

namespace {
// With PANEL_Y at 30 this comes to -137.5, so the tabs move along if the panel is moved.
constexpr float kTabY = UIMenuRelics::PANEL_Y - 167.5f;
constexpr float kUnselectedTabAlpha = 0.6f;
}  // namespace

// Spacing comes from integer division of a 600 wide row, and a short last row is centred by
// itself. Eight relics give 5 per row, step 120 and half 60: the first row runs from x -240 to 240
// at y 105, the other three stand at -120, 0 and 120 at y -32. Zero gives an empty list.
std::vector<UIMenuRelics::GridPlace> UIMenuRelics::GridFor(int inCount) {
    const int perRow = inCount <= 10 ? 5 : inCount <= 12 ? 6 : 7;
    const int step = 600 / perRow;
    const int half = step / 2;
    const int rows = (inCount + perRow - 1) / perRow;
    const float firstY = rows == 2 ? 105.f : rows == 3 ? 130.f : 35.f;
    const float rowGap = rows == 3 ? 92.f : 137.f;
    std::vector<GridPlace> places;
    float y = firstY;
    for (int placed = 0; placed < inCount;) {
        const int inRow = std::min(perRow, inCount - placed);
        float x = static_cast<float>(-(inRow - 1) * half);
        for (int i = 0; i < inRow; ++i, ++placed, x += static_cast<float>(step)) places.push_back({x, y});
        y -= rowGap;
    }
    return places;
}

void UIMenuRelics::Awake() {
    UIManager::Awake();
    SetFlags(UIFlags::StepsBackUnderMenus);
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    AddBacking(0.6f);
    AddCloseButton();
    mainPanel = &builder.AddImageTo(gameObject, "panel_relics", 0, PANEL_Y, false);
    mainPanel->gameObject.SetName("Panel Relics");
    noClassRelics = &builder.AddTextBoxTo(gameObject, {.x = -200, .y = 20, .width = 400, .height = 30, .size = 25});
    noClassRelics->gameObject.SetName("Txt No Character Relics");
    noClassRelics->SetText(GameServices::Get().locale->Get("NO_CHARACTER_RELICS"));
    noClassRelics->gameObject.SetActive(false);
    for (int i = 0; i < 3; ++i) {
        tabs[static_cast<std::size_t>(i)] =
            &UIRelicTab::AddTo(gameObject, i + 1, -100.f + 100.f * static_cast<float>(i), kTabY);
        connections += tabs[static_cast<std::size_t>(i)]->OnClick.Connect(
            [this](int inCollection) { ShowRelicsFromCollection(inCollection); });
    }
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) {
        bus->AddListener(*this);
        listening = true;
    }
}

void UIMenuRelics::ClearSprites() {
    for (UIRelicSprite* sprite : sprites) {
        sprite->Cleanup();
        sprite->gameObject.Destroy();
    }
    sprites.clear();
}

void UIMenuRelics::ShowRelicsFromCollection(int inCollectionNum) {
    ClearSprites();
    // Keeps the number as it was asked for; only the tab lookup below clamps it to 1 to 3, while
    // the relic filter uses it unclamped.
    shown = inCollectionNum;
    // Tabs behind the panel, the chosen one in front of everything.
    for (UIRelicTab* tab : tabs) {
        tab->SetAlpha(kUnselectedTabAlpha);
        tab->gameObject.SetSiblingIndex(mainPanel->gameObject.SiblingIndex());
    }
    UIRelicTab& chosen = *tabs[static_cast<std::size_t>(std::clamp(inCollectionNum, 1, 3) - 1)];
    chosen.SetAlpha(1);
    chosen.gameObject.SetAsLastSibling();

    std::vector<std::shared_ptr<Relic>> owned;
    if (const auto file = GameServices::SharedCurrentFile())
        for (const auto& relic : file->relics)
            if (relic && relic->collectionNum() == inCollectionNum) owned.push_back(relic);

    const std::vector<GridPlace> places = GridFor(static_cast<int>(owned.size()));
    for (std::size_t i = 0; i < owned.size(); ++i) {
        UIRelicSprite& sprite = UIRelicSprite::AddTo(gameObject, owned[i], places[i].x, places[i].y);
        sprite.ShowLevel();
        // The click handler holds its own shared pointer, so the relic stays alive for it even if
        // the file lets go of it.
        const std::shared_ptr<Relic> relic = owned[i];
        if (sprite.button) connections += sprite.button->onClick.Connect([this, relic] { ClickBtnRelic(relic); });
        sprites.push_back(&sprite);
    }
    // Only collection 3 has a text for being empty; the other two just show the bare panel.
    noClassRelics->gameObject.SetActive(inCollectionNum == 3 && owned.empty());
    // The chosen tab and the new sprites were placed in front just now, so the close button has to
    // be raised after them.
    if (btnClose) btnClose->gameObject.SetAsLastSibling();
}

void UIMenuRelics::ClickBtnRelic(const std::shared_ptr<Relic>& inRelic) {
    auto& detail = GameServices::Get().uiSystem->RequestMenu<UIMenuRelic>();
    detail.SetRelic(inRelic);
    detail.AddLevelPurchaseOptions();
}

void UIMenuRelics::RefreshRelicLevels() {
    for (UIRelicSprite* sprite : sprites) sprite->UpdateLevel();
}

void UIMenuRelics::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) {
    if (inEvent == GlobalEvent::ESSENCE_SPENT || inEvent == GlobalEvent::CAPS_SPENT) RefreshRelicLevels();
}

void UIMenuRelics::Cleanup() {
    UIManager::Cleanup();
    ClearSprites();
    // The services may already be gone at teardown, so they are checked before the queue is asked
    // for.
    if (listening && GameServices::IsInstalled())
        if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) bus->RemoveListener(*this);
    listening = false;
}

}  // namespace brim
