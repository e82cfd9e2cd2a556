// The dialogue trees read against a save file: which node's condition holds, and what an NPC says next.

#include "core/ids/DungeonId.h"
#include "persistence/save/SaveFile.h"
#include "progression/dialogue/NPCDialogueTree.h"

namespace brim {

// Expiry and purchase can only refuse a node; its one requirement then decides.
bool SatisfiesDialogueRequirements(const SaveFile& inFile, const DialogueNode& inNode) {
    const std::int32_t dimension = inFile.GetCurDimension();
    // Zero means no expiry, and the last dimension still counts: with 3, dimension 3 passes and 4
    // fails.
    if (inNode.expirationDimension != 0 && dimension > inNode.expirationDimension) return false;
    if (inNode.requiredPurchase && !inNode.requiredPurchase->empty() &&
        !inFile.PurchaseIsMaxed(*inNode.requiredPurchase))
        return false;
    switch (inNode.requirement()) {
        case DialogueRequirement::STORY_SEGMENT:
            return inFile.GetCurStorySegment() >= inNode.target1;
        case DialogueRequirement::LEVEL_COMPLETION:
            // A level of a dimension already left counts as reached.
            if (dimension > inNode.target2) return true;
            // With target1 20 and target2 2, level 30 in dimension 1 fails, and dimension 2 needs
            // level 20.
            return inFile.GetHighestLevelCompleted(DungeonId::CASTLE) >= BigInteger(std::int64_t{inNode.target1}) &&
                   dimension >= inNode.target2;
        case DialogueRequirement::FLAG_SET:
            return inFile.FlagIsSet(inNode.target1);
        case DialogueRequirement::QUEST_COMPLETION:
            return inFile.HasCompletedQuestAndClaimedReward(inNode.target1);
    }
    return false;
}

// Node order is priority: the first unseen node that holds wins, and a blocked one does not hold
// up those after it.
std::int32_t NPCDialogueTree::GetFirstActiveUnseenDialogue(const SaveFile& inFile) const {
    for (const DialogueNode& node : _nodes) {
        if (inFile.HasCompletedNPCDialogue(node.dialogueId())) continue;
        if (SatisfiesDialogueRequirements(inFile, node)) return node.dialogueId();
    }
    // No node is both unseen and satisfied.
    return -1;
}

}  // namespace brim
