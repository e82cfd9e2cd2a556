#pragma once
// What the whole game shares: the native screen and frame rate, the running build's version, the
// platform and how the player points, the build flags, the display colours, every subsystem's tuning
// constants, and the trip hand-off through which the screen that starts a trip tells the module that runs
// it what to do (TripOrder: which dungeon, which cutscene, which arena challenge), with what the last
// trip's close left for the town. The shell fixes geometry, version, flags and platform at start-up; from
// then on only the trip hand-off, the canvas scale and the animation speed change. The one who runs a trip
// holds a TripRun while it runs.
//
// Read-only values are references to private state: GameContext::NATIVE_WIDTH reads like a constant,
// and only the Set... operations write it.

#include <memory>
#include <optional>
#include <string>

#include "base/BigInteger.h"
#include "core/context/Platform.h"
#include "core/context/TripOrder.h"
#include "core/context/VersionInfo.h"
#include "core/ids/DungeonId.h"
#include "core/ids/Rarity.h"
#include "core/util/Color.h"

namespace brim {

class ArenaChallenge;
class Locale;

namespace detail {
struct GameContextScreen {
    int nativeWidth = 660;
    int nativeHeight = 371;
    int halfNativeWidth = 330;
    int halfNativeHeight = 185;
    int windowLeft = -330;
    int windowRight = 330;
    int windowTop = 185;
    int windowBottom = -185;
    float nativeAspectRatio = 660.f / 371.f;
    float minAspectRatio = 1.3333f;
    float maxAspectRatio = 2.1666f;
    float nativeOrthographicCamSize = 371.f / 100.f * 0.5f;
    int fps = 60;
    float frameTime = 1.f / 60.f;
    int closeButtonX = 330 - 23;
    int closeButtonY = 23 - 185;
    int layerDefault = 0;
    int layerUI = 5;
};
struct GameContextBuild {
    std::optional<VersionInfo> version;
    int fileVersion = 0;
    Platform platform = Platform::GOOGLE_PLAY;
    InteractMode interactionMode = InteractMode::TOUCH;
    bool isMobile = true;
    bool isDesktop = false;
    bool isWeb = false;
    bool allowAds = true;
    float animationSpeedMod = 1.f;
    float animationTimeMod = 1.f;
};
struct GameContextTrip {
    TripOrder running;
    bool adShownAfterLast = false;
};
}  // namespace detail

class GameContext {
    using Screen = detail::GameContextScreen;
    using Build = detail::GameContextBuild;
    using Trip = detail::GameContextTrip;
    static inline Screen screen;
    static inline Build build;
    static inline Trip trip;

public:
    GameContext() = delete;

    // ---- Screen and frame
    static inline const int& NATIVE_WIDTH = screen.nativeWidth;
    static inline const int& NATIVE_HEIGHT = screen.nativeHeight;
    static inline const int& HALF_NATIVE_WIDTH = screen.halfNativeWidth;
    static inline const int& HALF_NATIVE_HEIGHT = screen.halfNativeHeight;
    // Edges of the native window in pixels around its centre.
    static inline const int& WINDOW_LEFT = screen.windowLeft;
    static inline const int& WINDOW_RIGHT = screen.windowRight;
    static inline const int& WINDOW_TOP = screen.windowTop;
    static inline const int& WINDOW_BOTTOM = screen.windowBottom;
    static inline const float& NATIVE_ASPECT_RATIO = screen.nativeAspectRatio;
    static inline const float& MIN_ASPECT_RATIO = screen.minAspectRatio;
    static inline const float& MAX_ASPECT_RATIO = screen.maxAspectRatio;
    // Half the native height in world units of 100 pixels.
    static inline const float& NATIVE_ORTHOGRAPHIC_CAM_SIZE = screen.nativeOrthographicCamSize;
    static inline const int& FPS = screen.fps;
    static inline const float& FRAME_TIME = screen.frameTime;
    // Where menus put their close button.
    static inline const int& CLOSE_BUTTON_X = screen.closeButtonX;
    static inline const int& CLOSE_BUTTON_Y = screen.closeButtonY;
    // The engine's render layers "Default" and "UI".
    static inline const int& LAYER_DEFAULT = screen.layerDefault;
    static inline const int& LAYER_UI = screen.layerUI;

    // Stores the size and frame rate and derives the halves (integer halves: 371 gives 185), the window
    // edges, the aspect ratio, the camera size and the close button's place.
    static void SetNativeSizeAndFPS(int inWidth, int inHeight, int inFPS);
    static void SetMinAndMaxAspectRatios(float inMin, float inMax);

    // ---- Build version
    // The running build. Throws std::logic_error before SetVersion.
    static const VersionInfo& VERSION();
    static inline const int& FILE_VERSION = build.fileVersion;
    static void SetVersion(const VersionInfo& inVersion) { build.version = inVersion; }
    static void SetFileVersion(int inVersion) { build.fileVersion = inVersion; }

    // ---- Platform and input
    static inline const Platform& platform = build.platform;
    static inline const InteractMode& curInteractionMode = build.interactionMode;
    static inline const bool& isMobile = build.isMobile;
    static inline const bool& isDesktop = build.isDesktop;
    static inline const bool& isWeb = build.isWeb;
    // The scale of every canvas, kept current each frame by the shell.
    static inline float canvasScaleFactor = 1.f;

    // Stores the platform and derives isMobile, isDesktop, isWeb and ALLOW_ADS (on for the phones).
    static void SetPlatform(Platform inPlatform);
    static void SetInteractionMode(InteractMode inMode) { build.interactionMode = inMode; }
    static bool PlatformIsIOS() { return build.platform == Platform::IOS; }
    static bool PlatformIsGooglePlay() { return build.platform == Platform::GOOGLE_PLAY; }
    static bool PlatformIsSteam() { return build.platform == Platform::STEAM; }
    static bool PlatformIsWeb() { return build.platform == Platform::WEB; }
    static bool PlatformIsGooglePlayOrIOS() { return PlatformIsGooglePlay() || PlatformIsIOS(); }
    // The localised "STEAM", "GOOGLE" or "IOS"; on the web the plain "-", with no look-up.
    static std::string GetPlatformName(const Locale& inLocale);
    // The localised "STEAM_CLOUD", "GOOGLE_CLOUD" or "IOS_CLOUD"; on the web "-".
    static std::string GetPlatformCloudName(const Locale& inLocale);
    // The localised "TAP" for touch, "CLICK" for the mouse; throws std::logic_error for any other mode.
    static std::string GetInteractionModeAsLocalizedString(const Locale& inLocale);

    // ---- Animation speed: a factor for speeds and its reciprocal for durations, set per trip.
    static inline const float& animationSpeedMod = build.animationSpeedMod;
    static inline const float& animationTimeMod = build.animationTimeMod;
    static void SetGameAnimationSpeed(float inSpeed);

    // ---- Build flags
    static constexpr bool SHOW_SPLASH = true;
    static constexpr bool WIPE_OLD_SAVE_FILES = false;
    static inline const bool& ALLOW_ADS = build.allowAds;
    static constexpr bool ALLOW_CLOUD_SAVE = true;
    static constexpr bool PIXEL_PERFECT_CANVASES = true;
    // The gate of the primal dimension's later bosses, which the game always plays with.
    static constexpr bool ALLOW_1_2_0_BOSSES = true;
    // Development switches. Only a development build (the build setting BRIMHOLD_DEVELOPMENT, which the
    // release preset turns off) has the developer menu that sets them; the shipped game never turns them
    // on and no rule depends on them.
#if defined(BRIMHOLD_DEVELOPMENT)
    static constexpr bool ALLOW_DEBUG = true;
#else
    static constexpr bool ALLOW_DEBUG = false;
#endif
    static inline bool DEBUG_SHOW_FPS = false;
    static inline bool m_DEBUG_ALLOW_MOBILE_RESOLUTIONS_ON_DESKTOP = false;
    static inline bool DEBUG_INVINCIBLE_CHARACTERS = false;
    static inline bool DEBUG_INFINITE_MP = false;
    static inline bool DEBUG_INVINCIBLE_ENEMIES = false;
    static inline bool DEBUG_ALWAYS_SPAWN_ESSENCE = false;
    static inline bool DEBUG_WEAK_ENEMIES = false;
    static inline bool DEBUG_MAX_DUNGEON_KEYS = false;
    static inline bool DEBUG_CONSTANT_TREASURE = false;
    static inline bool DEBUG_CONSTANT_AMBUSH = false;
    static inline bool DEBUG_USE_TEST_SPAWN = false;
    static inline bool DEBUG_SHOW_ENEMY_HP = false;
    static inline bool DEBUG_CONSTANT_DOORS = false;
    static inline bool DEBUG_REMOVE_REWARD_AD_WAIT_TIME = false;
    static inline bool DEBUG_SKIP_ARENA_WAIT_TIME = false;
    static inline bool DEBUG_SKIP_REWARD_ADS = false;
    static inline bool DEBUG_SKIP_INTERSTITIAL_ADS = false;
    static inline bool DEBUG_SKIP_AUTO_BACKUPS = false;
    static inline bool m_DEBUG_FORCE_UPLOAD_FILES_WITH_LESS_PLAYTIME = false;
    static inline int DEBUG_DUNGEON_START_LEVEL = 0;
    static inline int DEBUG_TEST_SPAWN_NUM = 1;
    static inline float DEBUG_BATTLE_SPEED = 1.f;
    // One of the alternate paths (by its number; 0 is none) that constant portals force.
    static inline int DEBUG_FORCE_DOOR_RESULT = 0;

    // ---- Colours
    // The game's yellow: notices, levels, records, sparkles and embers, and the legendary rarity.
    static constexpr Rgba COLOR_YELLOW = HexToColor("ffeb04");
    static constexpr Rgba COLOR_DARKEN = HexToColor("bababa");       // a pressed button
    static constexpr Rgba COLOR_WHITE_INVIS = {1.f, 1.f, 1.f, 0.f};  // start of fade-ins
    static constexpr Rgba COLOR_PURPLE = HexToColor("b800c3");
    static constexpr Rgba COLOR_PINK = HexToColor("fe4ef4");
    static constexpr Rgba COLOR_LIGHT_BLUE = HexToColor("00a2ff");     // water and recharge
    static constexpr Rgba COLOR_NOT_CRAFTABLE = HexToColor("42667a");  // rows not yet affordable or claimable
    static constexpr Rgba COLOR_PANEL_SWITCH = HexToColor("ff6600");
    static constexpr Rgba COLOR_PANEL_SWITCH_FLASH = HexToColor("ffb07c");
    static constexpr Rgba COLOR_ESSENCE_1 = COLOR_PURPLE;
    static constexpr Rgba COLOR_ESSENCE_2 = {1.f, 0.f, 1.f, 1.f};
    static constexpr Rgba COLOR_PAPER_INK = HexToColor("372107");
    static constexpr Rgba COLOR_COMMON = {1.f, 1.f, 1.f, 1.f};
    static constexpr Rgba COLOR_UNCOMMON = HexToColor("00ad20");
    static constexpr Rgba COLOR_RARE = HexToColor("03a9fc");
    static constexpr Rgba COLOR_LEGENDARY = COLOR_YELLOW;
    static constexpr Rgba COLOR_MYTHIC = COLOR_PURPLE;
    // Throws std::out_of_range for a value that is no rarity.
    static const Rgba& GetRarityColor(Rarity inRarity);

    // ---- The trip hand-off (core/context/TripOrder.h)
    // The order of the trip about to start, filled by the screen that starts it. The module that runs the
    // trip takes it with BeginTrip; the cutscene module reads its bookend from it.
    static inline TripOrder nextTrip;
    // The trip the running module took; an empty order between trips.
    static inline const TripOrder& runningTrip = trip.running;
    // The running trip's arena challenge; none outside the arena.
    static inline const std::shared_ptr<const ArenaChallenge>& arenaChallenge = trip.running.arenaChallenge;
    // For the module that runs a trip: makes nextTrip the running trip and returns it. The next order
    // keeps the dungeon and the bookend (the load screen and the quick battles still read the dungeon)
    // and drops the rest: no start battle, no intro, no challenge, relics on.
    static const TripOrder& BeginTrip();
    // For the module that ran the trip, as it is cleaned up: no trip runs any more.
    static void EndTrip() { trip.running = TripOrder{}; }
    // Whether the last trip's results showed an advert on the way out: the town then asks nothing more of
    // the player (no store review). Recorded by the results screen as it closes the trip, and kept until
    // the next trip's results are closed.
    static inline const bool& adShownAfterLastTrip = trip.adShownAfterLast;
    static void RecordAdAfterTrip(bool inShown) { trip.adShownAfterLast = inShown; }

    // Puts every value back as it is when the game starts: for tests and for a restart.
    static void Reset();

    // ---- Tuning constants
    static constexpr int MAX_FPS_ALLOWED = 240;
    static constexpr int NUM_SAVE_FILES = 3;
    static constexpr int MAX_PARTY_SIZE = 6;
    static constexpr int MAX_NUM_ENEMIES_SUPPPORTED = 500;
    static constexpr int MAX_CAPS = 1000000000;
    static constexpr int MAX_BATTLE_CREDITS_FROM_ONE_TIME_CYCLE = 1440;
    static constexpr int MAX_EQUIPMENT_QUANTITY = 99;
    static constexpr int MAX_RESOURCE_QUANTITY = 999;
    static constexpr int MAX_WITHER_PERCENT = 90;  // of a party's withering, by which its enemies weaken
    static constexpr int MAX_EVADE_PERCENT = 90;
    static constexpr int MAX_DMG_REDUCTION_PERCENT = 90;
    static constexpr int MAX_DMG_REDUCTION_PERCENT_RAISED = 95;  // for a fighter whose skill raises the cap
    static constexpr int MAX_KEY_FIND_PERCENT = 90;
    static constexpr int ESSENCE_GOLD_VALUE = 7000;
    static constexpr int MAX_CREDITS_SPENT_AT_ONCE = 100000;
    static constexpr int MAX_ITEM_LEVEL = 11;
    static constexpr float BACK_ATTACK_MULTIPLIER = 1.5f;    // a blow that lands on a turned back
    static constexpr float MARKED_DAMAGE_MULTIPLIER = 1.5f;  // a damaging hit on a marked target
    static constexpr float STONE_BREAK_MULTIPLIER = 4.f;     // a stone-breaking skill on a stoned target
    static constexpr int STONE_DAMAGE_REDUCTION = 50;        // percent a stoned target shrugs off other hits
    static constexpr int STUN_TURNS = 2;                     // how long a stun holds its target
    static constexpr int MAX_NEXT_ORE_BONUS_DROPS = 5;       // bonus drops a party may bank for its next ore
    static constexpr int SPEED_UNITS_REQUIRED_FOR_TURN = 1000;
    static constexpr int HUNTRESS_DAMAGE_BONUS_LIMIT = 1000;
    static constexpr int MAIL_EXPIRATION_DAYS = 30;
    static constexpr int NECTAR_SCRIPT_NAME_CHAR_MIN = 3;
    static constexpr int NECTAR_SCRIPT_NAME_CHAR_MAX = 20;
    static constexpr int BATTLE_CREDITS_TURN_LIMIT = 1000;
    static constexpr int FREE_REFILL_WAIT_MINUTES = 60;
    static constexpr int FREE_TEAM_REVIVE_WAIT_MINUTES = 120;
    static constexpr int AUTOMATIC_BACKUP_TO_BH_SERVER_WAIT_HOURS = 24;
    static constexpr int ADVENTURES_UNTIL_AD_SHOWN = 2;
    static constexpr int ARENA_WAIT_MINUTES = 120;
    static constexpr int MIN_BATTLE_CREDIT_WAIT_MINUTES = 5;
    static constexpr int KITCHEN_PERCENT_BOOST_PER_LEVEL = 2;
    static constexpr float GENERIC_LISTBOX_HEIGHT = 39.f;
    static constexpr float DIALOG_TIMEOUT_DELAY = 4.f;
    static constexpr int TRANSFER_CODE_LENGTH = 6;
    static constexpr int BANNER_AD_GOLD_BOOST_PERCENT = 10;
    static constexpr int RECRUITER_MIN_HIRE_COST_IN_GOLD = 20000;
    // Dimensions of the named final bosses.
    static constexpr int DARKER_LORD_DIMENSION = 4;
    static constexpr int DARK_LADY_DIMENSION = 6;
    static constexpr int LIGHT_LORD_DIMENSION = 8;
    static constexpr int VACATION_LORD_DIMENSION = 9;
    static constexpr int DARKEST_LORD_DIMENSION = 10;
    static constexpr int WARRIORS_DIMENSION = 11;
};

// TripRun: one trip being run, held by whatever runs it for as long as it runs. Taking one makes the next
// order the running trip (GameContext::BeginTrip); dropping it ends the trip, however the run ends.
class TripRun {
public:
    TripRun() : order(GameContext::BeginTrip()) {}
    ~TripRun() { GameContext::EndTrip(); }
    TripRun(const TripRun&) = delete;
    TripRun& operator=(const TripRun&) = delete;

    // The running trip's order, as the screen that started it wrote it.
    const TripOrder& order;
};

}  // namespace brim
