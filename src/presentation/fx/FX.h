/*
 * Gives effect ids compile-time names, so that a slip in a constant's name stops the build. A slip
 * in the text itself would not: the effect table takes any string and falls back to a still sprite
 * of that name. An id is passed to EffectTable::FindAnimation, then to StillFor if nothing was
 * found, and it is matched by its characters, not by its address. The constants and the array
 * returned by All() have to be kept in step by hand.
 */
#pragma once
// The ids of the sprite effects. Each is its own name in lower case, except SMOKE_SWIRL_MED and
// LORD_TELEPORT. An id the effect table does not list is the still sprite "fx_" + id of the core atlas,
// so a new plain effect needs no code, only its picture.

#include <array>
#include <string_view>

namespace brim {

// There are 117 constants and All() promises an array of 117, so adding or removing one means
// changing that size as well as the list behind it.
class FX {
public:
    // Just a holder of constants; no object of it can be made.
    FX() = delete;

    // The first of the series carries no number, so a name built as "particle_" plus a counter has
    // to start at 2. None of the eighteen is in the table; each is a still, such as
    // "fx_particle_7".
    static constexpr std::string_view PARTICLE = "particle";
    static constexpr std::string_view PARTICLE_2 = "particle_2";
    static constexpr std::string_view PARTICLE_3 = "particle_3";
    static constexpr std::string_view PARTICLE_4 = "particle_4";
    static constexpr std::string_view PARTICLE_5 = "particle_5";
    static constexpr std::string_view PARTICLE_6 = "particle_6";
    static constexpr std::string_view PARTICLE_7 = "particle_7";
    static constexpr std::string_view PARTICLE_8 = "particle_8";
    static constexpr std::string_view PARTICLE_9 = "particle_9";
    static constexpr std::string_view PARTICLE_10 = "particle_10";
    static constexpr std::string_view PARTICLE_11 = "particle_11";
    static constexpr std::string_view PARTICLE_12 = "particle_12";
    static constexpr std::string_view PARTICLE_13 = "particle_13";
    static constexpr std::string_view PARTICLE_14 = "particle_14";
    static constexpr std::string_view PARTICLE_15 = "particle_15";
    static constexpr std::string_view PARTICLE_16 = "particle_16";
    static constexpr std::string_view PARTICLE_17 = "particle_17";
    static constexpr std::string_view PARTICLE_18 = "particle_18";
    // The explosions are separate flip-books with lengths of their own: 4, 6 and 17 frames at a
    // twelfth of a second, so EXPLOSION_1 runs for about 1.4 s.
    static constexpr std::string_view EXPLOSION_TINY = "explosion_tiny";
    static constexpr std::string_view EXPLOSION_SMALL = "explosion_small";
    static constexpr std::string_view EXPLOSION_1 = "explosion_1";
    // The four variants share one timing, 8 frames at an eighteenth of a second or about 0.44 s,
    // so one can replace another without upsetting a sequence.
    static constexpr std::string_view AIR_EXPLOSION_1 = "air_explosion_1";
    static constexpr std::string_view AIR_EXPLOSION_2 = "air_explosion_2";
    static constexpr std::string_view AIR_EXPLOSION_3 = "air_explosion_3";
    static constexpr std::string_view AIR_EXPLOSION_4 = "air_explosion_4";
    // Its own row with 7 frames, about 0.39 s, slightly shorter than the four before it.
    static constexpr std::string_view AIR_EXPLOSION_END = "air_explosion_end";
    static constexpr std::string_view EXCLAMATION = "exclamation";
    // The text ends in "_m", so the picture must be called "fx_smoke_swirl_m"; spelling the id out
    // to match the constant would ask for another sprite.
    static constexpr std::string_view SMOKE_SWIRL_MED = "smoke_swirl_m";
    static constexpr std::string_view SMOKE_POOF = "smoke_poof";
    static constexpr std::string_view DUST_POOF = "dust_poof";
    static constexpr std::string_view RADIAL_BURST = "radial_burst";
    static constexpr std::string_view SONIC_BURST = "sonic_burst";
    static constexpr std::string_view STAR_BURST = "star_burst";
    static constexpr std::string_view STAR_TWINKLE = "star_twinkle";
    static constexpr std::string_view TALK_BUBBLE = "talk_bubble";
    static constexpr std::string_view HIT = "hit";
    static constexpr std::string_view HIT_BIG = "hit_big";
    static constexpr std::string_view SLASH = "slash";
    static constexpr std::string_view SLASH_X = "slash_x";
    static constexpr std::string_view SLASH_MED = "slash_med";
    static constexpr std::string_view SLASH_LARGE = "slash_large";
    static constexpr std::string_view SLASH_HORIZONTAL_MED = "slash_horizontal_med";
    // A flip-book of its own, not a frame of the one above: 2 frames against 4, so it is over in
    // half the time.
    static constexpr std::string_view SLASH_HORIZONTAL_MED_2 = "slash_horizontal_med_2";
    static constexpr std::string_view SLASH_HORIZONTAL_LARGE = "slash_horizontal_large";
    static constexpr std::string_view SLASH_SWORD = "slash_sword";
    static constexpr std::string_view CLAW = "claw";
    static constexpr std::string_view MEGA_CLAW = "mega_claw";
    static constexpr std::string_view OMNISLASH = "omnislash";
    static constexpr std::string_view CROSSCUT = "crosscut";
    static constexpr std::string_view TONGUE = "tongue";
    // Set to YOYO over 3 frames, whereas WEB has 8 frames and no loop.
    static constexpr std::string_view WEB_BALL = "web_ball";
    static constexpr std::string_view WEB = "web";
    static constexpr std::string_view SMASH_1 = "smash_1";
    static constexpr std::string_view CLINK_1 = "clink_1";
    static constexpr std::string_view CLINK_2 = "clink_2";
    // Neither ring is in the table, so both are stills with no duration to wait for.
    static constexpr std::string_view RING = "ring";
    static constexpr std::string_view RING_MED = "ring_med";
    static constexpr std::string_view EYE_LASER = "eye_laser";
    // Shows "fx_player_loot_bag_1", the opening frame of PLAYER_LOOT_BAG, so renaming that frame
    // changes both effects.
    static constexpr std::string_view ITEM_BAG = "item_bag";
    // This bag and the three after it have table rows because their sprites lack the "fx_" prefix;
    // without a row the lookup would give "fx_item_bag_uncommon".
    static constexpr std::string_view ITEM_BAG_UNCOMMON = "item_bag_uncommon";
    static constexpr std::string_view ITEM_BAG_RARE = "item_bag_rare";
    static constexpr std::string_view ITEM_BAG_LEGENDARY = "item_bag_legendary";
    static constexpr std::string_view ITEM_BAG_MYTHIC = "item_bag_mythic";
    static constexpr std::string_view PLAYER_LOOT_BAG = "player_loot_bag";
    // Drawn at an alpha of 0.6, the one still in the table that is not fully opaque.
    static constexpr std::string_view ITEM_BAG_SHADOW = "item_bag_shadow";
    static constexpr std::string_view GOLD_DENOMINATION = "gold_denomination";
    static constexpr std::string_view SPARKLE = "sparkle";
    static constexpr std::string_view SPARKLE_BIG_1 = "sparkle_big_1";
    static constexpr std::string_view SPARKLE_BIG_2 = "sparkle_big_2";
    static constexpr std::string_view BUBBLE = "bubble";
    static constexpr std::string_view DARK_BALL = "dark_ball";
    // A still, unlike DARK_BALL and FIREBALL on either side of it, which are flip-books.
    static constexpr std::string_view GLOW_BALL = "glow_ball";
    static constexpr std::string_view FIREBALL = "fireball";
    // A single sprite, while DARK_FLAME below is a flip-book of 14 frames lasting about 1.17 s.
    static constexpr std::string_view DARK_FLAME_BALL = "dark_flame_ball";
    static constexpr std::string_view DARK_FLAME = "dark_flame";
    static constexpr std::string_view LIGHTNING_BOLT = "lightning_bolt";
    static constexpr std::string_view WIND = "wind";
    static constexpr std::string_view BRICK_SPIN = "brick_spin";
    // Four separate stills, although "fx_fizz_bubble_1" to "fx_fizz_bubble_4" look like the frames
    // of one animation; the caller picks one.
    static constexpr std::string_view FIZZ_BUBBLE_1 = "fizz_bubble_1";
    static constexpr std::string_view FIZZ_BUBBLE_2 = "fizz_bubble_2";
    static constexpr std::string_view FIZZ_BUBBLE_3 = "fizz_bubble_3";
    static constexpr std::string_view FIZZ_BUBBLE_4 = "fizz_bubble_4";
    static constexpr std::string_view SPLASH = "splash";
    // The table points this at "fx_rubble_med", the same picture RUBBLE_MED reaches through the
    // default rule.
    static constexpr std::string_view ROCK = "rock";
    static constexpr std::string_view DROPLET = "droplet";
    static constexpr std::string_view RUBBLE_MED = "rubble_med";
    static constexpr std::string_view RUBBLE_SMALL = "rubble_small";
    static constexpr std::string_view RUBBLE_TINY = "rubble_tiny";
    static constexpr std::string_view CRYSTAL_BOULDER = "crystal_boulder";
    static constexpr std::string_view BONE = "bone";
    static constexpr std::string_view BONE_SPLINTER = "bone_splinter";
    static constexpr std::string_view DART = "dart";
    static constexpr std::string_view FEATHER = "feather";
    static constexpr std::string_view KNIFE = "knife";
    // The quickest flip-book in the table: two frames of a sixtieth of a second each.
    static constexpr std::string_view LASER = "laser";
    // The still nail; NAIL_WOBBLE is a separate id with 5 frames, so going from one to the other
    // means changing the effect's id.
    static constexpr std::string_view NAIL = "nail";
    static constexpr std::string_view NAIL_WOBBLE = "nail_wobble";
    static constexpr std::string_view NOXIN = "noxin";
    static constexpr std::string_view METEOR = "meteor";
    static constexpr std::string_view GHOST = "ghost";
    static constexpr std::string_view SKULLBASH = "skullbash";
    static constexpr std::string_view JUDGEMENT = "judgement";
    static constexpr std::string_view MARK = "mark";
    static constexpr std::string_view QUEST_COMPLETE = "quest_complete";
    static constexpr std::string_view QUEST_ACCEPT = "quest_accept";
    static constexpr std::string_view KEY = "key";
    static constexpr std::string_view FORETELL = "foretell";
    static constexpr std::string_view EVISCERATE = "eviscerate";
    static constexpr std::string_view TAUNT = "taunt";
    static constexpr std::string_view RAIN_DROP = "rain_drop";
    static constexpr std::string_view DOORSLAM = "doorslam";
    static constexpr std::string_view CONSTRICT_FRONT = "constrict_front";
    static constexpr std::string_view WATER_SPOUT = "water_spout";
    static constexpr std::string_view SOLAR_BEAM = "solar_beam";
    // Has a table row so that the lookup does not fall through to "fx_custom_sprite"; the caller
    // has to supply the picture.
    static constexpr std::string_view CUSTOM_SPRITE = "custom_sprite";
    // Taken from the items atlas under that atlas's own sprite name, so it needs no "fx_wood"
    // picture.
    static constexpr std::string_view WOOD = "wood";
    // Its four frames come from the adventure atlas, named "dark_lord_teleport_1" to
    // "dark_lord_teleport_4" without the prefix.
    static constexpr std::string_view LORD_TELEPORT = "dark_lord_teleport";

    // Every id, in declaration order.
    static const std::array<std::string_view, 117>& All();
};

}  // namespace brim
