/*
 * Shows one spoken line at a time: an animated portrait on a framed plate beside a text panel,
 * with the whole backing acting as the OK button. SetDialogue splits a "speaker|text id" string,
 * picks the portrait's timing, backdrop, tint and panel from the speaker and location, and looks
 * up the text. PressOk, reached by a tap, a timeout or ForceOkIfPossible, withdraws the box and
 * then runs the waiting handlers once. Awake builds the widgets that every line shares, while the
 * extra layers of a primal boss are made on demand and destroyed when withdrawing finishes.
 */
#include "ui/dialogs/UIDialogueBox.h"

#include <stdexcept>

#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "core/util/Color.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISound.h"
#include "ui/util/SceneColor.h"
#include "ui/widgets/UISpriteAnimator.h"

namespace brim {

namespace {

constexpr float DIALOG_TIMEOUT_DELAY = 4.f;
// The portrait and its backdrop are 76 pixels square; the plate's rim shows round them.
constexpr float PORTRAIT_PLATE_SIZE = 76.f + 2.f * 5.f;
// Converted once from the game's shared color type to the engine's, which SetColor takes.
constexpr Color DARKEN = ToColor(GameContext::COLOR_DARKEN);

Color FromHex(std::string_view inHex) { return ToColor(HexToColor(inHex)); }

// Portrait tint, shoulder tint.
struct PrimalBossColors {
    std::string_view id;
    Color portrait;
    Color shoulders;
};

// The table is built on the first call and kept, so the hex strings are parsed once. The ids are
// views of string literals, which last as long as the program.
const std::vector<PrimalBossColors>& PrimalBosses() {
    static const std::vector<PrimalBossColors> table = {
        {.id = "primal_boss_1", .portrait = FromHex("0cb1ff"), .shoulders = FromHex("4cc7ce")},
        {.id = "primal_boss_2", .portrait = FromHex("ffeb0c"), .shoulders = Color::White()},
        {.id = "primal_boss_3", .portrait = FromHex("95451f"), .shoulders = FromHex("ffbf16")},
        {.id = "primal_boss_4", .portrait = FromHex("ff300c"), .shoulders = FromHex("ffc52b")},
        {.id = "primal_boss_5", .portrait = FromHex("2b1f95"), .shoulders = FromHex("f516ff")},
        {.id = "primal_boss_6", .portrait = FromHex("fd52fb"), .shoulders = {1, 0, 0, 1}},
        {.id = "primal_boss_7", .portrait = FromHex("ffe400"), .shoulders = Color::White()},
        {.id = "primal_boss_8", .portrait = FromHex("8c2ae1"), .shoulders = FromHex("46e2d2")},
        {.id = "primal_boss_9", .portrait = FromHex("4ec115"), .shoulders = FromHex("e42bff")},
    };
    return table;
}

// A press on the box darkens the panel until the finger lifts.
class PressTint : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Awake sets this right after adding the component; while it is null, presses change nothing.
    UIImage* panel = nullptr;
    void OnPointerDown(const PointerEventData&) override {
        if (panel) panel->SetColor(DARKEN);
    }
    void OnPointerUp(const PointerEventData&) override {
        if (panel) panel->SetColor(Color::White());
    }
};

std::string LowerCase(std::string_view inText) {
    std::string out(inText);
    // The cast to unsigned char is required: std::tolower is undefined for negative values, which
    // a plain char may hold for bytes above 127.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void UIDialogueBox::Awake() {
    SetFlags(UIFlags::PresentationCanBeSkipped);
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    AddBacking(0);
    // The whole screen is the OK button.
    btnOk = &builder.AddButtonComponentTo(backing->gameObject, true);
    connections += btnOk->onClick.Connect([this] { PressOk(); });

    // These are x 25, y 80, width 400 and height 93, with no panel id. The smaller side, 93, is
    // over 75, so the panel starts as panel 6, until SetDialogue gives it panel_2 or panel_10.
    innerPanel = &builder.AddPanelTo(gameObject, 25, 80, 400, 93);
    innerPanel->gameObject.SetName("Dialogue Panel");
    // The tint sits on the backing, not on the panel it darkens, because the panel's group lets
    // raycasts through and the backing receives the press.
    auto& tint = backing->gameObject.AddComponent<PressTint>();
    tint.panel = innerPanel;
    panelGroup = &innerPanel->gameObject.AddComponent<CanvasGroup>();
    panelGroup->SetAlpha(0);
    panelGroup->SetBlocksRaycasts(false);  // taps go through to the box behind it
    panelOrigin = innerPanel->transform.LocalPosition();
    // The panel waits 20 pixels right of its resting place, at x 45, and the move tween ends at x
    // 25.
    innerPanel->transform.SetLocalPosition(panelOrigin + glm::vec3(20, 0, 0));

    GameObject& onPanel = innerPanel->gameObject;
    builder.AddImageTo(onPanel, "btn_next", 197, -43, false);
    txtDialogue = &builder.AddTextBoxTo(
        onPanel, {.x = -185, .y = -36, .width = 370, .height = 74, .size = 24, .align = TextAlignment::Left});
    UIBuilder::AllowAutosize(*txtDialogue, true);
    // Kept so that the jitter in Update can offset from a fixed point and PressOk can put the text
    // back.
    txtDialogueOrigin = txtDialogue->transform.LocalPosition();
    // The speaker sits on a framed plate: its rim stands out round the backdrop, so that the place drawn
    // behind the face never reads as the battlefield seen through it.
    UIImage& plate = builder.AddPanelTo(onPanel, 1, -245, 0, PORTRAIT_PLATE_SIZE, PORTRAIT_PLATE_SIZE);
    plate.gameObject.SetName("img_panel_1");
    plate.SetRaycastTarget(false);
    imgCharPortraitBg = &builder.AddInvisibleImageTo(onPanel, -245, 0, "portrait_bg");
    imgCharPortraitBg->SetRaycastTarget(false);
    animPortrait = &builder.AddAnimatedSpriteTo(onPanel, -245, 0);
    animPortrait->Pause();
    animPortrait->SetEnabled(false);
    // This runs before the sequence is built, because it writes panelOrigin.y and the move tween
    // is given panelOrigin as its goal.
    SetInnerPanelAlign("top");

    auto sequence = Tween().Sequence();
    CanvasGroup* group = panelGroup;
    sequence.Append(Tween()
                        .Value<float>([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.f,
                                      0.6f, group)
                        .Ease(Ease::OUT_EXPO));
    sequence.Join(Tween().LocalMove(innerPanel->gameObject, panelOrigin, 0.6f).Ease(Ease::OUT_EXPO));
    SetPresentationSequence(sequence);
}

// Changes only the height, in both the resting place and the present position, so the sideways
// offset of a panel that is waiting or sliding is kept. An unknown name changes nothing.
void UIDialogueBox::SetInnerPanelAlign(std::string_view inAlign) {
    float y;
    if (inAlign == "top")
        y = 80;
    else if (inAlign == "middle")
        y = 20;
    else
        return;
    panelOrigin.y = y;
    glm::vec3 at = innerPanel->transform.LocalPosition();
    innerPanel->transform.SetLocalPosition(glm::vec3(at.x, y, at.z));
}

std::string UIDialogueBox::LivingPartyMember() {
    std::string found = "nectar_junkie";
    SaveManager* saves = GameServices::Get().saveManager;
    if (!saves || !saves->GetCurrentFile()) return found;
    // There is no early exit, so the last match wins: with A alive, B dead and C alive, the result
    // is C. The nectar_junkie stays the answer when no other member lives or no save is loaded.
    for (const auto& member : saves->GetCurrentFile()->GetParty())
        if (member && !member->dead() && member->id() != "nectar_junkie") found = member->id();
    return found;
}

void UIDialogueBox::SetDialogue(const std::string& inDialogue, DialogueLocation inLocation) {
    // Exactly one bar is allowed: "blacksmith|SOME_ID" gives speaker "blacksmith" and text id
    // "SOME_ID", while a line with no bar or with two throws. The check comes before any widget is
    // touched, so a bad line leaves the box as it was.
    const std::size_t bar = inDialogue.find('|');
    if (bar == std::string::npos || inDialogue.find('|', bar + 1) != std::string::npos)
        throw std::invalid_argument("Tried to process dialogue line that didn't have two pieces: " + inDialogue);
    speaker = inDialogue.substr(0, bar);
    const std::string localeId = inDialogue.substr(bar + 1);

    UIImage* portrait = animPortrait->Image();
    // The portrait widget is shared by all speakers, so a boss's tint from an earlier line must be
    // cleared.
    portrait->SetColor(Color::White());
    // The defaults are three frames of a sixth of a second, played back and forth; the branches
    // below change only what differs. Two speakers also replace the caller's location with
    // DARKNESS.
    int frames = 3;
    float delay = 1.f / 6.f;
    AnimLoop loop = AnimLoop::YOYO;
    DialogueLocation location = inLocation;
    if (speaker == "interdimensional_being") {
        frames = 4, delay = 0.25f, loop = AnimLoop::FORWARD;
    } else if (speaker == "ancient_evil") {
        frames = 2, delay = 0.5f;
    } else if (speaker == "janitor" || speaker == "gaia") {
        delay = 0.5f;
    } else if (speaker == "darkest_lord_hidden") {
        location = DialogueLocation::DARKNESS;
    } else if (speaker == "mystery") {
        location = DialogueLocation::DARKNESS, frames = 2;
    } else if (speaker == "recruiter") {
        delay = 0.25f;
    } else if (speaker == "living_party_member") {
        speaker = LivingPartyMember();
    }

    for (const PrimalBossColors& boss : PrimalBosses()) {
        if (boss.id != speaker) continue;
        UIBuilder& builder = *GameServices::Get().uiBuilder;
        const glm::vec3 at = animPortrait->transform.LocalPosition();
        // The layers are made once and kept for further boss lines in the same showing, which only
        // recolor the shoulders. RemovePrimalBossLayers nulls both pointers, so the next boss
        // makes them anew.
        if (!imgExtra1) {
            imgExtra1 =
                &builder.AddImageTo(innerPanel->gameObject, "char_portrait_primal_boss_antler", at.x, at.y, false);
            imgExtra2 =
                &builder.AddImageTo(innerPanel->gameObject, "char_portrait_primal_boss_shoulders", at.x, at.y, false);
        }
        portrait->SetColor(boss.portrait);
        imgExtra2->SetColor(boss.shoulders);
        // All the bosses share one portrait and differ by tint, so the sprite name built below
        // must use the generic id. For primal_boss_3 that gives
        // "char_portrait_primal_boss_generic".
        speaker = "primal_boss_generic";
        delay = 0.25f;
        break;
    }

    animPortrait->SetEnabled(true);
    animPortrait->gameObject.SetActive(true);
    animPortrait->CreateAnimation("ui", "char_portrait_" + speaker, frames, delay, loop);
    if (speaker == "blacksmith") animPortrait->SetLoopDelay(1.5f);

    // The backdrop's sprite name ends in the location's enum name in lower case, so a new location
    // needs a matching sprite in the "ui" atlas.
    imgCharPortraitBg->SetSprite(
        GameServices::Get().uiBuilder->GetUISprite("char_portrait_bg_" + LowerCase(EnumName(location))));
    // Must follow SetSprite, since the size is taken from the sprite just set.
    imgCharPortraitBg->SetNativeSize();
    innerPanel->SetSprite(
        GameServices::Get().uiBuilder->GetUISprite(location == DialogueLocation::SPACE ? "panel_10" : "panel_2"));
    txtDialogue->SetText(GameServices::Get().locale->Get(localeId));
}

const std::string& UIDialogueBox::Text() const { return txtDialogue->GetText(); }

void UIDialogueBox::SetOkTimeout() {
    // Replaces a countdown already running, so a single PressOk is due, 4 seconds after the latest
    // call.
    okTimeout.Kill();
    okTimeout = Tween().DelayedCall(
        DIALOG_TIMEOUT_DELAY, [this] { PressOk(); }, true);
}

void UIDialogueBox::ForceOkIfPossible() {
    // The box counts as answerable only while the button is active along with its parents and is
    // also enabled; otherwise the call does nothing.
    if (btnOk->gameObject.ActiveInHierarchy() && btnOk->Enabled()) PressOk();
}

void UIDialogueBox::PressOk() {
    okTimeout.Kill();
    okTimeout = {};
    Withdraw();
    isJittering = false;
    // Jitter may have left the text off its place, and Update stops moving it once isJittering is
    // false, so it is put back here.
    txtDialogue->transform.SetLocalPosition(txtDialogueOrigin);
    // The handlers are taken out before they run, so one that opens the next line can add new
    // handlers to onOk without disturbing this loop. The clear is needed because a moved-from
    // vector has no guaranteed content.
    std::vector<Action> taken = std::move(onOk);
    onOk.clear();
    for (Action& each : taken)
        if (each) each();
}

void UIDialogueBox::Present() {
    UIManager::Present();
    PlayUISfx("speech");  // once a line
}

// Only the font changes; the words are looked up in SetDialogue, so a new language reaches the
// text with the next line.
void UIDialogueBox::UpdateLocaleText() { txtDialogue->SetFont(GameServices::Get().fonts.mainFont); }

void UIDialogueBox::Update() {
    UIManager::Update();
    if (!isJittering) return;
    jitterTimer += GetWorld().Time().deltaTime;
    if (jitterTimer <= 1.f / 24.f) return;
    // The timer restarts from zero and drops the excess. At 60 frames a second two frames give
    // 0.033, below 1/24 (0.042), and the third gives 0.05, so the text moves every third frame.
    jitterTimer = 0;
    const float a = static_cast<float>(dice.Range(1, 3)), b = static_cast<float>(dice.Range(1, 3));
    // The offset is added to the stored origin, not to the current position, so the text shakes in
    // place and never drifts away.
    txtDialogue->transform.SetLocalPosition(txtDialogueOrigin + glm::vec3(a, b, 0));
}

void UIDialogueBox::RemovePrimalBossLayers() {
    // The loop goes over the addresses of the two fields so that it can null the fields
    // themselves; layers that were never made are skipped.
    for (UIImage** layer : {&imgExtra1, &imgExtra2}) {
        if (*layer) (*layer)->gameObject.Destroy();
        *layer = nullptr;
    }
}

void UIDialogueBox::FinishWithdrawing() {
    RemovePrimalBossLayers();
    animPortrait->Pause();
    UIManager::FinishWithdrawing();
}

void UIDialogueBox::Cleanup() {
    UIManager::Cleanup();
    animPortrait->Cleanup();
}

}  // namespace brim
