#pragma once
// UIButtonBuy: the one button through which the player pays with the game's own currencies and items. It
// shows the price as a row of loot icons, greys out when the paying file is short, asks before caps are
// spent, checks the price against the file when pressed, and then raises EPurchaseValidated. It never
// changes the file by itself: the menu that answers makes its own checks, applies the purchase and asks
// the button to deduct the price. In pass-through mode (selling, dismantling) a press only raises
// EPassthroughValidated.

#include <memory>
#include <string>
#include <vector>

#include "base/BigInteger.h"
#include "base/Signal.h"
#include "core/ids/Currency.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"
#include "model/loot/LootBundle.h"

namespace brim {

class Button;
class GameObject;
class PurchaseLevelRequirement;
class SaveFile;
class UIIconLoot;
class UIImage;
class UIText;

class UIButtonBuy : public Component {
public:
    Signal<UIButtonBuy&> EPurchaseValidated;
    Signal<UIButtonBuy&> EPassthroughValidated;

    // A button on a new child of inParent, standing at inAt, that pays from the file in play and shakes
    // back to where it stands.
    static UIButtonBuy& AddTo(GameObject& inParent, const std::string& inName, glm::vec2 inAt);

    void SetCurrencyOrigin(std::shared_ptr<SaveFile> inFile) { targetFile = std::move(inFile); }
    void SetPrice(const PurchaseLevelRequirement& inRequirement);
    void SetPrice(const LootBundle& inBundle);
    void SetWidth(int inWidth);
    void RecordOrigin();
    void Flash();
    void SetValidationModeAsBuy() { usePassthroughValidation = false; }
    void SetValidationModeAsPassthrough() { usePassthroughValidation = true; }
    void SetCapsCostAsNotWorthPayingFor(bool inNotWorth) { alertUserThatCapsCostIsNotWorthPayingFor = inNotWorth; }
    void SetTextAsBuy();
    void SetAsMaxOut();
    void SetTextWithLocaleId(const std::string& inId);
    void SetText(const std::string& inText);
    void DisableWithMessage(const std::string& inText);
    bool FileCanSatisfyPurchaseRequirements(bool inShowMessages);
    void DeductPurchaseRequirementsFromFile();
    bool OnlyHasACapsRequirement() const;
    void Press();
    void Cleanup();

    const BigInteger& purchasePrice() const { return price; }
    Currency purchaseCurrencyType() const { return currency; }
    bool isMaxOutButton() const { return maxOut; }
    const LootBundle& requirementBundle() const { return requirement; }
    const std::vector<UIIconLoot*>& requirementIcons() const { return icons; }
    UIImage& imgBacking() const { return *backing; }
    UIImage& imgFlash() const { return *flash; }
    UIText& txtBuy() const { return *caption; }
    UIText& txtNotice() const { return *notice; }
    Button& button() const { return *btn; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowPriceRequirements();
    void ReturnIcons();
    void AttemptPurchase();
    SaveFile& Origin() const;

    UIImage* backing = nullptr;
    UIImage* flash = nullptr;
    glm::vec3 posOrigin{0.f};
    SequenceRef twnFlash;
    bool hasFlash = false;
    Button* btn = nullptr;
    BigInteger price;
    Currency currency = Currency::GOLD;
    bool maxOut = false;
    LootBundle requirement;
    std::shared_ptr<SaveFile> targetFile;
    UIText* caption = nullptr;
    UIText* notice = nullptr;
    std::vector<UIIconLoot*> icons;
    bool alertUserThatCapsCostIsNotWorthPayingFor = false;
    bool usePassthroughValidation = false;
    ConnectionSet connections;
};

}  // namespace brim
