#pragma once
// UIHUD: the overlay that is always on screen in the town and on a trip. Both show the currency strip and
// the options button; the town adds the party strip, the info book, battle credits, the quest log, mail,
// relics and the dimension's name; a trip adds the skill bar, the floor caption (and the floor rate when
// owned), the trip log button, the big caption naming the skill being performed and the switch of
// automatic combat. It keeps itself current from global events and, on a trip, from the adventure's own.
//
// The HUD is the one place where automatic combat is switched during a trip: the switch flips the file's
// option, and the observer follows the option. While automatic combat is on the options button stays
// off, and it comes back only at the next manual turn of a party member, so a menu never opens over a
// turn that is being played for the player.
//
// It is where flying loot lands (ViewServices::lootDestinations), and the menu system asks it for the
// currency strip (IHUDLink). There is at most one, made by the menu system on request.
//
// The town's corner widgets step out of sight while a menu stands over the town. The menus write their
// titles across the top-left corner, where a dimmed book or caption under a title reads as the two run
// together; and the larger books reach into the top-right corner, where a frame would cut the quest bag,
// the mail and the relics through the middle with their counters.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "core/events/GlobalEventQueue.h"
#include "engine/tween/Tweens.h"
#include "presentation/fx/ILootDestinations.h"
#include "presentation/observer/IAdventureHud.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIManager.h"
#include "ui/system/UISystem.h"
#include "ui/util/CanvasFader.h"

namespace brim {

class Adventure;
class Button;
class CharacterData;
class CharacterPortraitRenderer;
class Input;
class RectTransform;
class SaveFile;
class Skill;
class SpriteAnimator;
class UIAltPathRoom;
class UIButtonAuto;
class UIImage;
class UIPanelCurrencyDisplay;
class UIPartyButton;
class UISkillContainer;
class UIText;
class UITreasureRoom;

class UIHUD : public UIManager,
              public IGlobalEventListener,
              public ILootDestinations,
              public IHUDLink,
              public IAdventureHud {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIHUD";
    static constexpr float BOTTOM_NOTIFICATION_ORIGIN_Y = -23;
    static constexpr float BOTTOM_NOTIFICATION_DISPLAY_Y = 23;

    UIHUD();
    ~UIHUD() override;

    void SetupForModule(const std::string& inModuleId);
    void AttachToAdventure(Adventure& inAdventure);

    // The skill bar of a manual turn; both throw on a HUD without one (only a trip's has it).
    void DisplaySkillsForCharacter(CharacterData& inCharacter) override;
    void HideSkillContainer();
    void HideSkills() override { HideSkillContainer(); }
    Skill* GetLastChosenSkill() override;

    void TurnOffAutocombat() override;
    void ForceToggleAutoIfPossible();
    void ForceOpenOptionsIfPossible();
    void DisableOptionsButton() override;
    void EnableOptionsButton();
    void HideOptionsButton();
    void ShowOptionsButton();

    // The overlays of a trip, at the drawing order just below the HUD.
    IAltPathRoom& RequestAltPathRoom() override;
    ITreasureRoom& RequestTreasureRoom() override;
    void DisplayAdventureResults(Adventure& inAdventure) override;

    // The town's party strip; each does nothing where there is none.
    void ShowPartyButton();
    void HidePartyButton();
    void RefreshPartyButton();
    // Shows the strip and slides it up into place, then tells the story it is there.
    void PresentPartyButton();
    bool PartyButtonIsHidden() const;
    // The figures behind every portrait of the town's screens; none on a trip.
    CharacterPortraitRenderer* GetPortraitRenderer() const { return portraitRenderer.get(); }

    void ShowBottomNotification(const std::string& inText);
    void Enable() { gameObject.SetActive(true); }
    void Disable() { gameObject.SetActive(false); }
    void LockGlobalEventUpdates() { lockGlobalEventUpdates = true; }
    void UnlockGlobalEventUpdates() { lockGlobalEventUpdates = false; }

    // IHUDLink
    UIPanelCurrencyDisplay* CurrencyDisplay() override { return currency; }
    void GiveCurrencyDisplayToTransitionController() override;
    void GiveCurrencyDisplayToSelf() override;

    // ILootDestinations
    glm::vec2 GetGoldBagPosition() const override;
    glm::vec2 GetEssenceBottlePosition() const override;
    glm::vec2 GetCurrencyDisplayPosition() const override;

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

    // The number keys of a manual turn, as the frame reads them.
    void ReadSkillKeys(const Input& inInput);

    const std::string& moduleIdSetupFor() const { return moduleId; }
    UIPanelCurrencyDisplay* currencyDisplay() const { return currency; }
    UISkillContainer* skillContainer() const { return skills; }
    UIButtonAuto* btnAuto() const { return autoButton; }
    Button& btnOptions() const { return *options; }
    UIText* txtLevel() const { return level; }
    UIText* txtFPH() const { return rate; }
    UIText* txtDimension() const { return dimension; }
    UIText* txtActiveSkillName() const { return activeSkillName; }
    UIText* txtQuestNotifications() const { return questCount; }
    UIText* txtMailNotifications() const { return mailCount; }
    UIText& txtBottomNotification() const { return *bottomText; }
    RectTransform& rtBottomNotification() const { return *bottomRect; }
    Button* btnQuestLog() const { return questLog; }
    Button* btnRelics() const { return relics; }
    Button* btnMail() const { return mail; }
    Button* btnCollectCredits() const { return collectCredits; }
    Button* btnPlayerBook() const { return playerIcon; }
    Button* btnLog() const { return logButton; }
    UIPartyButton& btnParty() const { return *partyButton; }
    glm::vec2 btnPartyOrigin() const { return partyOrigin; }
    const std::vector<Handle<GameObject>>& tempIcons() const { return temporaryIcons; }
    Adventure* observedAdventure() const { return adventure; }
    bool showFPHIgnoringWarpedLevels = false;

protected:
    void Awake() override;
    void Update() override;
    void Cleanup() override;

private:
    void PlaceCurrencyDisplay();
    Button& AnchoredImageButton(std::string_view inSprite, AnchorPos inAnchor, glm::vec2 inOffset,
                                std::string inName = {});
    void SetupForTown();
    void SetupForDungeon();
    void AddMailButton();
    void RefreshQuestNotifications();
    void RefreshMailNotifications();
    void RefreshCaptions();
    void RefreshAutoAndOptions();
    void ClickBtnAuto();
    void ClickBtnOptions();
    void ClickBtnQuestLog();
    void PopQuestBag();
    void BuildTavernIcons();
    void DestroyTempIcons();
    void SharedRefresh(GlobalEventName inEvent, std::span<const std::string> inParams);
    void UpdateTownFrame(float inDeltaTime);
    bool CoveredByAMenu() const;
    void RerenderPortraits();

    std::string moduleId;
    Button* options = nullptr;
    UIPanelCurrencyDisplay* currency = nullptr;
    Button* playerIcon = nullptr;
    Button* questLog = nullptr;
    Button* relics = nullptr;
    TweenRef twnQuestBag;
    UIText* dimension = nullptr;
    // The info book, the dimension's name, the quest bag, the mail and the relics with their counters,
    // which step back while a menu stands over the town.
    CanvasFader townCorners{{.passPointerWhileOut = true}};
    // The floor, the rate and the log's book in the trip's top corner, where a tall panel's edges (the
    // log's) would run through them: they step back while a menu stands over the trip.
    CanvasFader tripCorner{{.passPointerWhileOut = true}};
    float refillSparkleTimer = 0;
    bool lockGlobalEventUpdates = false;
    glm::vec2 partyOrigin{0, 0};
    UIPartyButton* partyButton = nullptr;
    Button* mail = nullptr;
    UIImage* mailBubble = nullptr;
    UIText* mailCount = nullptr;
    std::unique_ptr<CharacterPortraitRenderer> portraitRenderer;
    SpriteAnimator* animQuestNotificationBag = nullptr;
    UIText* questCount = nullptr;
    Button* collectCredits = nullptr;
    GameObject* bottomNotification = nullptr;
    RectTransform* bottomRect = nullptr;
    UIText* bottomText = nullptr;
    TweenRef twnHideBottomNotification;
    Adventure* adventure = nullptr;
    UIButtonAuto* autoButton = nullptr;
    UISkillContainer* skills = nullptr;
    UIText* activeSkillName = nullptr;
    UIText* level = nullptr;
    UIText* rate = nullptr;
    Button* logButton = nullptr;
    TweenRef twnShowActiveSkillName;
    std::vector<Handle<GameObject>> temporaryIcons;
    bool showFPH = false;
    bool rateTurnedGreen = false;
    std::string areaText;
    std::vector<ScopedConnection> adventureConnections;
    bool listening = false;
};

}  // namespace brim
