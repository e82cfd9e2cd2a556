// The town's short scripted moments: a bought building rising from its site, the portal mended by a gem
// that flies into it, and the white warp out of the town through the portal or after the primal guy's
// story.

#include <glm/geometric.hpp>

#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/ModuleId.h"
#include "core/ids/PurchaseId.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "menus/scripts/ScriptAnalytics.h"
#include "model/structures/StructureData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/ViewServices.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"
#include "story/StoryManager.h"
#include "town/Town.h"
#include "town/TownArt.h"
#include "town/TownStructureSprite.h"
#include "ui/GameServices.h"
#include "ui/IScreenShaker.h"
#include "ui/audio/AudioSystem.h"
#include "ui/modules/IModuleLoader.h"
#include "ui/screens/TransitionController.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

// Does nothing when there is no UI system or no HUD. FixPortal's switch-off is undone in
// CompletePortalRepair, while UsePortal and LeaveForCutscene go on to load another module and
// leave the HUD off.
void SetHUDActive(bool inActive) {
    UISystem* ui = GameServices::Get().uiSystem;
    if (ui && ui->GetHUD()) ui->GetHUD()->gameObject.SetActive(inActive);
}

// The sender is passed as null, so a listener can tell what happened only from the event name and
// the parameters. Without an event queue the call is dropped silently.
void Broadcast(GlobalEventName inEvent, std::initializer_list<std::string> inParams = {}) {
    if (GlobalEventQueue* events = GameServices::Get().globalEventQueue)
        events->BroadcastEvent(inEvent, nullptr, inParams);
}

constexpr float GEM_TRAIL = 1.f / 45.f;

}  // namespace

// ---- Building

void Town::BuildStructure(const StructureData& inStructure) {
    RefreshTownStructures(inStructure.id());
    TownStructureSprite& sprite = GetSpriteForStructure(inStructure.id());
    // A minor building is done at once: two puffs and the event go out here. For any other type
    // this method sends no STRUCTURE_BUILT; FinishStructureUnderConstruction sends it and lifts
    // the tap restriction set in the other branch.
    if (inStructure.type() == TownStructureType::MINOR) {
        GenerateDustPuffs(2, -0.2f, 0.2f, -0.2f, 0.2f, sprite.gameObject, 0.f);
        Broadcast(GlobalEvent::STRUCTURE_BUILT, {inStructure.id()});
    } else if (StoryManager* story = GameServices::Get().storyManager) {
        // Only the building site takes a tap until the player has finished it.
        story->RestrictRaycastsTo({"Btn " + inStructure.id()});
    }
    // The arena is where scripted parties are tried, so its building counts as progress with the scripts.
    if (inStructure.id() == PurchaseId::ARENA) ScriptAnalytics::Report("built_arena");
    // The last argument makes the street jump within this call instead of gliding over several
    // frames, and nothing waits for its arrival.
    ScrollToStructure(inStructure.id(), nullptr, true);
}

// The order matters: the list of NPCs is rebuilt before UpdateAnimatedIndicator asks the story
// manager whether someone in this building has something to say. The construction state ends
// before the event goes out, so listeners find the finished building.
void Town::FinishStructureUnderConstruction(TownStructureSprite& inSprite) {
    GameServices& services = GameServices::Get();
    if (services.storyManager) services.storyManager->BuildActiveNPCList();
    inSprite.FinishConstruction();
    inSprite.UpdateAnimatedIndicator();
    if (services.audioSystem) services.audioSystem->PlaySFX("explosion", 1.f);
    if (services.screenShaker) services.screenShaker->ShakeScreen(0.08f, 0.01f, 0.02f);
    // With a pause of 0.04 s after each puff, twelve of them spread over about half a second, so
    // the dust is still rising after this method has returned.
    GenerateDustPuffs(12, -0.8f, 0.8f, -0.3f, 1.f, inSprite.gameObject, 0.5f);
    if (services.storyManager) services.storyManager->UnrestrictRaycasts();
    // A sprite without a structure still announces the event, but with an empty id, so the
    // listener gets one parameter either way.
    const std::string id = inSprite.targetStructure() ? inSprite.targetStructure()->id() : std::string();
    Broadcast(GlobalEvent::STRUCTURE_BUILT, {id});
}

// The dust runs as a routine of the town object, so nothing is started while that object is
// inactive. The building goes in as a handle because the routine outlives this call.
void Town::GenerateDustPuffs(int inNum, float inMinX, float inMaxX, float inMinY, float inMaxY, GameObject& inParent,
                             float inMinPuffDistance) {
    if (!gameObject.ActiveInHierarchy()) return;
    StartRoutine(DustPuffs(inNum, inMinX, inMaxX, inMinY, inMaxY, Handle<GameObject>(inParent), inMinPuffDistance));
}

Routine Town::DustPuffs(int inNum, float inMinX, float inMaxX, float inMinY, float inMaxY, Handle<GameObject> inParent,
                        float inMinPuffDistance) {
    const Color smoke = TownArt::Hex("808080");
    glm::vec2 previous{0.f};
    for (int i = 0; i < inNum; ++i) {
        // The parent and the effects are looked up again on each pass, since either may have gone
        // during the pause; the routine then simply ends with fewer puffs.
        GameObject* parent = inParent.Get();
        ScreenFXFactory* effects = GameServices::Get().fxFactory;
        if (!parent || !effects || !parent->Parent()) co_return;
        // The effects hang on the building's own parent and not on the building, so the building's
        // local position is added to each offset. For a building at x = 3 and a range of -0.8 to
        // 0.8, puffs land between 2.2 and 3.8.
        GameObject* street = parent->Parent();
        Random& dice = ViewServices::Dice();
        const glm::vec3 base = parent->transform.LocalPosition();
        auto draw = [&] {
            const float x = dice.Range(inMinX, inMaxX);
            const float y = dice.Range(inMinY, inMaxY);
            return glm::vec2(x + base.x, y + base.y);
        };
        glm::vec2 point = draw();
        // Keeps a puff away from the one just before it, not from all earlier ones. After 30
        // redraws the last point is taken even if it is too near, so a range smaller than the
        // distance can't hang the game.
        if (i > 0)
            for (int retry = 0; retry < 30 && glm::distance(point, previous) <= inMinPuffDistance; ++retry)
                point = draw();
        SpriteFX& puff = effects->RequestSpriteFX("dust_poof");
        puff.SetParent(street);
        puff.SetTint(smoke);
        puff.SetPosition(point);
        previous = point;

        // One of the three sizes of rubble, drawn as a number from 1 to 3.
        static constexpr const char* RUBBLE[] = {"rubble_med", "rubble_small", "rubble_tiny"};
        SpriteFX& rubble = effects->RequestSpriteFX(RUBBLE[dice.Range(1, 4) - 1]);
        rubble.SetParent(street);
        rubble.SetPosition(point);
        rubble.SetVelocity(dice.Range(-2.f, 2.f), dice.Range(3.f, 5.f));
        rubble.SetGravity(14.f);
        rubble.SetTimeout(1.f);
        // In a run of twelve, the even steps flicker (six pieces) and steps 0, 3, 6 and 9 add a
        // brick; in a run of two, only the first step does either.
        if (i % 2 == 0) rubble.SetFlicker(1.f, 0.3f, 0.03f);
        if (i % 3 == 0) {
            SpriteFX& brick = effects->RequestSpriteFX("brick_spin");
            brick.SetParent(street);
            brick.SetPosition(point);
            brick.SetVelocity(dice.Range(-0.5f, 0.5f), 0.f);
        }
        co_await Seconds(0.04f);
    }
}

// ---- The portal

// The story lights the portal in the file as the wizard's words that send the gem end, before it asks for
// the repair, so the portal works from that moment: a game ended while the gem is still flying keeps a
// portal that opens, not a dimension that no one offers to mend again. The gems' flight only shows it.
void Town::FixPortal() {
    // Input and HUD stay off through both gem flights, until CompletePortalRepair turns them on
    // again. A new way out of this chain has to end there too, or the player is left without
    // controls.
    DisableInput();
    SetHUDActive(false);
    ScrollToStructure(
        PurchaseId::PORTAL, [this] { SendFirstPortalGem(); }, false);
}

void Town::SendFirstPortalGem() {
    ScreenFXFactory* effects = GameServices::Get().fxFactory;
    // With no effects there is no gem whose removal could move the sequence on, so it goes
    // straight to the end.
    if (!effects) return CompletePortalRepair();
    SpriteFX& gem = effects->RequestSpriteFX("custom_sprite");
    gem.SetSprite(TownArt::Get("town", "portal_gem_1"));
    gem.RenderAboveHUD();
    // Window edges are in pixels and positions in units of 100 pixels: a left edge of -320 would
    // give (-320 + 30) / 100 = -2.9.
    gem.SetPosition({(static_cast<float>(GameContext::WINDOW_LEFT) + 30.f) / 100.f,
                     (static_cast<float>(GameContext::WINDOW_BOTTOM) + 30.f) / 100.f});
    gem.AddSparkleTrail(GEM_TRAIL);
    gem.SetTimeout(1.5f);
    gem.SetVelocity(0.f, 0.f);
    gem.SetVelocityAugment(0.f, 0.15f);
    // The next stage hangs on this gem's removal. The member holds one connection at a time, and
    // the second gem's takes its place.
    gemRemoved = gem.ERemoved.Connect([this](ScreenFX&) { SendSecondPortalGem(); });
}

void Town::SendSecondPortalGem() {
    ScreenFXFactory* effects = GameServices::Get().fxFactory;
    TownStructureSprite& portal = GetSpriteForStructure(PurchaseId::PORTAL);
    const glm::vec3 at = portal.transform.Position();
    // GetHeight answers in hundredths of a unit, hence the division: a height of 120 puts the
    // middle 0.6 above the portal's position. The gem starts 2 units above that point and is sent
    // down to it.
    const glm::vec2 middle{at.x, at.y + portal.GetHeight() / 100.f * 0.5f};
    SpriteFX& gem = effects->RequestSpriteFX("custom_sprite");
    gem.SetSprite(TownArt::Get("town", "portal_gem_1"));
    gem.SetPosition({middle.x, middle.y + 2.f});
    gem.AddSparkleTrail(GEM_TRAIL);
    gem.SetTimeout(3.f);
    gem.SendToTarget(middle, 2.f, true);
    gemRemoved = gem.ERemoved.Connect([this](ScreenFX&) { CompletePortalRepair(); });
}

void Town::CompletePortalRepair() {
    GameServices& services = GameServices::Get();
    if (services.audioSystem) services.audioSystem->PlaySFX("bonus_2", 1.f);
    if (services.transitionController) services.transitionController->FadeFromWhite(true, 1.f, 1.f);
    // The theme hardly matters here: UpdateExterior shows the mended portal whenever
    // PORTAL_IS_ACTIVE is set in the save file, whichever theme it is given.
    GetSpriteForStructure(PurchaseId::PORTAL).UpdateExterior(std::string(StructureData::DEFAULT_THEME));
    EnableInput();
    SetHUDActive(true);
    Broadcast(GlobalEvent::PORTAL_IS_FIXED);
}

// The street first glides to the portal, then half a second passes before the white. The white
// goes up before the load is requested, because the load itself is told to show no loading screen.
void Town::UsePortal() {
    DisableInput();
    SetHUDActive(false);
    ScrollToStructure(
        PurchaseId::PORTAL,
        [this] {
            Tween().DelayedCall(0.5f, [] {
                GameServices& services = GameServices::Get();
                if (services.transitionController) services.transitionController->ShowWhite(true);
                if (services.audioSystem) services.audioSystem->StopMusic("tavern");
                if (services.moduleLoader)
                    services.moduleLoader->LoadModule(ModuleId::INTERDIMENSIONAL_AREA, LoadScreen::NONE, false);
            });
        },
        false);
}

// ---- The primal guy

void Town::LeaveForCutscene(int inCutsceneId) {
    DisableInput();
    SetHUDActive(false);
    GameServices& services = GameServices::Get();
    if (services.transitionController) services.transitionController->ShowWhite(true);
    if (services.audioSystem) services.audioSystem->StopMusic("tavern");
    // The cutscene's number is left in the shared context before the load is requested, since
    // LoadModule is not given it.
    GameContext::nextTrip.cutscene = inCutsceneId;
    if (services.moduleLoader) services.moduleLoader->LoadModule(ModuleId::CUTSCENE_BOOKEND, LoadScreen::NONE, false);
}

}  // namespace brim
