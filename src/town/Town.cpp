/*
 * Builds the town street for the current save file and keeps it in step with game events. Start
 * picks art numbers, tints and drifts for the file's dimension, loads the sprites and hangs them
 * on the backdrop, then lays the road and buildings, the treelines and the waiting characters.
 * That order matters, since later steps look up what earlier ones placed. Afterwards
 * ReceiveGlobalEvent drives the changes, from purchases and dialogue to menus and customization.
 * Sprite members sit between loading and drawing, so freshly loaded art shows once
 * ApplyTownSprites has pushed it to the renderers.
 */
#include "town/Town.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "core/context/GameContext.h"
#include "core/ids/Flag.h"
#include "core/ids/PurchaseId.h"
#include "engine/assets/BundleManager.h"
#include "engine/render/CameraView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "model/structures/StructureData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/RenderOrder.h"
#include "presentation/anim/SpriteAnimator.h"
#include "presentation/camera/ParallaxController.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterFactory.h"
#include "progression/mail/Mailbox.h"
#include "progression/purchases/Purchasable.h"
#include "progression/story/StoryRuleBook.h"
#include "progression/town/TownCustomizationSetting.h"
#include "story/StoryManager.h"
#include "town/TownArt.h"
#include "town/TownStructureSprite.h"
#include "ui/GamePools.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioSystem.h"
#include "ui/input/InputAdapter.h"
#include "ui/system/UISystem.h"
#include "ui/util/SceneUtils.h"

namespace brim {

namespace {

// Sprite widths are in pixels and the scene is in units of 100 pixels, so a segment 120 pixels
// wide would take 1.2 units.
constexpr float SEGMENT = Town::SPRITE_SEGMENT_WIDTH / 100.f;
// Local x of road tile 0. Tiles, road ends and buildings are placed from this value in steps of
// SEGMENT, so moving it shifts them together.
constexpr float ROAD_FIRST_X = 1.02f;
constexpr float ROAD_Y = -0.326f;
constexpr int ROAD_ORDER = -5;
// One above the road, so an end piece covers the tile it shares a place with.
constexpr int ROAD_END_ORDER = -4;
constexpr float MINOR_COLLIDER_WIDTH = 0.6f;
constexpr float MINOR_COLLIDER_HEIGHT = 1.f;

std::shared_ptr<const Sprite> TownSprite(std::string_view inName) { return TownArt::Get("town", inName); }
std::shared_ptr<const Sprite> NonAtlassed(std::string_view inName) { return TownArt::NonAtlassed(inName); }

// Builds an art name from its number: "sky_" and 3 give "sky_3".
std::string Numbered(std::string_view inPrefix, int inId) { return std::string(inPrefix) + std::to_string(inId); }

// A strip of one tile under a new container, tiled to cover the screen.
ParallaxController& AddStrip(GameObject& inParent, const std::string& inName, glm::vec3 inAt,
                             std::shared_ptr<const Sprite> inSprite, int inOrder, int inTiles) {
    GameObject& container = inParent.AddChild(inName);
    container.transform.SetPosition(inAt);
    GameObject& tile = container.AddChild("tile");
    auto& renderer = tile.AddComponent<SpriteRenderer>();
    renderer.SetSprite(inSprite);
    renderer.SetSortingOrder(inOrder);
    auto& strip = container.AddComponent<ParallaxController>();
    strip.SetupInfiniteScroll(nullptr, inTiles);
    return strip;
}

}  // namespace

// ---- Start

void Town::Start() {
    // Without a current file the method stops here: no backdrop, street or listener is made.
    auto file = GameServices::SharedCurrentFile();
    if (!file) return;
    GameServices& services = GameServices::Get();
    // The smithy the story grants and a portal mended while the game was away.
    CommitStory(*file, StoryAtTownOpening(*file));
    // Built after the story commit above, so the list reflects what that commit changed. PlaceNPCs
    // reads it further down.
    if (services.storyManager) services.storyManager->BuildActiveNPCList();

    // The reset comes first because the dimension step writes its tints, alphas and drifts just
    // where they differ from the defaults. Loading then reads the chosen numbers, and the backdrop
    // takes the loaded sprites.
    ResetLayerSettings();
    SetLayerSettingsForDimension(file->GetCurDimension());
    LoadTownSprites();
    BuildBackdrop();

    if (GameObject* dungeon = gameObject.Find("Btn Dungeon")) {
        if (auto* adapter = dungeon->GetComponent<InputAdapter>()) {
            dungeonClick = adapter->OnClick.Connect([this] { ClickBtnDungeon(); });
            adapter->TurnInvisible();
        }
    }
    // Set before RefreshTownStructures, which lays the two road ends with these sprites.
    // ApplyTownSpritesAlphaSettings may swap them later for a customized ground.
    sprRoadEndLeft = TownSprite("road_end_left");
    sprRoadEndRight = TownSprite("road_end_right");
    scrollTargetBoundsLocked = true;

    GameObject& street = gameObject.AddChild("Foreground");
    // A starting place: RefreshTownStructures centres the street anew once it knows how wide the
    // road is.
    street.transform.SetLocalPosition({-8.1f, STREET_Y, 0.f});
    townForeground = Handle<GameObject>(street);
    RefreshTownStructures();

    SetupTreelines();
    // Needs the buildings in place, because a character's x is taken from the building he waits
    // by.
    PlaceNPCs();
    if (file->GetCurDimension() == 10) SetupFog();
    // A street that scrolls opens at its upper x bound, pushed as far right as it goes, which
    // brings its left end into view.
    if (Scrolls()) {
        glm::vec3 at = street.transform.LocalPosition();
        at.x = townMaxX;
        street.transform.SetLocalPosition(at);
    }

    UpdateAnimatedIndicators();
    // The flag keeps the town from being added twice. Cleanup and OnDestroy both test and clear
    // it, so whichever runs first removes the listener and the other does nothing.
    if (services.globalEventQueue && !listening) {
        services.globalEventQueue->AddListener(*this);
        listening = true;
    }
    // Until this fires, a MENU_PRESENTED event leaves the scroll catcher alone, so a menu shown in
    // the first 0.2 seconds does not lock the street.
    Tween().DelayedCall(0.2f, [this] { canDisableTownScroll = true; });
    interactionAllowed = true;

    if (services.audioSystem) {
        if (file->GetCurDimension() == 10)
            services.audioSystem->PlayMusic("ruin");
        else if (file->PurchaseIsActive(PurchaseId::ODDITY_ORIGINAL_MUSIC))
            services.audioSystem->PlayMusic("tavern_bh1");
        else
            services.audioSystem->PlayMusic("tavern");
    }
    SetupScrollCatcher();
    // Comes last because it sets alphas on the cloud strips and mountains, shows or hides the back
    // treelines and swaps the road ends, and skips those not yet made.
    ApplyTownSpritesAlphaSettings();
}

// Puts the layer choices back to those of dimension 1. SetLayerSettingsForDimension relies on
// this, as it writes just the values that depart from the defaults.
void Town::ResetLayerSettings() {
    skyId = cloudsFarId = cloudsNearId = mountainsFarId = mountainsNearId = dungeonId = treelineId = groundId = 1;
    mountainId = 1;
    cloudsFarAlpha = DEFAULT_CLOUDS_FAR_ALPHA;
    cloudsNearAlpha = DEFAULT_CLOUDS_NEAR_ALPHA;
    hideMountainsFar = hideMountainsNear = false;
    treeColor = Color::White();
    useTownCustomizationSettings = false;
    cloudsFarDrift = 0.1f;
    cloudsNearDrift = 0.2f;
}

// Turns a dimension into art numbers through a table, then applies a few exceptions for tint,
// alpha and drift. Row 0 repeats row 1 so that the dimension can be the index itself. The numbers
// need not match the dimension: dimension 7 uses sky 9 and dimension 9 uses sky 7.
void Town::SetLayerSettingsForDimension(int inDimension) {
    struct Layers {
        int sky, cloudsFar, cloudsNear, mountainsFar, mountainsNear, dungeon, treeline, ground, mountain;
    };
    // clang-format off
    static const Layers kDimensions[] = {
        {.sky = 1, .cloudsFar = 1, .cloudsNear = 1, .mountainsFar = 1, .mountainsNear = 1, .dungeon = 1, .treeline = 1, .ground = 1, .mountain = 1},
        {.sky = 1, .cloudsFar = 1, .cloudsNear = 1, .mountainsFar = 1, .mountainsNear = 1, .dungeon = 1, .treeline = 1, .ground = 1, .mountain = 1},
        {.sky = 2, .cloudsFar = 2, .cloudsNear = 2, .mountainsFar = 2, .mountainsNear = 1, .dungeon = 2, .treeline = 2, .ground = 2, .mountain = 1},
        {.sky = 3, .cloudsFar = 1, .cloudsNear = 1, .mountainsFar = 3, .mountainsNear = 3, .dungeon = 3, .treeline = 3, .ground = 3, .mountain = 3},
        {.sky = 4, .cloudsFar = 4, .cloudsNear = 4, .mountainsFar = 4, .mountainsNear = 4, .dungeon = 4, .treeline = 4, .ground = 4, .mountain = 4},
        {.sky = 5, .cloudsFar = 5, .cloudsNear = 5, .mountainsFar = 5, .mountainsNear = 5, .dungeon = 5, .treeline = 5, .ground = 5, .mountain = 1},
        {.sky = 6, .cloudsFar = 6, .cloudsNear = 6, .mountainsFar = 1, .mountainsNear = 6, .dungeon = 6, .treeline = 6, .ground = 6, .mountain = 6},
        {.sky = 9, .cloudsFar = 9, .cloudsNear = 9, .mountainsFar = 1, .mountainsNear = 1, .dungeon = 9, .treeline = 9, .ground = 9, .mountain = 1},
        {.sky = 8, .cloudsFar = 8, .cloudsNear = 8, .mountainsFar = 8, .mountainsNear = 8, .dungeon = 8, .treeline = 8, .ground = 8, .mountain = 8},
        {.sky = 7, .cloudsFar = 1, .cloudsNear = 1, .mountainsFar = 7, .mountainsNear = 1, .dungeon = 1, .treeline = 7, .ground = 7, .mountain = 1},
        {.sky = 10, .cloudsFar = 10, .cloudsNear = 10, .mountainsFar = 10, .mountainsNear = 10, .dungeon = 10, .treeline = 10, .ground = 10, .mountain = 10},
    };
    // clang-format on
    if (inDimension == 11) {
        // Dimension 11 takes its art from the file's settings in LoadTownSprites. The numbers stay
        // at 1 from the reset, and mountainId is still read, since the single mountain has no
        // setting of its own.
        useTownCustomizationSettings = true;
        return;
    }
    // A dimension outside 1 to 10 falls back to row 1, which keeps the index inside the table; 0
    // and 12 both give the first dimension's look.
    const Layers& row = kDimensions[(inDimension >= 1 && inDimension <= 10) ? inDimension : 1];
    skyId = row.sky;
    cloudsFarId = row.cloudsFar;
    cloudsNearId = row.cloudsNear;
    mountainsFarId = row.mountainsFar;
    mountainsNearId = row.mountainsNear;
    dungeonId = row.dungeon;
    treelineId = row.treeline;
    groundId = row.ground;
    mountainId = row.mountain;
    const Color grey = TownArt::Hex("949494");
    switch (inDimension) {
        case 3:
            // Clouds are hidden by alpha, not by leaving out the art, so the strips still get a
            // sprite and can be built as usual.
            cloudsFarAlpha = cloudsNearAlpha = 0.f, treeColor = grey;
            break;
        case 4:
            cloudsFarDrift = 0.2f, cloudsNearDrift = 0.4f;
            break;
        case 5:
            treeColor = grey;
            break;
        case 9:
            cloudsFarAlpha = cloudsNearAlpha = 0.f, hideMountainsNear = true;
            break;
        case 10:
            cloudsFarDrift = 0.3f, cloudsNearDrift = 0.6f;
            break;
        default:
            break;
    }
}

// Fills the sprite members from the file's settings or from the layer numbers, without touching a
// renderer. Start calls it before there are renderers; after a customization change
// ApplyTownSprites and ApplyTownSpritesAlphaSettings must follow for the result to show. With
// customization on but no file, the numbered art is used.
void Town::LoadTownSprites() {
    auto file = GameServices::SharedCurrentFile();
    if (useTownCustomizationSettings && file) {
        auto setting = [&](std::string_view inCategory) { return file->GetTownCustomizationSetting(inCategory); };
        sprSky = NonAtlassed(setting("TOWN_SKY"));
        const std::string clouds = setting("TOWN_CLOUDS");
        // The choice of no clouds still loads set 1 and makes it transparent, so both strips keep
        // a valid sprite to tile.
        if (clouds == "CLOUDS_NONE") {
            sprCloudsFar = TownSprite("clouds_far_1");
            sprCloudsNear = TownSprite("clouds_near_1");
            cloudsFarAlpha = cloudsNearAlpha = 0.f;
        } else {
            // One setting serves both strips: "CLOUDS_3" splits into "CLOUDS" and "3", giving
            // clouds_far_3 and clouds_near_3. A value without an underscore falls back to set 1.
            const std::vector<std::string> pieces = TownArt::Split(clouds, '_');
            const std::string number = pieces.size() > 1 ? pieces[1] : "1";
            sprCloudsFar = TownSprite("clouds_far_" + number);
            sprCloudsNear = TownSprite("clouds_near_" + number);
            // Restored here because an earlier choice of no clouds left both alphas at 0.
            cloudsFarAlpha = DEFAULT_CLOUDS_FAR_ALPHA;
            cloudsNearAlpha = DEFAULT_CLOUDS_NEAR_ALPHA;
        }
        // Loads one mountain layer and records whether it is hidden. A hidden layer gets the
        // category's default sprite, since the "none" value names no picture to load; the flag
        // then sets its alpha to 0.
        auto mountains = [&](std::string_view inCategory, std::string_view inNone, bool& outHide) {
            const std::string choice = setting(inCategory);
            outHide = choice == inNone;
            return TownSprite(outHide ? TownCustomizationSetting::GetDefaultCustomizationForCategory(inCategory)
                                      : choice);
        };
        sprMountainsFar = mountains("TOWN_MOUNTAINS_FAR", "MOUNTAINS_FAR_NONE", hideMountainsFar);
        sprMountainsNear = mountains("TOWN_MOUNTAINS_NEAR", "MOUNTAINS_NEAR_NONE", hideMountainsNear);
        sprDungeon = TownSprite(setting("TOWN_DUNGEON"));
        sprTreeline = TownSprite(setting("TOWN_TREES"));
        sprGround = TownSprite(setting("TOWN_GROUND"));
    } else {
        sprSky = NonAtlassed(Numbered("sky_", skyId));
        sprCloudsFar = TownSprite(Numbered("clouds_far_", cloudsFarId));
        sprCloudsNear = TownSprite(Numbered("clouds_near_", cloudsNearId));
        sprMountainsFar = TownSprite(Numbered("mountains_far_", mountainsFarId));
        sprMountainsNear = TownSprite(Numbered("mountains_near_", mountainsNearId));
        sprDungeon = TownSprite(Numbered("dungeon_", dungeonId));
        sprTreeline = TownSprite(Numbered("treeline_", treelineId));
        sprGround = TownSprite(Numbered("ground_empty_", groundId));
    }
    // Loaded once and kept: later calls leave it as it is, which is why ApplyTownSprites does not
    // push it to its renderer.
    if (!sprMountain) sprMountain = TownSprite(Numbered("mountain_", mountainId));
    // The fog picture is loaded under the same dimension test that Start uses before calling
    // SetupFog.
    if (file && file->GetCurDimension() == 10 && !sprFog1) sprFog1 = TownSprite("fog_1");
}

// Creates the backdrop renderers from the loaded sprites. Sorting orders decide the depth: far
// clouds at -19999, far mountains at -19995, near mountains at -19990, near clouds at -19989. The
// near clouds thus drift in front of both ranges but behind the single mountain at -19001.
void Town::BuildBackdrop() {
    rendrSky = &AddSprite(sprSky, {0.f, 1.73f, 0.f}, RenderOrder::TOWN_BG);
    // The same sky again, 0.16 lower and one order behind, so it shows just where the first one
    // ends.
    rendrSkyPatch = &AddSprite(sprSky, {0.f, 1.57f, 0.f}, RenderOrder::TOWN_BG - 1);
    pcCloudsFar = &AddStrip(gameObject, "clouds_far_container", {0.f, 1.91f, 0.f}, sprCloudsFar, -19999, 2);
    pcCloudsFar->SetContinualScroll(cloudsFarDrift);
    pcCloudsNear = &AddStrip(gameObject, "clouds_near_container", {0.f, 1.91f, 0.f}, sprCloudsNear, -19989, 2);
    pcCloudsNear->SetContinualScroll(cloudsNearDrift);
    rendrMountainsFar = &AddSprite(sprMountainsFar, {0.f, 0.4f, 0.f}, -19995);
    rendrMountainsNear = &AddSprite(sprMountainsNear, {0.f, mountainsNearDefaultY, 0.f}, -19990);
    rendrMountain = &AddSprite(sprMountain, {1.1f, 1.f, 0.f}, -19001);
    rendrDungeon = &AddSprite(sprDungeon, {1.1f, 1.15f, 0.f}, RenderOrder::TOWN_DUNGEON);
    auto file = GameServices::SharedCurrentFile();
    if (file && file->GetCurDimension() == 1) {
        GameObject& glow = rendrDungeon->gameObject.AddChild("anim_dungeon_1");
        auto& renderer = glow.AddComponent<SpriteRenderer>();
        renderer.SetSortingOrder(RenderOrder::TOWN_DUNGEON + 1);
        animDungeonGlow = &glow.AddComponent<SpriteAnimator>();
        animDungeonGlow->CreateAnimation("dungeon_1", "town", 3, 1.f / 6.f, AnimationLoop::YOYO);
        // Held paused until quest "2" is accepted, when ReceiveGlobalEvent plays it. In other
        // dimensions the pointer is not set here, so that event tests it first.
        animDungeonGlow->Pause();
    }
}

// Hooks the treelines to the street, so Start must have made the street already. The lines are
// objects found by name, not created here; a missing one gives a null pointer, which later users
// test for.
void Town::SetupTreelines() {
    GameObject& street = *townForeground.Get();
    auto line = [&](const char* inName, std::shared_ptr<const Sprite> inSprite, int inOrder, float inFollow) {
        GameObject* object = gameObject.Find(inName);
        // The cast gives this return the same type as the one at the end, as a lambda with a
        // deduced return type requires.
        if (!object) return static_cast<ParallaxController*>(nullptr);
        auto* strip = object->GetComponent<ParallaxController>();
        if (!strip) strip = &object->AddComponent<ParallaxController>();
        if (object->ChildCount() > 0)
            if (auto* tile = object->Child(0)->GetComponent<SpriteRenderer>()) {
                // A null sprite means the line keeps the picture it already has, as the second and
                // third lines do.
                if (inSprite) tile->SetSprite(inSprite);
                tile->SetSortingOrder(inOrder);
            }
        strip->SetupInfiniteScroll(nullptr, 2);
        strip->SetSortingOrder(inOrder);
        strip->FollowSceneObject(street, inFollow);
        return strip;
    };
    // The follow factors fall from 0.4 to 0.25 to 0.05 as the lines lie deeper, so the back ones
    // move less with the street and look farther away.
    pcTrees1 = line("treeline_1", sprTreeline, RenderOrder::TOWN_TREELINE, 0.4f);
    if (pcTrees1) pcTrees1->SetColor(treeColor);
    pcTrees2 = line("treeline_2", nullptr, RenderOrder::TOWN_TREELINE - 1, 0.25f);
    pcTrees3 = line("treeline_3", nullptr, RenderOrder::TOWN_TREELINE - 3, 0.05f);
}

void Town::SetupFog() {
    // Two strips of the same picture at different depths: order 40 lies over the street's road,
    // -17998 lies behind it. Their different speeds and alphas keep them from moving as one sheet.
    pcFog1 = &AddStrip(gameObject, "fog_container_1", {0.f, -0.6f, 0.f}, sprFog1, 40, 2);
    pcFog1->SetContinualScroll(0.2f);
    pcFog1->SetAlpha(0.15f);
    pcFog2 = &AddStrip(gameObject, "fog_container_2", {0.f, -0.5f, 0.f}, sprFog1, -17998, 2);
    pcFog2->SetContinualScroll(0.3f);
    pcFog2->SetAlpha(0.3f);
}

SpriteRenderer& Town::AddSprite(std::shared_ptr<const Sprite> inSprite, glm::vec3 inPosition, int inRenderOrder) {
    // The name is read before the sprite is moved into the renderer below; after the move the
    // pointer would be empty.
    GameObject& object = gameObject.AddChild(inSprite ? inSprite->name : std::string("sprite"));
    object.transform.SetPosition(inPosition);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(inSprite));
    renderer.SetSortingOrder(inRenderOrder);
    return renderer;
}

// ---- The street

void Town::RefreshTownStructures(std::optional<std::string> inStructureIdBeingBuilt) {
    for (Handle<SpriteRenderer>& piece : roadPieces)
        if (SpriteRenderer* renderer = piece.Get()) renderer->gameObject.Destroy();
    roadPieces.clear();
    // These handlers hold plain pointers to the sprites, so they are dropped before the sprites
    // are destroyed.
    structureClicks.clear();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // sprites and spriteObjects run in parallel. The handle tells whether the object still
        // lives, and the plain pointer at the same index may be used just when it does.
        if (GameObject* object = spriteObjects[i].Get()) {
            sprites[i]->Cleanup();
            object->Destroy();
        }
    }
    sprites.clear();
    spriteObjects.clear();

    auto file = GameServices::SharedCurrentFile();
    GameObject* street = townForeground.Get();
    if (!file || !street) return;
    std::vector<std::shared_ptr<StructureData>> structures = file->GetTownStructures();
    // Major buildings alone set the length of the road; minor ones stand between them and take no
    // segment.
    const int majors = static_cast<int>(std::count_if(structures.begin(), structures.end(), [](const auto& each) {
        return each->type() == TownStructureType::MAJOR;
    }));

    // One road tile for each major building plus padding on both sides. Were the padding 3 and the
    // majors 4, tiles 0 to 9 would be laid, the buildings would stand at 3 to 6, and the road ends
    // at 2 and 7, just outside them.
    for (int j = 0; j < majors + 2 * NUM_ROAD_SEGMENTS_USED_FOR_PADDING; ++j) {
        GameObject& road = street->AddChild("road");
        road.transform.SetLocalPosition({ROAD_FIRST_X + SEGMENT * static_cast<float>(j), ROAD_Y, 0.f});
        auto& renderer = road.AddComponent<SpriteRenderer>();
        renderer.SetSprite(sprGround);
        renderer.SetSortingOrder(ROAD_ORDER);
        roadPieces.emplace_back(renderer);
    }
    structureMajorOriginX = ROAD_FIRST_X + SEGMENT * NUM_ROAD_SEGMENTS_USED_FOR_PADDING;
    structureMajorOriginY = STRUCTURE_MAJOR_ORIGIN_Y;
    auto roadEnd = [&](int inJ, std::shared_ptr<const Sprite> inSprite) {
        GameObject& edge = street->AddChild("road edge");
        edge.transform.SetLocalPosition({ROAD_FIRST_X + SEGMENT * static_cast<float>(inJ), 0.f, 0.f});
        auto& renderer = edge.AddComponent<SpriteRenderer>();
        renderer.SetSprite(std::move(inSprite));
        renderer.SetSortingOrder(ROAD_END_ORDER);
        // Kept with the road tiles so that the next refresh destroys it too. The object's name,
        // "road edge", is what lets ApplyTownSprites skip it when it changes the ground.
        roadPieces.emplace_back(renderer);
        return Handle<SpriteRenderer>(renderer);
    };
    rendrRoadEndLeft = roadEnd(NUM_ROAD_SEGMENTS_USED_FOR_PADDING - 1, sprRoadEndLeft);
    rendrRoadEndRight = roadEnd(majors + NUM_ROAD_SEGMENTS_USED_FOR_PADDING, sprRoadEndRight);

    // The blacksmith always stands second, beside the tavern.
    auto smithy = std::find_if(structures.begin(), structures.end(),
                               [](const auto& each) { return each->id() == PurchaseId::BLACKSMITH_SHOP; });
    // The list needs two entries, or inserting at position 1 after the erase would run past the
    // end. The pointer is copied first because erasing invalidates the iterator. Tavern, mill,
    // smithy becomes tavern, smithy, mill.
    if (smithy != structures.end() && structures.size() > 1) {
        auto moved = *smithy;
        structures.erase(smithy);
        structures.insert(structures.begin() + 1, moved);
    }

    numMajorStructures = 0;
    float xMajor = structureMajorOriginX;
    // Minor buildings start half a segment to the right, which puts the first one midway between
    // the first two major places. The two positions advance separately, so the order of kinds in
    // the list does not leave gaps.
    float xMinor = structureMajorOriginX + SEGMENT / 2.f;
    for (const std::shared_ptr<StructureData>& structure : structures) {
        const bool major = structure->type() == TownStructureType::MAJOR;
        GameObject& object = street->AddChild("Btn " + structure->id());
        auto& sprite = object.AddComponent<TownStructureSprite>();
        if (major) {
            object.transform.SetLocalPosition({xMajor, STRUCTURE_MAJOR_ORIGIN_Y, 0.f});
            sprite.SetOrderInLayer(RenderOrder::TOWN_STRUCTURES);
            xMajor += SEGMENT;
            ++numMajorStructures;
        } else {
            object.transform.SetLocalPosition({xMinor, STRUCTURE_MINOR_Y, 0.1f});
            sprite.SetOrderInLayer(RenderOrder::TOWN_STRUCTURES + 1);
            xMinor += SEGMENT;
        }
        sprite.SetStructureData(structure);
        // A minor building gets its normal exterior even when its id is the one being built.
        if (major && inStructureIdBeingBuilt && *inStructureIdBeingBuilt == structure->id())
            sprite.ShowAsUnderConstruction();
        else
            sprite.UpdateExterior(structure->theme);
        sprite.UpdateAnimatedIndicator();
        // Minor buildings pass an explicit click size; major ones use the overload without one.
        InputAdapter& adapter = major ? Utils::AddInteraction(object)
                                      : Utils::AddInteraction(object, MINOR_COLLIDER_WIDTH, MINOR_COLLIDER_HEIGHT);
        TownStructureSprite* target = &sprite;
        structureClicks.push_back(adapter.OnClick.Connect([this, target] { ClickBtnStructure(*target); }));
        sprites.push_back(&sprite);
        spriteObjects.emplace_back(object);
    }

    const float width = static_cast<float>(majors + 2 * NUM_ROAD_SEGMENTS_USED_FOR_PADDING) * SEGMENT;
    // An odd number of segments would centre the street on half a pixel.
    street->transform.SetLocalPosition({CameraView::OnNativePixel(-width / 2.f), STREET_Y, 0.f});
    const float half = static_cast<float>(GameContext::HALF_NATIVE_WIDTH) / 100.f;
    // The stops keep each screen edge 5.5 units inside the road's extent. With a half screen of
    // 2.4 and a width of 20, x runs from -12.1 to -7.9, and the centred street starts at -10. If
    // the width is under twice the sum of half and 5.5, the minimum exceeds the maximum.
    townMinX = half + 5.5f - width;
    townMaxX = -(half + 5.5f);
}

// Searches the buildings now on the street and throws std::out_of_range when none has the id, so
// callers must know it is there or catch the exception, as PlaceNPCs does.
TownStructureSprite& Town::GetSpriteForStructure(std::string_view inStructId) const {
    for (TownStructureSprite* sprite : sprites)
        if (sprite->targetStructure() && sprite->targetStructure()->id() == inStructId) return *sprite;
    throw std::out_of_range("Could not find a structure sprite for structure object: " + std::string(inStructId));
}

void Town::PlaceNPCs() {
    GameServices& services = GameServices::Get();
    GameObject* street = townForeground.Get();
    if (!services.storyManager || !services.charFactory || !street) return;
    auto file = GameServices::SharedCurrentFile();
    for (const NPC& npc : services.storyManager->GetActiveNPCs()) {
        // Characters marked as inside are not placed on the street.
        if (npc.isInside()) continue;
        float x = 0.f;
        try {
            x = GetSpriteForStructure(npc.spawnStructure()).transform.LocalPosition().x;
        } catch (const std::out_of_range&) {
            continue;  // the building he waits by is not on this street
        }
        Character& character = services.charFactory->RequestCharacterPrototype(npc.charId());
        character.gameObject.SetParent(street, false);
        character.transform.SetLocalPosition({x - 0.3f, -0.15f, 0.f});
        // Called after the position is set, so the recorded origin is the place beside the
        // building.
        character.RecordOrigin();
        character.PlayAnim(CharacterAnimation::IDLE);
        character.MarkAsNPC();
        character.AddShadow(RenderOrder::TOWN_CHARACTER_SHADOWS);
        character.SetOrderInLayer(RenderOrder::TOWN_CHARACTER);
        character.EnableInteraction();
        npcClicks.emplace_back(&character,
                               character.OnClick.Connect([this](Character& inClicked) { ClickBtnNPC(inClicked); }));
        loadedCharacters.push_back(&character);
        // Covers a town opened after the story has reached this point; claiming quest "31" while
        // the street is up is handled in ReceiveGlobalEvent.
        if (npc.charId() == "dark_lord" && file && StoryDarkLordShines(*file)) character.GenerateSparkles();
    }
}

// ---- Indicators and sprites

void Town::UpdateAnimatedIndicators() {
    for (TownStructureSprite* sprite : sprites) sprite->UpdateAnimatedIndicator();
    for (Character* character : loadedCharacters)
        if (character->isNPC) character->UpdateActiveDialogueIndicator();
}

void Town::HideActiveDialogueIndicators() {
    for (TownStructureSprite* sprite : sprites) sprite->HideAnimatedIndicatorIfExists();
}

void Town::ShowActiveDialogueIndicators() {
    for (TownStructureSprite* sprite : sprites) sprite->ShowAnimatedIndicatorIfExists();
}

void Town::ApplyTownSpritesAlphaSettings() {
    // Everything is first put back to its plain state and then hidden as the choices demand.
    // Without this, leaving a low-resolution choice would keep the mountain and the back treelines
    // hidden.
    if (pcCloudsFar) pcCloudsFar->SetAlpha(cloudsFarAlpha);
    if (pcCloudsNear) pcCloudsNear->SetAlpha(cloudsNearAlpha);
    if (rendrMountainsFar) Utils::SetAlpha(*rendrMountainsFar, hideMountainsFar ? 0.f : 1.f);
    if (rendrMountainsNear) Utils::SetAlpha(*rendrMountainsNear, hideMountainsNear ? 0.f : 1.f);
    if (rendrMountain) rendrMountain->SetEnabled(true);
    if (pcTrees2) pcTrees2->Show();
    if (pcTrees3) pcTrees3->Show();
    if (!useTownCustomizationSettings) return;
    auto file = GameServices::SharedCurrentFile();
    if (!file) return;
    const std::string dungeon = file->GetTownCustomizationSetting("TOWN_DUNGEON");
    if ((dungeon == "DUNGEON_LOWEST_REZ" || dungeon == "DUNGEON_LOW_REZ") && rendrMountain)
        rendrMountain->SetEnabled(false);
    const std::string trees = file->GetTownCustomizationSetting("TOWN_TREES");
    if (trees == "TREELINE_LOWEST_REZ" || trees == "TREELINE_LOW_REZ") {
        if (pcTrees2) pcTrees2->Hide();
        if (pcTrees3) pcTrees3->Hide();
    }
    const std::string ground = file->GetTownCustomizationSetting("TOWN_GROUND");
    // Stays empty for other grounds, which brings back the ordinary road ends after a
    // low-resolution one.
    std::string suffix;
    if (ground == "GROUND_EMPTY_LOWEST_REZ")
        suffix = "_lowest_rez";
    else if (ground == "GROUND_EMPTY_LOW_REZ")
        suffix = "_low_rez";
    // Stored in the members as well as on the renderers, so a later RefreshTownStructures lays the
    // same ends again.
    sprRoadEndLeft = TownSprite("road_end_left" + suffix);
    sprRoadEndRight = TownSprite("road_end_right" + suffix);
    if (SpriteRenderer* left = rendrRoadEndLeft.Get()) left->SetSprite(sprRoadEndLeft);
    if (SpriteRenderer* right = rendrRoadEndRight.Get()) right->SetSprite(sprRoadEndRight);
}

// Pushes the loaded sprites to whatever has been built. The second and third treelines are left
// out because they keep their own pictures, and the road ends because
// ApplyTownSpritesAlphaSettings sets them.
void Town::ApplyTownSprites() {
    if (rendrSky) rendrSky->SetSprite(sprSky);
    if (rendrSkyPatch) rendrSkyPatch->SetSprite(sprSky);
    if (pcCloudsFar) pcCloudsFar->ChangeMainSprite(sprCloudsFar);
    if (pcCloudsNear) pcCloudsNear->ChangeMainSprite(sprCloudsNear);
    if (rendrMountainsFar) rendrMountainsFar->SetSprite(sprMountainsFar);
    if (rendrMountainsNear) rendrMountainsNear->SetSprite(sprMountainsNear);
    if (rendrDungeon) rendrDungeon->SetSprite(sprDungeon);
    if (pcTrees1) pcTrees1->ChangeMainSprite(sprTreeline);
    for (Handle<SpriteRenderer>& piece : roadPieces)
        if (SpriteRenderer* renderer = piece.Get(); renderer && renderer->gameObject.Name() == "road")
            renderer->SetSprite(sprGround);
    if (pcFog1) pcFog1->ChangeMainSprite(sprFog1);
    if (pcFog2) pcFog2->ChangeMainSprite(sprFog1);
}

// ---- Lifecycle

void Town::Activate() { gameObject.SetActive(true); }
void Town::Deactivate() { gameObject.SetActive(false); }

void Town::Cleanup() {
    GameServices& services = GameServices::Get();
    if (listening && services.globalEventQueue) services.globalEventQueue->RemoveListener(*this);
    listening = false;
    if (animDungeonGlow) animDungeonGlow->Cleanup();
    // Cleared so that a later quest event finds no animation to play.
    animDungeonGlow = nullptr;
    for (std::size_t i = 0; i < sprites.size(); ++i)
        if (spriteObjects[i].Get()) sprites[i]->Cleanup();
    // The click handlers go before the characters return to the pool, so a recycled character no
    // longer calls into this town.
    npcClicks.clear();
    if (services.pools && services.pools->poolRecycler)
        for (Character* character : loadedCharacters) services.pools->poolRecycler->Recycle(*character);
    loadedCharacters.clear();
    sprites.clear();
    spriteObjects.clear();
    structureClicks.clear();
}

void Town::OnDestroy() {
    // The services may already be gone when the object is destroyed, so their presence is tested
    // before Get is called.
    GameServices* services = GameServices::IsInstalled() ? &GameServices::Get() : nullptr;
    if (listening && services && services->globalEventQueue) services->globalEventQueue->RemoveListener(*this);
    listening = false;
}

// ---- Global events

void Town::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string> inParams) {
    // Events carry their subject, such as a menu name, purchase id or quest id, as the first
    // parameter; without parameters p is empty.
    const std::string p = inParams.empty() ? std::string() : inParams[0];
    auto file = GameServices::SharedCurrentFile();
    if (inEvent == GlobalEvent::MENU_PRESENTED) {
        // The menu that turns scrolling off is the one remembered. If menu A opens and B opens
        // over it, B finds the catcher already off and is not recorded, so closing B changes
        // nothing and closing A turns scrolling back on.
        if (canDisableTownScroll && iaTownScroll && iaTownScroll->Enabled()) {
            iaTownScroll->SetEnabled(false);
            menuResponsibleForDisablingTownScroll = p;
        }
    } else if (inEvent == GlobalEvent::MENU_WITHDRAWN) {
        if (iaTownScroll && !iaTownScroll->Enabled() && p == menuResponsibleForDisablingTownScroll) {
            iaTownScroll->SetEnabled(true);
            menuResponsibleForDisablingTownScroll.clear();
        }
        if (p == "ui_UIMenuCustomizeClass")
            if (Character* lord = GetNPC("dark_lord")) lord->RefreshSprite();
    } else if (inEvent == GlobalEvent::TUTORIAL_ARROW_REQUESTED) {
        HideActiveDialogueIndicators();
    } else if (inEvent == GlobalEvent::TUTORIAL_ARROW_DISMISSED) {
        ShowActiveDialogueIndicators();
    } else if (inEvent == GlobalEvent::NPC_DIALOGUE_FINISHED) {
        UISystem* ui = GameServices::Get().uiSystem;
        // The empty check is needed because std::stoi throws when it finds no number; an id that
        // is given must therefore be numeric.
        const std::optional<StoryCutsceneCue> cutscene = p.empty() ? std::nullopt : StoryCutsceneAfter(std::stoi(p));
        if (cutscene && ui) {
            // The cutscene waits for the player to press OK. Its id is copied into the callback,
            // since the local cue is gone by the time the button is pressed.
            ui->RequestOkDialogWithLocaleId(std::string(cutscene->dialog),
                                            [this, id = cutscene->cutscene] { LeaveForCutscene(id); });
        } else if (p == "154") {
            if (Character* lord = GetNPC("dark_lord")) OpenHireMenuForTownCharacter(*lord);
        }
        UpdateAnimatedIndicators();
    } else if (inEvent == GlobalEvent::PURCHASE_MADE && file) {
        const Purchasable& purchase = Purchasable::GetPurchasable(p);
        if (purchase.category() == "STRUCTURE") {
            if (p == PurchaseId::CARPENTER_SHOP) RemoveNPC("carpenter");
            DeliverMailOnBuilding(*file, p);
            BuildStructure(StructureData::GetStructure(p));
        } else if (p == "FORGE_2" || p == "FORGE_3") {
            // Tested before the lookup, which throws when the street has no smithy.
            if (file->HasPurchase(PurchaseId::BLACKSMITH_SHOP))
                GetSpriteForStructure(PurchaseId::BLACKSMITH_SHOP)
                    .UpdateExterior(std::string(StructureData::DEFAULT_THEME));
        }
    } else if (inEvent == GlobalEvent::PORTAL_CAN_BE_FIXED) {
        FixPortal();
    } else if (inEvent == GlobalEvent::TOWN_CUSTOMIZATION_UPDATED) {
        // The order matters: loading chooses sprites, alphas and hidden flags, the next call puts
        // the sprites on the renderers, and the last applies the visibility.
        LoadTownSprites();
        ApplyTownSprites();
        ApplyTownSpritesAlphaSettings();
    } else if (inEvent == GlobalEvent::QUEST_ACCEPTED) {
        if (p == "2" && animDungeonGlow) animDungeonGlow->Play();
    } else if (inEvent == GlobalEvent::QUEST_CLAIMED) {
        if (p == "31")
            if (Character* lord = GetNPC("dark_lord")) lord->GenerateSparkles();
    }
}

}  // namespace brim
