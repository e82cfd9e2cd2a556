/*
 * Lets the player step through the challenges of one arena rank and start the one shown. Awake
 * builds the widgets, ShowRank then loads the rank's challenges, and the arrows change difficulty.
 * All of these changes end in UpdateDifficultyAndReward, which sets curChallenge and redraws
 * reward, entrance note and GO button from it. Boss rush has no levels to choose and shows two
 * fixed rewards instead. Cleanup hands the loot icons back.
 */
#include "menus/arena/UIMenuArenaRank.h"

#include "adventure/arena/ArenaEntrance.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/Currency.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "persistence/save/SaveFile.h"
#include "presentation/backdrop/ViewColors.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim {

namespace {

constexpr Color kYellow = ToColor(GameContext::COLOR_YELLOW);

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
Locale& Texts() { return *GameServices::Get().locale; }

// A text box that wraps its words and shrinks them to fit.
UIText& Caption(GameObject& inParent, const TextBoxOptions& inOptions) {
    UIText& text = Builder().AddTextBoxTo(inParent, inOptions);
    text.SetWrap(true);
    UIBuilder::AllowAutosize(text, true);
    return text;
}

}  // namespace

void UIMenuArenaRank::Awake() {
    UIManager::Awake();
    AddBacking(0.6f);
    AllowBackingToClose();
    AddTitle("ARENA_NAME", false, -170, 119);
    panel = &Builder().AddPanelTo(gameObject, 6, 0, 14, 432, 220);
    GameObject& on = panel->gameObject;
    subtitle = &Builder().AddTextBoxTo(on, {.x = -75, .y = 52, .width = 150, .height = 40, .size = 30});
    subtitle->gameObject.SetName("Txt Subtitle");
    UIBuilder::AllowAutosize(*subtitle);
    up = &Builder().AddImageButtonTo(on, "btn_arrow_up", -121, 54);
    up->gameObject.SetName("Btn Increase Difficulty");
    connections += up->onClick.Connect([this] { ClickBtnIncreaseDifficulty(); });
    down = &Builder().AddImageButtonTo(on, "btn_arrow_down", -121, -54);
    down->gameObject.SetName("Btn Decrease Difficulty");
    connections += down->onClick.Connect([this] { ClickBtnDecreaseDifficulty(); });
    levelLabel = &Builder().AddTextBoxTo(on, {.x = -165, .y = -5, .width = 85, .height = 25, .size = 19});
    levelLabel->SetText(Texts().Get("ARENA_LEVEL"));
    level = &Builder().AddTextBoxTo(on, {.x = -165, .y = -30, .width = 85, .height = 25, .size = 30, .color = kYellow});
    level->gameObject.SetName("Txt Level");
    reward = &Caption(on, {.x = 60, .y = 22, .width = 120, .height = 25, .size = 24});
    reward->gameObject.SetName("Txt Reward");
    icon = &Builder().AddLootIconTo(on, nullptr, 120, -3);
    icon->EnableTooltip();
    // There is no loot to show until ShowRank has picked a challenge.
    icon->Hide();
    entranceInfo = &Caption(on, {.x = -75, .y = -90, .width = 150, .height = 40, .size = 18, .color = kYellow});
    entranceInfo->gameObject.SetName("Txt Entrance Info");
    // A separate image from the button, which is why UpdateDifficultyAndReward has to fade it by
    // hand when GO is disabled.
    swords = &Builder().AddImageTo(on, "btn_swords_1", 0, 0, false);
    go = Builder().AddTextButtonTo(on, Texts().Get("GO"), {.x = 0, .y = 0, .width = 70, .height = 50, .size = 35});
    go.HideBacking();
    // The word stands on the crossed blades: outlined, so that the steel running through it does not
    // swallow its white letters.
    go.text->SetOutline(true);
    go.sceneObject->SetName("Btn Go");
    connections += go.button->onClick.Connect([this] { ClickBtnGo(); });
    AddCloseButton();
    // The boss rush rewards are fixed here rather than read from the challenge. They are members
    // because the icon is handed the address of bossLootCredits, which must stay valid.
    bossLootCredits = Loot(LootType::CURRENCY, std::string(STR_CURRENCY_BATTLE_CREDITS), BigInteger(8));
    bossLootItem = Loot(LootType::ITEM, "119", BigInteger(1));
}

void UIMenuArenaRank::ShowRank(ArenaRank inRank) {
    rank = inRank;
    subtitle->SetText(Texts().Get(std::string(EnumName(inRank))));
    challenges.clear();
    // Stores addresses, not copies, so the rank's challenge list must stay in place while this
    // menu is in use.
    for (const ArenaChallenge& each : ArenaChallenge::GetChallengesForRank(inRank)) challenges.push_back(&each);
    difficulty = 1;
    if (inRank == ArenaRank::BOSS_RUSH) {
        // Text boxes and buttons share only the Component base here, hence the spelled-out list
        // type.
        for (Component* each : std::initializer_list<Component*>{levelLabel, level, up, down})
            each->gameObject.SetActive(false);
        // Built on the first boss rush only; a repeated call would otherwise lay a second icon and
        // caption over the first.
        if (!extraIcon) {
            extraIcon = &Builder().AddLootIconTo(panel->gameObject, &bossLootCredits, -120, -3);
            extraIcon->EnableTooltip();
            extraIcon->ShowTotalQuantity();
            extraReward = &Caption(panel->gameObject, {.x = -180, .y = 22, .width = 120, .height = 25, .size = 24});
            extraReward->SetText(Texts().Get("REWARD_PER_BOSS"));
        }
    }
    UpdateDifficultyAndReward();
}

void UIMenuArenaRank::UpdateDifficultyAndReward() {
    // With no challenges a step down would set difficulty to 0, and the index below would be out
    // of range.
    if (challenges.empty()) return;
    level->SetText(std::to_string(difficulty));
    // Difficulty counts from 1 and the list from 0, so level 3 reads challenges[2].
    curChallenge = challenges[static_cast<std::size_t>(difficulty - 1)];
    const auto& loot = curChallenge->rewardBundle().loot();
    if (loot.empty()) {
        icon->Hide();
    } else {
        // Only the first entry of the bundle is shown, even if it holds more.
        icon->SetLoot(loot.front());
        icon->ShowTotalQuantity();
        icon->Show();
    }
    reward->SetText(Texts().Get("REWARD"));
    const SaveFile* file = GameServices::CurrentFile();
    // No save file counts as locked. The early return also keeps the boss rush note further down
    // from overwriting the level requirement, since both use entranceInfo.
    if (!file || !ArenaEntrance::HasUnlockedChallenge(*file, *curChallenge)) {
        entranceInfo->SetText(
            Texts().Get("ARENA_REQUIRES_LEVEL_X", {std::to_string(curChallenge->minDungeonLevelRequirement())}));
        swords->SetAlpha(0.3f);
        go.button->SetInteractable(false);
        return;
    }
    // Undoes what a locked level may have left behind when the player steps from it to an open
    // one.
    entranceInfo->SetText("");
    swords->SetAlpha(1);
    go.button->SetInteractable(true);
    // Must come last, for it replaces the caption, icon and note that the general steps above have
    // just set.
    if (curChallenge->isBossRush()) {
        entranceInfo->SetText(Texts().Get("RELICS_DISABLED", {"1,000"}));
        reward->SetText(Texts().Get("REWARD_PER_10_BOSS"));
        icon->SetLoot(bossLootItem);
        icon->ShowTotalQuantity();
        icon->Show();
    }
}

void UIMenuArenaRank::ClickBtnIncreaseDifficulty() {
    // Wraps around: with 5 levels, a step up from 5 goes to 1, and the step down below goes from 1
    // to 5.
    difficulty = difficulty >= maxDifficulty() ? 1 : difficulty + 1;
    UpdateDifficultyAndReward();
}

void UIMenuArenaRank::ClickBtnDecreaseDifficulty() {
    difficulty = difficulty <= 1 ? maxDifficulty() : difficulty - 1;
    UpdateDifficultyAndReward();
}

void UIMenuArenaRank::ClickBtnGo() {
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) {
        // The event names only the action, not the challenge, so curChallenge must already be set
        // by ShowRank when GO is pressed.
        const std::string params[] = {"enter_arena"};
        bus->BroadcastEvent(GlobalEvent::TOWN_REQUEST, nullptr, params);
    }
}

void UIMenuArenaRank::Cleanup() {
    UIManager::Cleanup();
    if (icon) RecycleLootIcon(*icon);
    if (extraIcon) RecycleLootIcon(*extraIcon);
    // Cleared so that a second Cleanup does not recycle the same icons twice. After this
    // rewardIcon() must not be called, as it dereferences icon.
    icon = extraIcon = nullptr;
}

}  // namespace brim
