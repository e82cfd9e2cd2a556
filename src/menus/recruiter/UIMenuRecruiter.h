#pragma once
// UIMenuRecruiter: the recruiter's desk in the tavern. Along the top stand the special characters, who
// never drink with the patrons: each offers the hire card once the file owns his nectar. Below lies the
// book of saved parties, five slots of which the first is always open: the party as it stands can be
// saved into an empty one, a saved party named, torn out, or hired back whole as the new party, for gold
// or, on the phones, for watching an advertisement.
//
// Every change of the file goes through the team loadout rules; the desk only asks, shows and plays the
// sounds. Opened by the tavern with RequestMenu alone: it reads the file in play and starts on slot 1.
//
// Whatever it opens stands over it smaller than the desk: the hire card, the name entry, a dialog. While
// one does the desk steps back out of sight, so that what lies over it is not framed by the desk's rows.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/BigInteger.h"
#include "model/loot/LootBundle.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Button;
class SaveFile;
class TeamLoadout;
class UIButtonBuy;
class UIMenuSetScriptName;

class UIMenuRecruiter : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuRecruiter";
    static constexpr int MAX_SLOTS_THAT_CAN_BE_SHOWN = 5;
    static constexpr int HIRE_WITH_GOLD = 1;
    static constexpr int HIRE_WITH_AD = 2;
    static constexpr int PORTRAIT_COUNT = 6;

    // Plays a rewarded advertisement and answers whether it was watched to the end. Connected by the
    // game where advertisements exist; without it the desk offers no hire by advertisement.
    static inline std::function<void(std::function<void(bool)>)> requestRecruiterHireAd;

    // The special characters of the top row, in order; the janitor only for a file that knows him.
    static std::vector<std::string> SpecialCharacters(const SaveFile& inFile);
    // The nectar a special character waits for, the purchase its class's row asks of the tavern's hires;
    // none for the janitor.
    static std::string_view SpecialCharacterGate(std::string_view inId);

    void UpdateLoadoutPanelForLoadoutNumber(int inSlot);
    void ClickBtnNextSlot();
    void ClickBtnPrevSlot();
    void ClickBtnHireSpecialCharacter(const std::string& inId);
    void ClickBtnSaveCurPartyToLoadout();
    void ClickBtnEditLoadoutName();
    void OnLoadoutNameChosen(const std::string& inName);
    void ClickBtnDeleteLoadout();
    void ClickBtnHirePartyWithGold();
    void ClickBtnHirePartyWithAd();
    void OnPurchaseChoiceValidated(UIButtonBuy& inButton);

    int curLoadoutNumber() const { return slot; }
    const std::shared_ptr<TeamLoadout>& targetLoadout() const { return loadout; }
    const std::optional<std::string>& tempLoadoutName() const { return keptName; }
    int partyHireMethod() const { return hireMethod; }
    const BigInteger& curHireCost() const { return hireCost; }
    UIText& txtLoadoutName() const { return *loadoutName; }
    Button& btnEditLoadoutName() const { return *editName; }
    const std::vector<UIImage*>& portraits() const { return portraitImages; }
    UIImage& imgPet() const { return *pet; }
    const TextButton& btnSaveCurPartyToLoadout() const { return saveParty; }
    const TextButton& btnHirePartyWithGold() const { return hireGold; }
    const TextButton& btnHirePartyWithAd() const { return hireAd; }
    UIText& txtHireParty() const { return *hireLabel; }
    Button& btnDeleteLoadout() const { return *deleteLoadout; }
    UIButtonBuy& btnBuy() const { return *buyOne; }
    UIButtonBuy& btnBuy2() const { return *buyAll; }
    const std::vector<Button*>& specialCharacterButtons() const { return specials; }

    void Cleanup() override;

protected:
    void Awake() override;
    bool CoveredByMenus() const override;

private:
    void BuildSpecialCharacters(const SaveFile& inFile);
    void BuildLoadoutPanel();
    void CheckForPartyOverwrite();
    void AttemptToHireCurLoadoutToParty();
    void FinalizeLoadoutHire();
    void OnHireAdAttemptComplete(bool inWatched);
    void ShowPortrait(int inIndex, const std::string& inSprite);

    int slot = 1;
    std::shared_ptr<TeamLoadout> loadout;
    std::optional<std::string> keptName;
    int hireMethod = HIRE_WITH_GOLD;
    BigInteger hireCost;
    LootBundle goldUnlockRequirement;
    LootBundle capsUnlockRequirement;

    std::vector<Button*> specials;
    GameObject* loadoutPanel = nullptr;
    UIText* loadoutName = nullptr;
    Button* editName = nullptr;
    std::vector<UIImage*> portraitImages;
    UIImage* pet = nullptr;
    TextButton saveParty;
    UIText* hireLabel = nullptr;
    TextButton hireGold;
    TextButton hireAd;
    Button* deleteLoadout = nullptr;
    UIButtonBuy* buyOne = nullptr;
    UIButtonBuy* buyAll = nullptr;
    // The name box stays subscribed only while it is open.
    ConnectionSet nameConnections;
    // An answer from the advertisement that arrives after the desk has gone is dropped.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace brim
