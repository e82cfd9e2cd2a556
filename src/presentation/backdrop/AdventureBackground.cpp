/*
 * Builds and animates the scenery behind an adventure: the area's picture, its props and three
 * covers that darken, tint or flash the scene. Awake makes the picture, the covers and their
 * tweens, which the other methods rely on. LoadGraphics dresses the target area, and most props
 * hang under one container, objExtras, so that leaving the area can drop them together. Handles to
 * single props tell the methods what is standing, and staged scenes such as the throne teleport
 * check them again at each delayed step. Update drives the flickering light, the portal's clock
 * and the hue cycle.
 */
#include "presentation/backdrop/AdventureBackground.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/EnumNames.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/Option.h"
#include "core/services/RuleServices.h"
#include "engine/assets/BundleManager.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "persistence/save/SaveFile.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/anim/SpriteAnimator.h"
#include "presentation/backdrop/CaveColumn.h"
#include "presentation/backdrop/LordsPrison.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioSystem.h"
#include "ui/util/SceneUtils.h"

namespace brim {

namespace {

constexpr const char* ADVENTURE = "adventure";
constexpr const char* CORE = "core";
// The covers are sized in world units to more than any window shows: the widest screens see about 9.
constexpr glm::vec2 COVER_SIZE{24.f, 14.f};

// Null without rule services or without a current file; the callers each choose what that means.
SaveFile* FileInPlay() {
    if (!RuleServices::IsInstalled()) return nullptr;
    return RuleServices::Current().currentFile.get();
}

std::shared_ptr<const Sprite> Adv(std::string_view inName) { return ViewServices::Bundles().Get(ADVENTURE, inName); }

// The large area pictures; none before the bundle is loaded (a run that never loads it draws no picture).
std::shared_ptr<const Sprite> Picture(std::string_view inName) {
    BundleManager& bundles = ViewServices::Bundles();
    if (!bundles.HasBundle(BundleManager::NOT_ATLASSED)) return nullptr;
    return bundles.GetNonAtlassedSprite(inName);
}

void PlaySound(const std::string& inName) {
    if (!GameServices::IsInstalled()) return;
    if (AudioSystem* audio = GameServices::Get().audioSystem) audio->PlaySFX(inName);
}

// The result is a part of a picture's name: KITCHEN becomes "kitchen", and LoadGraphics asks for
// "bg_kitchen". The lambda takes an unsigned char because tolower is undefined for negative
// values.
std::string LowerName(AdventureArea inArea) {
    std::string name(EnumName(inArea));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

// With no save in play flashes count as allowed, while low power mode below counts as off.
bool FlashEffectsEnabled() {
    SaveFile* file = FileInPlay();
    return !file || file->OptionSetTo(Option::FLASH_EFFECTS, static_cast<int>(OptionValue::ON));
}

bool LowPowerModeEnabled() {
    SaveFile* file = FileInPlay();
    return file && file->OptionSetTo(Option::LOW_POWER_MODE, static_cast<int>(OptionValue::ON));
}

// The name serves as a sprite prefix, as in "dark_lord_sit", so the fallback must be one that has
// sprites.
std::string AdventureBackground::CurDarkLordName() {
    SaveFile* file = FileInPlay();
    return file ? std::string(file->GetCurDarkLordName()) : std::string("dark_lord");
}

AdventureBackground::AdventureBackground() = default;

// A cover begins invisible and stays in the scene; it is shown and hidden through its colour's
// alpha alone.
SpriteRenderer& AdventureBackground::MakeCover(const char* inName, std::shared_ptr<const Sprite> inSprite,
                                               int inOrder) {
    GameObject& cover = gameObject.AddChild(inName);
    auto& renderer = cover.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(inSprite));
    renderer.SetDrawMode(SpriteDrawMode::SLICED);
    renderer.SetSize(COVER_SIZE);
    renderer.SetSortingOrder(inOrder);
    renderer.SetColor(ToColor(GameContext::COLOR_WHITE_INVIS));
    return renderer;
}

void AdventureBackground::Awake() {
    GameObject& picture = gameObject.AddChild("Background");
    sprBackground = &picture.AddComponent<SpriteRenderer>();
    sprBackground->SetSortingOrder(RenderOrder::ADVENTURE_BG);
    // These orders put the covers above the picture (-10000), the props around -9995 and the
    // portal (-9970), but below the character shadows (-9000). Darkening or flashing therefore
    // changes the scenery and leaves the fighters as they are. The tint lies lowest, so the other
    // two also cover it.
    sprBlack = &MakeCover("Black", Utils::GetBlackSprite(), -9950);
    sprWhite = &MakeCover("White", Utils::GetWhiteSprite(), -9950);
    sprTint = &MakeCover("Tint", Utils::GetWhiteSprite(), -9960);

    // The covers' tweens are made once and replayed: a skill name darkens the scene many times a battle.
    twnDarken = Tween().Tint(*sprBlack, Color{1.f, 1.f, 1.f, DARKEN_ALPHA}, COVER_TWEEN_SECONDS).SetAutoKill(false);
    // Paused until Darken rewinds and plays it.
    twnDarken.Pause();
    twnLighten =
        Tween().Tint(*sprBlack, ToColor(GameContext::COLOR_WHITE_INVIS), COVER_TWEEN_SECONDS).SetAutoKill(false);
    twnLighten.Pause();
    // The flash fades whatever alpha it was given: the tween runs a factor from 1 to 0.
    twnFlash =
        Tween()
            .Value<float>([] { return 1.f; },
                          [this](float inFactor) { sprWhite->SetColor(flashColor.WithAlpha(flashColor.a * inFactor)); },
                          0.f, COVER_TWEEN_SECONDS)
            .SetAutoKill(false);
    twnFlash.Pause();
}

// The renderer must be added before the animator, whose constructor throws when it finds nothing
// to draw on. The object already has its "anim_" name, so the animation is told not to rename it.
SpriteAnimator& AdventureBackground::AddAnimatedProp(GameObject& inParent, const std::string& inName, glm::vec2 inPos,
                                                     int inOrder, int inFrames, float inDelay, bool inLoop) {
    GameObject& object = inParent.AddChild("anim_" + inName);
    object.transform.SetLocalPosition(inPos);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSortingOrder(inOrder);
    auto& animator = object.AddComponent<SpriteAnimator>();
    animator.CreateAnimation(inName, ADVENTURE, inFrames, inDelay,
                             inLoop ? AnimationLoop::FORWARD : AnimationLoop::NONE, false);
    return animator;
}

void AdventureBackground::AddCaveColumn(float inX, Handle<SpriteAnimator>& outTorch) {
    CaveColumn& column = CaveColumn::Create(*objExtras, glm::vec2(inX, 1.70f));
    column.sprColumn->SetSortingOrder(-9990);
    // The torch is a child of the column, so its position is an offset from the column, and -9988
    // draws it just in front of the column's -9990.
    outTorch = AddAnimatedProp(column.gameObject, "torch_cavern", {0.f, -0.75f}, -9988, 5, 0.16f, true);
}

void AdventureBackground::LoadGraphics() {
    // The old area's props go first, while areaGraphicsWereLoadedFor still names that area, since
    // the cleanup uses it to decide which handles to clear.
    if (areaGraphicsWereLoadedFor) CleanupCurAreaGraphics();
    // Stops the hue cycle in Update; the plain material set below replaces the hue-shifting one.
    gaiaBGLoaded = false;
    sprBackground->SetSprite(Picture("bg_" + LowerName(targetArea)));
    sprBackground->SetMaterial(ViewServices::FindMaterial("matUnlitSprite"));

    objExtras = &gameObject.AddChild("BG extras");
    switch (targetArea) {
        case AdventureArea::ARMORY: {
            auto& front = Utils::AddSpriteTo(*objExtras, Adv("armory_foreground"), 0.f, -2.12f);
            // 5100 + 10 = 5110 draws the foreground over the battle characters (up to 5000) and
            // the pet, but still under the stat containers at 5500.
            front.SetSortingOrder(RenderOrder::ADVENTURE_PET + 10);
            break;
        }
        case AdventureArea::KITCHEN: {
            // The kitchen is stacked in narrow steps: picture -10000, light -9999, details -9998,
            // fire and soup -9995, bubbles -9994. Its loops run four frames at a sixth of a
            // second, about two thirds of a second a round.
            auto& light = Utils::AddSpriteTo(*objExtras, Adv("kitchen_floor_light"), 0.f, 0.f);
            light.SetSortingOrder(-9999);
            Utils::SetAlpha(light, 0.8f);
            // A filled handle is what makes Update flicker the light. The alpha of 0.8 lasts only
            // until the first flicker.
            rndrFloorLight = light;
            floorLightTimer = 0.f;
            Utils::AddSpriteTo(*objExtras, Adv("bg_kitchen_details"), 0.f, 0.f).SetSortingOrder(-9998);
            animFire = AddAnimatedProp(*objExtras, "kitchen_fire", {0.f, 1.f}, -9995, 4, 1.f / 6.f, true);
            animSoup = AddAnimatedProp(*objExtras, "kitchen_soup", {0.f, 1.625f}, -9995, 4, 1.f / 6.f, true);
            animBubble =
                AddAnimatedProp(*objExtras, "kitchen_soup_bubble", {-0.01f, 1.483f}, -9994, 4, 1.f / 6.f, true);
            break;
        }
        case AdventureArea::CAVERNS: {
            for (float x : {-1.30f, 1.30f}) {
                auto& shadow = Utils::AddSpriteTo(*objExtras, ViewServices::Bundles().Get(CORE, "_shadow12"), x, 0.23f);
                shadow.SetSortingOrder(-9999);
                Utils::SetAlpha(shadow, 0.3f);
            }
            AddCaveColumn(-1.30f, animTorch1);
            AddCaveColumn(1.30f, animTorch2);
            break;
        }
        default:
            break;
    }
    // Recorded last; from here on a cleanup knows there is something to remove and of which area.
    areaGraphicsWereLoadedFor = targetArea;
}

void AdventureBackground::CleanupCurAreaGraphics() {
    // The torches need no area test: outside the caverns their handles are empty and the loop
    // passes over them.
    for (Handle<SpriteAnimator>* torch : {&animTorch1, &animTorch2}) {
        if (*torch) (*torch)->Cleanup();
        *torch = {};
    }
    if (areaGraphicsWereLoadedFor == AdventureArea::KITCHEN) {
        for (Handle<SpriteAnimator>* each : {&animFire, &animSoup, &animBubble}) {
            if (*each) (*each)->Cleanup();
            *each = {};
        }
        rndrFloorLight = {};
    } else if (areaGraphicsWereLoadedFor == AdventureArea::THRONE_ROOM && animDarkLord) {
        animDarkLord->Cleanup();
        animDarkLord = {};
    }
    // Must come before the container is destroyed, as it reaches the bucket and the sign through
    // their handles.
    RemoveJanitorExtras();
    if (objExtras) objExtras->Destroy();
    // Other methods read a null container as "no area is dressed": some then do nothing, others
    // make a new one.
    objExtras = nullptr;
    // Everything under the container goes with it; the handles read empty from the end of the step, but
    // the fields must count as empty now.
    animDarkLord = {};
    animJanitorMop = {};
    lordsPrison = {};
}

// The strength replaces the colour's own alpha, which is ignored. At 0.3 the cover hides three
// tenths of the scenery below it.
void AdventureBackground::SetTint(Color inTintColor, float inStrength) {
    sprTint->SetColor(Color{inTintColor.r, inTintColor.g, inTintColor.b, inStrength});
}

void AdventureBackground::UnsetTint() { sprTint->SetColor(ToColor(GameContext::COLOR_WHITE_INVIS)); }

void AdventureBackground::Darken() {
    // Both tweens write the black cover's colour, so the opposite one is halted first; otherwise
    // the two would pull against each other.
    if (twnLighten.IsPlaying()) twnLighten.Pause();
    twnDarken.Rewind();
    twnDarken.Play();
}

void AdventureBackground::Lighten() {
    if (twnDarken.IsPlaying()) twnDarken.Pause();
    twnLighten.Rewind();
    twnLighten.Play();
}

void AdventureBackground::Flash(Color inColor) {
    if (!FlashEffectsEnabled()) return;
    if (twnFlash.IsPlaying()) twnFlash.Pause();
    // A colour of four zeros stands for "none given" and takes the default. Black with an alpha
    // above zero is not caught by this and flashes as black.
    if (inColor.r == 0.f && inColor.g == 0.f && inColor.b == 0.f && inColor.a == 0.f) inColor = INITIAL_FLASH_COLOR;
    // The tween reads this field at each step, so it must be set before playing. A flash given
    // alpha 0.8 stands at 0.4 when the factor is 0.5.
    flashColor = inColor;
    sprWhite->SetColor(inColor);
    twnFlash.Rewind();
    twnFlash.Play();
}

// ---- The dark lord's throne

bool AdventureBackground::DarkLordIsOnThrone() const { return static_cast<bool>(animDarkLord); }

void AdventureBackground::AddDarkLordToThrone() {
    // A second call changes nothing while he sits there, and without a dressed area there is
    // nothing to put him on.
    if (animDarkLord || !objExtras) return;
    animDarkLord = AddAnimatedProp(*objExtras, CurDarkLordName() + "_sit", {0.f, 1.32f}, -9995, 2, 0.25f, true);
}

// Starts a chain of delayed steps: 1 second frozen, 1.3 seconds getting up, a third of a second of
// teleport, then 1 second of empty throne before the announcement, about 3.6 seconds in all. The
// steps that touch him test the handle again, because the area may be cleaned up while a delay
// runs.
void AdventureBackground::MakeDarkLordGetUpAndTeleport() {
    if (!animDarkLord) return;
    animDarkLord->Pause();
    Tween().DelayedCall(1.f, [this] { DLTeleport2(); });
}

void AdventureBackground::DLTeleport2() {
    if (!animDarkLord) return;
    // The two frames take about half a second; the last one then stays on screen until the 1.3
    // seconds are over.
    animDarkLord->CreateAnimation(CurDarkLordName() + "_getup", ADVENTURE, 2, 0.25f, AnimationLoop::NONE, false);
    animDarkLord->transform.SetLocalY(animDarkLord->transform.LocalPosition().y + 0.1f);
    Tween().DelayedCall(1.3f, [this] { DLTeleport3(); });
}

void AdventureBackground::DLTeleport3() {
    if (!animDarkLord) return;
    PlaySound("teleport");
    const std::string lord = CurDarkLordName();
    animDarkLord->CreateAnimation("dark_lord_teleport", ADVENTURE, 4, 1.f / 12.f, AnimationLoop::NONE, false);
    // The teleport frames are shared, and another lord brings only his own first frame. It appears
    // at once, because the new animation stands at position 0.
    if (lord != "dark_lord") animDarkLord->ChangeFrameSprite(0, Adv(lord + "_teleport_1"));
    // Once only: the handler goes with the animator's next animation.
    auto done = std::make_shared<ScopedConnection>();
    *done = animDarkLord->EAnimationComplete.Connect([this, done] {
        done->Disconnect();
        DLTeleport4();
    });
}

// Runs inside the animator's completion signal. Cleaning it up there is allowed, since Step
// returns right after raising the signal. Clearing the handle makes DarkLordIsOnThrone false at
// once.
void AdventureBackground::DLTeleport4() {
    if (animDarkLord) {
        animDarkLord->Hide();
        animDarkLord->Cleanup();
        animDarkLord->gameObject.Destroy();
    }
    animDarkLord = {};
    Tween().DelayedCall(1.f, [this] { DLTeleport5(); });
}

// The end of the chain: listeners hear of it only after the throne has stood empty for a second.
// With no event bus the announcement is left out.
void AdventureBackground::DLTeleport5() {
    if (GlobalEventQueue* events = ViewServices::Events())
        events->BroadcastEvent(GlobalEvent::DARK_LORD_TELEPORTED_OFF_THRONE);
}

// ---- The warp portal

void AdventureBackground::ShowAltPathWarpPortal() {
    // The handle guards against a second portal and a second particle routine, of which only the
    // last could be stopped.
    if (sprPortal) return;
    GameObject& object = gameObject.AddChild("path_warp_portal");
    auto& portal = object.AddComponent<SpriteRenderer>();
    portal.SetSprite(ViewServices::Bundles().Get(ADVENTURE, "path_warp_portal"));
    portal.SetSortingOrder(-9970);
    auto material = SharedMaterial("matPathWarpPortal");
    portal.SetMaterial(material);
    Color tint = ToColor(HexToColor("69D3F6"));
    tint.a = 0.8f;
    portal.SetColor(tint);
    sprPortal = portal;
    portalAnimTime = 0.f;
    // The animation time lives in the material, so it is set back here for a portal shown again;
    // Update then moves it on.
    if (material) material->SetFloat("_AnimTime", 0.f);
    routineSpawnParticles = StartRoutine(SpawnParticles());
    // The swirl starts full rather than building up.
    for (int i = 0; i < 75; ++i) SpawnParticle(ViewServices::Dice().Range(0.1f, 1.f));
}

// Never ends by itself; RemoveAltPathWarpPortal stops it. At a sixtieth of a second a round it
// asks for up to 180 particles a second.
Routine AdventureBackground::SpawnParticles() {
    for (;;) {
        SpawnParticle(1.f);
        co_await Seconds(1.f / 60.f);
    }
}

void AdventureBackground::SpawnParticle(float inDistanceFactor) {
    if (!GameServices::IsInstalled() || !GameServices::Get().fxFactory) return;
    ScreenFXFactory& factory = *GameServices::Get().fxFactory;
    Random& dice = ViewServices::Dice();
    for (int i = 0; i < 3; ++i) {
        // At most one star a call, and only in one call of five on average: the upper bound is
        // left out, so the roll is 1 to 5.
        const bool star = i == 0 && dice.Range(1, 6) == 1;
        const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(dice.Range(0, 1000)) / 1000.f;
        // A point on a circle of radius 3.5 times the factor. A roll of 250 is a quarter turn and
        // gives (0, 3.5) at factor 1; from there the particle is sent to the centre.
        const glm::vec2 position = glm::vec2(std::cos(angle), std::sin(angle)) * 3.5f * inDistanceFactor;
        SpriteFX& fx = factory.RequestSpriteFX(star ? "particle_13" : "particle");
        fx.SetPosition(position);
        float speed = 1.f;
        if (star) {
            fx.SetConstantScaling(-0.2f).SetScale(0.2f);
        } else {
            fx.SetScale(dice.Range(0.4f, 1.3f));
            speed = dice.Range(1.f, 4.f);
            fx.SetTint(Color::White());
        }
        fx.SetAlpha(dice.Range(0.7f, 1.f));
        fx.SendToTarget({0.f, 0.f}, speed, true);
    }
}

void AdventureBackground::RemoveAltPathWarpPortal() {
    if (sprPortal) sprPortal->gameObject.Destroy();
    sprPortal = {};
    // Without this the routine would go on spawning particles around a portal that is gone.
    if (routineSpawnParticles) StopRoutine(routineSpawnParticles);
    routineSpawnParticles = {};
}

// ---- The last primal boss

void AdventureBackground::AddGaiaBG() {
    gaiaBGLoaded = true;
    // The first blend runs from red to green. Both colours must come from the table in
    // AdvanceCycleColors, which looks the second one up there.
    cycleColor1 = Color{1.f, 0.f, 0.f, 1.f};
    cycleColor2 = Color{0.f, 1.f, 0.f, 1.f};
    sprBackground->SetSprite(Picture("bg_gaia"));
    sprBackground->SetMaterial(ViewServices::FindMaterial("matHueShift"));
    // Props of an area already dressed stay; a container is made only when there is none, so that
    // the trees have a parent that the area cleanup can destroy.
    if (!objExtras) objExtras = &gameObject.AddChild("BG extras");
    Utils::AddSpriteTo(*objExtras, Adv("gaia_trees"), -2.63f, -1.1f).SetSortingOrder(-8990);
    auto& right = Utils::AddSpriteTo(*objExtras, Adv("gaia_trees"), 2.63f, -1.1f);
    right.SetSortingOrder(-8990);
    right.SetFlipX(true);
}

// Makes the colour just reached the new start and the next in the table the new target: red to
// green is followed by green to blue, then blue to yellow. The remainder brings yellow, at index
// 3, back to red at index 0. Exact comparison works because the target is copied from these same
// values; if none matched, the pair would stay as it is.
void AdventureBackground::AdvanceCycleColors() {
    static constexpr std::array<Color, 4> cycle = {Color{1.f, 0.f, 0.f, 1.f}, Color{0.f, 1.f, 0.f, 1.f},
                                                   Color{0.f, 0.f, 1.f, 1.f}, ToColor(GameContext::COLOR_YELLOW)};
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        if (cycle[i].r == cycleColor2.r && cycle[i].g == cycleColor2.g && cycle[i].b == cycleColor2.b) {
            cycleColor1 = cycle[i];
            cycleColor2 = cycle[(i + 1) % cycle.size()];
            return;
        }
    }
}

// ---- The janitor

void AdventureBackground::AddJanitorExtras() {
    if (sprJanitorBucket || sprJanitorSign || !objExtras) return;
    auto& bucket = Utils::AddSpriteTo(*objExtras, Adv("janitor_bucket"), -0.8f, -0.4f);
    bucket.SetSortingOrder(-8990);
    sprJanitorBucket = bucket;
    auto& sign = Utils::AddSpriteTo(*objExtras, Adv("janitor_sign"), 0.75f, -0.5f);
    sign.SetSortingOrder(-8990);
    sprJanitorSign = sign;
}

void AdventureBackground::RemoveJanitorExtras() {
    // The two are made together, so they are also removed as a pair.
    if (sprJanitorBucket && sprJanitorSign) {
        sprJanitorBucket->gameObject.Destroy();
        sprJanitorSign->gameObject.Destroy();
    }
    sprJanitorBucket = {};
    sprJanitorSign = {};
}

void AdventureBackground::AddMoppingJanitorAtPosition(glm::vec2 inPos) {
    if (animJanitorMop || !objExtras) return;
    SpriteAnimator& mop = AddAnimatedProp(*objExtras, "janitor_mop", {0.f, 0.f}, -9995, 4, 0.25f, true);
    // The prop is made at the container's origin and then moved in world space, since inPos is a
    // world position. He stands 0.2 to its left.
    mop.transform.SetPosition(glm::vec2(inPos.x - 0.2f, inPos.y));
    mop.FlipX();
    animJanitorMop = mop;
}

void AdventureBackground::PauseMoppingJanitor() {
    if (animJanitorMop) animJanitorMop->Pause();
}

void AdventureBackground::ChangeMoppingJanitorToGlaringJanitor() {
    if (!animJanitorMop) return;
    // The order matters. Pausing keeps Update from stepping on, and the jump puts the position at
    // 0, so replacing slot 0 shows the glare at once instead of at a next step that never comes.
    animJanitorMop->Pause();
    animJanitorMop->JumpToFrame(1);
    animJanitorMop->ChangeFrameSprite(0, Adv("janitor_mop_glare"));
}

void AdventureBackground::RemoveMoppingJanitor() {
    if (!animJanitorMop) return;
    animJanitorMop->Cleanup();
    animJanitorMop->gameObject.Destroy();
    animJanitorMop = {};
}

// ---- The lords' prison and the throne room's floor

void AdventureBackground::CreateLordsPrison() {
    // Under the container the prison goes with the area's props; one is made if no area is
    // dressed.
    if (!objExtras) objExtras = &gameObject.AddChild("BG extras");
    GameObject& object = objExtras->AddChild("lords_prison");
    object.transform.SetPosition(glm::vec2(0.f, -0.4f));
    lordsPrison = object.AddComponent<LordsPrison>();
}

void AdventureBackground::MoveLordsPrisonOntoScreen(float inStartingScale) {
    if (!lordsPrison) CreateLordsPrison();
    // The scale is set before the fade begins, so the prison is never seen at another size.
    lordsPrison->SetScale(inStartingScale);
    lordsPrison->FadeIn();
}

void AdventureBackground::ExpandLordsPrison() {
    if (lordsPrison) lordsPrison->SlowlyIncreaseOuterScale();
}

void AdventureBackground::RemoveLordsPrison() {
    if (!lordsPrison) return;
    lordsPrison->Cleanup();
    lordsPrison->gameObject.Destroy();
    lordsPrison = {};
}

void AdventureBackground::SetLordsPrisonCenterPosition(float inX, float inY) {
    if (lordsPrison) lordsPrison->transform.SetPosition(glm::vec2(inX, inY));
}

// The origin stands for "no prison"; a caller cannot tell it from a prison that really is at (0,
// 0).
glm::vec2 AdventureBackground::GetLordsPrisonCenterPosition() const {
    if (!lordsPrison) return {0.f, 0.f};
    return glm::vec2(lordsPrison->transform.Position());
}

void AdventureBackground::SetLordsPrisonShatterState(int inNum) {
    if (lordsPrison) lordsPrison->SetShatterState(inNum);
}

void AdventureBackground::DestroyFloorInThroneRoom() {
    if (!objExtras) objExtras = &gameObject.AddChild("BG extras");
    // The front piece at 5000 + 10 = 5010 covers the battle characters but not the pet at 5100,
    // and the back piece lies behind them all, so the fighters appear to stand inside the broken
    // floor.
    Utils::AddSpriteTo(*objExtras, Adv("throne_room_floor_destroyed_front"), 0.f, -1.f)
        .SetSortingOrder(RenderOrder::ADVENTURE_CHARACTER_RANGE.max + 10);
    Utils::AddSpriteTo(*objExtras, Adv("throne_room_floor_destroyed_back"), 0.f, -0.73f).SetSortingOrder(-9995);
}

void AdventureBackground::Cleanup() {
    // The prison goes first: the area cleanup would only empty its handle, and the prison's own
    // Cleanup would then be skipped.
    RemoveLordsPrison();
    RemoveAltPathWarpPortal();
    if (areaGraphicsWereLoadedFor) CleanupCurAreaGraphics();
    // Leaves no area on record, so the next LoadGraphics does not clean up a second time.
    areaGraphicsWereLoadedFor.reset();
    twnDarken.Kill();
    twnLighten.Kill();
}

// ---- Each frame

void AdventureBackground::Update() {
    const float dt = GetWorld().Time().deltaTime;
    if (rndrFloorLight) {
        floorLightTimer += dt;
        // About ten times a second the light takes a new random alpha between 0.5 and 0.6, which
        // reads as firelight.
        if (floorLightTimer > 0.1f) {
            floorLightTimer = 0.f;
            Utils::SetAlpha(*rndrFloorLight, ViewServices::Dice().Range(0.5f, 0.6f));
        }
    }
    if (sprPortal) {
        portalAnimTime += dt;
        if (auto material = SharedMaterial("matPathWarpPortal")) material->SetFloat("_AnimTime", portalAnimTime);
    }
    if (gaiaBGLoaded) {
        colorCycleTimer += dt;
        // The clamp keeps the blend from running past the target when a frame overshoots the
        // period. Halfway from red to green the shift is (0.5, 0.5, 0).
        const float t = std::clamp(colorCycleTimer / colorCyclePeriod, 0.f, 1.f);
        const Color blend{cycleColor1.r + (cycleColor2.r - cycleColor1.r) * t,
                          cycleColor1.g + (cycleColor2.g - cycleColor1.g) * t,
                          cycleColor1.b + (cycleColor2.b - cycleColor1.b) * t, 1.f};
        if (auto material = SharedMaterial("matHueShift")) material->SetColor("_HueShift", blend);
        // The target has been set in full before the pair moves on, and the next blend starts from
        // that same colour, so the hue does not jump.
        if (colorCycleTimer >= colorCyclePeriod) {
            colorCycleTimer = 0.f;
            AdvanceCycleColors();
        }
    }
}

}  // namespace brim
