#pragma once
// The rule book's inside, shared by its two files: the event as the rules read it, and the makers of
// effects. Nothing outside the rule book includes it.

#include <string>
#include <string_view>
#include <vector>

#include "core/ids/Flag.h"
#include "progression/story/StoryRuleBook.h"

namespace brim::story {

// One reading of the rules: the file as it stands, the event, and the answer so far.
struct Reading {
    const SaveFile& file;
    const StoryEvent& event;
    StoryEffects out;

    bool Is(GlobalEventName inEvent) const { return event.name == inEvent; }
    // The first parameter; an event without one is its broadcaster's error (std::out_of_range).
    const std::string& Param() const;
    int IntParam() const;
    bool Is(GlobalEventName inEvent, std::string_view inParam) const { return Is(inEvent) && Param() == inParam; }
    bool Is(GlobalEventName inEvent, int inParam) const { return Is(inEvent) && IntParam() == inParam; }
    bool SourceIsShop() const;
    bool Seen(std::int32_t inDialogue) const;
    // True the first time: the answer sets the flag.
    bool Once(Flag inFlag);
};

void ApplyGeneralRules(Reading& ioReading);

// The primal guide's words before the primal land's opening: once heard, he has shown the old land.
inline constexpr std::int32_t PRIMAL_GUIDE_INTRO = 178;

StoryEffect Effect(StoryEffect::Kind inKind);
StoryEffect MoveTo(std::int32_t inSegment);
StoryEffect SetFlag(Flag inFlag);
StoryEffect AddItem(std::string inItem, std::int32_t inCount);
StoryEffect Dialogue(std::int32_t inId, std::string inAlign = "top");
StoryEffect OkDialog(std::string inId, StoryEffects inThen = {});
StoryEffect OkChain(std::vector<std::string> inIds, StoryEffects inThen = {});
StoryEffect Hand(float inX, float inY, StoryPointing inPointing);
StoryEffect HandOnHUD(std::string inWidget);
StoryEffect HandOnMenu(std::string inMenu, std::string inWidget);
StoryEffect Restrict(std::vector<std::string> inNames, bool inLiftOnClick = false);
StoryEffect WithText(StoryEffect::Kind inKind, std::string inText);
StoryEffect WithId(StoryEffect::Kind inKind, std::int32_t inId);
StoryEffect Broadcast(GlobalEventName inEvent, std::vector<std::string> inParams = {});
StoryEffect Sound(std::string inSfx);
StoryEffect Later(float inSeconds, StoryEffect inEffect);

}  // namespace brim::story
