/*
 * Shows the arena ranks as buttons, or a waiting message in their place while the arena is closed
 * to the current save. Awake builds both sets of widgets, and UpdateArenaEntranceInfo switches
 * between them, from a timer in Update and right after an unlock. A click on a rank goes through
 * AttemptShowRank, which refuses, asks or opens the rank menu. The unlock button leads through a
 * question and an advert to OnUnlockAdComplete.
 */
#include "menus/arena/UIMenuArena.h"

#include "adventure/arena/ArenaEntrance.h"
#include "core/context/GameContext.h"
#include "core/ids/Flag.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "menus/arena/UIMenuArenaRank.h"
#include "menus/scripts/UIMenuNectarScripts.h"
#include "online/ads/AdService.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

constexpr float kPanelY = 14;
constexpr float kRankStep = 60;
constexpr Color kInfoColor = Color::FromBytes(0xFF, 0xEB, 0x04);

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
Locale& Texts() { return *GameServices::Get().locale; }
UISystem& Menus() { return *GameServices::Get().uiSystem; }

const char* RankSprite(ArenaRank inRank) {
    switch (inRank) {
        case ArenaRank::COMPETITOR:
            return "arena_rank_1";
        case ArenaRank::WARRIOR:
            return "arena_rank_2";
        case ArenaRank::BOSS_RUSH:
            return "arena_boss_rush";
    }
    // Reached only for a value outside the cases above; it falls back to the first plaque.
    return "arena_rank_1";
}

}  // namespace

void UIMenuArena::Awake() {
    UIManager::Awake();
    SetFlags(UIFlags::StepsBackUnderMenus);
    AddBacking(0.6f);
    AllowBackingToClose();
    AddTitle("ARENA_NAME", false, -170, 119);
    Builder().AddPanelTo(gameObject, 6, 0, kPanelY, 432, 220);

    const SaveFile* file = GameServices::CurrentFile();
    ranks = &Builder().AddElementTo(gameObject, "Ranks", 0, 0).gameObject;
    // Without a save file the list stays empty and no plaques are built.
    if (file) shown = ArenaEntrance::RanksShown(*file);
    // Centres the column of plaques on the panel. Three ranks start at 14 + 2 * 60 / 2 = 74 and go
    // on to 14 and -46; a single rank sits at 14.
    float y = kPanelY + static_cast<float>(shown.size() - 1) * kRankStep / 2;
    for (ArenaRank rank : shown) {
        Button& button = Builder().AddImageButtonTo(*ranks, RankSprite(rank), 0, y);
        button.gameObject.SetName("Btn Rank " + std::string(EnumName(rank)));
        UIText& caption =
            Builder().AddTextBoxTo(button.gameObject, {.x = -105, .y = -30, .width = 210, .height = 60, .size = 37});
        caption.SetText(Texts().Get(std::string(EnumName(rank))));
        UIBuilder::AllowAutosize(caption);
        connections += button.onClick.Connect([this, rank] { AttemptShowRank(rank); });
        // The padlock is only a mark. The plaque under it still takes clicks, and AttemptShowRank
        // then decides and gives the reason for a refusal.
        if (file && !ArenaEntrance::HasUnlockedRank(*file, rank)) {
            // Hung just clear of the plaque's right end.
            const float plaqueHalf = button.gameObject.GetComponent<RectTransform>()->SizeDelta().x / 2;
            UIImage& lock =
                Builder().AddImageTo(*ranks, Builder().GetSprite("adventure", "lock"), plaqueHalf + 15, y, false);
            lock.gameObject.SetName("Lock " + std::string(EnumName(rank)));
        }
        y -= kRankStep;
    }

    entranceInfo = &Builder().AddTextBoxTo(
        gameObject, {.x = -150, .y = 0, .width = 300, .height = 25, .size = 27, .color = kInfoColor});
    entranceInfo->gameObject.SetName("Txt Entrance Info");
    UIBuilder::AllowAutosize(*entranceInfo);
    // Kept because UpdateArenaEntranceInfo moves the text up to make room for the unlock button.
    // Measuring from this fixed point stops the text from creeping upwards at each refresh.
    entranceInfoOrigin = glm::vec2(entranceInfo->transform.LocalPosition());
    unlockNow = Builder().AddTextButtonTo(gameObject, Texts().Get("UNLOCK_NOW"),
                                          {.x = 0, .y = -17, .width = 160, .height = 40, .size = 25});
    unlockNow.sceneObject->SetName("Btn Unlock Now");
    connections += unlockNow.button->onClick.Connect([this] { ClickBtnUnlockArena(); });
    TextButton scripts = Builder().AddTextButtonTo(gameObject, Texts().Get("NECTAR_SCRIPTS"),
                                                   {.x = 0, .y = -141, .width = 160, .height = 40, .size = 25});
    scripts.ChangePanel(9);
    scripts.sceneObject->SetName("Btn Nectar Scripts");
    connections += scripts.button->onClick.Connect([this] { ClickBtnNectarScripts(); });
    Button& explain = Builder().AddImageButtonTo(gameObject, "icon_question", 107, -141);
    explain.gameObject.SetName("Btn Explain Nectar Scripts");
    connections += explain.onClick.Connect([this] { ClickBtnExplainNectarScripts(); });
    AddCloseButton();
    // Sets the right state at once instead of leaving both sets of widgets visible until the first
    // timed refresh.
    UpdateArenaEntranceInfo();
}

void UIMenuArena::Update() {
    UIManager::Update();
    entranceCheckTimer += GetWorld().Time().deltaTime;
    // Limits the check to about five times a second; the wait runs down while the menu is open, so
    // the text must be renewed and the ranks brought back when it ends.
    if (entranceCheckTimer < REFRESH_SECONDS) return;
    entranceCheckTimer = 0;
    UpdateArenaEntranceInfo();
}

void UIMenuArena::UpdateArenaEntranceInfo() {
    // Hidden first, so that the button comes back only on the one path that offers the advert.
    unlockNow.sceneObject->SetActive(false);
    const SaveFile* file = GameServices::CurrentFile();
    if (!file || file->ArenaIsAvailable()) {
        entranceInfo->SetText("");
        ranks->SetActive(true);
        return;
    }
    entranceInfo->SetText(ArenaEntrance::WaitMessage(*file, Texts()));
    // The padlocks are children of the same container, so they vanish together with the plaques.
    ranks->SetActive(false);
    entranceInfo->transform.SetLocalPosition(entranceInfoOrigin);
    if (GameContext::ALLOW_ADS) {
        entranceInfo->transform.SetLocalPosition(entranceInfoOrigin + glm::vec2(0, 10));
        unlockNow.sceneObject->SetActive(true);
    }
}

// Judges the whole rank by its first challenge; the rank menu checks each level again by itself.
// Refusals come first, and only then the team size, which is a question rather than a refusal: a
// yes opens the rank all the same.
void UIMenuArena::AttemptShowRank(ArenaRank inRank) {
    const SaveFile* file = GameServices::CurrentFile();
    const auto& challenges = ArenaChallenge::GetChallengesForRank(inRank);
    if (!file || challenges.empty()) return;
    // Points into the list instead of copying, so the list of challenges must outlive this menu.
    challenge = &challenges.front();
    if (const Verdict refused = ArenaEntrance::Check(*file, *challenge)) {
        // This refusal needs the time still to wait filled in, so it uses the same message as the
        // desk; the others are worded from the verdict itself.
        if (refused->localeId == "ARENA_IN_X")
            Menus().RequestOkDialog(ArenaEntrance::WaitMessage(*file, Texts()));
        else
            Menus().RequestOkDialog(RefusalText(Texts(), *refused));
        return;
    }
    if (ArenaEntrance::TeamTooLarge(*file, *challenge)) {
        const std::int32_t most = challenge->maxTeamSize();
        Menus().RequestYesNoDialog(Texts().GetPlural("ARENA_TEAM_TOO_LARGE", most, {std::to_string(most)}),
                                   [this, inRank] { ShowRank(inRank); });
        return;
    }
    ShowRank(inRank);
}

// The rank menu's ShowRank writes into widgets made by its Awake, so they must exist by the time
// RequestMenu returns.
void UIMenuArena::ShowRank(ArenaRank inRank) { Menus().RequestMenu<UIMenuArenaRank>().ShowRank(inRank); }

void UIMenuArena::ClickBtnUnlockArena() {
    Menus().RequestYesNoDialogWithLocaleId("UNLOCK_AD", [this] {
        AdService* ads = GameServices::Get().ads;
        if (!ads) {
            Menus().RequestOkDialogWithLocaleId("REWARD_INCOMPLETE");
            return;
        }
        // Connected before the request, so that an answer raised during RequestAd is not missed.
        adAnswer = ads->ERewardedAdAttemptComplete.Connect([this](bool inSuccess) { OnUnlockAdComplete(inSuccess); });
        ads->RequestAd(AdPlacement::REWARDED_ARENA_UNLOCK);
    });
}

void UIMenuArena::OnUnlockAdComplete(bool inSuccess) {
    // Dropped on success and failure alike, so that a later rewarded advert, asked for elsewhere,
    // cannot unlock the arena through this menu.
    adAnswer.Disconnect();
    if (!inSuccess) {
        Menus().RequestOkDialogWithLocaleId("REWARD_INCOMPLETE");
        return;
    }
    if (SaveFile* file = GameServices::CurrentFile()) file->UnlockArenaImmediately();
    // Brings the plaques back at once rather than at the next timed refresh.
    UpdateArenaEntranceInfo();
}

void UIMenuArena::ClickBtnNectarScripts() { Menus().RequestMenu<UIMenuNectarScripts>(); }

void UIMenuArena::ClickBtnExplainNectarScripts() {
    // The flag is set as soon as the explanation is asked for, whether or not the player reads all
    // four dialogs.
    if (SaveFile* file = GameServices::CurrentFile()) file->SetFlag(Flag::SEEN_NECTAR_SCRIPT_MENU, true);
    std::vector<std::string> ids = {"DIALOG_NECTAR_SCRIPT_1", "DIALOG_NECTAR_SCRIPT_2", "DIALOG_NECTAR_SCRIPT_3",
                                    "DIALOG_NECTAR_SCRIPT_4"};
    Menus().RequestOkChainWithLocaleIds({}, ids);
}

}  // namespace brim
