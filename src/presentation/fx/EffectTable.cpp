/*
 * Answers two questions about an effect id: which flip-book it plays, and, failing that, which
 * single sprite it shows. Two hand-written tables, one of timings with the ids that share them and
 * one of fixed sprites, are folded on first use into one sorted index that is only read
 * afterwards. FindAnimation comes first, and its nullopt sends the caller on to StillFor, which
 * has an answer for any id. StillFor does not look at the animations, so asking it about an
 * animated id yields a plain sprite name instead of an error.
 */
#include "presentation/fx/EffectTable.h"

#include <map>
#include <vector>

namespace brim {

namespace {

using enum AnimationLoop;

// The ids are views, not copies, so they must point at text that lives as long as the program, as
// the literals below do.
struct AnimationRow {
    FXAnimation animation;
    std::vector<std::string_view> ids;
};

// Seconds per frame, so twelve and eighteen frames a second: four frames at TWELFTH take a third
// of a second for one pass.
constexpr float TWELFTH = 1.f / 12.f;
constexpr float EIGHTEENTH = 1.f / 18.f;

// One row a timing; the ids of a row share it.
const std::vector<AnimationRow>& AnimationRows() {
    // The designated fields must keep the order in which FXAnimation declares them. A row without
    // an atlas takes "core"; dark_lord_teleport alone names another. One pass lasts delay times
    // frames: noxin has 21 frames of 0.05 s, so 1.05 s.
    static const std::vector<AnimationRow> rows = {
        {{.loop = NONE, .delay = 0.05f, .frames = 9}, {"eviscerate"}},
        {{.loop = NONE, .delay = 0.05f, .frames = 21}, {"noxin"}},
        {{.loop = NONE, .delay = EIGHTEENTH, .frames = 7}, {"air_explosion_end"}},
        {{.loop = NONE, .delay = EIGHTEENTH, .frames = 8},
         {"air_explosion_1", "air_explosion_2", "air_explosion_3", "air_explosion_4"}},
        {{.loop = NONE, .delay = 0.0625f, .frames = 5}, {"doorslam"}},
        {{.loop = NONE, .delay = 0.0625f, .frames = 7}, {"solar_beam"}},
        {{.loop = NONE, .delay = TWELFTH, .frames = 2}, {"slash_horizontal_med_2", "slash_med"}},
        {{.loop = NONE, .delay = TWELFTH, .frames = 3},
         {"claw", "slash_horizontal_large", "slash_large", "slash_x", "smash_1"}},
        {{.loop = NONE, .delay = TWELFTH, .frames = 4},
         {"clink_1", "clink_2", "explosion_tiny", "slash_horizontal_med", "sonic_burst", "star_burst"}},
        {{.loop = NONE, .delay = TWELFTH, .frames = 5}, {"judgement", "nail_wobble", "radial_burst"}},
        {{.loop = NONE, .delay = TWELFTH, .frames = 6}, {"explosion_small", "smoke_poof", "splash"}},
        {{.loop = NONE, .delay = TWELFTH, .frames = 7}, {"eye_laser"}},
        {{.loop = NONE, .delay = TWELFTH, .frames = 8}, {"brick_spin", "lightning_bolt", "web"}},
        {{.loop = NONE, .delay = TWELFTH, .frames = 9}, {"mark"}},
        {{.loop = NONE, .delay = TWELFTH, .frames = 10}, {"dust_poof"}},
        {{.loop = NONE, .delay = TWELFTH, .frames = 14}, {"dark_flame"}},
        {{.loop = NONE, .delay = TWELFTH, .frames = 17}, {"explosion_1"}},
        {{.loop = NONE, .delay = 0.1f, .frames = 2}, {"mega_claw"}},
        {{.loop = NONE, .delay = 0.1f, .frames = 3}, {"slash_sword", "sparkle"}},
        {{.loop = NONE, .delay = 0.1f, .frames = 4}, {"hit_big", "slash", "tongue"}},
        {{.loop = NONE, .delay = 0.1f, .frames = 5}, {"crosscut", "hit"}},
        {{.loop = NONE, .delay = 0.1f, .frames = 6}, {"omnislash"}},
        {{.loop = NONE, .delay = 0.125f, .frames = 8}, {"foretell"}},
        {{.loop = NONE, .delay = TWELFTH, .frames = 4, .atlas = "adventure"}, {"dark_lord_teleport"}},
        {{.loop = FORWARD, .delay = 1.f / 60.f, .frames = 2}, {"laser"}},
        {{.loop = FORWARD, .delay = 0.0625f, .frames = 3}, {"water_spout"}},
        {{.loop = FORWARD, .delay = 0.0625f, .frames = 4}, {"constrict_front"}},
        {{.loop = FORWARD, .delay = TWELFTH, .frames = 4}, {"fireball", "meteor", "skullbash"}},
        {{.loop = FORWARD, .delay = TWELFTH, .frames = 6}, {"taunt"}},
        {{.loop = FORWARD, .delay = TWELFTH, .frames = 16}, {"key"}},
        {{.loop = FORWARD, .delay = 0.125f, .frames = 2}, {"ghost"}},
        {{.loop = FORWARD, .delay = 0.3f, .frames = 4}, {"talk_bubble"}},
        {{.loop = YOYO, .delay = EIGHTEENTH, .frames = 3}, {"dark_ball"}},
        {{.loop = YOYO, .delay = EIGHTEENTH, .frames = 7}, {"bubble"}},
        {{.loop = YOYO, .delay = 0.06f, .frames = 9}, {"exclamation"}},
        {{.loop = YOYO, .delay = 0.1f, .frames = 3}, {"web_ball", "wind"}},
        {{.loop = YOYO, .delay = 0.1f, .frames = 4}, {"player_loot_bag"}},
        {{.loop = YOYO, .delay = 0.125f, .frames = 5}, {"star_twinkle"}},
        {{.loop = YOYO_ONCE, .delay = 0.125f, .frames = 5}, {"sparkle_big_1", "sparkle_big_2"}},
    };
    return rows;
}

// Needed just for ids whose sprite, atlas or alpha differs from what StillFor would make up, or
// whose sprite is left to the caller.
struct StillRow {
    std::string_view id;
    FXStill still;
};

const std::vector<StillRow>& StillRows() {
    // Names here are used exactly as written, with no "fx_" put in front. That is why item_bag can
    // borrow the first frame of the player_loot_bag flip-book, and item_bag_rare a sprite without
    // the prefix.
    static const std::vector<StillRow> rows = {
        {"item_bag", {.sprite = "fx_player_loot_bag_1"}},
        {"item_bag_uncommon", {.sprite = "item_bag_uncommon"}},
        {"item_bag_rare", {.sprite = "item_bag_rare"}},
        {"item_bag_legendary", {.sprite = "item_bag_legendary"}},
        {"item_bag_mythic", {.sprite = "item_bag_mythic"}},
        {"item_bag_shadow", {.sprite = "_shadow01", .alpha = 0.6f}},
        {"rock", {.sprite = "fx_rubble_med"}},
        {"dark_flame_ball", {.sprite = "fx_dark_flame_ball"}},
        {"rain_drop", {.sprite = "fx_rain_drop"}},
        {"wood", {.atlas = "items", .sprite = "i45"}},
        {"custom_sprite", {.sprite = ""}},
        {"gold_denomination", {.sprite = ""}},
    };
    return rows;
}

// The keys are views of the tables' literals. The two maps are separate, so an id entered in both
// tables would raise no complaint.
struct Index {
    std::map<std::string_view, FXAnimation, std::less<>> animations;
    std::map<std::string_view, FXStill, std::less<>> stills;
};

const Index& TheIndex() {
    // Built once, at the first lookup, so it is complete even if that lookup comes from another
    // file's static initialisation.
    static const Index index = [] {
        Index made;
        for (const AnimationRow& row : AnimationRows()) {
            // emplace keeps the entry already there: if an id stood in two rows, the earlier row
            // would win silently.
            for (std::string_view id : row.ids) made.animations.emplace(id, row.animation);
        }
        for (const StillRow& row : StillRows()) made.stills.emplace(row.id, row.still);
        return made;
    }();
    return index;
}

}  // namespace

std::optional<FXAnimation> EffectTable::FindAnimation(std::string_view inId) {
    const auto& animations = TheIndex().animations;
    auto found = animations.find(inId);
    if (found == animations.end()) return std::nullopt;
    return found->second;
}

// The returned sprite is a view, either of a table literal or of a string in the cache below.
// Cached strings are not erased, and a map does not move its nodes as it grows, so earlier results
// stay valid.
FXStill EffectTable::StillFor(std::string_view inId) {
    const auto& stills = TheIndex().stills;
    if (auto found = stills.find(inId); found != stills.end()) return found->second;
    // The default names a sprite built on the spot; the string lives in a cache of its own.
    static std::map<std::string, std::string, std::less<>> names;
    // Transparent comparison finds the view without building a string; one is made only at an id's
    // first request. "feather" is stored once as "fx_feather" and reused from then on.
    auto named = names.find(inId);
    if (named == names.end()) named = names.emplace(std::string(inId), "fx_" + std::string(inId)).first;
    return FXStill{.sprite = named->second};
}

// Gives the stem without a frame number: "fx_fireball" for a core animation, plain
// "dark_lord_teleport" for the adventure atlas.
std::string EffectTable::AnimationName(std::string_view inId, const FXAnimation& inAnimation) {
    return (inAnimation.atlas == "core" ? "fx_" : "") + std::string(inId);
}

}  // namespace brim
