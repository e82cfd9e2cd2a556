#pragma once
// Texts the game can ask for that English does not hold. The list is derived, never written by hand:
// the catalogues are asked for every text they show (each dialogue line, each quest's name and tasks,
// each letter, purchase and achievement), and the game's sources are read for the text ids their
// calls name outright. A missing one would show the player "ϴ".

#include <filesystem>
#include <string>
#include <vector>

#include "brimhold-check/Findings.h"

namespace brim {
class Locale;
}

namespace brim::check {

// One text id and who asks for it ("dialogue 164 line 3", "src/progression/story/StoryRuleBook.cpp").
struct TextAsk {
    std::string id;
    std::string askedBy;
};

// Every text the built catalogues show: dialogues, quests, letters, purchases, achievements, the name
// and description of every skill, and what items, meals, pets, structures and relics print of
// themselves; the texts named after the values of areas, dungeons and nectar script rows; the load
// screen's tips, the option values' labels and the battle's tips. The
// quests' task lines and the catalogues' own texts are printed through inTexts, so that the names they
// weave in are asked for too.
std::vector<TextAsk> CatalogueTextAsks(const Locale& inTexts);

// The ids that the sources under inSrc hand to the locale by name: the first argument of a Get or a
// "...LocaleId" call, the lists of "...LocaleIds" calls, refusals, and every literal of the prefixes
// that only name texts (DIALOG_, NOTIF_, CHEF_TUTORIAL_, PURCHASED_), and the title of every shop
// category a call opens. Other ids built by joining are the catalogues' to ask for.
std::vector<TextAsk> CodeTextAsks(const std::filesystem::path& inSrc);

// The messages of the save server's error codes, which the game shows as "BACKEND_ERR_" and the code in
// capitals: every code the stand-in under inServer answers with (its SendError calls).
std::vector<TextAsk> ServerErrorTextAsks(const std::filesystem::path& inServer);

// The ids the sources under inSrc ask for with no count: the first argument of a Get or a Text call, and
// a refusal that carries no count (Refusal{id, params} rather than Refusal{id, params, count}).
std::vector<TextAsk> UncountedTextAsks(const std::filesystem::path& inSrc);

// One line for every text that English writes only in the forms of a count and a source asks for without
// one: the player would see "ϴ" in its place.
void CheckCountedAsks(const Locale& inTexts, const std::vector<TextAsk>& inUncounted, Findings& ioFindings);

// One line for every id English lacks, naming the first who asks for it.
void CheckTexts(const Locale& inTexts, const std::vector<TextAsk>& inAsks, Findings& ioFindings);

}  // namespace brim::check
