/*
 * Runs a room of chests from the first tap to the finish signal. Awake builds the shade, the
 * title, the hidden continue button and the timer for automatic play; SetAdventureAndChests adds
 * the chests, whose clicks lead through MakeChoice to ETreasureClicked. SetEarnedTreasure has to
 * come before OpenRelevantChests, which compares the stored loot with the chests to decide which
 * ones unlock. Delayed calls then open those chests and end in EFinished, at once in automatic
 * play or after a click on the button.
 */
#include "hud/rooms/UITreasureRoom.h"

#include <stdexcept>

#include "core/context/GameContext.h"
#include "core/ids/Option.h"
#include "core/locale/Locale.h"
#include "engine/assets/BundleManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "hud/rooms/UITreasureChest.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "presentation/ViewServices.h"
#include "presentation/anim/SpriteAnimator.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/text/TextWrapper.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISound.h"

namespace brim {

namespace {

constexpr glm::vec2 CHEST_POSITIONS[] = {{-88, 10}, {88, 10}, {0, -80}};
constexpr int SMOKE_PASSES = 30;

// Without a save manager or a current file this is false, so the room waits for the player.
bool AutoCombatIsOn() {
    SaveManager* saves = GameServices::Get().saveManager;
    return saves && saves->GetCurrentFile() &&
           saves->GetCurrentFile()->OptionSetTo(Option::AUTO_COMBAT, static_cast<int>(OptionValue::ON));
}

}  // namespace

void UITreasureRoom::Awake() {
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    RectTransform& shade = builder.AddElementTo(gameObject, "treasure_screen_shadow", 0, 0);
    shade.Stretch();
    shade.SetSizeDelta({GameContext::NATIVE_WIDTH, GameContext::NATIVE_HEIGHT});
    BundleManager& bundles = *GameServices::Get().bundleManager;
    // The large pictures come with their bundle; a run that never loaded it shows plain shade.
    UIImage& shadow = shade.gameObject.AddComponent<UIImage>(
        bundles.HasBundle(BundleManager::NOT_ATLASSED) ? bundles.GetNonAtlassedSprite("treasure_screen_shadow")
                                                       : builder.BlackSprite());
    // The shade covers the whole room, so it must not catch clicks meant for the chests.
    shadow.SetRaycastTarget(false);
    shadow.SetAlpha(0.6f);
    UIText& title = builder.AddTextBoxTo(gameObject, {.x = -250, .y = 80, .width = 500, .height = 75, .size = 60});
    TextWrapper(title).AddOutline();
    title.SetText(GameServices::Get().locale->Get("CHOOSE_TREASURE"));
    txtTitle = &title;
    continueButton = builder.AddTextButtonTo(gameObject, GameServices::Get().locale->Get("CONTINUE"),
                                             {.x = 215, .y = -105, .width = 150, .height = 40, .size = 30});
    continueButton.ChangePanel(9);
    continueButton.sceneObject->SetName("Btn Continue");
    connections += continueButton.button->onClick.Connect([this] { ClickBtnContinue(); });
    continueButton.sceneObject->SetActive(false);
    chosen = false;
    // The timer starts whatever the option says; AutocombatTimeout reads the option on expiry, so
    // switching it during the wait still counts. An animationTimeMod of 2 would stretch the 3.5
    // seconds to 7.
    twnTimeout =
        Tween().DelayedCall(AUTOMATIC_CHOICE_DELAY * GameContext::animationTimeMod, [this] { AutocombatTimeout(); });
}

void UITreasureRoom::SetAdventureAndChests(Adventure& inAdventure, std::int32_t inNumChests) {
    observedAdventure = &inAdventure;
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    chestList.clear();
    // Each chest needs its own entry in CHEST_POSITIONS, so a request for 5 chests yields 3, and
    // zero or less yields none.
    const int count = std::min<int>(inNumChests, static_cast<int>(std::size(CHEST_POSITIONS)));
    for (int i = 0; i < count; ++i) {
        RectTransform& rect = builder.AddElementTo(gameObject, "chest " + std::to_string(i), 0, 0);
        UITreasureChest& chest = rect.gameObject.AddComponent<UITreasureChest>();
        connections += chest.btnMain().onClick.Connect([this, &chest] {
            if (!chosen) MakeChoice(TreasureRoomChoice::NORMAL_CHEST, chest);
        });
        // Staggered, so the three do not glint in step.
        chest.animChest().JumpToFrame(1 + 5 * i);
        chest.transform.SetLocalPosition(CHEST_POSITIONS[i]);
        chestList.push_back(&chest);
    }
}

// Clicks and the random pick both end here, and a second choice is ignored. The state is set
// before the signal goes out, so a listener that calls straight back into the room finds the
// selected chest in place.
void UITreasureRoom::MakeChoice(TreasureRoomChoice inChoice, UITreasureChest& inChest) {
    if (chosen) return;
    choiceMade = inChoice;
    selected = &inChest;
    chosen = true;
    twnTimeout.Kill();
    ETreasureClicked.Emit(inChoice);
}

// With no chests nothing is chosen and no signal is sent; after an earlier choice, MakeChoice
// drops the pick.
void UITreasureRoom::ForceChooseRandomChest() {
    if (chestList.empty()) return;
    const int pick = ViewServices::Dice().Range(0, static_cast<int>(chestList.size()));
    MakeChoice(TreasureRoomChoice::NORMAL_CHEST, *chestList[static_cast<std::size_t>(pick)]);
}

void UITreasureRoom::AutocombatTimeout() {
    if (AutoCombatIsOn() && !chosen) ForceChooseRandomChest();
}

// Accepts from one piece of loot up to one per chest and throws otherwise, before the stored
// bundle is touched.
void UITreasureRoom::SetEarnedTreasure(const LootBundle& inTreasure) {
    const std::size_t n = inTreasure.loot().size();
    if (n == 0) throw std::logic_error("Treasure room must contain at least one piece of earned loot");
    if (n > chestList.size()) throw std::logic_error("amount of loot cannot exceed the number of chests");
    treasure = LootBundle();
    // Set before the copy, because OpenRelevantChests pairs the entries of this bundle one to one
    // with unlocked chests.
    treasure.condenseLootTypes = false;
    inTreasure.CopyInto(treasure);
}

void UITreasureRoom::OpenRelevantChests() {
    const std::size_t lootCount = treasure.loot().size();
    // As many pieces as chests unlocks them all; any other number unlocks just the selected one.
    // With three chests, 3 pieces open three and 1 piece opens one, while 2 pieces fail the count
    // check below.
    if (lootCount == chestList.size()) {
        for (UITreasureChest* chest : chestList) chest->Unlock();
    } else {
        if (selected) selected->Unlock();
        for (UITreasureChest* chest : chestList)
            if (chest->isLocked()) chest->Disable();
        routineGenerateSmokePuffs = StartRoutine(GenerateSmokePuffs());
    }
    PlayUISfx("treasure_unlock");
    PlayUISfx("treasure_anticipate");
    std::size_t unlocked = 0;
    for (UITreasureChest* chest : chestList)
        if (!chest->isLocked()) ++unlocked;
    if (unlocked != lootCount)
        throw std::logic_error("The number of chests unlocked does not match the pieces of loot earned. " +
                               std::to_string(unlocked) + ":" + std::to_string(lootCount));
    // Loot is dealt in chest order, skipping locked chests, so a single piece lands in the
    // selected chest wherever it stands. This is done before the delayed Open call.
    std::size_t k = 0;
    for (UITreasureChest* chest : chestList)
        if (!chest->isLocked()) chest->targetLoot = treasure.loot()[k++];
    Tween().DelayedCall(1.f, [this] {
        PlayUISfx("celebrate");
        for (UITreasureChest* chest : chestList)
            if (!chest->isLocked()) chest->Open();
    });
    Tween().DelayedCall(2.f, [this] { EnableContinue(); });
}

// Spreads 30 passes over about half a second, one puff per disabled chest in each pass. Two
// disabled chests make 60 puffs, and the counter rises even when there is no effects factory.
Routine UITreasureRoom::GenerateSmokePuffs() {
    for (int pass = 0; pass < SMOKE_PASSES; ++pass) {
        for (UITreasureChest* chest : chestList) {
            if (!chest->isDisabled()) continue;
            ++puffs;
            if (ScreenFXFactory* fx = GameServices::Get().fxFactory) {
                SpriteFX& puff = fx->RequestSpriteFX("smoke_poof");
                puff.SetPositionRandomInsideOf(glm::vec2(chest->transform.Position()), 0.3f, 0.3f);
                puff.RenderAboveCanvas(*canvas);
            }
        }
        co_await Seconds(1.f / 60.f);
    }
    routineGenerateSmokePuffs = {};
}

void UITreasureRoom::EnableContinue() {
    // Automatic play has nobody to press the button, so the room finishes by itself.
    if (AutoCombatIsOn()) {
        EFinished.Emit();
        return;
    }
    continueButton.sceneObject->SetActive(true);
}

void UITreasureRoom::ClickBtnContinue() {
    // Hidden before the signal, so a second click cannot report the end again.
    continueButton.sceneObject->SetActive(false);
    EFinished.Emit();
}

void UITreasureRoom::Cleanup() {
    UIManager::Cleanup();
    observedAdventure = nullptr;
    // The chests are cleaned up while the list still holds them; clearing it first would leave
    // nothing to walk.
    for (UITreasureChest* chest : chestList) chest->Cleanup();
    chestList.clear();
    routineGenerateSmokePuffs.Stop();
    ETreasureClicked.DisconnectAll();
    EFinished.DisconnectAll();
    twnTimeout.Kill();
    treasure.Empty();
}

}  // namespace brim
