/*
 * Builds one icon and one text box per entry of statsToShow, then reuses these pairs for each set
 * of stats shown. Awake fills the two arrays in the order of statsToShow, so an index means the
 * same stat in all three. ShowStats blanks the strip and lays out just the entries it keeps, and
 * SwapMPForIngredients afterwards rewrites the pair at index 2.
 */
#include "ui/widgets/UIPanelBasicStats.h"

#include <string>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "model/stats/Stats.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

namespace {
constexpr float kTextDrop = -6.5f;
constexpr float kTextGap = 17.f;
}  // namespace

UIPanelBasicStats& UIPanelBasicStats::AddTo(GameObject& inParent, float inX, float inY) {
    RectTransform& rect = GameServices::Get().uiBuilder->AddElementTo(inParent, "Basic Stats", inX, inY);
    return rect.gameObject.AddComponent<UIPanelBasicStats>();
}

void UIPanelBasicStats::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    for (std::size_t i = 0; i < statsToShow.size(); ++i) {
        UIImage& icon = builder.AddImageTo(gameObject, "stat_panel_" + std::string(statsToShow[i]), 0, 0, false);
        // With the pivot on the left edge, icons of different widths all start at the x they are
        // given, so the text offset holds for each.
        icon.Rect().SetPivot({0.f, 0.5f});
        icon.transform.SetLocalPosition(glm::vec2(0, 0));
        images[i] = &icon;
        UIText& text = builder.AddTextBoxTo(
            gameObject, {.x = 0, .y = kTextDrop, .width = 38, .height = 15, .size = 20, .align = TextAlignment::Left});
        UIBuilder::AllowAutosize(text);
        textBoxes[i] = &text;
    }
}

void UIPanelBasicStats::ClearStats() {
    for (UIImage* icon : images) icon->SetEnabled(false);
    for (UIText* text : textBoxes) text->SetText("");
}

void UIPanelBasicStats::ShowStats(const Stats& inStats, bool inShowStatIfZero, bool inShowAsVertical) {
    ClearStats();
    float x = 0, y = 0;
    for (std::size_t i = 0; i < statsToShow.size(); ++i) {
        const std::int64_t value = inStats.Get(statsToShow[i]);
        // Skipping before x or y moves closes the gap: with hp 12, atk 0, mp 5 in a row, hp stands
        // at x 0 and mp at 55, its text at 72.
        if (value == 0 && !inShowStatIfZero) continue;
        images[i]->SetEnabled(true);
        images[i]->transform.SetLocalPosition(glm::vec2(x, y));
        textBoxes[i]->SetText(std::to_string(value));
        textBoxes[i]->transform.SetLocalPosition(glm::vec2(x + kTextGap, y + kTextDrop));
        if (inShowAsVertical)
            y -= STEP_Y;
        else
            x += STEP_X;
    }
}

void UIPanelBasicStats::SwapMPForIngredients(std::int64_t inCount) {
    // Index 2 is "mp" in statsToShow. The pointers are null until Awake has run, and the call then
    // does nothing.
    if (!images[2] || !textBoxes[2]) return;
    textBoxes[2]->SetText(std::to_string(inCount));
    images[2]->SetSprite(GameServices::Get().uiBuilder->GetUISprite("stat_panel_ingredients"));
    images[2]->SetNativeSize();
}

}  // namespace brim
