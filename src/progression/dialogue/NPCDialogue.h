#pragma once
// NPCDialogue: one scripted conversation — the NPC it belongs to, where it is set, and its lines, each
// a speaker's character id and the locale id of the text joined by "|". Finishing one may hand the
// player a quest; while certain ones wait to be heard, the town refuses every other request until the
// player has talked to their NPC; a few shake their text. The 204 dialogues are built once at
// start-up and looked up by id; which one an NPC offers next is the dialogue trees' business.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "progression/dialogue/DialogueLocation.h"

namespace brim {

class NPCDialogue {
public:
    // Builds the table of every dialogue, replacing any table built before.
    static void CreateDialogues();
    static const std::vector<std::shared_ptr<NPCDialogue>>& dialogues();
    // An id without a dialogue (including -1, "nothing to say") raises std::out_of_range
    // "Dialogue id " + id + " doesn't exist".
    static const NPCDialogue& GetDialogue(std::int32_t inId);

    // inCharId + "|" + inDialogue.
    static std::string BuildLine(std::string_view inCharId, std::string_view inDialogue);
    // inNumLines lines spoken by inCharId, with the locale ids inDialogueId + "_1" onwards.
    static std::vector<std::string> BuildLines(std::string_view inCharId, std::string_view inDialogueId,
                                               std::int32_t inNumLines);

    NPCDialogue(std::int32_t inId, std::string inNPC, DialogueLocation inLocation)
        : _id(inId), _targetNPC(std::move(inNPC)), _location(inLocation) {}

    std::int32_t id() const { return _id; }
    const std::string& targetNPC() const { return _targetNPC; }
    DialogueLocation location() const { return _location; }
    const std::vector<std::string>& dialogueLines() const { return _dialogueLines; }
    bool givesQuestUponCompletion() const { return _givesQuestUponCompletion; }
    std::int32_t questIdGivenUponCompletion() const { return _questIdGivenUponCompletion; }
    bool prohibitsOtherTownRequests() const { return _prohibitsOtherTownRequests; }
    bool hasJitter() const { return _hasJitter; }

private:
    void SetLines(std::vector<std::string> inLines) { _dialogueLines = std::move(inLines); }
    void GiveQuestUponCompletion(std::int32_t inQuestId);
    // The tavern owner never leaves his tavern, so he cannot hold up the town: raises std::logic_error.
    void MarkAsProhibitingOtherTownRequests();
    void AddJitter() { _hasJitter = true; }

    std::int32_t _id;
    std::string _targetNPC;
    DialogueLocation _location;
    std::vector<std::string> _dialogueLines;
    bool _givesQuestUponCompletion = false;
    std::int32_t _questIdGivenUponCompletion = 0;
    bool _prohibitsOtherTownRequests = false;
    bool _hasJitter = false;
};

}  // namespace brim
