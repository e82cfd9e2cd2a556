/*
 * Holds each enemy id once as a compile-time text view, then gathers the same constants in
 * validIds, so that a spelling is changed in one place and the list follows. The ids are plain
 * std::string_view, as the CharId constants are, so the compiler cannot tell an enemy from a
 * character or from other text; only the content counts. The views point at string literals, which
 * live as long as the program, so copies of them stay valid. A new id needs its constant, its
 * entry in validIds and a higher array count.
 */
#pragma once
// The enemies of the enemy table that the code names; each id is the constant's name in lower case.

#include <array>
#include <string_view>

namespace brim::EnemyId {

// First here and first in validIds, whose entries follow the order of these declarations: rat is
// at index 0, mushroom at 1. The index is only a place in the list; the id is the text.
inline constexpr std::string_view RAT = "rat";
inline constexpr std::string_view MUSHROOM = "mushroom";
inline constexpr std::string_view CAVE_TROLL = "cave_troll";
inline constexpr std::string_view TUNNELER = "tunneler";
// One id can contain another: "ghost_dragon" ends in "dragon", and "uberjailer" in "jailer".
// Compare ids whole, since a search for part of the text would take one enemy for another.
inline constexpr std::string_view DRAGON = "dragon";
inline constexpr std::string_view GORGON = "gorgon";
inline constexpr std::string_view FLY = "fly";
inline constexpr std::string_view FRIENDLY_GHOST = "friendly_ghost";
inline constexpr std::string_view HAMNIBAL = "hamnibal";
inline constexpr std::string_view GUARD = "guard";
inline constexpr std::string_view JAILER = "jailer";
inline constexpr std::string_view BRUTE = "brute";
inline constexpr std::string_view GHOST_DRAGON = "ghost_dragon";
inline constexpr std::string_view ABOMINATION = "abomination";
inline constexpr std::string_view RADISH = "radish";
inline constexpr std::string_view EGGPLANT = "eggplant";
inline constexpr std::string_view CARROT = "carrot";
inline constexpr std::string_view GLAZED_GUARDIAN = "glazed_guardian";
// Distinct from CharId::CHEF, whose text is "chef"; a comparison between the two is false.
inline constexpr std::string_view IRON_CHEF = "iron_chef";
inline constexpr std::string_view PROTEIN_CHEF = "protein_chef";
inline constexpr std::string_view BACON_SOURCE = "bacon_source";
inline constexpr std::string_view PIKE_KNIGHT = "pike_knight";
inline constexpr std::string_view PIT_CHAMPION = "pit_champion";
inline constexpr std::string_view LANCER = "lancer";
inline constexpr std::string_view DRAGOON = "dragoon";
inline constexpr std::string_view SKULL_COMMANDER = "skull_commander";
// One word in the constant and in the text alike, so the lower-case rule still holds;
// "uber_jailer" would match nothing in this list.
inline constexpr std::string_view UBERJAILER = "uberjailer";
inline constexpr std::string_view SPECTRAL_KING = "spectral_king";
inline constexpr std::string_view SIR_TURTS = "sir_turts";
inline constexpr std::string_view PRINCE_OINK = "prince_oink";
inline constexpr std::string_view CORRUPT_HERO = "corrupt_hero";
inline constexpr std::string_view TWILIGHT_PRIESTESS = "twilight_priestess";
inline constexpr std::string_view ROYAL_COMMANDER = "royal_commander";
inline constexpr std::string_view VAMPIRE_ARISTOCRAT = "vampire_aristocrat";
// Starts a run of sixteen ores, up to RUBY_ORE, at indexes 34 to 49 of validIds. They are ordinary
// ids with the ending "_ore", which no other id here has; nothing in their type marks them as
// ores.
inline constexpr std::string_view IRON_ORE = "iron_ore";
inline constexpr std::string_view COPPER_ORE = "copper_ore";
inline constexpr std::string_view SILVER_ORE = "silver_ore";
inline constexpr std::string_view GOLD_ORE = "gold_ore";
inline constexpr std::string_view PLATINUM_ORE = "platinum_ore";
inline constexpr std::string_view URANIUM_ORE = "uranium_ore";
inline constexpr std::string_view JADE_ORE = "jade_ore";
inline constexpr std::string_view FIRESTONE_ORE = "firestone_ore";
inline constexpr std::string_view LABRADORITE_ORE = "labradorite_ore";
inline constexpr std::string_view MALACHITE_ORE = "malachite_ore";
inline constexpr std::string_view OPAL_ORE = "opal_ore";
inline constexpr std::string_view AQUAMARINE_ORE = "aquamarine_ore";
inline constexpr std::string_view DIAMOND_ORE = "diamond_ore";
inline constexpr std::string_view EMERALD_ORE = "emerald_ore";
inline constexpr std::string_view RAINBOWSTONE_ORE = "rainbowstone_ore";
inline constexpr std::string_view RUBY_ORE = "ruby_ore";
inline constexpr std::string_view CHAMELEON = "chameleon";
inline constexpr std::string_view LOBSTER = "lobster";
// Longer than the matching CharId text: "darker_lord_large" is not equal to CharId::DARKER_LORD,
// which is "darker_lord". Adding "_large" to a character's id does not work for all of them
// either: for "dark_lord" this list has no such entry, only dark_lord_mech.
inline constexpr std::string_view DARKER_LORD_LARGE = "darker_lord_large";
inline constexpr std::string_view DARK_LORD_MECH = "dark_lord_mech";
inline constexpr std::string_view DARK_LADY_LARGE = "dark_lady_large";
inline constexpr std::string_view PHONE = "phone";
inline constexpr std::string_view LIGHT_LORD_LARGE = "light_lord_large";
inline constexpr std::string_view VACATION_LORD_LARGE = "vacation_lord_large";
inline constexpr std::string_view GRILL = "grill";
inline constexpr std::string_view DARKEST_LORD_LARGE = "darkest_lord_large";
// The article is part of the id, and the text is unrelated to DARKEST_LORD_LARGE as far as a
// comparison goes.
inline constexpr std::string_view THE_DARKEST_ONE = "the_darkest_one";
// tar_rat and tar_mushroom are full ids beside rat and mushroom. A comparison with RAT is false
// for "tar_rat", so code that means both must name both.
inline constexpr std::string_view TAR_RAT = "tar_rat";
inline constexpr std::string_view TAR_MUSHROOM = "tar_mushroom";
inline constexpr std::string_view TAR_SLUG = "tar_slug";
inline constexpr std::string_view SQUISHER = "squisher";
inline constexpr std::string_view PUTRID = "putrid";
inline constexpr std::string_view SEPTICA = "septica";
inline constexpr std::string_view GUNK_MOLD = "gunk_mold";
inline constexpr std::string_view BONE_MAIDEN = "bone_maiden";
inline constexpr std::string_view PETROL_PATROL = "petrol_patrol";
inline constexpr std::string_view ROTTEN_TERROR = "rotten_terror";
// No underscore after "tar": a test for the prefix "tar_" would take in tar_rat, tar_mushroom and
// tar_slug, but not this id.
inline constexpr std::string_view TARTLE = "tartle";
inline constexpr std::string_view SLUDGE_SERPENT = "sludge_serpent";
inline constexpr std::string_view GRIME_LADY = "grime_lady";
inline constexpr std::string_view OIL_SPIRIT = "oil_spirit";
inline constexpr std::string_view HORNBY = "hornby";
inline constexpr std::string_view DOGBAT = "dogbat";
inline constexpr std::string_view DINOCHICKEN = "dinochicken";
inline constexpr std::string_view CHICKASAURUS = "chickasaurus";
inline constexpr std::string_view BEAKO = "beako";
inline constexpr std::string_view AXOL = "axol";
inline constexpr std::string_view SNORTER = "snorter";
inline constexpr std::string_view SCREECHER = "screecher";
inline constexpr std::string_view DIMETRODOPE = "dimetrodope";
inline constexpr std::string_view SNAKE_LORD = "snake_lord";
inline constexpr std::string_view CLUBBO = "clubbo";
inline constexpr std::string_view BRONTAUR = "brontaur";
inline constexpr std::string_view VELDT_WARLORD = "veldt_warlord";
// Differs from BONE_MAIDEN in its second word only; the two are far apart in validIds, at indexes
// 88 and 68.
inline constexpr std::string_view BONE_GIRL = "bone_girl";
inline constexpr std::string_view PRISMADACTYL = "prismadactyl";
inline constexpr std::string_view TOADINO = "toadino";
inline constexpr std::string_view BULLYFROG = "bullyfrog";
inline constexpr std::string_view HOVERMAID = "hovermaid";
inline constexpr std::string_view DEATHPLUNGE = "deathplunge";
inline constexpr std::string_view CLAWTRUP = "clawtrup";
inline constexpr std::string_view SHARKMAN = "sharkman";
inline constexpr std::string_view FISH_MAIDEN = "fish_maiden";
inline constexpr std::string_view TURTLE_SOUP = "turtle_soup";
inline constexpr std::string_view RIVER_SNAPPER = "river_snapper";
inline constexpr std::string_view GREAT_TORTOISE = "great_tortoise";
// Spelt with a u, as ARBOR_WURM is. A literal "aqua_worm" would compile and simply compare
// unequal, while the same slip in the constant's name does not compile.
inline constexpr std::string_view AQUA_WURM = "aqua_wurm";
inline constexpr std::string_view WATER_SPIRIT = "water_spirit";
inline constexpr std::string_view CORAL_DRYAD = "coral_dryad";
inline constexpr std::string_view JUNGLE_ENEMY = "jungle_enemy";
inline constexpr std::string_view STEAKUS_BITUS = "steakus_bitus";
inline constexpr std::string_view STINKER = "stinker";
inline constexpr std::string_view KILLIPEDE = "killipede";
inline constexpr std::string_view PILLBUG = "pillbug";
inline constexpr std::string_view SCORPELEON = "scorpeleon";
inline constexpr std::string_view TANGLEWEED = "tangleweed";
inline constexpr std::string_view SALAD_FINGERS = "salad_fingers";
inline constexpr std::string_view JUNGLE_PLOP = "jungle_plop";
inline constexpr std::string_view ARBOR_WURM = "arbor_wurm";
inline constexpr std::string_view DRYAD_PUNISHER = "dryad_punisher";
inline constexpr std::string_view PLANTOTHERIUM = "plantotherium";
inline constexpr std::string_view TROPICAL_ABERRATION = "tropical_aberration";
inline constexpr std::string_view RHINOLORD = "rhinolord";
// Shares its first word with RUBY_ORE but lies outside the run of ores.
inline constexpr std::string_view RUBY_RUDY = "ruby_rudy";
inline constexpr std::string_view MEGAPEDE = "megapede";
inline constexpr std::string_view SNEKKY = "snekky";
inline constexpr std::string_view SAPPHIRE_LADY = "sapphire_lady";
inline constexpr std::string_view MONEY_HOLE = "money_hole";
inline constexpr std::string_view BONEHEAD = "bonehead";
inline constexpr std::string_view CLIFF_LICKER = "cliff_licker";
inline constexpr std::string_view SLOTH = "sloth";
inline constexpr std::string_view SPIRIT_BEAST = "spirit_beast";
inline constexpr std::string_view SKY_DANCER = "sky_dancer";
inline constexpr std::string_view MONKOR = "monkor";
inline constexpr std::string_view RHINODON = "rhinodon";
// Last, at index 129 of 130. An id added after it must go into validIds too. With the count raised
// and the entry forgotten, the array still compiles and ends in an empty view, which a walk over
// the list would meet as an id; with the entry added and the count left at 130, it does not
// compile. A constant added with neither change compiles as well, and a walk over the list then
// misses it without a sign.
inline constexpr std::string_view DRAKE_QUEEN = "drake_queen";

// Every id above, for tools that hold the data to the code.
inline constexpr std::array<std::string_view, 130> validIds = {
    RAT,
    MUSHROOM,
    CAVE_TROLL,
    TUNNELER,
    DRAGON,
    GORGON,
    FLY,
    FRIENDLY_GHOST,
    HAMNIBAL,
    GUARD,
    JAILER,
    BRUTE,
    GHOST_DRAGON,
    ABOMINATION,
    RADISH,
    EGGPLANT,
    CARROT,
    GLAZED_GUARDIAN,
    IRON_CHEF,
    PROTEIN_CHEF,
    BACON_SOURCE,
    PIKE_KNIGHT,
    PIT_CHAMPION,
    LANCER,
    DRAGOON,
    SKULL_COMMANDER,
    UBERJAILER,
    SPECTRAL_KING,
    SIR_TURTS,
    PRINCE_OINK,
    CORRUPT_HERO,
    TWILIGHT_PRIESTESS,
    ROYAL_COMMANDER,
    VAMPIRE_ARISTOCRAT,
    IRON_ORE,
    COPPER_ORE,
    SILVER_ORE,
    GOLD_ORE,
    PLATINUM_ORE,
    URANIUM_ORE,
    JADE_ORE,
    FIRESTONE_ORE,
    LABRADORITE_ORE,
    MALACHITE_ORE,
    OPAL_ORE,
    AQUAMARINE_ORE,
    DIAMOND_ORE,
    EMERALD_ORE,
    RAINBOWSTONE_ORE,
    RUBY_ORE,
    CHAMELEON,
    LOBSTER,
    DARKER_LORD_LARGE,
    DARK_LORD_MECH,
    DARK_LADY_LARGE,
    PHONE,
    LIGHT_LORD_LARGE,
    VACATION_LORD_LARGE,
    GRILL,
    DARKEST_LORD_LARGE,
    THE_DARKEST_ONE,
    TAR_RAT,
    TAR_MUSHROOM,
    TAR_SLUG,
    SQUISHER,
    PUTRID,
    SEPTICA,
    GUNK_MOLD,
    BONE_MAIDEN,
    PETROL_PATROL,
    ROTTEN_TERROR,
    TARTLE,
    SLUDGE_SERPENT,
    GRIME_LADY,
    OIL_SPIRIT,
    HORNBY,
    DOGBAT,
    DINOCHICKEN,
    CHICKASAURUS,
    BEAKO,
    AXOL,
    SNORTER,
    SCREECHER,
    DIMETRODOPE,
    SNAKE_LORD,
    CLUBBO,
    BRONTAUR,
    VELDT_WARLORD,
    BONE_GIRL,
    PRISMADACTYL,
    TOADINO,
    BULLYFROG,
    HOVERMAID,
    DEATHPLUNGE,
    CLAWTRUP,
    SHARKMAN,
    FISH_MAIDEN,
    TURTLE_SOUP,
    RIVER_SNAPPER,
    GREAT_TORTOISE,
    AQUA_WURM,
    WATER_SPIRIT,
    CORAL_DRYAD,
    JUNGLE_ENEMY,
    STEAKUS_BITUS,
    STINKER,
    KILLIPEDE,
    PILLBUG,
    SCORPELEON,
    TANGLEWEED,
    SALAD_FINGERS,
    JUNGLE_PLOP,
    ARBOR_WURM,
    DRYAD_PUNISHER,
    PLANTOTHERIUM,
    TROPICAL_ABERRATION,
    RHINOLORD,
    RUBY_RUDY,
    MEGAPEDE,
    SNEKKY,
    SAPPHIRE_LADY,
    MONEY_HOLE,
    BONEHEAD,
    CLIFF_LICKER,
    SLOTH,
    SPIRIT_BEAST,
    SKY_DANCER,
    MONKOR,
    RHINODON,
    DRAKE_QUEEN,
};

}  // namespace brim::EnemyId
