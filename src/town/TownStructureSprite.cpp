/*
 * Draws one building of the town and keeps its moving parts, indicator and particle effects going.
 * SetStructureData gives it the building's data, UpdateExterior chooses the picture for a theme
 * and creates the extra sprites that building needs, and Update turns, polls or emits on a timer.
 * Awake has to come first, because the other methods use the main renderer without a check.
 * Pointers and flags remember which extra sprites exist, so UpdateExterior can run again at each
 * change of theme. Cleanup drops the data and the effects, after which Update does nothing.
 */
#include "town/TownStructureSprite.h"

#include "core/context/GameContext.h"
#include "core/ids/Flag.h"
#include "core/ids/PurchaseId.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "model/structures/StructureData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/ViewServices.h"
#include "presentation/anim/SpriteAnimator.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"
#include "story/StoryManager.h"
#include "town/TownArt.h"
#include "ui/GameServices.h"
#include "ui/util/SceneUtils.h"

namespace brim {

namespace {

std::shared_ptr<const Sprite> TownSprite(std::string_view inName) { return TownArt::Get("town", inName); }

// Gives null rather than failing when the services are not installed, so Cleanup can still run
// then.
ScreenFXFactory* Effects() { return GameServices::IsInstalled() ? GameServices::Get().fxFactory : nullptr; }

// Seconds between two timed actions in Update. For the arena the action is not an effect but a
// fresh look at whether its door should stand open.
constexpr float FOUNTAIN_PERIOD = 1.f / 30.f;
constexpr float SMOKE_PERIOD = 1.f / 6.f;
constexpr float ARENA_PERIOD = 2.f;
constexpr float RUINED_CHIMNEY_DROP = 0.55f;

}  // namespace

void TownStructureSprite::Awake() {
    sprMain = &gameObject.AddComponent<SpriteRenderer>();
    sprMain->SetSortingOrder(1);
}

void TownStructureSprite::SetStructureData(std::shared_ptr<StructureData> inStructure) {
    structure = std::move(inStructure);
    // Of all the buildings only the mailbox listens to events. The flag keeps it from being added
    // twice when data is set again, and it stays false if there was no queue, so a later call can
    // still register.
    if (structure && structure->id() == PurchaseId::MAILBOX && !listening && GameServices::IsInstalled()) {
        if (GlobalEventQueue* events = GameServices::Get().globalEventQueue) {
            events->AddListener(*this);
            listening = true;
        }
    }
}

void TownStructureSprite::UpdateExterior(const std::string& inTheme) {
    if (!structure) return;
    theme = inTheme;
    const std::string& id = structure->id();
    // Picture names are built from id and theme: an id of "INN" with the theme "RUINED" gives
    // "inn_ruined". Each such pair needs a picture of that name unless a branch below chooses
    // another.
    const std::string base = TownArt::Lower(id) + "_" + TownArt::Lower(inTheme);
    const int order = GetOrderInLayer();
    auto file = GameServices::SharedCurrentFile();

    if (id == PurchaseId::WIZARD_SHOP) {
        if (!wizardAnimationsLoaded) {
            wizardAnimationsLoaded = true;
            // Two copies of one picture lie over each other, the upper one fainter. Update turns
            // them at different speeds, which makes a single image look like a moving swirl.
            sprWizardWarpSpiral =
                &TownArt::AddSpriteTo(gameObject, TownSprite("wizard_warp_spiral"), {-0.21f, 0.35f, 0.f}, order + 1);
            sprWizardWarpSpiral2 =
                &TownArt::AddSpriteTo(gameObject, TownSprite("wizard_warp_spiral"), {-0.21f, 0.35f, 0.f}, order + 2);
            Utils::SetAlpha(*sprWizardWarpSpiral2, 0.6f);
        }
        sprMain->SetSprite(TownSprite(base));
    } else if (id == PurchaseId::ARENA) {
        if (!sprArenaDoorOpen)
            sprArenaDoorOpen = &TownArt::AddSpriteTo(gameObject, nullptr, {0.f, 0.f, 0.f}, order + 2);
        // No open-door picture is asked for in the ruined theme; an invisible sprite stands in, so
        // UpdateArenaDoor can switch the renderer on and off without knowing the theme.
        sprArenaDoorOpen->SetSprite(inTheme == "RUINED" ? Utils::GetInvisibleSprite() : TownSprite(base + "_open"));
        sprArenaDoorOpen->transform.SetLocalPosition(inTheme == "LOWEST_REZ" ? glm::vec3(0.505f, -0.217f, 0.f)
                                                                             : glm::vec3(0.499f, -0.1347f, 0.f));
        if (!animArenaFire) animArenaFire = &TownArt::AddAnimatedSpriteTo(gameObject, {0.f, 0.f, 0.f}, order + 3);
        // The animation object is made once but its frames are set on each call, because the Dark
        // Lord theme has a fire of its own.
        animArenaFire->CreateAnimation(inTheme == "DARK_LORD" ? "arena_fire_dark_lord" : "arena_fire", "town", 4,
                                       1.f / 8.f, AnimationLoop::FORWARD);
        if (inTheme == "RUINED") {
            animArenaFire->transform.SetLocalPosition({0.4303f, 0.1184f, 0.f});
            Utils::SetRotation(animArenaFire->gameObject, 10.f);
        } else {
            animArenaFire->transform.SetLocalPosition({0.4584f, 0.1842f, 0.f});
            // The same fire object serves every theme, so the tilt given to it in the ruined one
            // has to be taken back here.
            Utils::SetRotation(animArenaFire->gameObject, 0.f);
        }
        // Runs after the door and the fire both exist, since neither has been shown or hidden to
        // match the save file until now.
        UpdateArenaDoor();
        sprMain->SetSprite(TownSprite(base));
    } else if (id == PurchaseId::BLACKSMITH_SHOP) {
        std::string name = base;
        // The better forge is tested first, so a file holding both FORGE_2 and FORGE_3 shows the
        // omni forge. Other themes, or no file, keep the plain themed picture.
        if (inTheme == StructureData::DEFAULT_THEME && file) {
            if (file->HasPurchase("FORGE_3"))
                name = "blacksmith_shop_omni_forge";
            else if (file->HasPurchase("FORGE_2"))
                name = "blacksmith_shop_power_forge";
        }
        sprMain->SetSprite(TownSprite(name));
    } else if (id == PurchaseId::PORTAL) {
        // The save file, not the theme, decides whether the portal looks mended. The gem and glow
        // are added or removed to match, so repeated calls neither double them nor leave them on a
        // broken portal.
        if (file && file->FlagIsSet(Flag::PORTAL_IS_ACTIVE)) {
            if (!portalAnimationsLoaded) AddPortalAnimations();
            sprMain->SetSprite(TownSprite("portal_fixed"));
        } else {
            if (portalAnimationsLoaded) RemovePortalAnimations();
            sprMain->SetSprite(TownSprite(base));
        }
    } else if (id == PurchaseId::MAILBOX) {
        if (!animMailboxFlag) {
            animMailboxFlag = &TownArt::AddAnimatedSpriteTo(gameObject, {-0.0452f, 0.2302f, 0.f}, order + 2);
            animMailboxFlag->CreateAnimation("mailbox_flag", "town", 5, 1.f / 12.f, AnimationLoop::FORWARD);
            animMailboxFlag->SetLoopDelay(1.5f);
        }
        // Both pictures are kept, so that UpdateMailboxFlag can swap them when mail is read
        // without going through the whole exterior again.
        sprMailboxRead = TownSprite(base);
        sprMailboxUnread = TownSprite(base + "_unread");
        UpdateMailboxFlag();
    } else {
        sprMain->SetSprite(TownSprite(base));
    }
}

void TownStructureSprite::AddPortalAnimations() {
    const int order = GetOrderInLayer();
    // Call only while portalAnimationsLoaded is false: a second run would overwrite these pointers
    // and leave the first pair on the building with nothing to remove it by.
    animPortalGem = &TownArt::AddAnimatedSpriteTo(gameObject, {0.f, 1.01f, 0.f}, order + 1);
    animPortalGem->CreateAnimation("portal_gem", "town", 4, 1.f / 12.f, AnimationLoop::YOYO);
    animPortalGlow = &TownArt::AddAnimatedSpriteTo(gameObject, {0.f, 0.355f, 0.f}, order + 1);
    animPortalGlow->CreateAnimation("portal_inside", "town", 4, 1.f / 8.f, AnimationLoop::YOYO);
    if (animPortalGlow->spriteRenderer) Utils::SetAlpha(*animPortalGlow->spriteRenderer, 0.5f);
    portalAnimationsLoaded = true;
}

void TownStructureSprite::RemovePortalAnimations() {
    // Walks over the addresses of the members, so each one can be set to null once its object is
    // destroyed.
    for (SpriteAnimator** each : {&animPortalGem, &animPortalGlow}) {
        if (!*each) continue;
        (*each)->Cleanup();
        (*each)->gameObject.Destroy();
        *each = nullptr;
    }
    portalAnimationsLoaded = false;
}

// Without a save file the arena counts as closed. Update calls this every two seconds or so, which
// is how the door follows a change in the file without an event.
void TownStructureSprite::UpdateArenaDoor() {
    auto file = GameServices::SharedCurrentFile();
    const bool open = file && file->ArenaIsAvailable();
    if (animArenaFire) open ? animArenaFire->Show() : animArenaFire->Hide();
    if (sprArenaDoorOpen) sprArenaDoorOpen->SetEnabled(open);
}

// Relies on UpdateExterior having stored the theme and both pictures. In the three plain looks the
// waving flag stays hidden even with unread mail, and only the picture tells of it.
void TownStructureSprite::UpdateMailboxFlag() {
    auto file = GameServices::SharedCurrentFile();
    const bool unread = file && file->GetNumUnreadMessages() > 0;
    sprMain->SetSprite(unread ? sprMailboxUnread : sprMailboxRead);
    const bool plainLook = theme == "LOWEST_REZ" || theme == "LOW_REZ" || theme == "RUINED";
    if (animMailboxFlag) (unread && !plainLook) ? animMailboxFlag->Show() : animMailboxFlag->Hide();
}

void TownStructureSprite::ShowAsUnderConstruction() {
    // While this is set Update returns early, so a building site gives off no smoke or sparkles.
    underConstruction = true;
    sprMain->SetSprite(TownSprite("structure_under_construction"));
    if (!animBuild) {
        animBuild = &TownArt::AddAnimatedSpriteTo(gameObject, {0.f, 0.81f, 0.f}, GetOrderInLayer() + 1);
        animBuild->gameObject.SetName("anim_btn_finish_build");
        animBuild->CreateAnimation("btn_finish_build", "ui", 7, 1.f / 18.f, AnimationLoop::YOYO, false);
    }
}

void TownStructureSprite::FinishConstruction() {
    underConstruction = false;
    // Replaces the picture of the building site; the finish button goes next, and its pointer is
    // cleared so that a later construction makes a new one.
    UpdateExterior(std::string(StructureData::DEFAULT_THEME));
    if (animBuild) {
        animBuild->Cleanup();
        animBuild->gameObject.Destroy();
        animBuild = nullptr;
    }
}

void TownStructureSprite::UpdateAnimatedIndicator() {
    if (!structure || structure->type() == TownStructureType::MINOR) return;
    StoryManager* story = GameServices::IsInstalled() ? GameServices::Get().storyManager : nullptr;
    // Can be called at any time to bring the mark into line with the story: it is removed when
    // nobody inside has something to say, and left alone if it already stands.
    if (!story || !story->NPCWithActiveDialogueExistsInStructure(structure->id())) {
        RemoveAnimatedIndicatorIfExists();
        return;
    }
    if (dialogueIndicator.Get()) return;
    ScreenFXFactory* effects = Effects();
    if (!effects) return;
    const std::string& id = structure->id();
    // The mark's sideways place depends on the building's shape; one that is not named here gets
    // it on the left, at -0.45.
    const float x = id == PurchaseId::BLACKSMITH_SHOP ? 0.64f
                    : id == PurchaseId::WIZARD_SHOP   ? 0.54f
                    : id == PurchaseId::PORTAL        ? 0.f
                                                      : -0.45f;
    SpriteFX& mark = effects->RequestSpriteFX("exclamation");
    mark.SetParent(&gameObject).SetPosition({x, 0.5f});
    mark.SetOrderInLayer(GetOrderInLayer() + 1);
    dialogueIndicator = Handle<SpriteFX>(mark);
}

void TownStructureSprite::HideAnimatedIndicatorIfExists() {
    if (SpriteFX* mark = dialogueIndicator.Get()) mark->Hide();
}

void TownStructureSprite::ShowAnimatedIndicatorIfExists() {
    if (SpriteFX* mark = dialogueIndicator.Get()) mark->Show();
}

void TownStructureSprite::RemoveAnimatedIndicatorIfExists() {
    if (SpriteFX* mark = dialogueIndicator.Get()) mark->Remove();
    dialogueIndicator = {};
}

// Moves the main picture only. Extra sprites took their order from it when they were created, so
// set this before UpdateExterior makes them.
void TownStructureSprite::SetOrderInLayer(int inOrder) { sprMain->SetSortingOrder(inOrder); }
int TownStructureSprite::GetOrderInLayer() const { return sprMain->SortingOrder(); }

// Local bounds times 100, so 1.2 units give 120; any scale on the object is left out.
float TownStructureSprite::GetWidth() const {
    const WorldRect bounds = sprMain->LocalBounds();
    return (bounds.maxX - bounds.minX) * 100.f;
}

float TownStructureSprite::GetHeight() const {
    const WorldRect bounds = sprMain->LocalBounds();
    return (bounds.maxY - bounds.minY) * 100.f;
}

void TownStructureSprite::Update() {
    if (!structure || underConstruction) return;
    const std::string& id = structure->id();
    const float dt = GetWorld().Time().deltaTime;
    // Testing one spiral is enough, as both are created together. In a frame of 0.02 s the first
    // turns by 0.6 and the second by 1.2.
    if (sprWizardWarpSpiral) {
        Utils::SetRotation(sprWizardWarpSpiral->gameObject, sprWizardWarpSpiral->transform.LocalRotation() - 30.f * dt);
        Utils::SetRotation(sprWizardWarpSpiral2->gameObject,
                           sprWizardWarpSpiral2->transform.LocalRotation() - 60.f * dt);
    }
    float period = 0.f;
    if (id == PurchaseId::MAGIC_FOUNTAIN)
        period = FOUNTAIN_PERIOD;
    else if (id == PurchaseId::TAVERN || id == PurchaseId::BLACKSMITH_SHOP)
        period = SMOKE_PERIOD;
    else if (id == PurchaseId::ARENA)
        period = ARENA_PERIOD;
    // Buildings without a timed action stop here and never touch the timer.
    if (period == 0.f) return;
    animTimer += dt;
    // The timer restarts from zero and drops the excess, so a slow frame brings one action, not
    // several. At 0.1 s a frame, smoke with its period of 1/6 s comes on every second frame.
    if (animTimer <= period) return;
    animTimer = 0.f;
    ScreenFXFactory* effects = Effects();
    Random& dice = ViewServices::Dice();
    if (id == PurchaseId::ARENA) {
        UpdateArenaDoor();
    } else if (id == PurchaseId::MAGIC_FOUNTAIN && effects) {
        SpriteFX& sparkle = effects->RequestSpriteFX("sparkle");
        sparkle.SetTint(ToColor(GameContext::COLOR_ESSENCE_1));
        sparkle.ChangeAnimationSpeed(0.25f);
        sparkle.SetParent(&gameObject);
        sparkle.SetVelocity(0.f, dice.Range(0.2f, 0.7f));
        sparkle.SetPositionRandomInsideOf({0.f, -0.3f}, 0.7f, 0.1f);
    } else if (effects) {
        const bool tavern = id == PurchaseId::TAVERN;
        float cy = tavern ? 1.32f : 1.1f;
        // A ruined building is lower, so its smoke starts lower: 1.32 - 0.55 = 0.77 for the tavern
        // and 1.1 - 0.55 = 0.55 for the blacksmith.
        if (structure->theme == "RUINED") cy -= RUINED_CHIMNEY_DROP;
        const SaveFile* file = GameServices::CurrentFile();
        // Stars need FORGE_3 to be active, whereas the shop's picture only asks whether it has
        // been bought.
        EmitSmoke(tavern ? -0.28f : -0.62f, cy, !tavern && file && file->PurchaseIsActive("FORGE_3"));
    }
}

void TownStructureSprite::EmitSmoke(float inCx, float inCy, bool inWithStars) {
    // Not checked for null here; Update calls this only after finding the effects present.
    ScreenFXFactory* effects = Effects();
    Random& dice = ViewServices::Dice();
    SpriteFX& smoke = effects->RequestSpriteFX("smoke_poof");
    smoke.ChangeAnimationSpeed(0.5f);
    smoke.SetParent(&gameObject);
    smoke.SetVelocity(0.f, dice.Range(0.1f, 0.3f));
    smoke.SetAlpha(0.3f);
    // Two below the building's own order, so the smoke rises from behind the picture.
    smoke.SetOrderInLayer(GetOrderInLayer() - 2);
    smoke.SetPositionRandomInsideOf({inCx, inCy}, 0.1f, 0.1f);
    if (!inWithStars) return;
    SpriteFX& star = effects->RequestSpriteFX("star_twinkle");
    star.SetParent(&gameObject);
    star.SetVelocity(0.f, dice.Range(0.2f, 0.4f));
    star.SetAlpha(0.5f);
    star.SetTimeout(dice.Range(1.f, 2.f));
    star.SetOrderInLayer(GetOrderInLayer() - 2);
    star.SetPositionRandomInsideOf({inCx, inCy}, 0.2f, 0.2f);
}

void TownStructureSprite::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) {
    if (inEvent == GlobalEvent::MAIL_READ) UpdateMailboxFlag();
}

// Reached from both Cleanup and OnDestroy; the flag makes the second call do nothing.
void TownStructureSprite::StopListening() {
    if (listening && GameServices::IsInstalled())
        if (GlobalEventQueue* events = GameServices::Get().globalEventQueue) events->RemoveListener(*this);
    listening = false;
}

void TownStructureSprite::Cleanup() {
    RemoveAnimatedIndicatorIfExists();
    // From here on Update returns at its first test, so no new effects are parented to the
    // building while the old ones are cleared below.
    structure.reset();
    if (portalAnimationsLoaded) RemovePortalAnimations();
    sprWizardWarpSpiral = sprWizardWarpSpiral2 = nullptr;
    for (SpriteAnimator** each : {&animArenaFire, &animMailboxFlag}) {
        if (!*each) continue;
        (*each)->Cleanup();
        (*each)->gameObject.Destroy();
        *each = nullptr;
    }
    if (ScreenFXFactory* effects = Effects()) effects->ClearAllSpriteFXParentedBy(gameObject);
    StopListening();
}

// Covers an object destroyed without Cleanup, which would otherwise leave the event queue with a
// listener that no longer exists.
void TownStructureSprite::OnDestroy() { StopListening(); }

}  // namespace brim
