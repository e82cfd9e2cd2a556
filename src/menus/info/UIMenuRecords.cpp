#include "menus/info/UIMenuRecords.h"

#include <fmt/format.h>

#include <cmath>

#include "core/context/GameContext.h"
#include "core/ids/GameStat.h"
#include "core/locale/Locale.h"
#include "core/util/NumberFormat.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "model/characters/CharacterData.h"
#include "model/characters/ClassData.h"
#include "model/relics/Relic.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "progression/quests/Quest.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISound.h"
#include "ui/util/SceneColor.h"
#include "ui/widgets/UISpriteAnimator.h"

namespace brim {

namespace {

const Locale& Texts() { return *GameServices::Get().locale; }

std::string Grouped(std::uint64_t inValue) { return CommaFormatStringNumber(std::to_string(inValue), Texts()); }

class PageBuilder {
public:
    explicit PageBuilder(const SaveFile& inFile) : file(inFile) {}

    void Counter(std::string_view inName, GameStat inStat) { Add(inName, Grouped(file.GetGameStat(inStat))); }
    void Counter(GameStat inStat) { Counter(EnumName(inStat), inStat); }
    void Add(std::string_view inName, std::string inValue) {
        lines.push_back({Texts().Get("LABEL_X", {Texts().Get("STAT_" + std::string(inName))}), std::move(inValue)});
    }
    void Blank() { lines.push_back({}); }
    std::uint64_t Stat(GameStat inStat) const { return file.GetGameStat(inStat); }

    const SaveFile& file;
    std::vector<UIMenuRecords::Line> lines;
};

void Page1(PageBuilder& p) {
    p.Add("PLAYTIME", Texts().Get("X_MINUTES_SHORT", {Grouped(p.Stat(GameStat::MINUTES_PLAYED))}));
    for (GameStat stat : {GameStat::DUNGEON_TRIPS, GameStat::TOTAL_GOLD_EARNED, GameStat::TOTAL_GOLD_SPENT,
                          GameStat::TOTAL_ESSENCE_EARNED, GameStat::TOTAL_ESSENCE_SPENT})
        p.Counter(stat);
    p.Blank();
    const std::vector<const Relic*> owned = p.file.GetRelics();
    p.Add("RELICS", std::to_string(owned.size()) + "/" + std::to_string(Relic::relics().size()));
    std::uint64_t levels = 0;
    for (const Relic* relic : owned) levels += static_cast<std::uint64_t>(std::max(0, relic->level()));
    p.Add("RELIC_LEVELS", Grouped(levels));
    // The catalogue's first entry is the tutorial's own, which no log ever completes.
    const std::size_t catalogue = Quest::quests().empty() ? 0 : Quest::quests().size() - 1;
    p.Add("QUESTS", std::to_string(p.file.GetNumCompletedQuests()) + "/" + std::to_string(catalogue));
}

void Page2(PageBuilder& p) {
    p.Counter("HIGHEST_LEVEL", GameStat::HIGHEST_DUNGEON_LEVEL);
    if (p.Stat(GameStat::BOSS_RUSH_HIGH_SCORE) != 0) p.Counter(GameStat::BOSS_RUSH_HIGH_SCORE);
    p.Counter(GameStat::BATTLES_WON);
    p.Counter("BATTLES_WON_AC", GameStat::BATTLES_WON_WITH_AC);
    p.Counter(GameStat::BATTLES_LOST);
    p.Counter(GameStat::TIMES_SURRENDERED);
    const std::uint64_t trips = p.Stat(GameStat::DUNGEON_TRIPS);
    const std::uint64_t battles = p.Stat(GameStat::BATTLES_WON) + p.Stat(GameStat::BATTLES_LOST);
    const std::uint64_t average = trips == 0 ? 0 : battles / trips;
    p.Add("AVERAGE_TRIP", Texts().GetPlural("X_BATTLES", static_cast<std::int64_t>(average), {Grouped(average)}));
    for (GameStat stat : {GameStat::MOST_GOLD_IN_TRIP, GameStat::MOST_ESSENCE_IN_TRIP, GameStat::GNOME_ESSENCE})
        p.Counter(stat);
    p.Blank();
    p.Counter(GameStat::CHESTS_OPENED);
    p.Counter(GameStat::ITEMS_FOUND);
}

void Page3(PageBuilder& p) {
    for (GameStat stat : {GameStat::TOTAL_ENEMIES_SLAIN, GameStat::MINIBOSSES_SLAIN, GameStat::BOSSES_SLAIN})
        p.Counter(stat);
    std::string mopped = Grouped(p.Stat(GameStat::FLOORS_MOPPED));
    if (const std::uint64_t elites = p.Stat(GameStat::JANITOR_ELITES_SLAIN); elites != 0)
        mopped += " (" + Grouped(elites) + ")";
    p.Add("FLOORS_MOPPED", mopped);
    p.Counter(GameStat::ORES_MINED);
    p.Blank();
    for (GameStat stat : {GameStat::DAMAGE_GIVEN, GameStat::DAMAGE_RECEIVED, GameStat::TOTAL_HEALING,
                          GameStat::TOTAL_MP_SPENT, GameStat::PHYSICAL_ATTACKS, GameStat::MAGICAL_ATTACKS})
        p.Counter(stat);
}

void Page4(PageBuilder& p) {
    for (GameStat stat : {GameStat::CRITS, GameStat::EVADES, GameStat::DEFENDS, GameStat::BACK_ATTACKS,
                          GameStat::DAMAGE_REFLECTED, GameStat::DAMAGE_ABSORBED})
        p.Counter(stat);
    p.Blank();
    p.Counter(GameStat::STATUSES_GIVEN);
    p.Counter(GameStat::STATUSES_RESISTED);
    p.Counter("STATUSES_RECEIVED", GameStat::STATUS_RECEIVED);
    for (GameStat stat : {GameStat::TIMES_AMBUSHED, GameStat::TOTAL_HP_REGEN, GameStat::TOTAL_MP_REGEN})
        p.Counter(stat);
}

void Page5(PageBuilder& p) {
    for (GameStat stat : {GameStat::KEYS_USED, GameStat::KEYS_DISCARDED, GameStat::TOTAL_PATHS_CHOSEN,
                          GameStat::UNKNOWN_PATHS_CHOSEN, GameStat::PATHS_IGNORED})
        p.Counter(stat);
    p.Blank();
    for (GameStat stat : {GameStat::MINESHAFTS, GameStat::BONUS_CHESTS, GameStat::WARPS, GameStat::HEALING_FAIRIES,
                          GameStat::BAD_FAIRIES})
        p.Counter(stat);
}

void Page6(PageBuilder& p) {
    for (GameStat stat : {GameStat::ITEMS_BOUGHT, GameStat::ITEMS_SOLD, GameStat::ITEMS_CRAFTED, GameStat::ITEMS_PLATED,
                          GameStat::ITEM_LEVELS_BOUGHT, GameStat::SMITHING_CRYSTALS_USED, GameStat::TIMES_LIQUIDATED,
                          GameStat::HIGHEST_LIQUIDATE, GameStat::PATRONS_HIRED, GameStat::PATRONS_FIRED})
        p.Counter(stat);
    p.Counter("CHARACTERS_INTO_BATTLE", GameStat::TOTAL_PATRONS_TAKEN_INTO_BATTLE);
    const UIMenuRecords::Favourite favourite = UIMenuRecords::FavouriteCharacter(p.file);
    std::string value = CharacterData::Get(favourite.classId).name();
    if (favourite.share != 0.f) value += fmt::format(" ({}%)", std::nearbyint(favourite.share * 100.f));
    p.Add("FAVORITE_CHARACTER", value);
    p.Counter(GameStat::BEDS_USED);
}

void Page7(PageBuilder& p) {
    p.Counter(GameStat::ARENA_VICTORIES);
    p.Counter(GameStat::ARENA_LOSSES);
    p.Blank();
    p.Counter(GameStat::BATTLE_CREDITS_SPENT);
    p.Counter(GameStat::BATTLE_CREDITS_TRIPS);
    p.Blank();
    p.Counter(GameStat::BURP_COUNT);
    p.Counter(GameStat::SLURP_COUNT);
    p.Blank();
    p.Counter(GameStat::FISH_CAUGHT);
}

}  // namespace

UIMenuRecords::Favourite UIMenuRecords::FavouriteCharacter(const SaveFile& inFile) {
    Favourite best{.classId = "nectar_junkie", .share = 0};
    const std::uint64_t taken = inFile.GetGameStat(GameStat::TOTAL_PATRONS_TAKEN_INTO_BATTLE);
    if (taken == 0) return best;
    for (const auto& each : inFile.GetAllClassData()) {
        const float share = static_cast<float>(each->useCount()) / static_cast<float>(taken);
        if (share > best.share) best = {.classId = each->characterId(), .share = share};
    }
    return best;
}

std::vector<UIMenuRecords::Line> UIMenuRecords::PageLines(const SaveFile& inFile, int inPage) {
    PageBuilder p(inFile);
    switch (inPage) {
        case 1:
            Page1(p);
            break;
        case 2:
            Page2(p);
            break;
        case 3:
            Page3(p);
            break;
        case 4:
            Page4(p);
            break;
        case 5:
            Page5(p);
            break;
        case 6:
            Page6(p);
            break;
        case 7:
            Page7(p);
            break;
        default:
            break;
    }
    return p.lines;
}

void UIMenuRecords::Awake() {
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    if (SaveManager* saves = GameServices::Get().saveManager) file = saves->GetCurrentFile();
    AddBacking(0);
    builder.AddBookBackingImage(gameObject);
    builder.AddBookFrameImage(gameObject, -1, "empty");
    builder.AddBookFrameImage(gameObject, 1, "empty");
    animTurnLeft = &builder.AddBookPageTurnAnim(gameObject, -1);
    animTurnRight = &builder.AddBookPageTurnAnim(gameObject, 1);
    turnLeft = &builder.AddButtonComponentTo(animTurnLeft->gameObject, true);
    turnLeft->gameObject.SetName("Btn Page Left");
    turnRight = &builder.AddButtonComponentTo(animTurnRight->gameObject, true);
    turnRight->gameObject.SetName("Btn Page Right");
    for (UISpriteAnimator* anim : {animTurnLeft, animTurnRight})
        if (UIImage* image = anim->Image()) image->SetRaycastTarget(true);
    connections += turnLeft->onClick.Connect([this] { ClickBtnPageLeft(); });
    connections += turnRight->onClick.Connect([this] { ClickBtnPageRight(); });
    AddCloseButton();

    const Color ink = ToColor(GameContext::COLOR_PAPER_INK);
    for (int i = 0; i < ROWS; ++i) {
        const float y = 125.f - 18.f * static_cast<float>(i);
        UIText& label = builder.AddTextBoxTo(
            gameObject,
            {.x = -240, .y = y, .width = 216, .height = 18, .size = 20, .align = TextAlignment::Right, .color = ink});
        UIText& value = builder.AddTextBoxTo(
            gameObject,
            {.x = 40, .y = y, .width = 200, .height = 18, .size = 20, .align = TextAlignment::Left, .color = ink});
        UIBuilder::AllowAutosize(label);
        UIBuilder::AllowAutosize(value);
        left.push_back(&label);
        right.push_back(&value);
    }
    ShowStatGroup(1);
}

void UIMenuRecords::ShowStatGroup(int inPage) {
    page = std::clamp(inPage, 1, PAGE_COUNT);
    animTurnLeft->gameObject.SetActive(page > 1);
    animTurnRight->gameObject.SetActive(page < PAGE_COUNT);
    const std::vector<Line> lines = file ? PageLines(*file, page) : std::vector<Line>{};
    for (int i = 0; i < ROWS; ++i) {
        const auto k = static_cast<std::size_t>(i);
        left[k]->SetText(k < lines.size() ? lines[k].label : std::string());
        right[k]->SetText(k < lines.size() ? lines[k].value : std::string());
    }
}

void UIMenuRecords::ClickBtnPageLeft() {
    PlayUISfx("book_page");
    ShowStatGroup(page - 1);
}

void UIMenuRecords::ClickBtnPageRight() {
    PlayUISfx("book_page");
    ShowStatGroup(page + 1);
}

void UIMenuRecords::Cleanup() {
    UIManager::Cleanup();
    if (animTurnLeft) animTurnLeft->Cleanup();
    if (animTurnRight) animTurnRight->Cleanup();
}

}  // namespace brim
