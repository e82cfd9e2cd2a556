#pragma once
// UISelectionBox: one label of a fixed list between a left and a right arrow. The arrows step through the
// list, wrapping at both ends, and raise EChanged; each label may carry a data string the menu stores (an
// option value, a file number, a dungeon id). Setting a label from code never raises EChanged.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace brim {

class UIImage;
class UIText;

class UISelectionBox : public Component {
public:
    Signal<UISelectionBox&> EChanged;

    void SetLabels(std::vector<std::string> inLabels);
    // The ids become the data, their texts the labels.
    void SetLabelsFromLocaleIds(std::span<const std::string> inIds);
    // Label "OPTION_<v>" and data "<v>" for each value.
    void SetDataAndLabelsFromOptionIds(std::span<const int> inValues);
    void SetLabelDataValues(std::span<const int> inValues);
    void SetLabelDataValues(std::vector<std::string> inValues) { labelData = std::move(inValues); }

    void SetCurLabelByIndex(int inIndex);
    // The first label carrying inData; nothing changes when none does.
    void SetCurLabelByData(const std::string& inData);
    void SetCurLabel(const std::string& inLabel);

    void NextLabel();
    void PrevLabel();

    int curLabelIndex() const { return index; }
    const std::string& curLabel() const { return labels.at(static_cast<std::size_t>(index)); }
    const std::string& curData() const;
    const std::vector<std::string>& Labels() const { return labels; }
    UIText& txtLabel() const { return *label; }

    void AllowLabelAutosize();
    void SetLabelHeight(int inHeight);
    // Sets the arrows inDistance either side of the centre and narrows the label to the room between
    // their inner edges, so a long label that shrinks to fit stops short of them.
    void SetArrowSpacing(float inDistance);

    UIImage& ArrowLeft() const { return *arrowLeft; }
    UIImage& ArrowRight() const { return *arrowRight; }

protected:
    void Awake() override;

private:
    void Show();
    void FitLabelBetweenArrows();

    std::vector<std::string> labels;
    std::vector<std::string> labelData;
    int index = 0;
    UIText* label = nullptr;
    UIImage* arrowLeft = nullptr;
    UIImage* arrowRight = nullptr;
    ConnectionSet connections;
};

}  // namespace brim
