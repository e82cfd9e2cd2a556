#pragma once
// UIMenuEssenceConversion: the magic fountain. The player picks how much essence to fish out with two
// arrows, reads what it costs in gold and throws the gold in after one question. The amount opens at the
// most the file's gold buys; the arrows wrap, so stepping up from the top comes round to 1.
//
// Opened by type, no setter; it reads the file in play.
//
// Its question and its refusals stand over it smaller than the card. While one does the card steps back
// out of sight, all but its shade, so that the dialog is not framed by the card's edges and first line.

#include "base/BigInteger.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Button;

class UIMenuEssenceConversion : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuEssenceConversion";

    void AdjustDesiredEssence(const BigInteger& inRequested);
    void ClickBtnConvertHigher() { AdjustDesiredEssence(essenceDesired + BigInteger(1)); }
    void ClickBtnConvertLower() { AdjustDesiredEssence(essenceDesired - BigInteger(1)); }
    void ClickBtnConvert();
    void OnConvertYes();

    const BigInteger& desiredEssence() const { return essenceDesired; }
    UIText& txtEssenceEarned() const { return *earned; }
    UIText& txtGoldCost() const { return *cost; }

protected:
    void Awake() override;
    bool CoveredByMenus() const override;

private:
    BigInteger essenceDesired{1};
    UIText* earned = nullptr;
    UIText* cost = nullptr;
    Button* higher = nullptr;
    Button* lower = nullptr;
    TextButton throwIn;
};

}  // namespace brim
