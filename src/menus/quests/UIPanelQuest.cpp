/*
 * Builds one quest card and refills it for whichever quest it is given. Awake creates the widgets
 * at their largest number, hidden or blank, and SetQuest then only fills, shows or hides them, so
 * one card can serve many quests. SetQuest also decides whether the wax seal appears for a claim,
 * while AddAcceptButton puts up the accept seal and has to come after SetQuest, which takes the
 * seal down. A tap on the seal and ClaimOrAcceptCurQuest both branch on the stored seal kind and
 * end in the same two handlers. The claim handler leaves the paying to ClaimQuest and passes it
 * the celebration as a callback.
 */
#include "menus/quests/UIPanelQuest.h"

#include <stdexcept>

#include "adventure/skills/Skill.h"
#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/input/PointerEvents.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "menus/common/OwnedLootIcon.h"
#include "persistence/save/SaveFile.h"
#include "presentation/ViewServices.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestClaim.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISound.h"
#include "ui/system/UISystem.h"
#include "ui/util/SceneColor.h"
#include "ui/widgets/UIIconLoot.h"
#include "ui/widgets/UISpriteAnimator.h"

namespace brim {

namespace {

const Color NAME_COLOUR = ToColor(HexToColor("ffae00"));
const Color TASK_COLOUR = ToColor(HexToColor("ffdc6b"));
// Rows lie 21 apart, while the lower separator moves TASK_ROW_STEP (23) per task, so the gap
// beneath the last row widens slightly: 23 with one task, 31 with five.
constexpr float TASK_Y[UIPanelQuest::MAX_TASKS] = {40, 19, -2, -23, -44};
constexpr float REWARD_X[UIPanelQuest::MAX_REWARDS] = {-90, -35, 20, 75, 130, 185};
// Shared by the seal's picture and its press area, which are separate objects and must stay on the
// same spot.
constexpr glm::vec2 SEAL_AT{94, -91};

const Locale& Texts() { return *GameServices::Get().locale; }

// The seal darkens under the finger, like a pressed button.
class SealPressTint : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    UIImage* seal = nullptr;
    void OnPointerDown(const PointerEventData&) override {
        if (seal) seal->SetColor(ToColor(GameContext::COLOR_DARKEN));
    }
    void OnPointerUp(const PointerEventData&) override {
        if (seal) seal->SetColor(Color::White());
    }
};

// Seventy-five sparkles falling from the seal, one and then two a frame. It lives on an object of its
// own, so the shower finishes even when the quest menu closes in the middle of it.
class SparkleShower : public Component {
public:
    static constexpr int COUNT = 75;
    // Start hands this to the routine, so it has to be set before Start runs; a later change has
    // no effect on the shower.
    glm::vec2 origin{0.f};

protected:
    void Start() override { StartRoutine(Shower(origin)); }

private:
    // The point is taken by value, so the coroutine holds its own copy across its waits.
    Routine Shower(glm::vec2 inOrigin) {
        ScreenFXFactory* factory = GameServices::Get().fxFactory;
        Random& dice = ViewServices::Dice();
        // Without an effects factory the loop is skipped, and the object still destroys itself
        // below.
        for (int i = 0; factory && i < COUNT; ++i) {
            SpriteFX& sparkle = factory->RequestSpriteFX("sparkle");
            sparkle.RenderAboveMenus();
            sparkle.SetOrderInLayer(6000);
            sparkle.SetPosition(inOrigin + glm::vec2(dice.Range(-1.3f, 1.3f), dice.Range(-1.3f, 1.3f)));
            sparkle.SetScale(dice.Range(1.f, 2.f));
            sparkle.SetFade(dice.Range(1.f, 1.7f));
            sparkle.SetVelocity(0.f, dice.Range(-1.1f, -0.8f));
            sparkle.SetConstantRotation(static_cast<float>(dice.Range(90, 180)));
            // The wait falls after even numbers: sparkle 0 goes alone, then 1 and 2 together, then
            // 3 and 4, up to 73 and 74.
            if (i % 2 == 0) co_await Seconds(0.005f);
        }
        gameObject.Destroy();
    }
};

}  // namespace

UIPanelQuest& UIPanelQuest::Create(GameObject& inParent, float inX, float inY) {
    RectTransform& rect = GameServices::Get().uiBuilder->AddElementTo(inParent, "Panel Quest", inX, inY, {300, 290});
    return rect.gameObject.AddComponent<UIPanelQuest>();
}

// Creates the widgets once, at the most a quest may need. Nothing here depends on a quest, so
// SetQuest must run before the card has anything to say.
void UIPanelQuest::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    builder.AddImageTo(gameObject, "panel_backing_parchment", 0, 0, true);

    // A long name shrinks until it fits the ribbon, clear of the pins and the folded tails.
    txtName = &builder.AddTextBoxTo(
        gameObject,
        {.x = -NAME_WIDTH / 2, .y = 125, .width = NAME_WIDTH, .height = 35, .size = 30, .color = NAME_COLOUR});
    UIBuilder::AllowAutosize(*txtName);
    txtDescription = &builder.AddTextBoxTo(gameObject, {.x = -120, .y = 70, .width = 240, .height = 48, .size = 18});
    UIBuilder::AllowAutosize(*txtDescription, true);

    UIText& reward = builder.AddTextBoxTo(
        gameObject, {.x = -114, .y = -70, .width = 100, .height = 35, .size = 20, .align = TextAlignment::Left});
    // Two lookups: the translated word for the reward is put into the translated label pattern, so
    // both parts follow the language.
    reward.SetText(Texts().Get("LABEL_X", {Texts().Get("REWARD")}));
    // The two lines sit at y -80 and -95. They share the area of the reward icons and stay empty
    // unless the quest names unique rewards.
    for (int i = 0; i < 2; ++i) {
        uniqueRewardTexts[i] = &builder.AddTextBoxTo(
            gameObject,
            {.x = -114, .y = -80 - 15.f * i, .width = 230, .height = 20, .size = 16, .align = TextAlignment::Left});
        UIBuilder::AllowAutosize(*uniqueRewardTexts[i]);
    }
    for (int i = 0; i < MAX_REWARDS; ++i) {
        UIIconLoot& icon = AddOwnedLootIcon(gameObject, REWARD_X[i], -90);
        icon.UseQuestBacking();
        icon.EnableTooltip();
        icon.Hide();
        rewardIcons[i] = &icon;
    }

    imgSeparatorTop = &builder.AddImageTo(gameObject, "quest_log_separator", 0, 59, false);
    imgSeparatorBottom = &builder.AddImageTo(gameObject, "quest_log_separator", 0, 40, false);
    // The negative y scale turns the same sprite upside down, so the two separators mirror each
    // other around the tasks.
    imgSeparatorBottom->transform.SetLocalScale(glm::vec3(1.f, -1.f, 1.f));

    for (int i = 0; i < MAX_TASKS; ++i) {
        taskCheckboxes[i] = &builder.AddImageTo(gameObject, "checkbox_unchecked", -95, TASK_Y[i], false);
        taskTexts[i] = &builder.AddTextBoxTo(gameObject, {.x = -84,
                                                          .y = TASK_Y[i] - 12,
                                                          .width = 200,
                                                          .height = 20,
                                                          .size = 17,
                                                          .align = TextAlignment::Left,
                                                          .color = TASK_COLOUR});
        UIBuilder::AllowAutosize(*taskTexts[i], true);
        taskTexts[i]->SetCharacterSpacing(-1.5f);
    }

    animSeal = &builder.AddAnimatedSpriteTo(gameObject, SEAL_AT.x, SEAL_AT.y);
    animSeal->CreateAnimation("ui", "wax_seal", 6, 0.1f, AnimLoop::FORWARD);
    animSeal->Pause();
    animSeal->gameObject.SetActive(false);
    // The animated sprite shows the seal and this invisible button takes the touches. They are
    // switched on and off together, in SetQuest and ShowSeal.
    btnWaxSeal = &builder.AddInvisibleButtonTo(gameObject, SEAL_AT.x, SEAL_AT.y, 100, 100, true);
    btnWaxSeal->gameObject.SetName("Btn Seal");
    // The press handler sits on the button but colours the sprite's image, so it is given a
    // pointer to that image.
    btnWaxSeal->gameObject.AddComponent<SealPressTint>().seal = animSeal->gameObject.GetComponent<UIImage>();
    // The caption is a child of the button, so it appears and disappears with it.
    txtWaxSeal =
        &builder.AddTextBoxTo(btnWaxSeal->gameObject, {.x = -27, .y = -15, .width = 60, .height = 15, .size = 22});
    txtWaxSeal->transform.SetLocalRotation(17.f);
    btnWaxSeal->gameObject.SetActive(false);

    imgPanelGlow = &builder.AddImageTo(gameObject, "panel_backing_parchment_glow", 0, 0, false);
    // Starts fully transparent; PlayClaimAnimation raises the alpha to 0.7 and fades it out again.
    imgPanelGlow->SetColor({1, 1, 1, 0});
}

void UIPanelQuest::OnDestroy() { Cleanup(); }

// Points the card at a quest and redraws all that depends on it. The quest must not be null, as it
// is dereferenced at once. It may be called again for another quest, so each section below also
// clears what the last one left.
void UIPanelQuest::SetQuest(std::shared_ptr<Quest> inQuest) {
    targetQuest = std::move(inQuest);
    const Quest& quest = *targetQuest;
    // The loops below run over fixed arrays, so a sixth task would simply go undrawn; throwing
    // makes the mistake visible.
    if (quest.tasks().size() > MAX_TASKS)
        throw std::logic_error("Cannot display more than " + std::to_string(MAX_TASKS) + " tasks");
    if (quest.rewardBundle().loot().size() > MAX_REWARDS)
        throw std::logic_error("Cannot display more than " + std::to_string(MAX_REWARDS) + " rewards");
    // May be null. Then no goods can be checked: the task texts stay empty and the turn-in seal is
    // not offered.
    const SaveFile* file = GameServices::CurrentFile();
    UIBuilder& builder = *GameServices::Get().uiBuilder;

    txtName->SetText(quest.name());
    txtDescription->SetText(quest.description());

    const int taskCount = static_cast<int>(quest.tasks().size());
    // Goes over the full set of rows, not just the quest's tasks, so rows left from a longer quest
    // are hidden.
    for (int i = 0; i < MAX_TASKS; ++i) {
        const bool shown = i < taskCount;
        taskCheckboxes[i]->gameObject.SetActive(shown);
        taskTexts[i]->gameObject.SetActive(shown);
        if (!shown) continue;
        const QuestTask& task = quest.tasks()[i];
        // A fetch task is ticked as soon as its goods are in hand, even though the task itself is
        // not complete yet.
        const bool ticked = task.isComplete() || (file && task.IsCurrentlyFulfilledFetchTask(*file));
        taskCheckboxes[i]->SetSprite(builder.GetUISprite(ticked ? "checkbox_checked" : "checkbox_unchecked"));
        taskTexts[i]->SetText(file ? task.Print(*file, !quest.isComplete()) : std::string());
    }
    // Moves up for short quests: three tasks give 40 - 23 * 3 = -29, five give -75.
    imgSeparatorBottom->transform.SetLocalY(TASK_ROW_TOP - TASK_ROW_STEP * static_cast<float>(taskCount));

    const auto& rewards = quest.rewardBundle().loot();
    for (int i = 0; i < MAX_REWARDS; ++i) {
        UIIconLoot& icon = *rewardIcons[i];
        if (i >= static_cast<int>(rewards.size())) {
            icon.Hide();
            continue;
        }
        icon.SetLoot(rewards[i]);
        if (rewards[i].lootType() == LootType::CRAFTING_RECIPE)
            icon.HideQuantity();
        else
            icon.ShowTotalQuantity();
        icon.Show();
    }

    // Blanked first, because a quest without unique rewards skips the block below and would show
    // the last quest's lines.
    for (UIText* text : uniqueRewardTexts) text->SetText("");
    if (const auto& unique = quest.uniqueRewards()) {
        // Stops at whichever runs out first, the ids or the two text lines.
        for (std::size_t i = 0; i < unique->size() && i < uniqueRewardTexts.size(); ++i) {
            const std::string& id = (*unique)[i];
            std::vector<std::string> params;
            // The texts of these two ids name a purchase or a skill, which is looked up here;
            // other ids are translated with no parameters.
            if (id == "ALLOW_POWER_FORGE_PURCHASE")
                params.push_back(Purchasable::GetPurchasable("FORGE_2").name());
            else if (id == "POWER_UP_CARPENTER_SKILL")
                params.push_back(Skill::GetSkill("SWIFT_METAL").name());
            uniqueRewardTexts[i]->SetText("-" + Texts().Get("UREWARD_" + id, params));
        }
    }

    // The seal is taken down before it is decided anew, which is why an accept seal has to be
    // added after this method.
    seal = Seal::NONE;
    btnWaxSeal->gameObject.SetActive(false);
    animSeal->Pause();
    animSeal->gameObject.SetActive(false);
    // A complete quest gets the claim seal until its reward is claimed, then none. An unfinished
    // quest gets one only if it is a fetch quest whose tasks can all be met from the file.
    if (quest.isComplete()) {
        if (!quest.rewardClaimed()) EnableClaimSeal("CLAIM");
    } else if (quest.IsFetchQuest() && file && quest.HasFulfilledAllFetchQuestTasks(*file)) {
        EnableClaimSeal("TURN_IN");
    }
}

void UIPanelQuest::ShowSeal(const std::string& inText, int inSize, Seal inKind) {
    seal = inKind;
    txtWaxSeal->SetText(inText);
    txtWaxSeal->SetFontSize(static_cast<float>(inSize));
    btnWaxSeal->gameObject.SetActive(true);
    // The handler reads the seal kind when pressed instead of capturing it, so it follows the
    // card's current state.
    sealClick = btnWaxSeal->onClick.Connect([this] {
        if (seal == Seal::CLAIM)
            ClickBtnClaim();
        else if (seal == Seal::ACCEPT)
            ClickBtnAccept();
    });
    animSeal->gameObject.SetActive(true);
    animSeal->Play();
}

// Claiming and turning in differ only in caption; both use Seal::CLAIM and so run the same claim.
void UIPanelQuest::EnableClaimSeal(const std::string& inLocaleId) {
    ShowSeal(Texts().Get(inLocaleId), 22, Seal::CLAIM);
}

// Uses a smaller font than the claim captions, 18 against 22, in the same text box.
void UIPanelQuest::AddAcceptButton() { ShowSeal(Texts().Get("ACCEPT"), 18, Seal::ACCEPT); }

bool UIPanelQuest::SealShown() const { return btnWaxSeal->gameObject.ActiveSelf(); }

const std::string& UIPanelQuest::SealText() const { return txtWaxSeal->GetText(); }

bool UIPanelQuest::TaskTicked(int inRow) const {
    // No tick is stored, so the answer comes from comparing sprites. A row outside 0 to 4 makes
    // at() throw std::out_of_range.
    return taskCheckboxes.at(inRow)->GetSprite() == GameServices::Get().uiBuilder->GetUISprite("checkbox_checked");
}

bool UIPanelQuest::TaskRowShown(int inRow) const { return taskTexts.at(inRow)->gameObject.ActiveSelf(); }

float UIPanelQuest::LowerSeparatorY() const { return imgSeparatorBottom->transform.LocalPosition().y; }

void UIPanelQuest::ClaimOrAcceptCurQuest() {
    // With the seal hidden there is nothing to confirm, so the key press is ignored.
    if (!SealShown()) return;
    if (seal == Seal::CLAIM)
        ClickBtnClaim();
    else if (seal == Seal::ACCEPT)
        ClickBtnAccept();
}

void UIPanelQuest::PlayClaimAnimation() {
    // The card drops a little and settles while a glow fades off it.
    if (claimBuilt) seqClaim.Kill();
    // The card is put at -20 at once and then eased back to 0 in 0.2 seconds. The glow starts at
    // the same moment but takes 0.6, so it outlasts the movement.
    transform.SetLocalY(-20.f);
    imgPanelGlow->SetColor({1, 1, 1, 0.7f});
    seqClaim = Tween().Sequence();
    seqClaim.Append(Tween().LocalMoveY(gameObject, 0.f, 0.2f).Ease(Ease::OUT_CIRC));
    seqClaim.Join(Tween().Fade(*imgPanelGlow, 0.f, 0.6f));
    // Tells a later replay and Cleanup that there is a sequence to kill.
    claimBuilt = true;
}

namespace {

void StartSparkleShower(World& inWorld, glm::vec2 inAt) {
    inWorld.Create("fx_sparkle_shower").AddComponent<SparkleShower>().origin = inAt;
}

}  // namespace

void UIPanelQuest::ClickBtnClaim() {
    SaveFile* file = GameServices::CurrentFile();
    if (!file || !targetQuest) return;
    // The log's copy is the one claimed; the card shows that very copy. The claim pays and takes the
    // fetched goods; then the card celebrates and the skills adapt to the claim (the carpenter's nails
    // fly harder once his quest is paid), and last "QUEST_CLAIMED" goes out, which the menus answer at
    // once.
    const Verdict refused = ClaimQuest(*file, targetQuest->id(), [this](SaveFile& inClaimed) {
        CelebrateClaim();
        Skill::AugmentAllSkillsBasedOnSaveFile(inClaimed);
    });
    // Only a refusal speaks here, through a dialog with its reason; a successful claim is shown by
    // the celebration.
    if (refused) GameServices::Get().uiSystem->RequestOkDialogWithLocaleId(refused->localeId);
}

void UIPanelQuest::CelebrateClaim() {
    PlayClaimAnimation();
    PlayUISfx("quest_claim");
    // Taken from the button's live transform, after the animation above has lowered the card.
    const glm::vec2 sealAt(btnWaxSeal->transform.Position());
    StartSparkleShower(GetWorld(), sealAt);
    // The factory may be missing; the card's movement and the sound do not depend on it.
    if (ScreenFXFactory* factory = GameServices::Get().fxFactory) {
        SpriteFX& complete = factory->RequestSpriteFX("quest_complete");
        complete.RenderAboveMenus();
        complete.SetPosition({0.f, 0.f});
        complete.SetGravity(30.f);
        complete.SetVelocity(0.f, 9.f);
        complete.SetTimeout(2.f);
        complete.SetConstantRotation(15.f);
    }
}

// Needs a quest but no save file, unlike the claim. The effects are started first, while the
// seal's position can still be read, and the quest is told last.
void UIPanelQuest::ClickBtnAccept() {
    if (!targetQuest) return;
    PlayUISfx("quest_accept");
    PlayUISfx("quest_bag");
    StartSparkleShower(GetWorld(), glm::vec2(btnWaxSeal->transform.Position()));
    if (ScreenFXFactory* factory = GameServices::Get().fxFactory) {
        SpriteFX& accept = factory->RequestSpriteFX("quest_accept");
        accept.RenderAboveMenus();
        accept.SetPosition({0.f, 0.f});
        accept.SetVelocity(12.f, 7.f);
        accept.SetFade(1.f);
        accept.SetTimeout(0.22f);
        accept.SetConstantRotation(-100.f);
        accept.SetConstantScaling(-3.f);
    }
    targetQuest->Accept();
}

void UIPanelQuest::Cleanup() {
    // OnDestroy calls this too, so the flag turns a second call into a no-op when an owner has
    // already cleaned up.
    if (cleanedUp) return;
    cleanedUp = true;
    sealClick.Disconnect();
    // The sequence moves this card and fades its glow, so it has to stop before they go away.
    if (claimBuilt) seqClaim.Kill();
    if (animSeal) animSeal->Cleanup();
}

}  // namespace brim
