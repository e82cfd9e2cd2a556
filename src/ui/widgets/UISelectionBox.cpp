/*
 * Keeps a list of labels, a parallel list of data strings and one index into both, and shows the
 * label at that index. The setters replace the lists, and SetLabels returns the index to 0.
 * Selection from code ends in SetCurLabelByIndex, which checks the range, while the arrows go
 * through NextLabel and PrevLabel, which wrap and then raise EChanged. Awake has to run before
 * labels are set, since Show writes to the text box made there.
 */
#include "ui/widgets/UISelectionBox.h"

#include <stdexcept>

#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

void UISelectionBox::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    label = &builder.AddTextBoxTo(gameObject,
                                  {.x = -75, .y = -7, .width = 150, .height = 15, .size = 20, .allowRaycast = true});
    auto arrow = builder.GetUISprite("arrow_select_2");
    arrowRight = &builder.AddImageTo(gameObject, arrow, 50, 0, true);
    arrowRight->gameObject.SetName("Arrow Right");
    arrowLeft = &builder.AddImageTo(gameObject, arrow, -50, 0, true);
    arrowLeft->gameObject.SetName("Arrow Left");
    // Both arrows use the same sprite; a negative x scale mirrors this one to point left.
    arrowLeft->transform.SetLocalScale(glm::vec3(-1, 1, 1));
    connections += builder.AddButtonComponentTo(arrowRight->gameObject, true).onClick.Connect([this] { NextLabel(); });
    connections += builder.AddButtonComponentTo(arrowLeft->gameObject, true).onClick.Connect([this] { PrevLabel(); });
}

void UISelectionBox::SetLabels(std::vector<std::string> inLabels) {
    // An empty list is refused because index 0 must name a label for Show and curLabel to work.
    if (inLabels.empty()) throw std::invalid_argument("cannot create a selection box with no labels");
    labels = std::move(inLabels);
    SetCurLabelByIndex(0);
}

void UISelectionBox::SetLabelsFromLocaleIds(std::span<const std::string> inIds) {
    // Checked here as well as in SetLabels, so that a refused call leaves the old data in place.
    if (inIds.empty()) throw std::invalid_argument("cannot create a selection box with no labels");
    labelData.assign(inIds.begin(), inIds.end());
    std::vector<std::string> texts;
    for (const std::string& id : inIds) texts.push_back(GameServices::Get().locale->Get(id));
    SetLabels(std::move(texts));
}

void UISelectionBox::SetDataAndLabelsFromOptionIds(std::span<const int> inValues) {
    std::vector<std::string> texts;
    for (int value : inValues) texts.push_back(GameServices::Get().locale->Get("OPTION_" + std::to_string(value)));
    // The labels go first: if inValues is empty, SetLabels throws before the data is touched.
    SetLabels(std::move(texts));
    SetLabelDataValues(inValues);
}

// Data matches labels by position. The lengths are not compared here; a label past the end of the
// data makes curData throw.
void UISelectionBox::SetLabelDataValues(std::span<const int> inValues) {
    labelData.clear();
    for (int value : inValues) labelData.push_back(std::to_string(value));
}

void UISelectionBox::SetCurLabelByIndex(int inIndex) {
    if (inIndex < 0 || inIndex >= static_cast<int>(labels.size()))
        throw std::out_of_range("requested invalid label index for selection box: " + std::to_string(inIndex));
    index = inIndex;
    Show();
}

// The search stops at the shorter list, so data without a label is never selected.
void UISelectionBox::SetCurLabelByData(const std::string& inData) {
    for (std::size_t i = 0; i < labelData.size() && i < labels.size(); ++i) {
        if (labelData[i] == inData) {
            SetCurLabelByIndex(static_cast<int>(i));
            return;
        }
    }
}

// Takes the first of equal labels. Unlike the search by data, an unknown label throws. The text
// must match what is shown, so for localised labels it is the translated one.
void UISelectionBox::SetCurLabel(const std::string& inLabel) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] == inLabel) {
            SetCurLabelByIndex(static_cast<int>(i));
            return;
        }
    }
    throw std::invalid_argument("Label '" + inLabel + "' does not exist");
}

const std::string& UISelectionBox::curData() const {
    // Also reached when no data was ever set, as index 0 is then already past the end.
    if (static_cast<std::size_t>(index) >= labelData.size())
        throw std::logic_error("selection box has no data for label " + std::to_string(index));
    return labelData[static_cast<std::size_t>(index)];
}

void UISelectionBox::NextLabel() {
    if (labels.empty()) return;
    // With three labels, index 2 steps to 0, and PrevLabel steps from 0 to 2. A single label steps
    // to itself and still raises EChanged.
    index = index + 1 >= static_cast<int>(labels.size()) ? 0 : index + 1;
    Show();
    // Raised after the index and text are updated, so a listener reads the new label and data.
    EChanged(*this);
}

void UISelectionBox::PrevLabel() {
    if (labels.empty()) return;
    index = index - 1 < 0 ? static_cast<int>(labels.size()) - 1 : index - 1;
    Show();
    EChanged(*this);
}

void UISelectionBox::AllowLabelAutosize() { UIBuilder::AllowAutosize(*label); }

void UISelectionBox::SetLabelHeight(int inHeight) {
    RectTransform& rect = label->Rect();
    rect.SetSizeDelta({rect.SizeDelta().x, static_cast<float>(inHeight)});
    // Moves the label down by half its height to keep it centred on the arrows. The division is
    // whole: a height of 15 gives -7, the same y as in Awake.
    label->transform.SetLocalY(static_cast<float>(-inHeight / 2));
}

void UISelectionBox::SetArrowSpacing(float inDistance) {
    arrowRight->transform.SetLocalPosition(glm::vec2(inDistance, 0));
    arrowLeft->transform.SetLocalPosition(glm::vec2(-inDistance, 0));
    FitLabelBetweenArrows();
}

// For arrows 10 wide at distance 50, the room is 2 * (50 - 5 - 4) = 82, so a label 150 wide
// becomes 82 and starts at x -41. It is only ever narrowed: setting the arrows further apart later
// does not widen it again, and arrows too close to leave room change nothing.
void UISelectionBox::FitLabelBetweenArrows() {
    constexpr float kGap = 4;  // pixels left clear on either side of the label
    const float arrowHalf = arrowRight->Rect().SizeDelta().x / 2;
    const float room = 2 * (arrowRight->transform.LocalPosition().x - arrowHalf - kGap);
    RectTransform& rect = label->Rect();
    if (room <= 0 || room >= rect.SizeDelta().x) return;
    rect.SetSizeDelta({room, rect.SizeDelta().y});
    label->transform.SetLocalX(-room / 2);
}

// The at() throws if there are no labels, instead of reading past the end.
void UISelectionBox::Show() { label->SetText(labels.at(static_cast<std::size_t>(index))); }

}  // namespace brim
