#pragma once
// NPCDialogueTree: what an NPC says next. Six NPCs of the town and the tavern each have an ordered
// list of nodes, each naming a dialogue and the condition under which it becomes available; the next
// dialogue is the first node, in list order, that the save file has not heard and whose condition
// holds. The trees are static and shared; everything that moves a player along them lives in the save
// file, so every question is answered afresh from it.
//
// NPC is the record by which the story places an NPC at a town structure, inside it or in the street.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"

namespace brim {

class SaveFile;

// The dimension in which the carpenter offers to build the arena, once its castle's level 30 is done: a
// player past it has the arena.
inline constexpr std::int32_t ARENA_OFFERED_IN_DIMENSION = 2;

BRIM_ENUM(DialogueRequirement, int, STORY_SEGMENT = 0, LEVEL_COMPLETION = 1, FLAG_SET = 2, QUEST_COMPLETION = 3)

class DialogueNode {
public:
    DialogueNode(std::int32_t inDialogueId, DialogueRequirement inRequirement)
        : _dialogueId(inDialogueId), _requirement(inRequirement) {}

    std::int32_t dialogueId() const { return _dialogueId; }
    DialogueRequirement requirement() const { return _requirement; }
    void SetRequiredPurchase(std::string inPurchaseId) { requiredPurchase = std::move(inPurchaseId); }

    // The story segment, castle level, flag or quest the condition tests.
    std::int32_t target1 = 0;
    // The dimension of a level condition.
    std::int32_t target2 = 0;
    // 0: never expires; otherwise unavailable while the current dimension is greater.
    std::int32_t expirationDimension = 0;
    // A purchasable the file must own at its last level.
    std::optional<std::string> requiredPurchase;

private:
    std::int32_t _dialogueId;
    DialogueRequirement _requirement;
};

// The node test: expiry, the required purchase, then the condition of the node's kind.
bool SatisfiesDialogueRequirements(const SaveFile& inFile, const DialogueNode& inNode);

class NPCDialogueTree {
public:
    static void CreateDialogueTrees();
    static const std::vector<std::shared_ptr<NPCDialogueTree>>& GetAllTrees();
    // The tree of that exact character id, or none.
    static const NPCDialogueTree* GetForNPC(std::string_view inId);

    const std::string& npcId() const { return _npcId; }
    const std::vector<DialogueNode>& nodes() const { return _nodes; }

    // The next dialogue for the file, or -1 when the NPC has nothing new to say.
    std::int32_t GetFirstActiveUnseenDialogue(const SaveFile& inFile) const;
    bool HasActiveUnseenDialogue(const SaveFile& inFile) const { return GetFirstActiveUnseenDialogue(inFile) != -1; }

    explicit NPCDialogueTree(std::string inNPCId) : _npcId(std::move(inNPCId)) {}

private:
    DialogueNode& AddStorySegmentDialogue(std::int32_t inDialogueId, std::int32_t inSegment,
                                          std::int32_t inMaxDimension);
    DialogueNode& AddLevelCompletionDialogue(std::int32_t inDialogueId, std::int32_t inLevel,
                                             std::int32_t inMinDimension, std::int32_t inMaxDimension);
    DialogueNode& AddFlagSetDialogue(std::int32_t inDialogueId, std::int32_t inFlag, std::int32_t inMaxDimension);
    DialogueNode& AddQuestCompletionDialogue(std::int32_t inDialogueId, std::int32_t inQuestId,
                                             std::int32_t inMaxDimension);

    std::string _npcId;
    std::vector<DialogueNode> _nodes;
};

class NPC {
public:
    NPC(std::string inCharId, std::string inSpawnStructure, bool inIsInside)
        : _charId(std::move(inCharId)), _spawnStructure(std::move(inSpawnStructure)), _isInside(inIsInside) {}

    // Also the key of the NPC's dialogue tree.
    const std::string& charId() const { return _charId; }
    const std::string& spawnStructure() const { return _spawnStructure; }
    // Waiting inside the structure rather than in the street in front of it.
    bool isInside() const { return _isInside; }

private:
    std::string _charId;
    std::string _spawnStructure;
    bool _isInside;
};

}  // namespace brim
