#include "brimhold-check/ArtChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "core/context/GameContext.h"
#include "core/ids/AchievementId.h"
#include "core/ids/ItemId.h"
#include "core/ids/PurchaseCategory.h"
#include "core/ids/PurchaseId.h"
#include "core/ids/Rarity.h"
#include "core/ids/SkillId.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/cosmetics/CosmeticItem.h"
#include "model/cosmetics/CosmeticItemType.h"
#include "model/items/AdventureArea.h"
#include "model/items/Item.h"
#include "model/meals/FishData.h"
#include "model/meals/MealData.h"
#include "model/pets/PetData.h"
#include "model/relics/Relic.h"
#include "model/status/StatusEffect.h"
#include "model/structures/StructureData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/fx/EffectTable.h"
#include "presentation/fx/FX.h"
#include "progression/dialogue/DialogueLocation.h"
#include "progression/dialogue/NPCDialogue.h"
#include "progression/purchases/Purchasable.h"

namespace brim::check {
namespace {

// One picture the game will ask for, and the data cell that asks for it.
struct Wanted {
    std::string atlas;
    std::string name;
    const DataTable* table = nullptr;
    std::string rowId;
    std::string key;
    std::ptrdiff_t row = -1;  // the row itself, where ids repeat across a table (cosmetics number per type)
    bool mayBeBlank = false;  // the last frame of an effect that fades out to nothing
};

// Whether a family's pictures must stay inside their canvases: scenery and panels run to their edges on
// purpose, while a creature or an icon cut by its canvas is a fault. Counted faults are only listed until
// the family's canvases are mended; then hold it.
enum class Bounds { Free, Counted, Held };

// A family of pictures and whether it is held to its names yet. Flip `held` once a family is drawn.
// Two pictures of one likeness group (two creatures, two items, two icons) must not be the same picture.
struct Family {
    std::string_view name;
    bool held;
    std::function<void(std::vector<Wanted>&)> collect;
    Bounds bounds = Bounds::Free;
    std::string_view likeness;
};

bool IsCastle(const EnemyCharacterData& inEnemy) { return SharesArea(inEnemy.spawnAreas, AdventureArea::ALL_CASTLE); }

// The atlas a creature's frames come from: ores have their own, the castle's creatures theirs.
std::string CreatureAtlas(const EnemyCharacterData& inEnemy) {
    if (inEnemy.isOre()) return "ore";
    return IsCastle(inEnemy) ? "enemy" : "enemy2";
}

// Story foes never spawn by formation; they are drawn with their scenes.
bool IsStoryFoe(const EnemyCharacterData& inEnemy) { return inEnemy.spawnRate <= 0 && !inEnemy.isOre(); }

void CollectCreatures(const GameTables& inTables, std::vector<Wanted>& ioWanted,
                      const std::function<bool(const EnemyCharacterData&)>& inWhich) {
    for (const auto& enemy : EnemyCharacterData::enemyCollectionList()) {
        if (!inWhich(*enemy)) continue;
        for (int frame = 0; frame < enemy->frames; ++frame)
            ioWanted.push_back({CreatureAtlas(*enemy), enemy->id() + "_" + std::to_string(frame), &inTables.enemies,
                                enemy->id(), "frames"});
    }
}

void CollectItems(const GameTables& inTables, std::vector<Wanted>& ioWanted,
                  const std::function<void(const Item&, std::vector<std::string>&)>& inNames) {
    for (const Item* item : Item::GetItemsOfType(ItemType::ALL, false)) {
        std::vector<std::string> names;
        inNames(*item, names);
        for (std::string& name : names)
            ioWanted.push_back({"items", std::move(name), &inTables.items, item->baseId(), "type"});
    }
}

void CollectOfType(const GameTables& inTables, std::vector<Wanted>& ioWanted, ItemType inType) {
    CollectItems(inTables, ioWanted, [inType](const Item& inItem, std::vector<std::string>& outNames) {
        if (inItem.itemType() == inType) outNames.push_back(inItem.GetBaseSprite(Gender::MALE, nullptr));
    });
}

// The dark lord's two blades as each lord, up to the last, carries them: the look the player gave him
// picks the picture. The lists show each by its icon.
void CollectLordBlades(const GameTables& inTables, std::vector<Wanted>& ioWanted, bool inIcons = false) {
    SaveFile file;
    std::set<std::string> seen;
    for (int dimension = 1; dimension <= GameContext::DARKEST_LORD_DIMENSION; ++dimension) {
        file.curDimension = dimension;
        file.darkLordSkin = std::string(file.GetCurDarkLordName());
        for (std::string_view id : {ItemId::APHOTIC_BLADE, ItemId::APHOTIC_BLADE_II}) {
            if (!Item::Exists(id)) continue;
            const Item& blade = Item::GetItem(id);
            std::string name = inIcons ? blade.GetIconSprite(&file) : blade.GetBaseSprite(Gender::MALE, &file);
            if (seen.insert(name).second)
                ioWanted.push_back({"items", std::move(name), &inTables.items, std::string(id), "type"});
        }
    }
}

// The pieces the layered human is built from for every class: body and outfit in their three poses,
// head, both hands, mouth, pupils, hair (and its back piece) and headwear; the elite janitor's own suit.
// Headwear 0 is how the rows leave a class bare-headed; the wardrobe has no piece of that number.
void CollectHumans(const GameTables& inTables, std::vector<Wanted>& ioWanted) {
    const auto cosmetic = [](std::int32_t inId, CosmeticItemType inType) -> const CosmeticItem* {
        for (const CosmeticItem& item : CosmeticItem::items())
            if (item.id() == inId && item.type() == inType) return &item;
        return nullptr;
    };
    const std::string_view poses[] = {"_idle", "_atk1", "_atk2"};
    for (const auto& character : PlayerCharacterData::playerCollection()) {
        const std::string& id = character->id();
        const std::string gender = character->GetGenderString();
        const auto want = [&](std::string inName, std::string_view inKey) {
            ioWanted.push_back({"character", std::move(inName), &inTables.classes, id, std::string(inKey)});
        };
        const auto posed = [&](std::string_view inPiece, std::int32_t inNumber, std::string_view inKey) {
            for (std::string_view pose : poses) want(fmt::format("{}_{}_{}{}", inPiece, inNumber, gender, pose), inKey);
        };
        posed("body", character->body, "body");
        posed("outfit", character->outfit, "outfit");
        want(fmt::format("head_{}_{}", character->head, gender), "head");
        want(fmt::format("hand_{}_{}_left", character->hands, gender), "hands");
        want(fmt::format("hand_{}_{}_right", character->hands, gender), "hands");
        want(fmt::format("mouth_{}", character->mouth), "mouth");
        const CosmeticItem* eyes = cosmetic(character->eyes, CosmeticItemType::EYES);
        want(eyes ? eyes->GetSprite() : fmt::format("eyes_{}", character->eyes), "eyes");
        if (character->hair >= 0) {
            want(fmt::format("hair_{}", character->hair), "hair");
            const CosmeticItem* hair = cosmetic(character->hair, CosmeticItemType::HAIR);
            if (hair && hair->hasBackPiece()) want(fmt::format("hair_{}b", character->hair), "hair");
        }
        if (character->accessory > 0) want(fmt::format("accessory_{}", character->accessory), "accessory");
        if (id == "janitor") {
            posed("outfit", 21, "outfit");
            want("accessory_42", "accessory");
        }
    }
    for (std::string_view name : {"eyes_open", "eyes_blink"}) ioWanted.push_back({"character", std::string(name)});
}

// Every piece of the wardrobe under the name the game asks for, with its back piece. Skins and eyes of a
// defined colour are tinted swatches or the one pupil sprite, so only the colourless skin has a picture.
void CollectWardrobe(const GameTables& inTables, std::vector<Wanted>& ioWanted) {
    const auto& items = CosmeticItem::items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CosmeticItem& item = items[i];
        if (item.type() == CosmeticItemType::SKIN && item.hasDefinedColor()) continue;
        const auto row = static_cast<std::ptrdiff_t>(i);
        ioWanted.push_back({"character", item.GetSprite(), &inTables.cosmetics, {}, "id", row});
        const bool layered = item.type() == CosmeticItemType::HAIR || item.type() == CosmeticItemType::ACCESSORY;
        if (layered && item.hasBackPiece())
            ioWanted.push_back({"character", item.GetSprite() + "b", &inTables.cosmetics, {}, "has_back_piece", row});
    }
}

// The talking portraits: every class's three frames (menus show the first, the class screen all three),
// every speaker of the dialogue table with the frames the dialogue box plays for it, the primal bosses'
// one tinted portrait with its antlers and shoulders, the backdrop of every place a dialogue is set, the
// empty and the unknown seat, and the backings of the figure portraits.
void CollectPortraits(const GameTables& inTables, std::vector<Wanted>& ioWanted) {
    const auto want = [&ioWanted](std::string inName) { ioWanted.push_back({"ui", std::move(inName)}); };
    const auto frames = [&want](std::string_view inSpeaker, int inCount) {
        for (int frame = 1; frame <= inCount; ++frame) want(fmt::format("char_portrait_{}_{}", inSpeaker, frame));
    };
    for (const auto& character : PlayerCharacterData::playerCollection())
        for (int frame = 1; frame <= 3; ++frame)
            ioWanted.push_back({"ui", fmt::format("char_portrait_{}_{}", character->id(), frame), &inTables.classes,
                                character->id(), "id"});
    std::set<std::string> speakers;
    for (const auto& dialogue : NPCDialogue::dialogues())
        for (const std::string& line : dialogue->dialogueLines()) speakers.insert(line.substr(0, line.find('|')));
    for (const std::string& speaker : speakers) {
        if (speaker == "living_party_member") continue;  // a class of the party, drawn above
        if (speaker.starts_with("primal_boss_")) continue;
        // As the dialogue box plays them: the being four frames, the ancient evil and the stranger two.
        int count = 3;
        if (speaker == "interdimensional_being") count = 4;
        if (speaker == "ancient_evil" || speaker == "mystery") count = 2;
        frames(speaker, count);
    }
    frames("primal_boss_generic", 3);
    want("char_portrait_primal_boss_antler");
    want("char_portrait_primal_boss_shoulders");
    for (DialogueLocation location : EnumValues<DialogueLocation>()) {
        std::string name = "char_portrait_bg_" + std::string(EnumName(location));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        want(std::move(name));
    }
    for (std::string_view name :
         {"char_portrait_none", "char_portrait_mystery_1", "char_body_portrait_bg_1", "char_body_portrait_bg_2"})
        want(std::string(name));
}

std::string Lower(std::string inText) {
    std::transform(inText.begin(), inText.end(), inText.begin(), [](unsigned char c) { return std::tolower(c); });
    return inText;
}

// Frames of an animation the game plays by name: `name_1` .. `name_N`.
void WantFrames(std::vector<Wanted>& ioWanted, std::string_view inAtlas, std::string_view inName, int inCount,
                bool inFadesOut = false) {
    for (int frame = 1; frame <= inCount; ++frame)
        ioWanted.push_back({.atlas = std::string(inAtlas),
                            .name = fmt::format("{}_{}", inName, frame),
                            .mayBeBlank = inFadesOut && frame == inCount});
}

// One structure's exterior in a theme, with the pieces that theme lays over it: the arena's open gate
// (none when ruined) and the mailbox's look with mail waiting.
void WantExterior(std::vector<Wanted>& ioWanted, const StructureData& inStructure, std::string_view inTheme) {
    const std::string base = Lower(inStructure.id() + "_" + std::string(inTheme));
    ioWanted.push_back({"town", base});
    if (inStructure.id() == "ARENA" && inTheme != "RUINED") ioWanted.push_back({"town", base + "_open"});
    if (inStructure.id() == "MAILBOX") ioWanted.push_back({"town", base + "_unread"});
}

// The home town as the street first shows it: its sky and scenery, the street's ground and ends, every
// structure in its everyday look, the forges, the mended portal, the building site and the street's
// little animations.
void CollectHomeTown(std::vector<Wanted>& ioWanted) {
    const auto want = [&ioWanted](std::string inName) { ioWanted.push_back({"town", std::move(inName)}); };
    ioWanted.push_back({"not_atlassed", "sky_1"});
    for (std::string_view layer :
         {"clouds_far_1", "clouds_near_1", "mountains_far_1", "mountains_near_1", "mountain_1", "dungeon_1",
          "treeline_1", "ground_empty_1", "road_end_left", "road_end_right", "structure_under_construction",
          "portal_fixed", "blacksmith_shop_power_forge", "blacksmith_shop_omni_forge", "wizard_warp_spiral"})
        want(std::string(layer));
    for (const StructureData& structure : StructureData::structures())
        WantExterior(ioWanted, structure, StructureData::DEFAULT_THEME);
    WantFrames(ioWanted, "town", "dungeon_1", 3);
    WantFrames(ioWanted, "town", "portal_gem", 4);
    WantFrames(ioWanted, "town", "portal_inside", 4);
    WantFrames(ioWanted, "town", "arena_fire", 4);
    WantFrames(ioWanted, "town", "arena_fire_dark_lord", 4);
    WantFrames(ioWanted, "town", "mailbox_flag", 5);
    WantFrames(ioWanted, "ui", "btn_finish_build", 7);
}

// Every structure in every other look the customisation screen offers.
void CollectThemes(std::vector<Wanted>& ioWanted) {
    for (const StructureData& structure : StructureData::structures())
        for (std::string_view theme : {"RUINED", "LOW_REZ", "LOWEST_REZ", "REGAL", "DARK_LORD"})
            WantExterior(ioWanted, structure, theme);
}

// The tavern's room and all it holds: the fixed pieces, the fire, clock and gnomes, the keepsakes, the
// clutter and broken tables, a tap for the house and one a nectar, the kitchen's meals, every bar, stool,
// table and floor the shop sells; and the stables' paddock.
void CollectTavern(std::vector<Wanted>& ioWanted) {
    const auto want = [&ioWanted](std::string inName) { ioWanted.push_back({"tavern", std::move(inName)}); };
    for (std::string_view piece : {"wall", "window_1", "shelves", "bottles", "meats", "cask_big", "cask_small",
                                   "stairs", "foreground_piece", "recruiter_stand", "tap_default", "trinket_android",
                                   "trinket_ios", "trinket_steam", "junk_table_1", "junk_table_2"})
        want(std::string(piece));
    WantFrames(ioWanted, "tavern", "fireplace", 4);
    WantFrames(ioWanted, "tavern", "clock", 7);
    for (int gnome = 1; gnome <= 10; ++gnome) WantFrames(ioWanted, "tavern", fmt::format("gnome{}", gnome), 3);
    for (int junk = 1; junk <= 10; ++junk) want(fmt::format("junk_{}", junk));
    if (Purchasable::PurchasableExists(PurchaseId::KITCHEN))
        for (int meal = 1; meal <= Purchasable::GetPurchasable(PurchaseId::KITCHEN).maxLevel(); ++meal)
            want(fmt::format("bar_food{}", meal));
    for (const auto& nectar : Purchasable::GetPurchasablesFromCategory(PurchaseCategory::NECTAR))
        want("tap_" + Lower(nectar->id()));
    for (std::string_view category :
         {PurchaseCategory::TAVERN_STOOLS, PurchaseCategory::TAVERN_TABLES, PurchaseCategory::TAVERN_COUNTER})
        for (const auto& decor : Purchasable::GetPurchasablesFromCategory(category)) want(Lower(decor->id()));
    for (const auto& floor : Purchasable::GetPurchasablesFromCategory(PurchaseCategory::TAVERN_FLOOR))
        ioWanted.push_back({"not_atlassed", Lower(floor->id())});
    ioWanted.push_back({"not_atlassed", "stables_background"});
}

// The title's backdrop, the load screens' bottle, the primal vista of the bookend, what moves inside
// the path portals, and the boss scenes' prison (whole and at each crack) and the dark lord's escape portal.
void CollectScreens(std::vector<Wanted>& ioWanted) {
    for (std::string_view picture : {"bg_title", "load_bottle_liquid", "primal_vista", "path_portal"})
        ioWanted.push_back({"not_atlassed", std::string(picture)});
    for (std::string_view piece : {"load_bottle_back", "load_bottle"}) ioWanted.push_back({"ui", std::string(piece)});
    for (std::string_view piece :
         {"lords_prison", "lords_prison_mask", "dark_lord_portal_outer", "dark_lord_portal_inner_ring"})
        ioWanted.push_back({"adventure", std::string(piece)});
    for (int stage = 1; stage <= 4; ++stage)
        ioWanted.push_back({"not_atlassed", fmt::format("lords_prison_crack_{}", stage)});
}

// Every place a battle is fought, with the props the battle lays over some of them and the portal an
// alternative path opens.
void CollectPlaces(std::vector<Wanted>& ioWanted) {
    for (AdventureArea area : EnumValues<AdventureArea>()) {
        if (area == AdventureArea::NONE || area == AdventureArea::ALL_CASTLE || area == AdventureArea::ALL_PRIMAL)
            continue;
        ioWanted.push_back({"not_atlassed", "bg_" + Lower(std::string(EnumName(area)))});
    }
    ioWanted.push_back({"not_atlassed", "bg_gaia"});
    for (std::string_view prop : {"armory_foreground", "kitchen_floor_light", "bg_kitchen_details", "gaia_trees",
                                  "janitor_bucket", "janitor_sign", "throne_room_floor_destroyed_front",
                                  "throne_room_floor_destroyed_back", "cave_column", "path_warp_portal"})
        ioWanted.push_back({"adventure", std::string(prop)});
    for (std::string_view animation : {"kitchen_fire", "kitchen_soup", "kitchen_soup_bubble"})
        WantFrames(ioWanted, "adventure", animation, 4);
    WantFrames(ioWanted, "adventure", "torch_cavern", 5);
}

// The lords seated on the throne and getting up from it, each lord's first step into his teleport, and
// the janitor mopping with the glare he gives when he looks up.
void CollectThroneScenes(std::vector<Wanted>& ioWanted) {
    for (std::string_view lord :
         {"dark_lord", "darker_lord", "dark_lady", "light_lord", "vacation_lord", "darkest_lord"}) {
        WantFrames(ioWanted, "adventure", std::string(lord) + "_sit", 2);
        WantFrames(ioWanted, "adventure", std::string(lord) + "_getup", 2);
        if (lord != "dark_lord") ioWanted.push_back({"adventure", std::string(lord) + "_teleport_1"});
    }
    WantFrames(ioWanted, "adventure", "janitor_mop", 4);
    ioWanted.push_back({"adventure", "janitor_mop_glare"});
}

// The towns of the other dimensions, layer by layer as the street's table of dimensions names them, and
// every piece of scenery the customisation shop sells (clouds come as a far and a near strip).
void CollectOtherTowns(std::vector<Wanted>& ioWanted) {
    std::set<std::string> names;
    const auto layers = [&names](std::string_view inStem, std::initializer_list<int> inIds) {
        for (int id : inIds) names.insert(fmt::format("{}_{}", inStem, id));
    };
    layers("clouds_far", {2, 4, 5, 6, 8, 9, 10});
    layers("clouds_near", {2, 4, 5, 6, 8, 9, 10});
    layers("mountains_far", {2, 3, 4, 5, 7, 8, 10});
    layers("mountains_near", {3, 4, 5, 6, 8, 10});
    layers("dungeon", {2, 3, 4, 5, 6, 8, 9, 10});
    layers("treeline", {2, 3, 4, 5, 6, 7, 8, 9, 10});
    layers("ground_empty", {2, 3, 4, 5, 6, 7, 8, 9, 10});
    layers("mountain", {3, 4, 6, 8, 10});
    names.insert("fog_1");
    for (std::string_view category :
         {PurchaseCategory::TOWN_CLOUDS, PurchaseCategory::TOWN_MOUNTAINS_FAR, PurchaseCategory::TOWN_MOUNTAINS_NEAR,
          PurchaseCategory::TOWN_DUNGEON, PurchaseCategory::TOWN_TREES, PurchaseCategory::TOWN_GROUND})
        for (const auto& row : Purchasable::GetPurchasablesFromCategory(category)) {
            const std::string id = Lower(row->id());
            if (id.ends_with("_none")) continue;
            if (category == PurchaseCategory::TOWN_CLOUDS) {
                const std::string number = id.substr(id.find('_') + 1);
                names.insert("clouds_far_" + number);
                names.insert("clouds_near_" + number);
            } else {
                names.insert(id);
            }
        }
    for (std::string_view look : {"low_rez", "lowest_rez"})
        for (std::string_view end : {"road_end_left_", "road_end_right_"})
            names.insert(std::string(end) + std::string(look));
    for (const std::string& name : names) ioWanted.push_back({"town", name});
    for (int sky = 2; sky <= 10; ++sky) ioWanted.push_back({"not_atlassed", fmt::format("sky_{}", sky)});
    for (const auto& row : Purchasable::GetPurchasablesFromCategory(PurchaseCategory::TOWN_SKY))
        ioWanted.push_back({"not_atlassed", Lower(row->id())});
}

// Every effect the battle asks for by id: the flip-books of the effect table and the still of every
// other id.
void CollectEffects(std::vector<Wanted>& ioWanted) {
    for (std::string_view id : FX::All()) {
        if (const auto animation = EffectTable::FindAnimation(id)) {
            // A one-shot effect may end on a frame it has faded out of entirely.
            WantFrames(ioWanted, animation->atlas, EffectTable::AnimationName(id, *animation), animation->frames,
                       animation->loop == AnimationLoop::NONE);
        } else if (const FXStill still = EffectTable::StillFor(id); !still.sprite.empty()) {
            ioWanted.push_back({std::string(still.atlas), std::string(still.sprite)});
        }
    }
}

// The coins gold is broken into as it drops, the shards an ore bursts into and the pieces the lords'
// prison flies apart in.
void CollectShards(const GameTables& inTables, std::vector<Wanted>& ioWanted) {
    // The coins, largest first as the drop takes them, one sprite a value.
    for (int value : {1, 2, 5, 25, 100, 500, 1000, 5000, 25000, 50000, 100000, 250000, 1000000, 5000000})
        ioWanted.push_back({"core", fmt::format("denom_{}", value)});
    for (const auto& enemy : EnemyCharacterData::enemyCollectionList()) {
        if (!enemy->isOre()) continue;
        for (std::string_view size : {"s", "m", "l"})
            ioWanted.push_back(
                {"core", fmt::format("fx_shard_{}_{}", enemy->storageId, size), &inTables.enemies, enemy->id(), "id"});
    }
    for (int piece = 1; piece <= 3; ++piece)
        ioWanted.push_back({"adventure", fmt::format("lords_prison_shard_{}", piece)});
}

// Every skill's icon in its two sizes; the skills that work on their own share a good and a bad badge.
void CollectSkillIcons(std::vector<Wanted>& ioWanted) {
    std::set<std::string> names;
    for (std::string_view id : SkillId::validIds) {
        std::string name = IsPassiveSkill(id) ? (id == SkillId::MAGIC_INEPT ? "skill_static_bad" : "skill_static_good")
                                              : "skill_" + Lower(std::string(id));
        names.insert(name);
        names.insert(name + "_tiny");
    }
    for (const std::string& name : names) ioWanted.push_back({"ui", name});
}

// The shop's thumbnail of every row it sells but buildings and pets (which show their own pictures),
// the banner of the class each nectar unlocks, and the picture it shows for a row without its own.
void CollectShopIcons(std::vector<Wanted>& ioWanted) {
    for (const auto& row : Purchasable::GetAllPurchasables()) {
        if (row->category() == PurchaseCategory::STRUCTURE || row->category() == PurchaseCategory::PET) continue;
        ioWanted.push_back({"ui", "thumbnail_" + Lower(row->id())});
        if (row->category() == PurchaseCategory::NECTAR)
            ioWanted.push_back(
                {"ui", "banner_nectar_" + Lower(PlayerCharacterData::GetClassThatRequiresNectar(row->id()).id())});
    }
    ioWanted.push_back({"ui", "thumbnail_missing"});
}

// The chef's meals on the menu and flying at a foe, and every fish in the look of the water it came from.
void CollectMealsAndFish(std::vector<Wanted>& ioWanted) {
    for (const MealData& meal : MealData::meals())
        if (meal.id() != "MEAL_0") ioWanted.push_back({"ui", meal.GetSprite()});
    for (const FishData& fish : FishData::fish())
        for (AdventureArea area : EnumValues<AdventureArea>()) {
            if (area == AdventureArea::NONE || area == AdventureArea::ALL_CASTLE || area == AdventureArea::ALL_PRIMAL)
                continue;
            ioWanted.push_back({"items", fish.GetSprite(area)});
        }
}

// Every relic's bottle, and the first relic's mask of light.
void CollectRelics(std::vector<Wanted>& ioWanted) {
    for (const Relic& relic : Relic::relics()) ioWanted.push_back({"relics", "relic_" + relic.id()});
    ioWanted.push_back({"relics", "relic_1_mask"});
}

void CollectStatusesAndAchievements(std::vector<Wanted>& ioWanted) {
    for (StatusEffectType type : EnumValues<StatusEffectType>())
        ioWanted.push_back({"ui", StatusEffect::GetStatusEffectSprite(type).name});
    for (AchievementId achievement : EnumValues<AchievementId>())
        ioWanted.push_back({"ui", fmt::format("achievement_{}", static_cast<int>(achievement))});
}

std::vector<Family> Families(const GameTables& inTables) {
    const auto creatures = [&inTables](std::function<bool(const EnemyCharacterData&)> inWhich) {
        return [&inTables, inWhich](std::vector<Wanted>& ioWanted) { CollectCreatures(inTables, ioWanted, inWhich); };
    };
    const auto ofType = [&inTables](ItemType inType) {
        return [&inTables, inType](std::vector<Wanted>& ioWanted) { CollectOfType(inTables, ioWanted, inType); };
    };
    return {
        {"creatures of the castle", true,
         creatures([](const EnemyCharacterData& e) { return IsCastle(e) && !e.isOre() && !IsStoryFoe(e); }),
         Bounds::Held, "creature"},
        {"story foes of the castle", true,
         creatures([](const EnemyCharacterData& e) { return IsCastle(e) && IsStoryFoe(e); }), Bounds::Held, "creature"},
        {"creatures of the primal lands", true,
         creatures([](const EnemyCharacterData& e) { return !IsCastle(e) && !e.isOre() && !IsStoryFoe(e); }),
         Bounds::Held, "creature"},
        {"story foes of the primal lands", true,
         creatures([](const EnemyCharacterData& e) { return !IsCastle(e) && IsStoryFoe(e); }), Bounds::Held,
         "creature"},
        {"ore nodes", true, creatures([](const EnemyCharacterData& e) { return e.isOre(); }), Bounds::Held, "creature"},
        // A primal boss first stands in the field small, in a cloud of sparkles, before the flash that
        // brings it whole: the battle asks for its id with "_small".
        {"the primal bosses, small, before they rise", true,
         [&inTables](std::vector<Wanted>& ioWanted) {
             for (const auto& enemy : EnemyCharacterData::enemyCollectionList())
                 if (enemy->id().starts_with("primal_boss_"))
                     ioWanted.push_back({"enemy2", enemy->id() + "_small", &inTables.enemies, enemy->id(), "id"});
         },
         Bounds::Held, "creature"},
        {"weapons", true, ofType(ItemType::WEAPON), Bounds::Held, "item"},
        {"the dark lord's blade in the look of every lord", true,
         [&inTables](std::vector<Wanted>& ioWanted) { CollectLordBlades(inTables, ioWanted); }, Bounds::Held, "item"},
        // Weapons and suits are drawn for the figure; item lists, loot and rewards show their icons.
        {"weapon and armour icons", true,
         [&inTables](std::vector<Wanted>& ioWanted) {
             CollectItems(inTables, ioWanted, [](const Item& inItem, std::vector<std::string>& outNames) {
                 if (inItem.itemType() == ItemType::WEAPON || inItem.itemType() == ItemType::ARMOR)
                     outNames.push_back(inItem.GetIconSprite(nullptr));
             });
             CollectLordBlades(inTables, ioWanted, true);
         },
         Bounds::Held, "item"},
        {"shields", true, ofType(ItemType::SHIELD), Bounds::Held, "item"},
        {"accessories", true, ofType(ItemType::ACCESSORY), Bounds::Held, "item"},
        {"gems", true, ofType(ItemType::GEM), Bounds::Held, "item"},
        {"materials", true, ofType(ItemType::RESOURCE), Bounds::Held, "item"},
        {"armour on the male figure, with capes", true,
         [&inTables](std::vector<Wanted>& ioWanted) {
             CollectItems(inTables, ioWanted, [](const Item& inItem, std::vector<std::string>& outNames) {
                 if (inItem.itemType() != ItemType::ARMOR) return;
                 outNames.push_back(inItem.GetBaseSprite(Gender::MALE, nullptr));
                 outNames.push_back(inItem.GetAtk1Sprite(Gender::MALE));
                 outNames.push_back(inItem.GetAtk2Sprite(Gender::MALE));
                 if (inItem.FlagIsSet(ItemFlags::HAS_CAPE)) {
                     outNames.push_back(inItem.GetCapeIdleSprite());
                     outNames.push_back(inItem.GetCapeAtk1Sprite());
                     outNames.push_back(inItem.GetCapeAtk2Sprite());
                 }
             });
         }},
        {"armour on the female figure", true,
         [&inTables](std::vector<Wanted>& ioWanted) {
             CollectItems(inTables, ioWanted, [](const Item& inItem, std::vector<std::string>& outNames) {
                 if (inItem.itemType() != ItemType::ARMOR) return;
                 outNames.push_back(inItem.GetBaseSprite(Gender::FEMALE, nullptr));
                 outNames.push_back(inItem.GetAtk1Sprite(Gender::FEMALE));
                 outNames.push_back(inItem.GetAtk2Sprite(Gender::FEMALE));
             });
         }},
        {"the human's pieces for every class", true,
         [&inTables](std::vector<Wanted>& ioWanted) { CollectHumans(inTables, ioWanted); }},
        {"hair, headwear, eyes and skins of the wardrobe", true,
         [&inTables](std::vector<Wanted>& ioWanted) { CollectWardrobe(inTables, ioWanted); }},
        {"talking portraits and their backdrops", true,
         [&inTables](std::vector<Wanted>& ioWanted) { CollectPortraits(inTables, ioWanted); }},
        {"pets, three frames each", true,
         [](std::vector<Wanted>& ioWanted) {
             for (const PetData& pet : PetData::pets()) {
                 // The base sprite is the first of three frames, named from 1.
                 const SpriteRef first = pet.GetBaseSprite();
                 const std::string stem = first.name.substr(0, first.name.size() - 1);
                 for (int frame = 1; frame <= 3; ++frame)
                     ioWanted.push_back({std::string(first.atlas), stem + std::to_string(frame), nullptr, {}, {}});
             }
         },
         Bounds::Held, "pet"},
        {"the home town: scenery, buildings and the street's animations", true, CollectHomeTown},
        {"the structures in their other five looks", true, CollectThemes},
        {"the towns of the other dimensions and the scenery the shop sells", true, CollectOtherTowns},
        {"the tavern, its furniture in every style, and the stables", true, CollectTavern},
        {"the title, the load screens, the primal vista, the prison and the escape portal", true, CollectScreens},
        {"the battle's places and their props", true, CollectPlaces},
        {"the lords on the throne and the janitor at his mop", true, CollectThroneScenes},
        {"the loot icon's backings, frames and level badges", true,
         [](std::vector<Wanted>& ioWanted) {
             for (std::string_view name : {"item_backing", "item_backing_recipe", "item_backing_mythic"})
                 ioWanted.push_back({"ui", std::string(name), nullptr, {}, {}});
             for (Rarity rarity : EnumValues<Rarity>()) {
                 std::string name = "item_frame_" + std::string(EnumName(rarity));
                 std::transform(name.begin(), name.end(), name.begin(),
                                [](unsigned char c) { return std::tolower(c); });
                 ioWanted.push_back({"ui", std::move(name), nullptr, {}, {}});
             }
             // Levels 2 to 10, and 11 for a plated item.
             for (int level = 2; level <= 11; ++level)
                 ioWanted.push_back({"ui", "item_lvl_" + std::to_string(level), nullptr, {}, {}});
         }},
        {"the battle's effects", true, CollectEffects, Bounds::Held},
        {"coins, ore shards and the prison's shards", true,
         [&inTables](std::vector<Wanted>& ioWanted) { CollectShards(inTables, ioWanted); }, Bounds::Counted},
        {"skill icons, large and tiny", true, CollectSkillIcons, Bounds::Held, "icon"},
        {"status icons and achievements", true, CollectStatusesAndAchievements, Bounds::Held, "icon"},
        {"the shop's thumbnails", true, CollectShopIcons, Bounds::Counted, "thumbnail"},
        {"the chef's meals and the fish of every water", true, CollectMealsAndFish, Bounds::Held, "item"},
        {"relics", true, CollectRelics, Bounds::Held, "relic"},
    };
}

void Report(const Wanted& inWanted, std::string inMessage, Findings& ioFindings) {
    const std::ptrdiff_t row =
        inWanted.row >= 0 ? inWanted.row : (inWanted.table ? inWanted.table->Find(inWanted.rowId) : -1);
    if (row >= 0)
        ioFindings.Add(*inWanted.table, static_cast<std::size_t>(row), inWanted.key, std::move(inMessage));
    else
        ioFindings.AddForFile("assets/art/" + inWanted.atlas, std::move(inMessage));
}

}  // namespace

ArtNames ReadArtNames(const std::filesystem::path& inArtFolder) {
    ArtNames names;
    std::error_code error;
    for (const auto& folder : std::filesystem::directory_iterator(inArtFolder, error)) {
        if (!folder.is_directory() || folder.path().filename() == "shared") continue;
        std::set<std::string>& drawn = names[folder.path().filename().string()];
        // The baker takes every source under the atlas's folder, sub-folders included.
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
            if (!file.is_regular_file() || file.path().extension() != ".art") continue;
            std::ifstream in(file.path());
            for (std::string line; std::getline(in, line);) {
                if (line.rfind("sprite ", 0) != 0) continue;
                std::istringstream words(line.substr(7));
                std::string name, w, h, word;
                words >> name >> w >> h;
                int frames = 1, first = 0;
                bool numbered = false;
                while (words >> word) {
                    if (word.rfind("frames=", 0) == 0) frames = std::atoi(word.c_str() + 7), numbered = true;
                    if (word.rfind("first=", 0) == 0) first = std::atoi(word.c_str() + 6), numbered = true;
                }
                if (!numbered) drawn.insert(name);
                for (int i = 0; numbered && i < frames; ++i) drawn.insert(name + "_" + std::to_string(first + i));
            }
        }
    }
    return names;
}

void CheckArt(const GameTables& inTables, const ArtNames& inArt, const Pictures& inPictures, Findings& ioFindings,
              std::vector<std::string>& ioNotes, bool inListEveryName) {
    const auto drawn = [&inArt](const Wanted& inWanted) {
        const auto atlas = inArt.find(inWanted.atlas);
        return atlas != inArt.end() && atlas->second.contains(inWanted.name);
    };
    const auto facts = [&inPictures](const Wanted& inWanted) -> const PictureFacts* {
        const auto atlas = inPictures.find(inWanted.atlas);
        if (atlas == inPictures.end()) return nullptr;
        const auto found = atlas->second.find(inWanted.name);
        return found == atlas->second.end() ? nullptr : &found->second;
    };
    // A likeness group's pictures by digest, across families: the first name that showed each.
    std::map<std::string_view, std::map<std::uint64_t, const Wanted*>> likenesses;
    std::vector<std::vector<Wanted>> kept;
    for (const Family& family : Families(inTables)) {
        std::vector<Wanted>& wanted = kept.emplace_back();
        family.collect(wanted);
        std::size_t missing = 0, faulty = 0, cut = 0;
        std::string firstMissing, firstCut;
        std::set<std::string> seen;
        std::vector<std::string> details;
        const auto fault = [&](const Wanted& inWanted, std::string inMessage) {
            ++faulty;
            if (family.held)
                Report(inWanted, std::move(inMessage), ioFindings);
            else if (inListEveryName)
                details.push_back("art:   " + std::move(inMessage));
        };
        for (const Wanted& want : wanted) {
            if (!seen.insert(want.atlas + "/" + want.name).second) continue;  // asked for by several rows
            if (!drawn(want)) {
                ++missing;
                if (firstMissing.empty()) firstMissing = want.name;
                if (family.held)
                    Report(want,
                           fmt::format("the atlas {} draws no {}, which the game asks for", want.atlas, want.name),
                           ioFindings);
                else if (inListEveryName)
                    details.push_back(fmt::format("art:   missing {}/{}", want.atlas, want.name));
                continue;
            }
            const PictureFacts* picture = facts(want);
            if (!picture) continue;  // its folder could not be painted; that error is reported already
            if (picture->blank && !want.mayBeBlank) {
                fault(want, fmt::format("{}/{} paints nothing", want.atlas, want.name));
                continue;
            }
            // An outline that runs one pixel past the edge is lost quietly; more is a drawing cut in two.
            if (family.bounds != Bounds::Free && picture->reach > 1) {
                std::string message =
                    fmt::format("{}/{} is cut off by its canvas: {} pixels lost, up to {} past the {} edge", want.atlas,
                                want.name, picture->beyond, picture->reach, picture->sides);
                if (family.bounds == Bounds::Held) {
                    fault(want, std::move(message));
                } else {
                    if (cut++ == 0) firstCut = want.name;
                    if (inListEveryName) details.push_back("art:   " + std::move(message));
                }
            }
            if (family.likeness.empty()) continue;
            auto [first, isNew] = likenesses[family.likeness].emplace(picture->digest, &want);
            const PictureFacts* other = isNew ? nullptr : facts(*first->second);
            // An item drawn the same in hand and in a list may have its own picture as its icon.
            const bool ownIcon = want.name == first->second->name + "_icon";
            if (other && other->sprite != picture->sprite && !ownIcon)
                fault(want, fmt::format("{}/{} is the very picture of {}/{}", want.atlas, want.name,
                                        first->second->atlas, first->second->name));
        }
        if (!family.held)
            ioNotes.push_back(
                missing + faulty == 0
                    ? fmt::format("art: {}: all {} drawn; hold the family to them", family.name, seen.size())
                    : fmt::format("art: {}: {} of {} still to draw{}{}", family.name, missing, seen.size(),
                                  firstMissing.empty() ? "" : " (the first: " + firstMissing + ")",
                                  faulty ? fmt::format(", {} to mend", faulty) : ""));
        if (cut > 0)
            ioNotes.push_back(fmt::format("art: {}: {} pictures cut off by their canvas (the first: {})", family.name,
                                          cut, firstCut));
        ioNotes.insert(ioNotes.end(), details.begin(), details.end());
    }
    // A creature drawn with more frames than its row plays has the two out of step.
    for (const auto& enemy : EnemyCharacterData::enemyCollectionList()) {
        const Wanted extra{CreatureAtlas(*enemy), enemy->id() + "_" + std::to_string(enemy->frames), &inTables.enemies,
                           enemy->id(), "frames"};
        if (drawn(extra))
            Report(extra,
                   fmt::format("the atlas {} draws {}, a frame beyond the {} its row plays", extra.atlas, extra.name,
                               enemy->frames),
                   ioFindings);
    }
}

}  // namespace brim::check
