/*
 * Gives the base items named text constants and gathers them in one array, which is what the
 * validity check searches, so a constant left out of the array still compiles but its id is
 * reported as not valid. The functions declared at the end work on the id text alone: a caller
 * holding a levelled or plated id cuts it down to its base id first, and only that result can
 * equal a constant or pass the check. The table is fixed at compile time and holds no changing
 * state, so the functions can be called in whatever order suits the caller.
 */
#pragma once
// The base items, "1" to "257". Code that names a particular item uses these; the item data file uses the
// same ids. An item at a level or with a plating has an id built on its base id: the base id, "_" and the
// level ("12_3"), or the base id, "_e_", the plating type, "_" and a unique number ("12_e_FIRE_4").

#include <array>
#include <string_view>

namespace brim::ItemId {

// The ids are text, not numbers, and two views are equal only when length and characters both
// match. "01" is therefore not BOTTLE, and IsValid turns it down. In validIds the entry for id n
// stands at index n - 1, so BOTTLE is at 0.
inline constexpr std::string_view BOTTLE = "1";
inline constexpr std::string_view STOOL = "2";
inline constexpr std::string_view WOODEN_SWORD = "3";
inline constexpr std::string_view BUCKLER = "4";
inline constexpr std::string_view LEATHER_ARMOR = "5";
inline constexpr std::string_view PELT = "6";
inline constexpr std::string_view LEATHER = "7";
// Iron stands apart from the ore and bar runs further down, so the step of 15 that leads from ore
// to bar there does not hold here: 8 + 15 is 23, which is MALACHITE_SHARD, while the iron bar is
// "9".
inline constexpr std::string_view IRON_ORE = "8";
inline constexpr std::string_view IRON_BAR = "9";
// The first id with two characters, and the point where text order and number order part: as text,
// "10" sorts before "2". A container sorted by these views does not list items in the order of
// this file.
inline constexpr std::string_view GOLDEN_EYE = "10";
inline constexpr std::string_view RED_GEM = "11";
// Starts with the same character as BOTTLE, "1", so ids must be compared whole and never by
// prefix. For "12_e_FIRE_4", ExtractBaseId finds the first "_" at position 2 and keeps "12", which
// equals this constant.
inline constexpr std::string_view IRON_SWORD = "12";
inline constexpr std::string_view IRON_SHIELD = "13";
inline constexpr std::string_view IRON_ARMOR = "14";
// Five ores run from 15 to 19 as copper, silver, gold, platinum and uranium. The bars of the same
// metals run from 30 to 34 in the same order, so a bar's number is its ore's plus 15: SILVER_ORE
// is 16 and SILVER_BAR is 31.
inline constexpr std::string_view COPPER_ORE = "15";
inline constexpr std::string_view SILVER_ORE = "16";
inline constexpr std::string_view GOLD_ORE = "17";
inline constexpr std::string_view PLATINUM_ORE = "18";
inline constexpr std::string_view URANIUM_ORE = "19";
// Ten shards run from 20 to 29, and the stones they are named after run from 35 to 44 in the same
// order, again 15 higher: OPAL_SHARD is 24 and OPAL is 39. Swapping two entries in one run alone
// would break that match.
inline constexpr std::string_view JADE_SHARD = "20";
inline constexpr std::string_view FIRESTONE_SHARD = "21";
inline constexpr std::string_view LABRADORITE_SHARD = "22";
inline constexpr std::string_view MALACHITE_SHARD = "23";
inline constexpr std::string_view OPAL_SHARD = "24";
inline constexpr std::string_view AQUAMARINE_SHARD = "25";
inline constexpr std::string_view DIAMOND_SHARD = "26";
inline constexpr std::string_view EMERALD_SHARD = "27";
inline constexpr std::string_view RAINBOWSTONE_SHARD = "28";
inline constexpr std::string_view RUBY_SHARD = "29";
// The bar run, 30 to 34, lies between the shards and the stones. It does not cover every bar,
// since IRON_BAR is "9", so a test on this range alone would miss one.
inline constexpr std::string_view COPPER_BAR = "30";
inline constexpr std::string_view SILVER_BAR = "31";
inline constexpr std::string_view GOLD_BAR = "32";
inline constexpr std::string_view PLATINUM_BAR = "33";
inline constexpr std::string_view URANIUM_BAR = "34";
// The bare name is the stone, not the shard or the talisman: JADE_SHARD is "20", JADE is "35" and
// JADE_TALISMAN is "235". The last one also contains the text "35", so looking for an id inside a
// longer string would confuse the two.
inline constexpr std::string_view JADE = "35";
inline constexpr std::string_view FIRESTONE = "36";
inline constexpr std::string_view LABRADORITE = "37";
inline constexpr std::string_view MALACHITE = "38";
inline constexpr std::string_view OPAL = "39";
inline constexpr std::string_view AQUAMARINE = "40";
inline constexpr std::string_view DIAMOND = "41";
inline constexpr std::string_view EMERALD = "42";
inline constexpr std::string_view RAINBOWSTONE = "43";
inline constexpr std::string_view RUBY = "44";
// From here on the number says little about the kind of item, as materials, weapons, shields and
// armor are mixed. The text is what ties a constant to its entry in the item data file, so a
// constant can be renamed in code alone, but a changed number has to change in the data as well.
inline constexpr std::string_view WOOD = "45";
inline constexpr std::string_view STONE = "46";
inline constexpr std::string_view STEEL = "47";
inline constexpr std::string_view COAL = "48";
inline constexpr std::string_view BONE = "49";
inline constexpr std::string_view LIGHT_GLAND = "50";
inline constexpr std::string_view MUSHROOM = "51";
inline constexpr std::string_view SLIME = "52";
inline constexpr std::string_view TEETH = "53";
inline constexpr std::string_view SCALE = "54";
inline constexpr std::string_view DRAGON_SCALE = "55";
// An example of the mixing: this shield sits between DRAGON_SCALE, "55", and RUSTY_SWORD, "57".
// Code that needs a group of items has to name its members instead of testing a range of numbers.
inline constexpr std::string_view GOBLIN_SHIELD = "56";
inline constexpr std::string_view RUSTY_SWORD = "57";
inline constexpr std::string_view INSECT_WING = "58";
inline constexpr std::string_view CANDLE = "59";
inline constexpr std::string_view KEY = "60";
inline constexpr std::string_view MEAT = "61";
inline constexpr std::string_view SILK = "62";
inline constexpr std::string_view SPECTRAL_DRAUGHT = "63";
inline constexpr std::string_view BONE_CLUB = "64";
inline constexpr std::string_view MACE = "65";
inline constexpr std::string_view CHAINMAIL = "66";
// Constants ending in _GEM are scattered over the list: RED_GEM is "11", this one is "67" and
// PURPLE_GEM is "121". There is no single range that holds them and nothing else.
inline constexpr std::string_view BLUE_GEM = "67";
inline constexpr std::string_view FROG_SHIELD = "68";
inline constexpr std::string_view APPLE = "69";
inline constexpr std::string_view BACON = "70";
inline constexpr std::string_view BLUEBERRY_JUICE = "71";
inline constexpr std::string_view CARAMEL = "72";
inline constexpr std::string_view CARROT = "73";
inline constexpr std::string_view COG = "74";
inline constexpr std::string_view EGGPLANT = "75";
inline constexpr std::string_view GLASS_SHARD = "76";
inline constexpr std::string_view RADISH = "77";
inline constexpr std::string_view DEMONIC_FRAGMENT = "78";
inline constexpr std::string_view FEATHER = "79";
inline constexpr std::string_view GLUE = "80";
inline constexpr std::string_view MAGIC_POWDER = "81";
inline constexpr std::string_view METAL_SHARD = "82";
inline constexpr std::string_view SKULL = "83";
inline constexpr std::string_view STARDUST = "84";
inline constexpr std::string_view MEAT_SUIT = "85";
inline constexpr std::string_view LEATHER_SHIELD = "86";
inline constexpr std::string_view PIG_SHIELD = "87";
inline constexpr std::string_view MEATY_CLUB = "88";
inline constexpr std::string_view BUTCHER_KNIFE = "89";
inline constexpr std::string_view IRON_FIST = "90";
inline constexpr std::string_view MINI_GLAIVE = "91";
inline constexpr std::string_view BLOOD = "92";
inline constexpr std::string_view LOVE_DUST = "93";
inline constexpr std::string_view DEMON_HORN = "94";
inline constexpr std::string_view POISON = "95";
inline constexpr std::string_view STONE_OF_SIGHT = "96";
inline constexpr std::string_view HEAL_STONE = "97";
inline constexpr std::string_view ROCK = "98";
inline constexpr std::string_view APHOTIC_BLADE = "99";
// The first id with three characters, which is the longest a base id gets here. It begins with
// "10", the id of GOLDEN_EYE, and as text it sorts before "99", the entry just above it.
inline constexpr std::string_view PHANTASMAL_CLAW = "100";
inline constexpr std::string_view BONE_MAIL = "101";
inline constexpr std::string_view FRYING_PAN = "102";
inline constexpr std::string_view SABER = "103";
inline constexpr std::string_view KNUCKLE_BLADE = "104";
inline constexpr std::string_view BULLSEYE_SHIELD = "105";
inline constexpr std::string_view INFECTED_EDGE = "106";
inline constexpr std::string_view VAMPIRE_SUIT = "107";
inline constexpr std::string_view STEEL_SHIELD = "108";
inline constexpr std::string_view GOLD_SHIELD = "109";
inline constexpr std::string_view ASSASSINS_DAGGER = "110";
inline constexpr std::string_view DARKWING_SHIELD = "111";
inline constexpr std::string_view DEMON_ARMOR = "112";
inline constexpr std::string_view LUCKY_CLOVER = "113";
inline constexpr std::string_view MAGIC_RING = "114";
inline constexpr std::string_view POWER_GLOVE = "115";
// Four crystals run from 116 to 119 as blue, red, yellow and green. A levelled one such as "119_2"
// equals no entry of validIds, so IsValid is false for it; ExtractBaseId gives "119", which is
// found at index 118.
inline constexpr std::string_view BLUE_CRYSTAL = "116";
inline constexpr std::string_view RED_CRYSTAL = "117";
inline constexpr std::string_view YELLOW_CRYSTAL = "118";
inline constexpr std::string_view GREEN_CRYSTAL = "119";
inline constexpr std::string_view SKULL_BLADE = "120";
inline constexpr std::string_view PURPLE_GEM = "121";
inline constexpr std::string_view PRISMASHELL_SHIELD = "122";
inline constexpr std::string_view BLADE_OF_VIRTUE = "123";
inline constexpr std::string_view HALLOWED_PLATE = "124";
inline constexpr std::string_view BUTTER = "125";
inline constexpr std::string_view COPPER_BRACELET = "126";
inline constexpr std::string_view DARK_AMULET = "127";
inline constexpr std::string_view IRON_RING = "128";
inline constexpr std::string_view SILVER_NECKLACE = "129";
inline constexpr std::string_view BACK_PROTECTOR = "130";
// A different item from MOP2, "202". The two share only part of a name, and no function here links
// them.
inline constexpr std::string_view MOP = "131";
inline constexpr std::string_view WOODEN_STAFF = "132";
inline constexpr std::string_view AQUA_GEM = "133";
inline constexpr std::string_view GEODE = "134";
inline constexpr std::string_view ANCIENT_AXE = "135";
inline constexpr std::string_view SPLENDID_STAFF = "136";
inline constexpr std::string_view DEMON_GEM = "137";
inline constexpr std::string_view STAR_GEM = "138";
inline constexpr std::string_view GANTUS_BLADE = "139";
inline constexpr std::string_view STAFF_OF_AWARENESS = "140";
inline constexpr std::string_view OSSEIN_ARMOR = "141";
inline constexpr std::string_view POWER_SHIELD = "142";
inline constexpr std::string_view KARUTA = "143";
inline constexpr std::string_view EYE_GEM = "144";
inline constexpr std::string_view STAFF_OF_CHOOSING = "145";
inline constexpr std::string_view ROYAL_SWORD = "146";
inline constexpr std::string_view GOLD_ARMOR = "147";
inline constexpr std::string_view TARGET_GEM = "148";
inline constexpr std::string_view ESSENCE_MAGNET = "149";
inline constexpr std::string_view STOPLIGHT_SHIELD = "150";
inline constexpr std::string_view STAFF_OF_GREED = "151";
inline constexpr std::string_view BUZZBLADE = "152";
inline constexpr std::string_view PEARL_GEM = "153";
inline constexpr std::string_view COSMIC_SHIELD = "154";
inline constexpr std::string_view KEY_SWORD = "155";
inline constexpr std::string_view GRAND_SCEPTER = "156";
inline constexpr std::string_view SOUL_GUARDIAN = "157";
inline constexpr std::string_view OBSIDIAN = "158";
inline constexpr std::string_view SULFUR = "159";
inline constexpr std::string_view MAGNIFICENT_ROBE = "160";
inline constexpr std::string_view RADIOACTIVE_SUIT = "161";
inline constexpr std::string_view PLATINUM_ARMOR = "162";
// Four gems in a row, 163 to 166, but the run is only a small part of the constants ending in
// _GEM, so it cannot stand for the whole group.
inline constexpr std::string_view GOLD_GEM = "163";
inline constexpr std::string_view SPACE_GEM = "164";
inline constexpr std::string_view TRIANGLE_GEM = "165";
inline constexpr std::string_view TECH_GEM = "166";
inline constexpr std::string_view SHIELD_OF_THE_DIVINE = "167";
inline constexpr std::string_view GLASS_WARDEN = "168";
inline constexpr std::string_view GOLD_SWORD = "169";
inline constexpr std::string_view ESSENCE_REAVER = "170";
inline constexpr std::string_view BIB = "171";
inline constexpr std::string_view FORK = "172";
inline constexpr std::string_view SPOON = "173";
inline constexpr std::string_view ROOSTER_HEAD = "174";
inline constexpr std::string_view ENIGMATIC_SHARD = "175";
inline constexpr std::string_view FANG = "176";
inline constexpr std::string_view EYE = "177";
inline constexpr std::string_view IRON_SKILLET = "178";
inline constexpr std::string_view SLOW_STONE = "179";
inline constexpr std::string_view GANALAR = "180";
inline constexpr std::string_view WIDOWMAKER = "181";
inline constexpr std::string_view RADIOACTIVE_ROD = "182";
inline constexpr std::string_view RADIOACTIVE_SHIELD = "183";
inline constexpr std::string_view CLEANSE_WAND = "184";
inline constexpr std::string_view WIRELESS_FIDELITY = "185";
inline constexpr std::string_view BIBLADE = "186";
inline constexpr std::string_view CLAWBUSTER = "187";
inline constexpr std::string_view CHAMELEOBLADE = "188";
inline constexpr std::string_view PHYS_CLAW = "189";
inline constexpr std::string_view EVADE_SHIELD = "190";
inline constexpr std::string_view CRIT_PRISM = "191";
inline constexpr std::string_view TIME_SWORD = "192";
inline constexpr std::string_view JANITOR_BUCKET = "193";
inline constexpr std::string_view JANITOR_SIGN = "194";
inline constexpr std::string_view NECTAR_STEIN = "195";
inline constexpr std::string_view CRUDE_OIL = "196";
inline constexpr std::string_view GREASE_GARB = "197";
inline constexpr std::string_view TANGLEHEART_EMBRACE = "198";
inline constexpr std::string_view SHARKIN_SUIT = "199";
inline constexpr std::string_view EXTINCTION_PLATE = "200";
inline constexpr std::string_view EVERCRAG_ARMOR = "201";
// The 2 belongs to the name and is not a level. MOP at level 2 has the id "131_2", whose base id
// is "131", while this item is a base item of its own with the id "202".
inline constexpr std::string_view MOP2 = "202";
inline constexpr std::string_view REAPER = "203";
inline constexpr std::string_view ICE_WAND = "204";
inline constexpr std::string_view ARTIFACT_BLADE = "205";
inline constexpr std::string_view CRYSTAL_SHIELD = "206";
inline constexpr std::string_view BITBLADE = "207";
inline constexpr std::string_view POISON_FANG = "208";
inline constexpr std::string_view LOBSTER_TAIL = "209";
inline constexpr std::string_view LOBSTER_CLAW = "210";
inline constexpr std::string_view PLANT_FIBRE = "211";
inline constexpr std::string_view MYSTERIOUS_SEED = "212";
inline constexpr std::string_view TAR_SHIV = "213";
inline constexpr std::string_view KWS_SHIELD = "214";
inline constexpr std::string_view BONE_DAGGER = "215";
inline constexpr std::string_view DINO_SHIELD = "216";
inline constexpr std::string_view TUNA_SWORD = "217";
inline constexpr std::string_view THREEFOLD_STAFF = "218";
inline constexpr std::string_view LEAF_SHIELD = "219";
inline constexpr std::string_view ANCIENT_STAFF = "220";
inline constexpr std::string_view LIZARD_SWORD = "221";
inline constexpr std::string_view MAMMOTH_SHIELD = "222";
inline constexpr std::string_view GAMBLER_COIN = "223";
// Ten numbered constants start here, and the id is the number in the name plus 223: MYTHIC_ACC_1
// is 224 and MYTHIC_ACC_10 is 233. The number in the name is never the id itself; "1" is BOTTLE.
inline constexpr std::string_view MYTHIC_ACC_1 = "224";
inline constexpr std::string_view MYTHIC_ACC_2 = "225";
inline constexpr std::string_view MYTHIC_ACC_3 = "226";
inline constexpr std::string_view MYTHIC_ACC_4 = "227";
inline constexpr std::string_view MYTHIC_ACC_5 = "228";
inline constexpr std::string_view MYTHIC_ACC_6 = "229";
inline constexpr std::string_view MYTHIC_ACC_7 = "230";
inline constexpr std::string_view MYTHIC_ACC_8 = "231";
inline constexpr std::string_view MYTHIC_ACC_9 = "232";
// The end of the numbered run. The next id, "234", is already THOBAK_PICK, so an eleventh member
// could not follow on in sequence and would need an unused number past the end of the list.
inline constexpr std::string_view MYTHIC_ACC_10 = "233";
inline constexpr std::string_view THOBAK_PICK = "234";
// The four talismans do not keep the order of the stones: labradorite comes last here but before
// malachite there. No fixed step leads from stone to talisman, as JADE goes from 35 to 235, a step
// of 200, and MALACHITE from 38 to 236, a step of 198.
inline constexpr std::string_view JADE_TALISMAN = "235";
inline constexpr std::string_view MALACHITE_TALISMAN = "236";
inline constexpr std::string_view OPAL_TALISMAN = "237";
inline constexpr std::string_view LABRADORITE_TALISMAN = "238";
inline constexpr std::string_view FISHING_ROD = "239";
inline constexpr std::string_view GRAVEDIGGER_SHOVEL = "240";
inline constexpr std::string_view SHOVEL = "241";
inline constexpr std::string_view RUBY_SWORD = "242";
inline constexpr std::string_view SANITY_GEM = "243";
inline constexpr std::string_view TREASURE_GEM = "244";
inline constexpr std::string_view TREASURE_SHIELD = "245";
// A base item of its own, not a level of APHOTIC_BLADE. That blade at level 2 is "99_2" and cuts
// down to "99", so a check against APHOTIC_BLADE does not match this item, and code meant for both
// has to name both.
inline constexpr std::string_view APHOTIC_BLADE_II = "246";
// From here to the end, 247 to 257, each constant is a gem. SANITY_GEM and TREASURE_GEM come just
// before, cut off from this run by a shield and a blade.
inline constexpr std::string_view COOLDOWN_GEM = "247";
inline constexpr std::string_view CRIT_CHANCE_GEM = "248";
inline constexpr std::string_view KEY_FIND_GEM = "249";
inline constexpr std::string_view KEY_COST_GEM = "250";
inline constexpr std::string_view WITHER_GEM = "251";
inline constexpr std::string_view ORE_FIND_GEM = "252";
// A metal's name starts several unrelated constants: COPPER_ORE is "15", COPPER_BAR is "30",
// COPPER_BRACELET is "126" and this is "253". The step of 15 between ore and bar does not extend
// to the gems.
inline constexpr std::string_view COPPER_GEM = "253";
inline constexpr std::string_view URANIUM_GEM = "254";
inline constexpr std::string_view MP_DRAIN_RESIST_GEM = "255";
inline constexpr std::string_view WARP_GEM = "256";
// The highest id, and also the length of validIds. A new item takes "258", an entry at the end of
// the array and an array size of 258. An extra entry without the larger size does not compile. A
// larger size without the entry does compile, but leaves an empty view in the last place, and
// IsValid would then accept an empty id. Reusing a number compiles too, and makes two constants
// compare equal.
inline constexpr std::string_view PLATINUM_GEM = "257";

// Every constant above, in declared order.
inline constexpr std::array<std::string_view, 257> validIds = {
    BOTTLE,
    STOOL,
    WOODEN_SWORD,
    BUCKLER,
    LEATHER_ARMOR,
    PELT,
    LEATHER,
    IRON_ORE,
    IRON_BAR,
    GOLDEN_EYE,
    RED_GEM,
    IRON_SWORD,
    IRON_SHIELD,
    IRON_ARMOR,
    COPPER_ORE,
    SILVER_ORE,
    GOLD_ORE,
    PLATINUM_ORE,
    URANIUM_ORE,
    JADE_SHARD,
    FIRESTONE_SHARD,
    LABRADORITE_SHARD,
    MALACHITE_SHARD,
    OPAL_SHARD,
    AQUAMARINE_SHARD,
    DIAMOND_SHARD,
    EMERALD_SHARD,
    RAINBOWSTONE_SHARD,
    RUBY_SHARD,
    COPPER_BAR,
    SILVER_BAR,
    GOLD_BAR,
    PLATINUM_BAR,
    URANIUM_BAR,
    JADE,
    FIRESTONE,
    LABRADORITE,
    MALACHITE,
    OPAL,
    AQUAMARINE,
    DIAMOND,
    EMERALD,
    RAINBOWSTONE,
    RUBY,
    WOOD,
    STONE,
    STEEL,
    COAL,
    BONE,
    LIGHT_GLAND,
    MUSHROOM,
    SLIME,
    TEETH,
    SCALE,
    DRAGON_SCALE,
    GOBLIN_SHIELD,
    RUSTY_SWORD,
    INSECT_WING,
    CANDLE,
    KEY,
    MEAT,
    SILK,
    SPECTRAL_DRAUGHT,
    BONE_CLUB,
    MACE,
    CHAINMAIL,
    BLUE_GEM,
    FROG_SHIELD,
    APPLE,
    BACON,
    BLUEBERRY_JUICE,
    CARAMEL,
    CARROT,
    COG,
    EGGPLANT,
    GLASS_SHARD,
    RADISH,
    DEMONIC_FRAGMENT,
    FEATHER,
    GLUE,
    MAGIC_POWDER,
    METAL_SHARD,
    SKULL,
    STARDUST,
    MEAT_SUIT,
    LEATHER_SHIELD,
    PIG_SHIELD,
    MEATY_CLUB,
    BUTCHER_KNIFE,
    IRON_FIST,
    MINI_GLAIVE,
    BLOOD,
    LOVE_DUST,
    DEMON_HORN,
    POISON,
    STONE_OF_SIGHT,
    HEAL_STONE,
    ROCK,
    APHOTIC_BLADE,
    PHANTASMAL_CLAW,
    BONE_MAIL,
    FRYING_PAN,
    SABER,
    KNUCKLE_BLADE,
    BULLSEYE_SHIELD,
    INFECTED_EDGE,
    VAMPIRE_SUIT,
    STEEL_SHIELD,
    GOLD_SHIELD,
    ASSASSINS_DAGGER,
    DARKWING_SHIELD,
    DEMON_ARMOR,
    LUCKY_CLOVER,
    MAGIC_RING,
    POWER_GLOVE,
    BLUE_CRYSTAL,
    RED_CRYSTAL,
    YELLOW_CRYSTAL,
    GREEN_CRYSTAL,
    SKULL_BLADE,
    PURPLE_GEM,
    PRISMASHELL_SHIELD,
    BLADE_OF_VIRTUE,
    HALLOWED_PLATE,
    BUTTER,
    COPPER_BRACELET,
    DARK_AMULET,
    IRON_RING,
    SILVER_NECKLACE,
    BACK_PROTECTOR,
    MOP,
    WOODEN_STAFF,
    AQUA_GEM,
    GEODE,
    ANCIENT_AXE,
    SPLENDID_STAFF,
    DEMON_GEM,
    STAR_GEM,
    GANTUS_BLADE,
    STAFF_OF_AWARENESS,
    OSSEIN_ARMOR,
    POWER_SHIELD,
    KARUTA,
    EYE_GEM,
    STAFF_OF_CHOOSING,
    ROYAL_SWORD,
    GOLD_ARMOR,
    TARGET_GEM,
    ESSENCE_MAGNET,
    STOPLIGHT_SHIELD,
    STAFF_OF_GREED,
    BUZZBLADE,
    PEARL_GEM,
    COSMIC_SHIELD,
    KEY_SWORD,
    GRAND_SCEPTER,
    SOUL_GUARDIAN,
    OBSIDIAN,
    SULFUR,
    MAGNIFICENT_ROBE,
    RADIOACTIVE_SUIT,
    PLATINUM_ARMOR,
    GOLD_GEM,
    SPACE_GEM,
    TRIANGLE_GEM,
    TECH_GEM,
    SHIELD_OF_THE_DIVINE,
    GLASS_WARDEN,
    GOLD_SWORD,
    ESSENCE_REAVER,
    BIB,
    FORK,
    SPOON,
    ROOSTER_HEAD,
    ENIGMATIC_SHARD,
    FANG,
    EYE,
    IRON_SKILLET,
    SLOW_STONE,
    GANALAR,
    WIDOWMAKER,
    RADIOACTIVE_ROD,
    RADIOACTIVE_SHIELD,
    CLEANSE_WAND,
    WIRELESS_FIDELITY,
    BIBLADE,
    CLAWBUSTER,
    CHAMELEOBLADE,
    PHYS_CLAW,
    EVADE_SHIELD,
    CRIT_PRISM,
    TIME_SWORD,
    JANITOR_BUCKET,
    JANITOR_SIGN,
    NECTAR_STEIN,
    CRUDE_OIL,
    GREASE_GARB,
    TANGLEHEART_EMBRACE,
    SHARKIN_SUIT,
    EXTINCTION_PLATE,
    EVERCRAG_ARMOR,
    MOP2,
    REAPER,
    ICE_WAND,
    ARTIFACT_BLADE,
    CRYSTAL_SHIELD,
    BITBLADE,
    POISON_FANG,
    LOBSTER_TAIL,
    LOBSTER_CLAW,
    PLANT_FIBRE,
    MYSTERIOUS_SEED,
    TAR_SHIV,
    KWS_SHIELD,
    BONE_DAGGER,
    DINO_SHIELD,
    TUNA_SWORD,
    THREEFOLD_STAFF,
    LEAF_SHIELD,
    ANCIENT_STAFF,
    LIZARD_SWORD,
    MAMMOTH_SHIELD,
    GAMBLER_COIN,
    MYTHIC_ACC_1,
    MYTHIC_ACC_2,
    MYTHIC_ACC_3,
    MYTHIC_ACC_4,
    MYTHIC_ACC_5,
    MYTHIC_ACC_6,
    MYTHIC_ACC_7,
    MYTHIC_ACC_8,
    MYTHIC_ACC_9,
    MYTHIC_ACC_10,
    THOBAK_PICK,
    JADE_TALISMAN,
    MALACHITE_TALISMAN,
    OPAL_TALISMAN,
    LABRADORITE_TALISMAN,
    FISHING_ROD,
    GRAVEDIGGER_SHOVEL,
    SHOVEL,
    RUBY_SWORD,
    SANITY_GEM,
    TREASURE_GEM,
    TREASURE_SHIELD,
    APHOTIC_BLADE_II,
    COOLDOWN_GEM,
    CRIT_CHANCE_GEM,
    KEY_FIND_GEM,
    KEY_COST_GEM,
    WITHER_GEM,
    ORE_FIND_GEM,
    COPPER_GEM,
    URANIUM_GEM,
    MP_DRAIN_RESIST_GEM,
    WARP_GEM,
    PLATINUM_GEM,
};

// True when validIds holds exactly inId. Only base ids are valid: "119" is, "119_2" is not.
bool IsValid(std::string_view inId);

// The part before the first "_", or the whole id when it has none: "12_3" gives "12".
std::string_view ExtractBaseId(std::string_view inId);

// True for the id of a plated item, which holds "_e_".
bool IsEnhancedItemId(std::string_view inId);

// The plating type of a plated item's id: its third piece when split at "_". Empty when there is none.
std::string_view ExtractPlatingTypeFromEnhancedItemId(std::string_view inId);

}  // namespace brim::ItemId
