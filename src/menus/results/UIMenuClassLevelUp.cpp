/*
 * Plays the level-up card as a chain in which each step starts the next when its tween or delay
 * ends: slide in, bar fill, flash, pause, level line, reward line, OK button. Awake builds the
 * parts; SetClassData fills them and sets the chain going, so it must come after Awake and once
 * per card. The class id and level it stores are read again later, when the two lines appear. By
 * the nominal times OK shows about 2.95 seconds after the slide begins.
 */
#include "menus/results/UIMenuClassLevelUp.h"

#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "model/characters/CharacterData.h"
#include "model/characters/ClassData.h"
#include "model/characters/PlayerCharacterData.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "progression/mastery/MasteryReward.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISound.h"

namespace brim {

namespace {

constexpr Color REWARD_YELLOW = ToColor(GameContext::COLOR_YELLOW);
// The bust stands in a gilt-rimmed frame: its flat foot, where the painting stops at the shoulders,
// rests on the rim's inner edge, with a little air above the hair and beside the shoulders.
constexpr float FRAME_RIM = UIMenuClassLevelUp::PORTRAIT_FRAME_RIM;
constexpr float FRAME_AIR = 2;  // between the bust and the rim above and at the sides
// Each round makes two sparkles and then waits 1/45 second, so 23 rounds give 46 sparkles over
// roughly 0.51 seconds.
constexpr int SPARKLE_ROUNDS = 23;

std::string Text(std::string_view inId, std::initializer_list<std::string> inParams = {}) {
    return GameServices::Get().locale->Get(inId, inParams);
}

}  // namespace

void UIMenuClassLevelUp::Awake() {
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    AddBacking(0.5f);
    RectTransform& panel = builder.AddElementTo(gameObject, "main panel", 0, 30);
    mainPanel = &panel.gameObject;
    // The resting place is kept because the slide and the flash both displace the panel and
    // measure their offsets from it.
    mainPanelOrigin = mainPanel->transform.LocalPosition();
    UIImage& card = builder.AddImageTo(*mainPanel, "panel_level_up", 0, 0, true);
    portraitFrame = &builder.AddPanelTo(*mainPanel, 4, 0, 11, 0, 0);
    portraitFrame->gameObject.SetName("Portrait Frame");
    portraitFrame->SetRaycastTarget(false);
    portraitFrame->gameObject.SetActive(false);
    portrait = &builder.AddInvisibleImageTo(*mainPanel, 0, 11, "portrait");
    portrait->SetRaycastTarget(false);
    name = &builder.AddTextBoxTo(*mainPanel, {.x = -160, .y = 62, .width = 320, .height = 30, .size = 28});
    UIBuilder::AllowAutosize(*name);
    bar = &builder.AddImageTo(*mainPanel, builder.WhiteSprite(), 0, 0, false);
    bar->gameObject.SetName("Progress Bar");
    bar->SetPreserveAspect(false);
    // With the pivot on its left edge the bar grows only to the right when its width is tweened.
    // The edge sits at -75, half of 150, and the bar starts at 90 wide, so the full bar ends
    // centred on the panel.
    bar->Rect().SetPivot({0, 0.5f});
    bar->Rect().SetSizeDelta({PROGRESS_BAR_WIDTH * 0.6f, PROGRESS_BAR_HEIGHT});
    bar->transform.SetLocalPosition(glm::vec2(-PROGRESS_BAR_WIDTH / 2, -48));
    bar->SetColor({0.35f, 0.85f, 1.f, 1.f});
    level = &builder.AddTextBoxTo(*mainPanel, {.x = -100, .y = -80, .width = 200, .height = 25, .size = 25});
    info = &builder.AddTextBoxTo(
        *mainPanel, {.x = -100, .y = -100, .width = 200, .height = 25, .size = 25, .color = REWARD_YELLOW});
    UIBuilder::AllowAutosize(*level);
    UIBuilder::AllowAutosize(*info);
    // The flash reuses the card's own sprite so that it has exactly the card's outline, and it is
    // added after the other parts of the panel. It stays at zero alpha until FlashWholePanel.
    flash = &builder.AddImageTo(*mainPanel, card.GetSprite(), 0, 0, false);
    flash->gameObject.SetName("Flash");
    if (auto white = ViewServices::FindMaterial("matWhite")) flash->SetMaterial(white);
    flash->SetAlpha(0);
    ok = builder.AddTextButtonTo(gameObject, Text("OK"), {.x = 0, .y = -140, .width = 100, .height = 40, .size = 30});
    ok.ChangePanel(9);
    ok.sceneObject->SetName("Btn OK");
    connections += ok.button->onClick.Connect([this] { ClickBtnOk(); });
    // Hidden until AllowConfirmAndExit, so a press cannot close the card while the chain is still
    // running.
    ok.sceneObject->SetActive(false);
}

void UIMenuClassLevelUp::SetClassData(const ClassData& inClass) {
    classId = inClass.characterId();
    masteryLevel = inClass.masteryLevel();
    // An id without character data is shown as it stands instead of a name.
    const std::string className = CharacterData::Exists(classId) ? CharacterData::Get(classId).name() : classId;
    name->SetText(Text("X_LEVEL_UP", {className}));
    if (CharacterData::Exists(classId)) {
        // Only player characters have a base portrait to ask for; for anything else the frame
        // stays inactive, as Awake left it.
        if (auto* player = dynamic_cast<const PlayerCharacterData*>(&CharacterData::Get(classId))) {
            const SpriteRef sprite = player->GetBasePortraitSprite();
            portrait->SetSprite(GameServices::Get().uiBuilder->GetSprite(std::string(sprite.atlas), sprite.name));
            // The native size must be set before framing, since FrameThePortrait works from the
            // portrait's current size.
            portrait->SetNativeSize();
            FrameThePortrait();
        }
    }
    mainPanel->transform.SetLocalPosition(mainPanelOrigin + glm::vec3(80, 0, 0));
    // The tween moves x alone, to the 0 at which Awake placed the panel; the height is already
    // right. Its completion is what carries the chain on.
    Tween().LocalMoveX(*mainPanel, 0, 0.5f).Ease(Ease::OUT_EXPO).OnComplete([this] { AnimateXPBar(); });
}

// The frame's edges lie a whole number of pixels from the bust's, so that both stand on the same grid
// wherever the bust's own size puts its edges.
void UIMenuClassLevelUp::FrameThePortrait() {
    const glm::vec2 bust = portrait->Rect().SizeDelta();
    const glm::vec2 at = glm::vec2(portrait->transform.LocalPosition());
    const float left = at.x - bust.x / 2 - FRAME_AIR - FRAME_RIM;
    const float right = at.x + bust.x / 2 + FRAME_AIR + FRAME_RIM;
    const float bottom = at.y - bust.y / 2 - FRAME_RIM;
    const float top = at.y + bust.y / 2 + FRAME_AIR + FRAME_RIM;
    // For a bust of 64 by 64 at (0, 11) the edges are -38 and 38 across, -25 and 49 up. That makes
    // a frame of 76 by 74 centred on (0, 12), one above the bust's centre, because air is added at
    // the top but not at the foot.
    portraitFrame->Rect().SetSizeDelta({right - left, top - bottom});
    portraitFrame->transform.SetLocalPosition(glm::vec2((left + right) / 2, (bottom + top) / 2));
    portraitFrame->gameObject.SetActive(true);
}

void UIMenuClassLevelUp::AnimateXPBar() {
    Tween()
        .Resize(bar->Rect(), glm::vec2(PROGRESS_BAR_WIDTH, PROGRESS_BAR_HEIGHT), 0.5f)
        .Ease(Ease::IN_BACK)
        .OnComplete([this] { FlashWholePanel(); });
}

void UIMenuClassLevelUp::FlashWholePanel() {
    PlayUISfx("level_up");
    // Half a second of sparkles, long done before the card can close.
    if (GameServices::Get().fxFactory) StartRoutine(GenerateSparkles());
    flash->SetAlpha(1);
    Tween().Fade(*flash, 0, 0.7f).Ease(Ease::OUT_EXPO);
    // The panel drops 25 at once and rises back while the flash fades. Both last 0.7 seconds, but
    // the chain hangs on the move alone.
    mainPanel->transform.SetLocalPosition(mainPanelOrigin - glm::vec3(0, 25, 0));
    Tween().LocalMoveY(*mainPanel, mainPanelOrigin.y, 0.7f).Ease(Ease::OUT_EXPO).OnComplete([this] {
        OnFlashPanelFinish();
    });
}

void UIMenuClassLevelUp::OnFlashPanelFinish() {
    Tween().DelayedCall(0.75f, [this] { ShowNewLevel(); });
}

void UIMenuClassLevelUp::Entrance(UIText& inText, std::function<void()> inThen) {
    // The text's present position is taken as its home, so this must be called while the text is
    // at rest. The fade and the move last equally long, and inThen runs when the move ends.
    const glm::vec3 home = inText.transform.LocalPosition();
    inText.transform.SetLocalPosition(home + glm::vec3(25, 0, 0));
    inText.SetAlpha(0);
    Tween().Fade(inText, 1, 0.25f).Ease(Ease::OUT_EXPO);
    Tween().LocalMoveX(inText.gameObject, home.x, 0.25f).Ease(Ease::OUT_EXPO).OnComplete(std::move(inThen));
}

void UIMenuClassLevelUp::ShowNewLevel() {
    level->SetText(Text("CLASS_LEVEL_X", {std::to_string(masteryLevel)}));
    Entrance(*level, [this] { ShowLevelReward(); });
}

void UIMenuClassLevelUp::ShowLevelReward() {
    const std::optional<MasteryReward> reward = MasteryReward::GetRewardForClassAndLevel(classId, masteryLevel);
    // A level without a reward leaves the line empty, yet the entrance still runs, because its
    // completion is what brings up the OK button.
    info->SetText(reward ? Text("REWARD_X", {reward->ToString()}) : std::string());
    Entrance(*info, [this] { AllowConfirmAndExit(); });
}

void UIMenuClassLevelUp::AllowConfirmAndExit() {
    ok.sceneObject->SetActive(true);
    twnAutoAdvance = Tween().DelayedCall(AUTO_ADVANCE_DELAY, [this] { AutoAdvance(); });
}

void UIMenuClassLevelUp::AutoAdvance() {
    // Both the timer and the OK button end here. Killing the delay first keeps it from withdrawing
    // the card again after a press.
    twnAutoAdvance.Kill();
    Withdraw();
}

void UIMenuClassLevelUp::ClickBtnOk() { AutoAdvance(); }

Routine UIMenuClassLevelUp::GenerateSparkles() {
    Random& dice = ViewServices::Dice();
    for (int round = 0; round < SPARKLE_ROUNDS; ++round) {
        // Fetched afresh in each round, since the routine sleeps between rounds; if the factory is
        // gone, the sparkles simply end.
        ScreenFXFactory* fx = GameServices::Get().fxFactory;
        if (!fx) co_return;
        for (int i = 0; i < 2; ++i) {
            SpriteFX& sparkle = fx->RequestSpriteFX("clink_2");
            sparkle.SetPosition({dice.Range(-1.f, 1.f), dice.Range(-0.75f, 0.75f)});
            sparkle.AddSparkleTrail(0.03f);
            sparkle.ChangeAnimationSpeed(1.f / 12.f);
            // An even toss decides which way the sparkle sways first.
            sparkle.AddSineWaveToX(dice.Range(0, 100) < 50 ? 1 : -1, 10);
            sparkle.RenderAboveCanvas(*canvas);
            sparkle.SetVelocity(0, dice.Range(0.5f, 1.5f));
        }
        co_await Seconds(1.f / 45.f);
    }
}

}  // namespace brim
