/*
 * Shows a row of special characters to hire and, below it, a panel that pages through saved party
 * loadouts. Awake builds the widgets once; from then on UpdateLoadoutPanelForLoadoutNumber is the
 * one place that decides which of them are visible, for a locked, an empty or a filled slot. It
 * sets the current slot and loadout, which the button handlers then read, and handlers that change
 * a slot call it again afterwards. Hiring a party runs in steps, from the chosen payment through a
 * replace question and a check to the hire itself, with an ad in between if that was chosen.
 * Dialogs and ads answer later, so those steps look up the save file and loadout afresh.
 */
#include "menus/recruiter/UIMenuRecruiter.h"

#include <exception>

#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "core/util/Chance.h"
#include "core/util/NumberFormat.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Masks.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "menus/common/UIMenuSetScriptName.h"
#include "menus/party/UIMenuHire.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/pets/PetData.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/TeamLoadout.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "progression/purchases/Purchasable.h"
#include "progression/tavern/TeamLoadouts.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISound.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UIButtonBuy.h"

namespace brim {

namespace {

constexpr float kSpecialsY = 100;
constexpr float kSpecialSize = 85;
constexpr float kSpecialStep = 95;
// Portrait i is centred at -182 + 73 * i, so the first three are at -182, -109 and -36. With seats
// 64 wide this leaves a gap of 9 between neighbours.
constexpr float kFirstPortraitX = -182;
constexpr float kPortraitStep = 73;
// Stands for a slot with no party saved in it, whereas kPortraitNone marks an unfilled place
// within a saved party.
constexpr const char* kPortraitUnknown = "char_portrait_mystery_1";
constexpr const char* kPortraitNone = "char_portrait_none";
// A seat is the inside of the empty portrait's square: its dark ground, and the shadow band its frame
// throws along the top and the left.
constexpr float kSeatSize = 64;
constexpr float kSeatBand = 3;
constexpr Color kSeatGround = {0x1c / 255.f, 0x1a / 255.f, 0x2c / 255.f, 1.f};
constexpr Color kSeatShadow = {0x14 / 255.f, 0x12 / 255.f, 0x1f / 255.f, 1.f};

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
Locale& Texts() { return *GameServices::Get().locale; }
UISystem& Menus() { return *GameServices::Get().uiSystem; }

// Returns void so that callers can write "return Refuse(...)" and leave in the same statement.
void Refuse(const Refusal& inRefusal) { Menus().RequestOkDialog(RefusalText(Texts(), inRefusal)); }

}  // namespace

// Gives four ids, or five once the file has class data for the janitor. It is never empty, which
// the centring in BuildSpecialCharacters relies on.
std::vector<std::string> UIMenuRecruiter::SpecialCharacters(const SaveFile& inFile) {
    std::vector<std::string> ids{"chef", "wizard", "blacksmith", "tavern_owner"};
    if (inFile.HasClassData("janitor")) ids.emplace_back("janitor");
    return ids;
}

// Only the first prerequisite counts as the gate, and an empty view means there is none. The view
// points at the string in the character data; it is not a copy.
std::string_view UIMenuRecruiter::SpecialCharacterGate(std::string_view inId) {
    const std::vector<std::string>& prerequisites = PlayerCharacterData::GetPlayerData(inId).purchasePrerequisites;
    return prerequisites.empty() ? std::string_view{} : std::string_view(prerequisites.front());
}

void UIMenuRecruiter::Awake() {
    UIManager::Awake();
    SetFlags(UIFlags::StepsBackUnderMenus);
    UIBuilder& builder = Builder();
    AddBacking(0.8f);
    AddCloseButton();

    UIText& heading = builder.AddTextBoxTo(
        gameObject, {.x = -250, .y = 140, .width = 300, .height = 20, .size = 25, .align = TextAlignment::Left});
    heading.gameObject.SetName("Txt Special Characters");
    heading.SetText(Texts().Get("SPECIAL_CHARACTERS"));

    SaveFile* file = GameServices::CurrentFile();
    // Without a save file the row of special characters is left out, and the hire price below
    // falls back to the minimum.
    if (file) BuildSpecialCharacters(*file);

    editName = &builder.AddImageButtonTo(gameObject, "btn_edit", -272, 15);
    editName->gameObject.SetName("Btn Edit Loadout Name");
    connections += editName->onClick.Connect([this] { ClickBtnEditLoadoutName(); });
    loadoutName = &builder.AddTextBoxTo(
        gameObject, {.x = -250, .y = 5, .width = 500, .height = 20, .size = 25, .align = TextAlignment::Left});
    loadoutName->gameObject.SetName("Txt Loadout Name");
    UIBuilder::AllowAutosize(*loadoutName);
    // A loadout's name is typed by the player: shown as it stands.
    loadoutName->SetRichText(false);

    // Has to come before the lines below, which write into the hire button it creates and switch
    // its widgets on and off.
    BuildLoadoutPanel();

    // Worked out once, when the menu wakes; paging through the slots does not change the price
    // shown.
    hireCost = file ? TeamLoadouts::HireCost(*file) : BigInteger(GameContext::RECRUITER_MIN_HIRE_COST_IN_GOLD);
    hireGold.text->SetText(Texts().Get("X_GOLD", {FormatBigInt(hireCost, Texts(), true, 5)}));
    UpdateLoadoutPanelForLoadoutNumber(1);
}

// Covered by every menu it opens, and by a dialog too, which is no menu.
bool UIMenuRecruiter::CoveredByMenus() const {
    // With no UI system the menu counts as uncovered.
    const UISystem* system = GameServices::Get().uiSystem;
    return system && (system->GetTopMenu() != this || system->GetActiveDialogBox());
}

void UIMenuRecruiter::BuildSpecialCharacters(const SaveFile& inFile) {
    const std::vector<std::string> ids = SpecialCharacters(inFile);
    // Centres the row on x 0. Four ids start at -(3 * 95) / 2 = -142.5 and end at 142.5; five
    // start at -190.
    const float first = -static_cast<float>(ids.size() - 1) * kSpecialStep / 2;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // A copy for the click handler to capture by value, since the list of ids is gone when
        // this method returns.
        const std::string id = ids[i];
        const float x = first + kSpecialStep * static_cast<float>(i);
        Button& button = Builder().AddPanelButtonTo(gameObject, 9, x, kSpecialsY, kSpecialSize, kSpecialSize);
        button.gameObject.SetName("Btn Special " + id);
        UIImage& face = Builder().AddImageTo(button.gameObject, "char_portrait_" + id + "_1", 0, 0, false);
        face.SetNativeSize();
        connections += button.onClick.Connect([this, id] { ClickBtnHireSpecialCharacter(id); });
        specials.push_back(&button);
    }
}

// Creates the widgets of all three slot states together, many of them at overlapping places. Which
// ones show is settled later by UpdateLoadoutPanelForLoadoutNumber.
void UIMenuRecruiter::BuildLoadoutPanel() {
    UIBuilder& builder = Builder();
    loadoutPanel = &builder.AddElementTo(gameObject, "Loadout Panel", 0, -75).gameObject;
    builder.AddPanelTo(*loadoutPanel, 0, 0, 500, 160).gameObject.SetName("Panel");

    Button& previous = builder.AddImageButtonTo(*loadoutPanel, "arrow_select_2", -262, 0);
    previous.gameObject.SetName("Btn Prev Slot");
    // The same arrow sprite, mirrored by a negative x scale to point the other way.
    previous.transform.SetLocalScale(glm::vec3(-1, 1, 1));
    connections += previous.onClick.Connect([this] { ClickBtnPrevSlot(); });
    Button& next = builder.AddImageButtonTo(*loadoutPanel, "arrow_select_2", 262, 0);
    next.gameObject.SetName("Btn Next Slot");
    connections += next.onClick.Connect([this] { ClickBtnNextSlot(); });

    for (int i = 0; i < PORTRAIT_COUNT; ++i) {
        // Every face sits in a seat of its own: the empty place's dark ground, sunk a step below the
        // panel, clipping what is drawn beyond it, so that a hired face is framed as an empty seat is
        // and no face reaches into its neighbour's.
        RectTransform& seat =
            builder.AddElementTo(*loadoutPanel, "Seat " + std::to_string(i),
                                 kFirstPortraitX + kPortraitStep * static_cast<float>(i), 20, {kSeatSize, kSeatSize});
        // Clips the seat's children, so the portrait has to be added under the seat and not under
        // the panel.
        seat.gameObject.AddComponent<RectMask>();
        builder.AddPanelTo(seat.gameObject, -2, 0, 0, kSeatSize, kSeatSize).SetColor(kSeatGround);
        // The band's centre is (64 - 3) / 2 = 30.5 above the middle, so it covers 29 to 32 and
        // ends flush with the seat's top edge. The left band uses the same sum with the sign
        // turned.
        builder.AddPanelTo(seat.gameObject, -2, 0, (kSeatSize - kSeatBand) / 2, kSeatSize, kSeatBand)
            .SetColor(kSeatShadow);
        builder.AddPanelTo(seat.gameObject, -2, (kSeatBand - kSeatSize) / 2, 0, kSeatBand, kSeatSize)
            .SetColor(kSeatShadow);
        UIImage& portrait = builder.AddImageTo(seat.gameObject, kPortraitUnknown, 0, 0, false);
        portrait.gameObject.SetName("Portrait " + std::to_string(i));
        portrait.SetNativeSize();
        portraitImages.push_back(&portrait);
    }
    // Starts with an invisible sprite and switched off; it gets a real one only when a loadout has
    // a pet that the file knows.
    pet = &builder.AddImageTo(*loadoutPanel, builder.InvisibleSprite(), -214, -32, false);
    pet->gameObject.SetName("Img Pet");
    pet->gameObject.SetActive(false);

    // Shares its height with the hire buttons below. They do not collide, as this one shows for an
    // empty slot and those for a filled one.
    saveParty = builder.AddTextButtonTo(*loadoutPanel, Texts().Get("SAVE_CUR_PARTY"),
                                        {.x = 0, .y = -40, .width = 200, .height = 30, .size = 25});
    saveParty.sceneObject->SetName("Btn Save Cur Party");
    connections += saveParty.button->onClick.Connect([this] { ClickBtnSaveCurPartyToLoadout(); });
    hireLabel = &builder.AddTextBoxTo(
        *loadoutPanel, {.x = -230, .y = -50, .width = 120, .height = 20, .size = 25, .align = TextAlignment::Right});
    hireLabel->gameObject.SetName("Txt Hire Party");
    hireLabel->SetText(Texts().Get("HIRE_PARTY"));
    UIBuilder::AllowAutosize(*hireLabel);
    hireGold = builder.AddTextButtonTo(*loadoutPanel, "", {.x = -50, .y = -40, .width = 100, .height = 30, .size = 25});
    hireGold.sceneObject->SetName("Btn Hire Party With Gold");
    UIBuilder::AllowAutosize(*hireGold.text);
    connections += hireGold.button->onClick.Connect([this] { ClickBtnHirePartyWithGold(); });
    hireAd = builder.AddTextButtonTo(*loadoutPanel, Texts().Get("WATCH_AD"),
                                     {.x = 80, .y = -40, .width = 130, .height = 30, .size = 25});
    hireAd.sceneObject->SetName("Btn Hire Party With Ad");
    connections += hireAd.button->onClick.Connect([this] { ClickBtnHirePartyWithAd(); });
    deleteLoadout = &builder.AddImageButtonTo(*loadoutPanel, "btn_delete", 200, -40);
    deleteLoadout->gameObject.SetName("Btn Delete Loadout");
    connections += deleteLoadout->onClick.Connect([this] { ClickBtnDeleteLoadout(); });

    // Both purchase buttons report to the same handler, which tells them apart by address. The
    // helper captures locals by reference, which holds because it is called only within this
    // method; the connected handler captures just the menu.
    auto makeBuy = [&](const char* inName, float inX, const char* inCaption) {
        UIButtonBuy& made = UIButtonBuy::AddTo(*loadoutPanel, inName, {inX, 0});
        made.SetWidth(190);
        made.SetTextWithLocaleId(inCaption);
        connections +=
            made.EPurchaseValidated.Connect([this](UIButtonBuy& inButton) { OnPurchaseChoiceValidated(inButton); });
        return &made;
    };
    buyOne = makeBuy("Buy Holder", -110, "UNLOCK_SLOT");
    buyAll = makeBuy("Buy Holder 2", 110, "UNLOCK_ALL_SLOTS");
    // Each button's own press area carries a name of its own.
    if (GameObject* inner = buyAll->gameObject.Find("Btn Buy")) inner->SetName("Btn Buy 2");
}

void UIMenuRecruiter::ShowPortrait(int inIndex, const std::string& inSprite) {
    UIImage& portrait = *portraitImages[static_cast<std::size_t>(inIndex)];
    portrait.SetSprite(Builder().GetUISprite(inSprite));
    // Repeated after each change of sprite, as the new picture may have another size than the
    // last.
    portrait.SetNativeSize();
}

// Draws the panel for a slot and makes it the current one. It first hides whatever belongs to a
// single state, then each branch switches on its own part, so nothing lingers from the slot shown
// before. Handlers call it with the same number to redraw after a change.
void UIMenuRecruiter::UpdateLoadoutPanelForLoadoutNumber(int inSlot) {
    saveParty.sceneObject->SetActive(false);
    deleteLoadout->gameObject.SetActive(false);
    hireLabel->gameObject.SetActive(false);
    hireGold.sceneObject->SetActive(false);
    hireAd.sceneObject->SetActive(false);
    pet->gameObject.SetActive(false);

    // Wraps at both ends, so the arrows can pass slot - 1 or slot + 1 unchecked: 0 becomes the
    // last slot, and one past the last becomes 1.
    if (inSlot < 1) inSlot = MAX_SLOTS_THAT_CAN_BE_SHOWN;
    if (inSlot > MAX_SLOTS_THAT_CAN_BE_SHOWN) inSlot = 1;
    slot = inSlot;
    SaveFile* file = GameServices::CurrentFile();
    // Read again on each redraw, so after a save or a deletion the panel and the handlers work
    // with what the file now holds. It is null for a slot with nothing saved.
    loadout = file ? file->GetTeamLoadout(slot) : nullptr;

    std::string title = Texts().Get("LOADOUT_SLOT_X", {std::to_string(slot)});
    if (loadout && !loadout->name.empty()) title += " (" + loadout->name + ")";
    loadoutName->SetText(title);

    // No save file counts as locked. Past the locked branch below, the file is therefore known to
    // exist.
    const bool unlocked = file && file->TeamLoadoutSlotIsUnlocked(slot);
    for (UIImage* portrait : portraitImages) {
        portrait->gameObject.SetActive(unlocked);
        // The parent is the seat with its ground and shadow; it must go as well, or empty squares
        // would stay behind the purchase buttons.
        portrait->gameObject.Parent()->SetActive(unlocked);
    }
    buyOne->gameObject.SetActive(!unlocked);
    buyAll->gameObject.SetActive(!unlocked);
    // The name is stored in the loadout, so there is nothing to rename in an empty slot.
    editName->gameObject.SetActive(unlocked && loadout);

    if (!unlocked) {
        // The requirement is a member used again for each locked slot, so it is emptied first;
        // otherwise the prices would add up while paging.
        goldUnlockRequirement.Empty();
        goldUnlockRequirement.AddGold(TeamLoadouts::SlotGoldPrice(slot));
        buyOne->SetPrice(goldUnlockRequirement);
        buyOne->SetTextWithLocaleId("UNLOCK_SLOT");
        capsUnlockRequirement.Empty();
        // The gold price depends on the slot, but this one is a fixed amount, as it is the price
        // of opening all the slots.
        capsUnlockRequirement.AddCaps(BigInteger(std::int64_t{TeamLoadouts::CAPS_FOR_ALL_SLOTS}));
        buyAll->SetPrice(capsUnlockRequirement);
        buyAll->SetTextWithLocaleId("UNLOCK_ALL_SLOTS");
        return;
    }
    if (!loadout) {
        // An open slot with nothing saved offers only the save button.
        for (int i = 0; i < PORTRAIT_COUNT; ++i) ShowPortrait(i, kPortraitUnknown);
        saveParty.sceneObject->SetActive(true);
        return;
    }
    for (int i = 0; i < PORTRAIT_COUNT; ++i) {
        // The list of members may be shorter than the row of portraits or hold a null in the
        // middle; both cases show the empty portrait.
        const auto& member =
            i < static_cast<int>(loadout->members.size()) ? loadout->members[static_cast<std::size_t>(i)] : nullptr;
        ShowPortrait(i, member ? "char_portrait_" + member->classId + "_1" : std::string(kPortraitNone));
    }
    // A pet that is named in the loadout but absent from the file is left out, which keeps
    // GetPetData from being asked for it.
    if (!loadout->petId.empty() && file->HasPetData(loadout->petId)) {
        const SpriteRef sprite = file->GetPetData(loadout->petId).GetBaseSprite();
        pet->SetSprite(Builder().GetSprite(std::string(sprite.atlas), sprite.name));
        pet->SetNativeSize();
        pet->gameObject.SetActive(true);
    }
    hireLabel->gameObject.SetActive(true);
    hireGold.sceneObject->SetActive(true);
    deleteLoadout->gameObject.SetActive(true);
    // Needs both the build's permission for ads and a callback to request one; without the
    // callback the button would lead nowhere.
    hireAd.sceneObject->SetActive(GameContext::ALLOW_ADS && static_cast<bool>(requestRecruiterHireAd));
}

void UIMenuRecruiter::ClickBtnNextSlot() {
    // The kept name belongs to the loadout just deleted from this slot, so it must not follow the
    // player to another slot.
    keptName.reset();
    UpdateLoadoutPanelForLoadoutNumber(slot + 1);
}

void UIMenuRecruiter::ClickBtnPrevSlot() {
    keptName.reset();
    UpdateLoadoutPanelForLoadoutNumber(slot - 1);
}

// ---- Opening slots

void UIMenuRecruiter::OnPurchaseChoiceValidated(UIButtonBuy& inButton) {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    // The button's address decides the currency: the one for all slots takes caps, the other gold.
    const bool withCaps = &inButton == buyAll;
    const PaidWith payment = withCaps ? PaidWith::CAPS : PaidWith::GOLD;
    // A refusal ends here, before the sound, the glow and the redraw, so the panel stays as it
    // was.
    if (Verdict no = TeamLoadouts::UnlockSlot(*file, slot, payment)) return Refuse(*no);
    if (withCaps) {
        PlayUISfx("caps");
        PlayUISfx("cap_reveal");
    } else {
        PlayUISfx("cash");
    }
    if (ScreenFXFactory* effects = GameServices::Get().fxFactory)
        effects->RequestGlowBalls(glm::vec2(inButton.transform.Position()), 60, 2.2f, 0.6f, std::nullopt, canvas);
    // The slot number is unchanged, but the slot is now open, so the redraw replaces the purchase
    // buttons with the portraits.
    UpdateLoadoutPanelForLoadoutNumber(slot);
}

// ---- Special characters

void UIMenuRecruiter::ClickBtnHireSpecialCharacter(const std::string& inId) {
    const SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    const std::string_view gate = SpecialCharacterGate(inId);
    // An unmet gate leads to a dialog naming both the character and the missing purchase, and the
    // hire menu is not opened.
    if (!gate.empty() && !file->HasPurchase(gate)) {
        Menus().RequestOkDialog(Texts().Get("CANT_HIRE_X_UNTIL_Y", {PlayerCharacterData::GetPlayerData(inId).name(),
                                                                    Purchasable::GetPurchasable(gate).name()}));
        return;
    }
    Menus().RequestMenu<UIMenuHire>().LinkToTownCharacterData(nullptr, nullptr,
                                                              PlayerCharacterData::GetPlayerData(inId).GetPlayerCopy());
}

// ---- Saving, naming and tearing out

void UIMenuRecruiter::ClickBtnSaveCurPartyToLoadout() {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    // Uses the name kept from a deletion, or an empty one. If a loadout called "Raiders" was
    // deleted from slot 3 and the party is saved there before paging away, the new one is called
    // "Raiders" again.
    if (Verdict no = TeamLoadouts::SaveParty(*file, slot, keptName.value_or(""))) return Refuse(*no);
    // Forgotten only once the save has succeeded, so after a refusal the next attempt still has
    // the name.
    keptName.reset();
    Menus().RequestOkDialog(Texts().Get("PARTY_SAVED_TO_SLOT_X", {std::to_string(slot)}));
    UpdateLoadoutPanelForLoadoutNumber(slot);
}

void UIMenuRecruiter::ClickBtnEditLoadoutName() {
    if (!loadout) return;
    UIMenuSetScriptName& entry = Menus().RequestMenu<UIMenuSetScriptName>();
    if (entry.txtLabel) entry.txtLabel->SetText(Texts().Get("NAME"));
    entry.SetExistingName(loadout->name);
    // Drops the connections to an earlier name entry, so only the newest one can rename the
    // loadout.
    nameConnections.Clear();
    nameConnections += entry.ENameChosen.Connect([this](const std::string& inName) { OnLoadoutNameChosen(inName); });
    // Closing the entry without choosing a name also ends both connections.
    nameConnections += entry.OnWithdrawn.Connect([this](UIManager&) { nameConnections.Clear(); });
}

void UIMenuRecruiter::OnLoadoutNameChosen(const std::string& inName) {
    // The name arrives some time after the entry was opened, so the loadout is checked again. The
    // redraw that follows puts the new name in the title.
    if (!loadout) return;
    loadout->name = inName;
    UpdateLoadoutPanelForLoadoutNumber(slot);
}

void UIMenuRecruiter::ClickBtnDeleteLoadout() {
    if (!loadout) return;
    Menus().RequestYesNoDialogWithLocaleId("DELETE_LOADOUT", [this] {
        // Runs when the player answers, not when the button is pressed, so the file and the
        // loadout are looked up again here.
        SaveFile* file = GameServices::CurrentFile();
        if (!file || !loadout) return;
        // Saving into the same slot straight away keeps the old name.
        keptName = loadout->name;
        // The order matters: the name is copied first, then the slot is emptied, and the redraw
        // then sets the menu's loadout to null.
        file->SetTeamLoadout(slot, nullptr);
        UpdateLoadoutPanelForLoadoutNumber(slot);
    });
}

// ---- Hiring a saved party

void UIMenuRecruiter::ClickBtnHirePartyWithGold() {
    // Stored in a member because the replace question, and possibly an ad, come between the press
    // and the hire that reads it.
    hireMethod = HIRE_WITH_GOLD;
    CheckForPartyOverwrite();
}

void UIMenuRecruiter::ClickBtnHirePartyWithAd() {
    hireMethod = HIRE_WITH_AD;
    CheckForPartyOverwrite();
}

void UIMenuRecruiter::CheckForPartyOverwrite() {
    const SaveFile* file = GameServices::CurrentFile();
    if (!file || !loadout) return;
    // With nobody in the party there is nothing to lose, so the question is skipped; otherwise
    // only a yes carries on.
    if (file->GetParty().empty()) {
        AttemptToHireCurLoadoutToParty();
        return;
    }
    Menus().RequestYesNoDialogWithLocaleId("REPLACE_CUR_PARTY", [this] { AttemptToHireCurLoadoutToParty(); });
}

void UIMenuRecruiter::AttemptToHireCurLoadoutToParty() {
    const SaveFile* file = GameServices::CurrentFile();
    if (!file || !loadout) return;
    const bool withGold = hireMethod == HIRE_WITH_GOLD;
    // Checked before the ad is requested, so the player does not watch one for a hire that would
    // be refused. For gold it also keeps the cash sound from playing on a refusal.
    if (Verdict no = TeamLoadouts::CheckHire(*file, *loadout, withGold)) return Refuse(*no);
    if (withGold) {
        PlayUISfx("cash");
        FinalizeLoadoutHire();
        return;
    }
    if (!requestRecruiterHireAd) return;
    // The ad may finish after this menu has closed. A failed lock means the flag is gone along
    // with the menu, and a false flag means Cleanup has run; in both cases the result is dropped
    // without touching the menu.
    std::weak_ptr<bool> stillHere = alive;
    requestRecruiterHireAd([this, stillHere](bool inWatched) {
        const std::shared_ptr<bool> here = stillHere.lock();
        if (here && *here) OnHireAdAttemptComplete(inWatched);
    });
}

void UIMenuRecruiter::OnHireAdAttemptComplete(bool inWatched) {
    // An ad that was broken off earns nothing: the player is told so and the party stays as it is.
    if (!inWatched) {
        Menus().RequestOkDialogWithLocaleId("REWARD_INCOMPLETE");
        return;
    }
    FinalizeLoadoutHire();
}

void UIMenuRecruiter::FinalizeLoadoutHire() {
    SaveFile* file = GameServices::CurrentFile();
    // Checked again because an ad may have run since the last check.
    if (!file || !loadout) return;
    // The loadout is held here: the hire may not pull it from under itself.
    const std::shared_ptr<TeamLoadout> hiring = loadout;
    try {
        // Hire gives its own verdict in addition to the earlier check, and the flag tells it
        // whether gold is the payment. A refusal shows its reason, while an exception ends in the
        // general error dialog; the success message is reached in neither case.
        if (Verdict no = TeamLoadouts::Hire(*file, *hiring, hireMethod == HIRE_WITH_GOLD, RuleDice()))
            return Refuse(*no);
    } catch (const std::exception&) {
        Menus().RequestOkDialogWithLocaleId("UNKNOWN_ERROR");
        return;
    }
    Menus().RequestOkDialogWithLocaleId("PARTY_HIRED");
}

void UIMenuRecruiter::Cleanup() {
    UIManager::Cleanup();
    *alive = false;
    // A name entry may still be open when this menu goes, and its handlers hold a pointer to the
    // menu.
    nameConnections.Clear();
    if (buyOne) buyOne->Cleanup();
    if (buyAll) buyAll->Cleanup();
    // Set to null so that a second call skips both buttons.
    buyOne = buyAll = nullptr;
    goldUnlockRequirement.Empty();
    capsUnlockRequirement.Empty();
}

}  // namespace brim
