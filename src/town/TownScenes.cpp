/*
 * Builds the starting objects of three scenes in the world passed in. BuildTown makes only the
 * named children the Town component works with and then adds the component, which does the rest.
 * BuildTownIntro instead draws two complete, unmoving towns at the same place through
 * AddStaticTown, one ruined and one intact. Positions are in scene units, while the shared segment
 * width is in pixels.
 */
#include "town/TownScenes.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/RenderOrder.h"
#include "presentation/camera/ParallaxController.h"
#include "town/Town.h"
#include "town/TownArt.h"
#include "town/TownIntroModel.h"
#include "ui/util/SceneUtils.h"

namespace brim::TownScenes {

namespace {

// 205 pixels at 100 pixels to the unit make 2.05 scene units.
constexpr float SEGMENT = Town::SPRITE_SEGMENT_WIDTH / 100.f;
// Wide and tall enough for any screen the game allows.
constexpr float CATCHER_WIDTH = 30.f;
constexpr float CATCHER_HEIGHT = 12.f;
constexpr int CATCHER_ORDER = 1000;

std::shared_ptr<const Sprite> TownSprite(std::string_view inName) { return TownArt::Get("town", inName); }

// A tree line: a strip holding one tile, which the town tiles and lets follow the street.
void AddTreeline(GameObject& inTown, const char* inName, float inY, std::string_view inSprite, int inOrder) {
    // The strip carries the height and its tile sits at the strip's origin, so moving the strip
    // moves the tile with it.
    GameObject& line = inTown.AddChild(inName);
    line.transform.SetLocalPosition({0.f, inY, 0.f});
    GameObject& tile = line.AddChild("tile");
    auto& renderer = tile.AddComponent<SpriteRenderer>();
    renderer.SetSprite(TownSprite(inSprite));
    renderer.SetSortingOrder(inOrder);
}

SpriteRenderer& Add(GameObject& inParent, std::shared_ptr<const Sprite> inSprite, glm::vec3 inAt, int inOrder) {
    return TownArt::AddSpriteTo(inParent, std::move(inSprite), inAt, inOrder);
}

// The home dimension's backdrop and a street of four buildings in the given look, as the opening shows it.
void AddStaticTown(GameObject& inRoot, std::string_view inTheme, int inOrderOffset) {
    Add(inRoot, TownArt::NonAtlassed("sky_1"), {0.f, 1.73f, 0.f}, RenderOrder::TOWN_BG + inOrderOffset);
    // The same sky again, 0.16 lower and one order further back, so it shows only where the first
    // one does not cover it.
    Add(inRoot, TownArt::NonAtlassed("sky_1"), {0.f, 1.57f, 0.f}, RenderOrder::TOWN_BG - 1 + inOrderOffset);
    Add(inRoot, TownSprite("mountains_far_1"), {0.f, 0.4f, 0.f}, -19995 + inOrderOffset);
    Add(inRoot, TownSprite("mountains_near_1"), {0.f, 0.65f, 0.f}, -19990 + inOrderOffset);
    Add(inRoot, TownSprite("mountain_1"), {1.1f, 1.f, 0.f}, -19001 + inOrderOffset);
    Add(inRoot, TownSprite("dungeon_1"), {1.1f, 1.15f, 0.f}, RenderOrder::TOWN_DUNGEON + inOrderOffset);
    // Five tiles per tree line, 4.4 apart, with centres from -8.8 to 8.8. The lower a line stands,
    // the higher its order, so nearer trees overlap those behind.
    for (int i = -2; i <= 2; ++i) {
        const float x = static_cast<float>(i) * 4.4f;
        Add(inRoot, TownSprite("trees_far"), {x, 0.1f, 0.f}, RenderOrder::TOWN_TREELINE - 3 + inOrderOffset);
        Add(inRoot, TownSprite("trees_mid"), {x, -0.1f, 0.f}, RenderOrder::TOWN_TREELINE - 1 + inOrderOffset);
        Add(inRoot, TownSprite("treeline_1"), {x, -0.3f, 0.f}, RenderOrder::TOWN_TREELINE + inOrderOffset);
    }
    // Seven road pieces with centres from -6.15 to 6.15, which reaches past the outermost
    // buildings at 3.075 on both sides.
    for (int j = -3; j <= 3; ++j)
        Add(inRoot, TownSprite("ground_empty_1"), {SEGMENT * static_cast<float>(j), Town::STREET_Y - 0.326f, 0.f},
            -5 + inOrderOffset);
    const std::string theme = TownArt::Lower(inTheme);
    const char* buildings[] = {"tavern", "blacksmith_shop", "wizard_shop", "arena"};
    for (int i = 0; i < 4; ++i) {
        // Subtracting 1.5 centres four buildings on zero: their x values are -3.075, -1.025, 1.025
        // and 3.075.
        const float x = SEGMENT * (static_cast<float>(i) - 1.5f);
        // The theme completes the sprite name: "tavern" with "RUINED" becomes "tavern_ruined".
        Add(inRoot, TownSprite(std::string(buildings[i]) + "_" + theme),
            {x, Town::STREET_Y + Town::STRUCTURE_MAJOR_ORIGIN_Y, 0.f}, RenderOrder::TOWN_STRUCTURES + inOrderOffset);
    }
}

}  // namespace

void BuildTown(World& ioWorld) {
    GameObject& town = ioWorld.Create("Town");
    GameObject& dungeon = town.AddChild("Btn Dungeon");
    dungeon.transform.SetLocalPosition({1.1f, 1.15f, 0.f});
    auto& dungeonArea = dungeon.AddComponent<SpriteRenderer>();
    // The sprite is invisible because this object only marks the area to click, 0.9 by 0.7 around
    // the point where the dungeon mouth stands.
    dungeonArea.SetSprite(Utils::GetInvisibleSprite());
    Utils::AddInteraction(dungeon, 0.9f, 0.7f);

    GameObject& catcher = town.AddChild("Btn Scroll");
    auto& cover = catcher.AddComponent<SpriteRenderer>();
    cover.SetSprite(Utils::GetWhiteSprite());
    // Sliced mode lets SetSize stretch the sprite to the catcher's size; the interaction area
    // below uses the same constants, so the two must change together.
    cover.SetDrawMode(SpriteDrawMode::SLICED);
    cover.SetSize({CATCHER_WIDTH, CATCHER_HEIGHT});
    cover.SetSortingOrder(CATCHER_ORDER);
    Utils::AddInteraction(catcher, CATCHER_WIDTH, CATCHER_HEIGHT);

    // Heights and orders match those in AddStaticTown, so a change here needs the same change
    // there if the opening is to keep looking like the town.
    AddTreeline(town, "treeline_1", -0.3f, "treeline_1", RenderOrder::TOWN_TREELINE);
    AddTreeline(town, "treeline_2", -0.1f, "trees_mid", RenderOrder::TOWN_TREELINE - 1);
    AddTreeline(town, "treeline_3", 0.1f, "trees_far", RenderOrder::TOWN_TREELINE - 3);
    // Added last, so the children it works with by name already exist whenever it starts.
    town.AddComponent<Town>();
}

void BuildTownIntro(World& ioWorld) {
    GameObject& ruined = ioWorld.Create("Town Ruined");
    AddStaticTown(ruined, "RUINED", 0);
    GameObject& normal = ioWorld.Create("Town Normal");
    // The offset of 1 puts each intact layer just above its ruined twin: the far mountains are at
    // -19994 over -19995, both still behind the near ones at -19990 and -19989. The layers of the
    // two towns therefore interleave instead of one town lying wholly over the other.
    AddStaticTown(normal, "DEFAULT", 1);
    normal.AddComponent<TownIntroModel>();
}

// Creates nothing but an empty root object.
void BuildInterdimensionalArea(World& ioWorld) { ioWorld.Create("Interdimensional Area"); }

}  // namespace brim::TownScenes
