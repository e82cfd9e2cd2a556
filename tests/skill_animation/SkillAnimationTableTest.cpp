// Every skill animation, played from each side the data allows, at the normal and the doubled speed,
// to its end and also cut off by leaving the scene as it starts or in the middle of its main step: it must
// report completion exactly once, give every character back its place, rotation, facing, drawing order,
// shadow and hands, and leave no effect or text behind. A new animation is one more row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "adventure/skills/CurrentMeal.h"
#include "adventure/skills/Skill.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TestGraphics.h"
#include "engine/text/Font.h"
#include "model/meals/FishData.h"
#include "model/meals/MealData.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/camera/CameraController.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "skill_animation/SkillAnimationFixture.h"
#include "skill_animation/support/SupportAnimations.h"

namespace brim::test {
namespace {

struct SkillRow {
    std::string_view skill;
    // An adventurer class (party member, or arena opponent on the enemy side) or a creature.
    std::string_view character;
    bool creature = false;
    std::vector<std::string> weapons;
    int targets = 1;
    CharacterFlags flags = CharacterFlags::NONE;
    std::string_view name;      // the case's own name, when one skill has several rows
    bool artElsewhere = false;  // asks for pictures another part of the game draws
    // When the scene is left in the cases that leave it: seconds into the use, at a moment when the
    // choreography has the most to give back (a figure in the air, a target upside down, a prop out).
    float cutAfter = 0.2f;
};

const std::vector<SkillRow>& Rows() {
    // clang-format off
    static const std::vector<SkillRow> rows = {
        {.skill = "STRIKE", .character = "blacksmith"},
        {.skill = "STRIKE", .character = "carpenter", .weapons = {"152"}, .name = "buzz_saw"},
        {.skill = "STRIKE", .character = "carpenter", .weapons = {"192"}, .name = "time_sword"},
        {.skill = "STRIKE", .character = "guard", .creature = true, .name = "creature"},
        {.skill = "STRIKE", .character = "fly", .creature = true, .name = "flyer"},
        {.skill = "STRIKE", .character = "guard", .creature = true, .flags = CharacterFlags::IN_GROUND, .name = "burrower"},
        {.skill = "STRIKE_HORIZONTAL_LARGE", .character = "guard", .creature = true},
        {.skill = "STRIKE_HORIZONTAL_MEDIUM", .character = "guard", .creature = true},
        {.skill = "STRIKE_HORIZONTAL_MEDIUM_BLUE", .character = "guard", .creature = true, .targets = 2},
        {.skill = "STRIKE_LARGE", .character = "guard", .creature = true},
        {.skill = "STRIKE_MEDIUM_BLUE", .character = "guard", .creature = true},
        {.skill = "STRIKE_SWORD_SLASH", .character = "guard", .creature = true},
        {.skill = "CROSSCUT", .character = "guard", .creature = true},
        {.skill = "DEFEND", .character = "blacksmith"},
        {.skill = "SURRENDER", .character = "guard", .creature = true},
        {.skill = "DUAL_STRIKE", .character = "dual_wield", .weapons = {"99", "152"}},
        {.skill = "PICKAXE", .character = "miner"},
        {.skill = "SHADOW_SLICER", .character = "dark_lord", .weapons = {"99"}, .targets = 3},
        {.skill = "SHADOW_SLICER_2", .character = "janitor", .targets = 2},
        {.skill = "SWEEPING_SMASH", .character = "dark_lord", .targets = 3},
        {.skill = "PYROBLAST", .character = "guard", .creature = true, .targets = 3},
        {.skill = "DARK_FLAME", .character = "wizard", .targets = 2},
        {.skill = "FETID_BLAST", .character = "guard", .creature = true},
        {.skill = "DREDGE", .character = "guard", .creature = true, .targets = 2},
        {.skill = "TAR_BALL", .character = "guard", .creature = true},
        {.skill = "INFECT", .character = "guard", .creature = true},
        {.skill = "SKULL_BASH", .character = "blacksmith"},
        {.skill = "BONE_TOSS", .character = "guard", .creature = true},
        {.skill = "CRYSTAL_TOSS", .character = "guard", .creature = true, .artElsewhere = true},
        {.skill = "DART", .character = "guard", .creature = true, .targets = 2},
        {.skill = "KNIFE", .character = "guard", .creature = true},
        {.skill = "FEATHER_SHOT", .character = "fly", .creature = true},
        {.skill = "ROCK_TOSS", .character = "guard", .creature = true},
        {.skill = "WEB_BALL", .character = "guard", .creature = true},
        {.skill = "BOULDER", .character = "guard", .creature = true, .targets = 2},
        {.skill = "SWIFT_METAL", .character = "carpenter", .targets = 2},
        {.skill = "DISORIENT", .character = "guard", .creature = true},
        {.skill = "WHIRLWIND", .character = "guard", .creature = true, .targets = 3},
        {.skill = "METEOR", .character = "guard", .creature = true},
        {.skill = "ARMAGEDDON", .character = "guard", .creature = true, .artElsewhere = true},
        {.skill = "WRONG_NUMBER", .character = "guard", .creature = true},
        // Volleys, converging spells, spawners, leaps, charges and thefts.
        {.skill = "BONE_SPLINTER", .character = "guard", .creature = true, .targets = 3},
        {.skill = "BONE_SPLINTER", .character = "guard", .creature = true, .name = "alone"},
        {.skill = "STUN", .character = "dual_wield", .weapons = {"99", "152"}},
        {.skill = "STUN", .character = "guard", .creature = true, .name = "creature"},
        {.skill = "LASER", .character = "guard", .creature = true, .targets = 2},
        {.skill = "TECH_LASER", .character = "carpenter"},
        {.skill = "BUBBLE_CANNON", .character = "guard", .creature = true, .targets = 3},
        {.skill = "TRANSMUTE", .character = "wizard"},
        {.skill = "REGRESS", .character = "guard", .creature = true, .targets = 3},
        {.skill = "BURP", .character = "nectar_junkie"},
        {.skill = "SCREECH", .character = "guard", .creature = true, .targets = 2},
        {.skill = "TAUNT", .character = "blacksmith"},
        {.skill = "FLUSTERSTORM", .character = "guard", .creature = true, .targets = 3},
        {.skill = "LOVESTRUCK", .character = "guard", .creature = true, .targets = 3},
        {.skill = "MEDITATE", .character = "guard", .creature = true},
        {.skill = "MEDITATE_2", .character = "guard", .creature = true},
        {.skill = "CHROMABURST", .character = "guard", .creature = true, .targets = 2},
        {.skill = "RECHARGE", .character = "wizard", .targets = 3},
        {.skill = "GROUP_HEAL", .character = "nurse", .targets = 3},
        {.skill = "SHARPEN", .character = "blacksmith"},
        {.skill = "TORMENT", .character = "darkmage", .targets = 3},
        {.skill = "SMITE", .character = "guard", .creature = true, .targets = 3},
        {.skill = "STUN_BOLT", .character = "guard", .creature = true, .targets = 2},
        {.skill = "ANIME_BLADE", .character = "guard", .creature = true},
        {.skill = "CUSPATE_BLADE", .character = "guard", .creature = true},
        {.skill = "DIAL_IT_UP", .character = "guard", .creature = true, .targets = 3, .cutAfter = 1.f},
        {.skill = "STOMP_1", .character = "darker_lord", .cutAfter = 0.8f},
        {.skill = "STOMP_2", .character = "guard", .creature = true, .cutAfter = 0.8f},
        {.skill = "TRAMPLE", .character = "guard", .creature = true, .cutAfter = 1.5f},
        {.skill = "GRAVITY_SLAM", .character = "guard", .creature = true, .targets = 3, .cutAfter = 2.2f},
        {.skill = "PILFER", .character = "thief", .cutAfter = 0.5f},
        {.skill = "RANSACK", .character = "thief", .cutAfter = 0.6f},
        {.skill = "RANSACK", .character = "guard", .creature = true, .name = "creature"},
        // Spells and support skills.
        {.skill = "CLAW", .character = "guard", .creature = true, .targets = 2},
        {.skill = "PHYS_CLAW", .character = "guard", .creature = true},
        {.skill = "PHYS_CLAW", .character = "blacksmith", .weapons = {"189"}, .name = "weapon"},
        {.skill = "PHANTASMAL_CLAW", .character = "guard", .creature = true},
        {.skill = "PHANTASMAL_CLAW", .character = "blacksmith", .weapons = {"100"}, .name = "weapon"},
        {.skill = "MEGA_CLAW", .character = "guard", .creature = true, .targets = 2},
        {.skill = "DARK_MEGA_CLAW", .character = "guard", .creature = true},
        {.skill = "BLACK_SLASH", .character = "guard", .creature = true, .targets = 2},
        {.skill = "DARK_SLASH", .character = "guard", .creature = true, .targets = 2},
        {.skill = "FORK_SLASH", .character = "guard", .creature = true},
        {.skill = "MARK", .character = "guard", .creature = true},
        {.skill = "BOLT", .character = "wizard", .targets = 2},
        {.skill = "CAMO", .character = "guard", .creature = true},
        {.skill = "CLEANSE_ALL", .character = "nurse", .targets = 2},
        {.skill = "CONCUSSIVE_BLAST", .character = "guard", .creature = true},
        {.skill = "CONSTRICT", .character = "guard", .creature = true},
        {.skill = "CURSE", .character = "guard", .creature = true, .targets = 2},
        {.skill = "NOXIN", .character = "wizard", .targets = 2},
        {.skill = "SOLAR_BEAM", .character = "guard", .creature = true, .targets = 2},
        {.skill = "WATER_SPOUT", .character = "guard", .creature = true, .targets = 3},
        {.skill = "BOIL", .character = "guard", .creature = true},
        {.skill = "DARK_DREAMS", .character = "guard", .creature = true, .targets = 3},
        {.skill = "DELUGE", .character = "guard", .creature = true, .targets = 3},
        {.skill = "EVISCERATE", .character = "guard", .creature = true, .targets = 3},
        {.skill = "EVISCERATE", .character = "thief", .targets = 2, .name = "thief", .cutAfter = 0.8f},
        {.skill = "FILTH_RAIN", .character = "guard", .creature = true, .targets = 3},
        {.skill = "FORETELL", .character = "guard", .creature = true},
        {.skill = "STELLAR_BLAST", .character = "guard", .creature = true, .targets = 3},
        {.skill = "BITE", .character = "guard", .creature = true, .cutAfter = 0.8f},
        {.skill = "LOBSTER_CLAWS", .character = "guard", .creature = true, .targets = 2, .cutAfter = 0.8f},
        {.skill = "REAP", .character = "guard", .creature = true, .cutAfter = 1.f},
        {.skill = "REAP", .character = "blacksmith", .weapons = {"203"}, .name = "weapon"},
        {.skill = "CLOSING_TIME", .character = "guard", .creature = true, .targets = 3},
        {.skill = "CLOSING_TIME", .character = "tavern_owner", .targets = 2, .name = "keeper"},
        {.skill = "JUDGEMENT", .character = "guard", .creature = true, .cutAfter = 1.f},
        {.skill = "DOOTS", .character = "guard", .creature = true},
        {.skill = "LICK", .character = "guard", .creature = true},
        {.skill = "DEADLY_GLARE", .character = "gorgon", .creature = true},
        {.skill = "DEADLY_GLARE", .character = "sludge_serpent", .creature = true, .name = "serpent"},
        {.skill = "HEAL", .character = "nurse"},
        {.skill = "HEAL_2", .character = "nurse", .targets = 2},
        {.skill = "CLEANSE", .character = "nurse"},
        {.skill = "FISH", .character = "huntress"},
        {.skill = "COOK", .character = "chef", .targets = 2, .cutAfter = 0.5f},
        {.skill = "FIRST_AID", .character = "nurse", .cutAfter = 0.7f},
        {.skill = "FIRST_AID", .character = "guard", .creature = true, .name = "creature"},
        {.skill = "BIOHAZARD", .character = "nurse", .targets = 2},
        {.skill = "GRILL_HEAL", .character = "chef", .targets = 3, .cutAfter = 0.8f},
    };
    // clang-format on
    return rows;
}

struct SkillCase {
    const SkillRow* row = nullptr;
    bool forEnemy = false;
    float speed = 1.f;
    // The scene is left while the use starts (the step forward, the name), or while its main step plays,
    // with its projectiles, trails and streams on screen.
    enum class Leave { NEVER, IN_STARTUP, IN_MAIN_STEP } leave = Leave::NEVER;
};

void PrintTo(const SkillCase& inCase, std::ostream* os) {
    *os << inCase.row->skill << " by " << inCase.row->character
        << (inCase.forEnemy ? " for the enemy" : " for the party") << " at speed " << inCase.speed
        << (inCase.leave == SkillCase::Leave::IN_STARTUP     ? ", the scene left as it starts"
            : inCase.leave == SkillCase::Leave::IN_MAIN_STEP ? ", the scene left in its main step"
                                                             : "");
}

std::vector<SkillCase> Cases() {
    std::vector<SkillCase> cases;
    for (const SkillRow& row : Rows())
        for (bool forEnemy : {false, true}) {
            if (row.creature && !forEnemy) continue;  // creatures fight for the enemy
            for (float speed : {1.f, 2.f})
                for (auto leave :
                     {SkillCase::Leave::NEVER, SkillCase::Leave::IN_STARTUP, SkillCase::Leave::IN_MAIN_STEP})
                    cases.push_back({.row = &row, .forEnemy = forEnemy, .speed = speed, .leave = leave});
        }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<SkillCase>& inInfo) {
    const SkillCase& c = inInfo.param;
    std::string name(c.row->skill);
    if (!c.row->name.empty()) name += "_" + std::string(c.row->name);
    name += c.forEnemy ? "_enemy" : "_party";
    name += c.speed > 1.f ? "_fast" : "_normal";
    if (c.leave == SkillCase::Leave::IN_STARTUP) name += "_left";
    if (c.leave == SkillCase::Leave::IN_MAIN_STEP) name += "_left_in_main";
    return name;
}

class EverySkillAnimation : public SkillAnimationFixture, public testing::WithParamInterface<SkillCase> {};

TEST_P(EverySkillAnimation, CompletesOnceAndLeavesTheFieldAsItWas) {
    const SkillCase& c = GetParam();
    const SkillRow& row = *c.row;
    GameContext::SetGameAnimationSpeed(c.speed);

    // The user's side stands at its battle places, the other side faces it.
    const float side = c.forEnemy ? 1.f : -1.f;
    Character& source = row.creature ? Creature(row.character, {1.2f, -0.5f}, row.flags)
                                     : Adventurer(row.character, row.weapons, {1.2f * side, -0.5f}, c.forEnemy);
    std::vector<Character*> targets;
    for (int i = 0; i < row.targets; ++i) {
        const glm::vec2 at{-(1.2f + 0.6f * static_cast<float>(i)) * side, -0.3f - 0.25f * static_cast<float>(i)};
        targets.push_back(c.forEnemy ? &Adventurer("blacksmith", {}, at, false) : &Creature("guard", at));
    }
    Step(3);
    const std::vector<Stance> before = Stances();
    const std::map<std::string, int> standing = SceneObjects();

    Play(row.skill, source, targets);
    if (c.leave != SkillCase::Leave::NEVER) {
        if (c.leave == SkillCase::Leave::IN_STARTUP) {
            Step(12);
        } else {
            // As the game changes scenes: the effects on screen are cleared first, landing whatever flies.
            // A row may ask for a later cut, where its choreography has the most to give back.
            int frames = 0;
            for (; SkillAnimator::StepIndex() < 4 && completions == 0; ++frames) Step();
            Step(std::max(10, static_cast<int>(row.cutAfter * 60.f) - frames));
            fx->ClearFX();
        }
        world().LoadScene("scene_town");
        Step(2);
    }
    ASSERT_TRUE(RunToCompletion()) << "the use never reported completion";
    Step(240);  // time for every effect of the use to play out

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SkillAnimator::Current(), nullptr);
    EXPECT_EQ(EffectsShown(), (std::map<std::string, int>{}));
    // The props of the use are gone with it (and the scene's own objects with the scene, when it was left).
    EXPECT_EQ(SceneObjects(), (c.leave != SkillCase::Leave::NEVER ? std::map<std::string, int>{} : standing));
    const std::vector<Stance> after = Stances();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(after[i].position.x, before[i].position.x, 1e-4f) << "character " << i;
        EXPECT_NEAR(after[i].position.y, before[i].position.y, 1e-4f) << "character " << i;
        Stance left = after[i], right = before[i];
        left.position = right.position = {};
        EXPECT_EQ(left, right) << "character " << i;
    }
    if (!row.artElsewhere) {
        EXPECT_TRUE(Missing().empty()) << ::testing::PrintToString(Missing());
    }
}

INSTANTIATE_TEST_SUITE_P(SkillAnimations, EverySkillAnimation, testing::ValuesIn(Cases()), CaseName);

// The battle line under a camera twice as close as in battle, on the middle of the field, so the art's
// pixels can be told apart; texts are drawn in the game's font.
class SkillScreen : public SkillAnimationFixture {
protected:
    static constexpr int WIDTH = 660, HEIGHT = 371, COLUMNS = 4;
    static constexpr float CAMERA_Y = -0.2f;
    void SetUp() override {
        SkillAnimationFixture::SetUp();
        if (IsSkipped()) return;
        const auto fonts = CharacterAssetFolder() / "fonts";
        if (std::filesystem::exists(fonts / "latin.json")) {
            services.fonts.mainFont = Font::LoadWithOutline(fonts, "latin");
            services.fonts.fontMaterialDefault = TestGraphics::Get().materials.Get("fontDefault").get();
            fx->UpdateTextFXFont();
        }
        target = std::make_unique<RenderTexture>(WIDTH, HEIGHT);
        camera = &world().Create("Main Camera").AddComponent<Camera>();
        camera->gameObject.DontDestroyOnLoad();
        // With BRIMHOLD_SHOTS_FIELD set, the whole field as in battle, for the skills that draw at its edges.
        const bool wholeField = std::getenv("BRIMHOLD_SHOTS_FIELD") != nullptr;
        camera->SetOrthographicSize(CameraView::NativeFitSize(static_cast<float>(WIDTH) / HEIGHT) /
                                    (wholeField ? 1.f : 2.f));
        camera->transform.SetLocalPosition(glm::vec3(0.f, wholeField ? 0.f : CAMERA_Y, 0.f));
        camera->SetClear(CameraClear::SOLID_COLOR, Color::FromBytes(46, 40, 62));
        camera->SetTarget(target.get());
        // The main camera, so that the copies of the field some skills show are pictures of it, on a
        // screen of the strip's size, so that those copies match the field.
        services.mainCamera = &camera->gameObject.AddComponent<CameraController>();
        services.mainCamera->origin = camera->transform.LocalPosition();
        Renderer* renderer = Renderer::Current();
        screenBefore = {renderer->ScreenWidth(), renderer->ScreenHeight()};
        renderer->SetScreenSize(WIDTH, HEIGHT);
    }
    void TearDown() override {
        if (camera) Renderer::Current()->SetScreenSize(screenBefore.x, screenBefore.y);
        SkillAnimationFixture::TearDown();
    }
    std::vector<std::uint8_t> Shoot() {
        EXPECT_TRUE(camera->Render());
        return target->ReadPixels();
    }
    // The screen row of a world height.
    int RowOf(float inWorldY) const {
        const float pixelsPerUnit = HEIGHT / (2.f * camera->OrthographicSize());
        return static_cast<int>(std::lround(HEIGHT / 2.f - (inWorldY - CAMERA_Y) * pixelsPerUnit));
    }
    std::unique_ptr<RenderTexture> target;
    Camera* camera = nullptr;
    glm::ivec2 screenBefore{1, 1};
};

// Each skill on screen, a picture every tenth of a second: something must move, and with BRIMHOLD_SHOTS
// set the frames are written there as one strip a skill, to be looked at.
class EverySkillOnScreen : public SkillScreen, public testing::WithParamInterface<const SkillRow*> {};

TEST_P(EverySkillOnScreen, MovesAndIsDrawn) {
    const SkillRow& row = *GetParam();
    const bool forEnemy = row.creature;
    const float side = forEnemy ? 1.f : -1.f;
    Character& source = row.creature ? Creature(row.character, {1.2f, -0.5f}, row.flags)
                                     : Adventurer(row.character, row.weapons, {1.2f * side, -0.5f}, forEnemy);
    std::vector<Character*> targets;
    for (int i = 0; i < row.targets; ++i) {
        const glm::vec2 at{-(1.2f + 0.6f * static_cast<float>(i)) * side, -0.3f - 0.25f * static_cast<float>(i)};
        targets.push_back(forEnemy ? &Adventurer("blacksmith", {}, at, false) : &Creature("guard", at));
    }
    // What the battle's rules would have chosen: a catch for the angler, a meal for the chef.
    FishAnimation::curFish = row.skill == "FISH" ? &FishData::GetFish("1") : nullptr;
    SetCurrentMeal(row.skill == "COOK" ? &MealData::meals().at(1) : nullptr);
    Step(3);
    std::vector<std::vector<std::uint8_t>> frames{Shoot()};
    Play(row.skill, source, targets);
    // Written strips follow the longer choreographies to their end.
    const int shotLimit = std::getenv("BRIMHOLD_SHOTS") ? 59 : 23;
    for (int shot = 0, after = 0; shot < shotLimit && after<3; ++shot, after += completions> 0) {
        Step(6);
        frames.push_back(Shoot());
    }
    ASSERT_TRUE(RunToCompletion());
    FishAnimation::curFish = nullptr;
    SetCurrentMeal(nullptr);
    int changed = 0;
    for (std::size_t i = 1; i < frames.size(); ++i)
        for (std::size_t p = 0; p < frames[0].size(); p += 4) changed += frames[i][p] != frames[0][p];
    if (row.skill != "DEFEND" && row.skill != "SURRENDER") {
        EXPECT_GT(changed, 200);
    }
    if (const char* shots = std::getenv("BRIMHOLD_SHOTS")) {
        const int rows = static_cast<int>((frames.size() + COLUMNS - 1) / COLUMNS);
        std::vector<std::uint8_t> strip(static_cast<std::size_t>(WIDTH * COLUMNS * HEIGHT * rows * 4), 0);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const int ox = static_cast<int>(i % COLUMNS) * WIDTH, oy = static_cast<int>(i / COLUMNS) * HEIGHT;
            for (int y = 0; y < HEIGHT; ++y)
                std::copy_n(frames[i].begin() + static_cast<std::ptrdiff_t>(y * WIDTH * 4), WIDTH * 4,
                            strip.begin() + static_cast<std::ptrdiff_t>(((oy + y) * WIDTH * COLUMNS + ox) * 4));
        }
        std::filesystem::create_directories(shots);
        std::string name = "skill_" + std::string(row.skill) + (row.name.empty() ? "" : "_" + std::string(row.name));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        WritePng(std::filesystem::path(shots) / (name + ".png"), WIDTH * COLUMNS, HEIGHT * rows, strip);
    }
}

std::vector<const SkillRow*> RowPointers() {
    std::vector<const SkillRow*> rows;
    for (const SkillRow& row : Rows()) rows.push_back(&row);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(SkillAnimations, EverySkillOnScreen, testing::ValuesIn(RowPointers()),
                         [](const testing::TestParamInfo<const SkillRow*>& inInfo) {
                             std::string name(inInfo.param->skill);
                             if (!inInfo.param->name.empty()) name += "_" + std::string(inInfo.param->name);
                             return name;
                         });

// How many pixels of a picture differ from the cleared background, and how many of those pass inKeep.
template <typename Keep>
std::pair<int, int> DrawnPixels(const std::vector<std::uint8_t>& inPixels, int inWidth, Keep inKeep) {
    int drawn = 0, kept = 0;
    for (std::size_t p = 0; p + 3 < inPixels.size(); p += 4) {
        const int r = inPixels[p], g = inPixels[p + 1], b = inPixels[p + 2];
        if (std::abs(r - 46) + std::abs(g - 40) + std::abs(b - 62) < 30) continue;
        ++drawn;
        kept += inKeep(r, g, b, static_cast<int>(p / 4) / inWidth);
    }
    return {drawn, kept};
}

// A storm's gusts are purple and a whirlwind's green: the gust's picture takes the tint on every stroke
// rather than staying white.
TEST_F(SkillScreen, AGustShowsTheColourItIsTinted) {
    const Color purple = ToColor(GameContext::COLOR_PURPLE);
    struct Case {
        Color tint;
        bool (*ofTint)(int r, int g, int b);
    };
    for (const Case& c : {Case{{0.f, 1.f, 0.f, 1.f}, [](int r, int g, int b) { return g > r + 40 && g > b + 40; }},
                          Case{purple, [](int r, int g, int b) { return r > g + 40 && b > g + 40; }}}) {
        SpriteFX& gust = fx->RequestSpriteFX("wind");
        gust.SetTint(c.tint).SetPosition({0.f, CAMERA_Y}).SetScale(2.f);
        Step(1);
        const auto [drawn, tinted] =
            DrawnPixels(Shoot(), WIDTH, [&](int r, int g, int b, int) { return c.ofTint(r, g, b); });
        EXPECT_GT(drawn, 40);
        EXPECT_GT(tinted, drawn * 7 / 10) << "of " << drawn << " pixels drawn, " << tinted << " show the tint";
        gust.Remove();
        Step(1);
    }
}

// A smite's bolt, a meteor's blast and the sun's beam (turned a quarter clockwise, as the skill turns it)
// are put at a target's feet: they rise from there over the target, and nothing of them hangs below the
// ground. The beam comes down from well above the target's head.
TEST_F(SkillScreen, BoltsAndBlastsPutAtTheFeetRiseFromThem) {
    const glm::vec2 feet{0.f, CAMERA_Y - 0.3f};
    struct Case {
        std::string_view id;
        int rotation = 0;
        float reachesUp = 0.f;  // units above the feet that some of it must reach
    };
    for (const Case& c : {Case{"lightning_bolt"}, Case{"explosion_1"}, Case{"solar_beam", -90, 1.f}}) {
        SpriteFX& effect = fx->RequestSpriteFX(c.id);
        effect.SetRotation(c.rotation);
        effect.SetPosition(feet);
        Step(4);
        const int ground = RowOf(feet.y);
        const std::vector<std::uint8_t> picture = Shoot();
        const auto [drawn, below] =
            DrawnPixels(picture, WIDTH, [&](int, int, int, int row) { return row > ground + 2; });
        EXPECT_GT(drawn, 100) << c.id;
        EXPECT_LT(below, drawn / 20) << c.id << ": " << below << " of " << drawn << " pixels below the feet";
        const int top = RowOf(feet.y + c.reachesUp);
        EXPECT_GT(DrawnPixels(picture, WIDTH, [&](int, int, int, int row) { return row <= top; }).second, 0) << c.id;
        effect.Remove();
        Step(1);
    }
}

// A tar ball, its drips and splash, a crystal's shards and Armageddon's meteors are tinted black: they show
// as black shapes, their bright parts included, while a coloured tint still leaves a spark its white heart.
TEST_F(SkillScreen, ABlackTintLeavesABlackShape) {
    for (std::string_view id : {"bubble", "splash", "meteor", "crystal_boulder", "particle"}) {
        SpriteFX& effect = fx->RequestSpriteFX(id);
        effect.SetTint({0.f, 0.f, 0.f, 1.f}).SetPosition({0.f, CAMERA_Y}).SetScale(3.f);
        Step(1);
        const auto [drawn, light] = DrawnPixels(Shoot(), WIDTH, [](int r, int g, int b, int) {
            return std::max({r, g, b}) > 70;
        });
        EXPECT_GT(drawn, 20) << id;
        EXPECT_LT(light, drawn / 10) << id << ": " << light << " of " << drawn << " pixels are light";
        effect.Remove();
        Step(1);
    }
    SpriteFX& spark = fx->RequestSpriteFX("particle");
    spark.SetTint({0.f, 1.f, 0.f, 1.f}).SetPosition({0.f, CAMERA_Y}).SetScale(3.f);
    Step(1);
    const auto [drawn, white] = DrawnPixels(Shoot(), WIDTH, [](int r, int g, int b, int) {
        return std::min({r, g, b}) > 200;
    });
    EXPECT_GT(white, 0) << "a green spark keeps its white heart";
    EXPECT_GT(drawn, white);
}

TEST_F(SkillAnimationFixture, EveryRowOfTheTableIsPlayedAbove) {
    std::set<std::string_view> played;
    for (const SkillRow& row : Rows()) played.insert(row.skill);
    for (std::string_view id : SkillAnimationIds()) EXPECT_TRUE(played.contains(id)) << id;
    for (std::string_view id : SkillAnimationIds()) EXPECT_TRUE(Skill::Exists(id)) << id << " is no skill";
}

}  // namespace
}  // namespace brim::test
