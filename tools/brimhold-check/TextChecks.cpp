/*
 * Gathers the text ids that the game's catalogues, its sources and the save server ask for, and
 * reports those the locale lacks. CatalogueTextAsks runs the catalogues' own text calls and reads
 * back what the locale noted as missing, or builds ids from prefixes and enums; CodeTextAsks and
 * ServerErrorTextAsks find theirs among the tokens of the sources, running nothing. All three give
 * pairs of id and asker, the form CheckTexts takes. UncountedTextAsks lists ids asked for without
 * a count, which CheckCountedAsks holds against the texts that need one.
 */
#include "brimhold-check/TextChecks.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "adventure/scripts/NectarScript.h"
#include "adventure/scripts/NectarScriptTrigger.h"
#include "base/EnumNames.h"
#include "brimhold-check/SourceTokens.h"
#include "core/ids/AchievementId.h"
#include "core/ids/DungeonId.h"
#include "core/ids/NPCDialogueId.h"
#include "core/ids/Option.h"
#include "core/ids/SkillId.h"
#include "core/locale/Locale.h"
#include "model/items/AdventureArea.h"
#include "model/items/Item.h"
#include "model/meals/FishData.h"
#include "model/meals/MealData.h"
#include "model/pets/PetData.h"
#include "model/relics/Relic.h"
#include "model/structures/StructureData.h"
#include "persistence/save/SaveFile.h"
#include "progression/dialogue/NPCDialogue.h"
#include "progression/mail/MailMessage.h"
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"
#include "progression/story/BattleTips.h"
#include "ui/screens/GameTips.h"

namespace brim::check {

namespace {

// Runs a catalogue's own text call and takes every id it asked for in vain.
class AskRecorder {
public:
    AskRecorder(const Locale& inTexts, std::vector<TextAsk>& ioAsks) : texts(inTexts), asks(ioAsks) {}

    // Remembers how long the locale's list of missing ids was, runs the call, and takes what was
    // added behind that point. It relies on the list only growing at its end, and on the call
    // reading its texts from this same Locale.
    void Through(const std::string& inWho, const std::function<void()>& inCall) {
        const std::size_t before = texts.MissingIds().size();
        inCall();
        const auto& missing = texts.MissingIds();
        for (std::size_t i = before; i < missing.size(); ++i) asks.push_back({missing[i], inWho});
    }
    // Records the id whether or not the locale has it; CheckTexts makes that test later.
    void Direct(std::string inId, const std::string& inWho) { asks.push_back({std::move(inId), inWho}); }

private:
    // Both are references, so the locale and the list must outlive the recorder.
    const Locale& texts;
    std::vector<TextAsk>& asks;
};

}  // namespace

std::vector<TextAsk> CatalogueTextAsks(const Locale& inTexts) {
    std::vector<TextAsk> asks;
    AskRecorder ask(inTexts, asks);

    for (const auto& dialogue : NPCDialogue::dialogues()) {
        // Named with its speaker, so that whoever writes the line knows whose voice it is.
        const std::string who = "dialogue " + std::to_string(dialogue->id()) + " " +
                                std::string(EnumName(static_cast<NPCDialogueId>(dialogue->id())));
        const auto& lines = dialogue->dialogueLines();
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const std::string& line = lines[k];
            // A line is the speaker, a bar and the id: "SMITH|DIALOG_HELLO" asks for DIALOG_HELLO
            // and puts SMITH in the asker's text. Without a bar, find gives npos, npos + 1 wraps
            // to 0, and the whole line serves as the id.
            const std::size_t bar = line.find('|');
            ask.Direct(line.substr(bar + 1), who + " line " + std::to_string(k + 1) + " of " +
                                                 std::to_string(lines.size()) + ", " + line.substr(0, bar));
        }
    }

    // A quest's tasks print themselves against a save, so a fresh one is set up before the loop.
    SaveFile file;
    file.Init();
    file.StartFresh();
    for (const auto& quest : Quest::quests()) {
        const std::string who = "quest " + std::to_string(quest->id());
        // The texts that come back are thrown away; the calls are made for the misses they leave
        // in the locale.
        ask.Through(who, [&] {
            (void)quest->name();
            (void)quest->description();
        });
        // Prints each task with the flag both ways, so that the ids of either wording are asked
        // for. Tasks are numbered from 1 in the asker's text.
        for (std::size_t k = 0; k < quest->tasks().size(); ++k)
            ask.Through(who + " task " + std::to_string(k + 1), [&] {
                (void)quest->tasks()[k].Print(file, true);
                (void)quest->tasks()[k].Print(file, false);
            });
        // A quest may have no unique rewards, so this is tested before it is dereferenced.
        if (quest->uniqueRewards())
            for (const std::string& reward : *quest->uniqueRewards()) ask.Direct("UREWARD_" + reward, who);
    }

    // The local letters, and one server letter of each type: its texts go by the type alone.
    std::vector<std::shared_ptr<MailMessage>> letters = MailMessage::localMessages();
    // The letters were copied into a vector of their own, so the server ones added here stay out
    // of the catalogue's list.
    for (std::string_view type : MailMessage::SERVER_MESSAGE_TYPES)
        letters.push_back(std::make_shared<MailMessage>("S0_" + std::string(type), true));
    for (const auto& letter : letters) {
        // Cuts at the first underscore only, which undoes the "S0_" put on above and keeps a type
        // such as DAILY_GIFT whole. The type is used just for server letters; local ones are named
        // by their full id.
        const std::string type = letter->id().substr(letter->id().find('_') + 1);
        ask.Through(letter->isLocal() ? "letter " + letter->id() : "server letter of type " + type, [&] {
            (void)letter->sender();
            (void)letter->subject();
            (void)letter->body();
        });
    }

    for (const auto& purchase : Purchasable::GetAllPurchasables())
        ask.Through("purchase " + purchase->id(), [&] {
            (void)purchase->name();
            (void)purchase->description();
        });

    // The number makes the id: the achievement of value 3 needs ACHIEVEMENT_3_NAME and
    // ACHIEVEMENT_3_DESC. Renumbering the enum therefore changes which texts are asked for.
    for (AchievementId id : EnumValues<AchievementId>()) {
        const std::string number = std::to_string(static_cast<int>(id));
        const std::string who = "achievement " + number;
        ask.Direct("ACHIEVEMENT_" + number + "_NAME", who);
        ask.Direct("ACHIEVEMENT_" + number + "_DESC", who);
    }

    // Every skill of the registry can stand in a skill panel, the class book or a tooltip with its name
    // and description, the passive ones too.
    for (std::string_view id : SkillId::validIds) {
        const std::string skill(id);
        ask.Direct("SKILL_NAME_" + skill, "skill " + skill);
        ask.Direct("SKILL_DESC_" + skill, "skill " + skill);
    }

    // Items (with their tooltips), fish, meals, pets, structures and relics name and describe themselves.
    for (const auto& item : Item::itemCollectionList())
        ask.Through("item " + item->id(), [&] {
            (void)item->baseName();
            (void)item->GetRarityDescription();
            (void)item->stats().ToStringFormatted(false, false, false);
            (void)item->GetNonbasicStatsAndDescription(true, false, nullptr, {});
        });
    for (const FishData& fish : FishData::fish())
        ask.Through("fish " + fish.id(), [&] {
            (void)fish.name();
            (void)fish.GetDescription();
        });
    for (const MealData& meal : MealData::meals())
        ask.Through("meal " + meal.id(), [&] {
            (void)meal.name();
            (void)meal.GetDescription();
        });
    for (const PetData& pet : PetData::pets())
        ask.Through("pet " + pet.id(), [&] {
            (void)pet.name();
            (void)pet.GetDescription();
            (void)pet.GetBonusDescription();
        });
    for (const StructureData& structure : StructureData::structures())
        ask.Through("structure " + structure.id(), [&] { (void)structure.name(); });
    for (const Relic& relic : Relic::relics())
        ask.Through("relic " + relic.id(), [&] {
            (void)relic.name();
            (void)relic.GetDescription();
            (void)relic.GetBonusDescription();
        });

    // The names the HUD, the warp menu and the bestiary give areas and dungeons, and the words of the
    // nectar script rows.
    for (AdventureArea area : EnumValues<AdventureArea>())
        if (area != AdventureArea::NONE && area != AdventureArea::ALL_CASTLE && area != AdventureArea::ALL_PRIMAL)
            ask.Through("area " + std::string(EnumName(area)), [&] { (void)Item::GetLocalizedName(area); });
    // Here the enumerator's name goes into the id, so renaming a dungeon calls for a renamed text.
    for (DungeonId dungeon : EnumValues<DungeonId>())
        ask.Direct("DUNGEON_" + std::string(EnumName(dungeon)) + "_NAME", "dungeon " + std::string(EnumName(dungeon)));
    const std::string script = "nectar script rows";
    // Four enums of the script rows share one asker; the prefix in the id tells which of them a
    // missing text belongs to.
    for (NectarScriptTarget value : EnumValues<NectarScriptTarget>())
        ask.Direct("TARGET_" + std::string(EnumName(value)), script);
    for (NectarScriptCondition value : EnumValues<NectarScriptCondition>())
        ask.Direct("CONDITION_" + std::string(EnumName(value)), script);
    for (NectarScriptComparison value : EnumValues<NectarScriptComparison>())
        ask.Direct("COMPARISON_" + std::string(EnumName(value)), script);
    for (NectarScriptSkillCategory value : EnumValues<NectarScriptSkillCategory>())
        ask.Direct("SKILL_CATEGORY_" + std::string(EnumName(value)), script);
    // A status or a rank to compare with is shown by name; the other conditions compare numbers.
    for (NectarScriptCondition condition : {NectarScriptCondition::STATUS, NectarScriptCondition::RANK})
        for (const std::string& value : NectarScript::GetComparisonValuesForCondition(condition))
            ask.Direct("VALUE_" + value, script);

    // The load screen's tips, the labels of every option value a selection box can show, and the
    // battle's tips with the alternative paths' one.
    for (int tip = 1; tip <= GAME_TIP_COUNT; ++tip)
        ask.Direct("GAME_TIP_" + std::to_string(tip), "the load screen's tips");
    // The id holds the option's number and only the asker's text its name: a value of 7 asks for
    // OPTION_7.
    for (OptionValue value : EnumValues<OptionValue>())
        ask.Direct("OPTION_" + std::to_string(static_cast<int>(value)), "option value " + std::string(EnumName(value)));
    // A tip's lines are ids already and are passed on as they stand; the flag tells the tips apart
    // in the findings.
    for (const BattleTip& tip : EveryBattleTip())
        for (const std::string& line : tip.lines) ask.Direct(line, "the battle tip " + std::string(EnumName(tip.flag)));
    for (const std::string& line : AltPathTip().lines) ask.Direct(line, "the alternative paths' tip");
    return asks;
}

namespace {

// "ABC_DEF": upper case, digits and inner underscores, at least two parts.
bool IsTextIdShape(std::string_view inText) {
    // Three characters are the least that can hold two parts, as in "A_B". The first must be a
    // letter, so "2_X" is refused.
    if (inText.size() < 3 || !std::isupper(static_cast<unsigned char>(inText.front())) || inText.back() == '_')
        return false;
    bool joined = false;
    for (char c : inText) {
        if (c == '_')
            joined = true;
        else if (!std::isupper(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    // "MENU_2" passes; "OK" fails for want of an underscore and "A__B" for its empty part.
    return joined && inText.find("__") == std::string_view::npos;
}

// True when the token is any one of the marks in inMarks, so ",)}" tests for three at once. An
// index past the end gives false, which lets callers look one token ahead at the end of a file.
bool IsMark(const std::vector<Token>& inTokens, std::size_t inAt, std::string_view inMarks) {
    return inAt < inTokens.size() && inTokens[inAt].kind == Token::MARK &&
           inMarks.find(inTokens[inAt].text[0]) != std::string_view::npos;
}

// Besides the three exact names this takes any word that ends in "LocaleId", so setters that
// follow this naming are covered without being listed.
bool IsLocaleCall(const Token& inWord) {
    if (inWord.kind != Token::WORD) return false;
    const std::string& w = inWord.text;
    return w == "Get" || w == "GetPlural" || w == "GetLocale" || w.ends_with("LocaleId");
}

// Literal i stands in a "...LocaleIds({...})" list.
bool InLocaleIdList(const std::vector<Token>& inTokens, std::size_t inAt) {
    // Steps back over pairs of a literal and its comma until the first literal of the list. For
    // "B_C" in SetLocaleIds({"A_B", "B_C"}) one step reaches "A_B", and then the brace, the
    // bracket and the word must stand right before it.
    std::size_t k = inAt;
    while (k >= 2 && inTokens[k - 1].kind == Token::MARK && inTokens[k - 1].text == "," &&
           inTokens[k - 2].kind == Token::TEXT)
        k -= 2;
    return k >= 3 && IsMark(inTokens, k - 1, "{") && IsMark(inTokens, k - 2, "(") &&
           inTokens[k - 3].kind == Token::WORD && inTokens[k - 3].text.ends_with("LocaleIds");
}

// Ids with these prefixes are taken wherever they stand, for instance in a table or a variable,
// with no locale call next to them.
bool OnlyNamesAText(std::string_view inText) {
    for (std::string_view prefix : {"DIALOG_", "NOTIF_", "CHEF_TUTORIAL_", "PURCHASED_"})
        if (inText.starts_with(prefix)) return true;
    return false;
}

}  // namespace

// Works on neighbouring tokens alone: a literal counts as an id by its shape, by the mark after it
// and by what stands before it. The same id may come back many times, which CheckTexts reduces to
// one finding.
std::vector<TextAsk> CodeTextAsks(const std::filesystem::path& inSrc) {
    std::vector<TextAsk> asks;
    for (const auto& path : SourceFiles(inSrc)) {
        const std::vector<Token> tokens = Tokenise(ReadSourceFile(path));
        const std::string who = "src/" + std::filesystem::relative(path, inSrc).generic_string();
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const Token& token = tokens[i];
            // A shop opened on a category shows that category's title.
            const bool opensShop =
                i >= 2 && IsMark(tokens, i - 1, "(") && tokens[i - 2].kind == Token::WORD &&
                (tokens[i - 2].text == "OpenShop" || tokens[i - 2].text == "DisplayPurchaseCategory");
            // OpenShop("GEMS") asks for MENU_GEMS_PURCHASES_TITLE. Only a literal right after the
            // bracket counts, and it needs no id shape, since it is just the middle of the id.
            if (token.kind == Token::TEXT && opensShop)
                asks.push_back({"MENU_" + token.text + "_PURCHASES_TITLE", who});
            // A whole id: what follows is not a join ("UREWARD_" + id).
            if (token.kind != Token::TEXT || !IsTextIdShape(token.text) || !IsMark(tokens, i + 1, ",)}")) continue;
            // The id must be the first argument of the call or the first member of the Refusal, so
            // the token two places back is the one that names it.
            const bool named = (i >= 2 && IsMark(tokens, i - 1, "(") && IsLocaleCall(tokens[i - 2])) ||
                               (i >= 2 && IsMark(tokens, i - 1, "{") && tokens[i - 2].text == "Refusal");
            // One ask is enough even where several of the three tests hold.
            if (named || InLocaleIdList(tokens, i) || OnlyNamesAText(token.text)) asks.push_back({token.text, who});
        }
    }
    return asks;
}

// Turns the codes the server sends into the ids of their messages, so that a new code without a
// text is found.
std::vector<TextAsk> ServerErrorTextAsks(const std::filesystem::path& inServer) {
    std::vector<TextAsk> asks;
    for (const auto& path : SourceFiles(inServer)) {
        const std::vector<Token> tokens = Tokenise(ReadSourceFile(path));
        const std::string who = "the save server's error code in " + path.filename().generic_string();
        for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
            if (tokens[i].kind != Token::WORD || tokens[i].text != "SendError" || !IsMark(tokens, i + 1, "(")) continue;
            // The code is the call's first literal: SendError(response, 404, "no_save", "...").
            std::size_t k = i + 2;
            while (k < tokens.size() && tokens[k].kind != Token::TEXT && !IsMark(tokens, k, ";)")) ++k;
            // The search ends at the first literal, semicolon or closing bracket. A call that
            // passes its code in a variable, or a declaration of SendError, therefore gives no
            // ask.
            if (k >= tokens.size() || tokens[k].kind != Token::TEXT) continue;
            std::string id = "BACKEND_ERR_";
            // "no_save" becomes BACKEND_ERR_NO_SAVE.
            for (char c : tokens[k].text) id += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            asks.push_back({std::move(id), who});
        }
    }
    return asks;
}

// Looks at two forms, a Get or Text call and a Refusal, with the id in first place. GetPlural is
// not among them, as it is the call that hands over a count.
std::vector<TextAsk> UncountedTextAsks(const std::filesystem::path& inSrc) {
    std::vector<TextAsk> asks;
    for (const auto& path : SourceFiles(inSrc)) {
        const std::vector<Token> tokens = Tokenise(ReadSourceFile(path));
        const std::string who = "src/" + std::filesystem::relative(path, inSrc).generic_string();
        // Starts at 2 because the word that names the call stands two tokens back.
        for (std::size_t i = 2; i < tokens.size(); ++i) {
            const Token& token = tokens[i];
            if (token.kind != Token::TEXT || !IsTextIdShape(token.text) || !IsMark(tokens, i + 1, ",)}")) continue;
            const Token& call = tokens[i - 2];
            if (IsMark(tokens, i - 1, "(") && call.kind == Token::WORD && (call.text == "Get" || call.text == "Text")) {
                asks.push_back({token.text, who});
                continue;
            }
            if (!IsMark(tokens, i - 1, "{") || call.kind != Token::WORD || call.text != "Refusal") continue;
            // Refusal{id, params, count}: a count is a second comma at the refusal's own depth.
            std::size_t commas = 0;
            // Counts the brackets opened since the id, so commas within the params are not taken
            // for the refusal's own.
            int depth = 0;
            // Refusal{"A_B", {x, y}, n} meets a comma at depth 0, passes over the one in the inner
            // braces, meets the second at depth 0, and stops at the brace that closes the refusal.
            for (std::size_t k = i + 1; k < tokens.size(); ++k) {
                if (IsMark(tokens, k, "{("))
                    ++depth;
                else if (IsMark(tokens, k, "})") && depth-- == 0)
                    break;
                else if (depth == 0 && IsMark(tokens, k, ","))
                    ++commas;
            }
            // No comma means the id alone and one means id and params; either way there is no
            // count.
            if (commas < 2) asks.push_back({token.text, who});
        }
    }
    return asks;
}

// Joins the two sides: the sources tell which ids are asked for without a count, the locale which
// texts are written with one. Only an id on both sides is a finding.
void CheckCountedAsks(const Locale& inTexts, const std::vector<TextAsk>& inUncounted, Findings& ioFindings) {
    // Keyed by id and asker together, because each file that asks has to be changed; repeats
    // within one file are reported once.
    std::set<std::string> reported;
    for (const TextAsk& ask : inUncounted)
        if (inTexts.IsCounted(ask.id) && reported.insert(ask.id + ask.askedBy).second)
            ioFindings.AddForFile(ask.askedBy, ask.id +
                                                   ": English writes it in the forms of a count, so it is asked for "
                                                   "with GetPlural and its count (asked without one, it shows \"ϴ\")");
}

// Takes asks from any of the collectors above, and the first asker in the list is the one named.
void CheckTexts(const Locale& inTexts, const std::vector<TextAsk>& inAsks, Findings& ioFindings) {
    // Keyed by the id alone, since one added text answers all who ask for it.
    std::set<std::string> reported;
    for (const TextAsk& ask : inAsks)
        if (!inTexts.Finds(ask.id) && reported.insert(ask.id).second)
            ioFindings.AddForFile("data/locale/en", "no English text " + ask.id + " (asked by " + ask.askedBy + ")");
}

}  // namespace brim::check
