#pragma once
// IAdventureDialogueHooks: what the adventure's observer offers whoever listens to its dialogue hooks.
// Before each battle, after an enemy's death and after each battle the observer broadcasts a hook
// event with itself as the source; a listener that wants the trip to wait (a boss has something to
// say) marks the observer in the same handler, and the observer, checking the mark as soon as the
// broadcast returns, waits for the dialogue's "OK_CHAIN_FINISHED" instead of going on by itself.
// The observer's component implements this; the story director finds it on the event's source.

namespace brim {

class Adventure;

class IAdventureDialogueHooks {
public:
    virtual ~IAdventureDialogueHooks() = default;
    // The trip being watched, or none once it is over.
    virtual Adventure* ObservedAdventure() = 0;
    virtual void PauseForStartBattleDialogueHook() = 0;
    virtual void PauseForEnemyPreDeathHook() = 0;
    virtual void PauseForEndBattleDialogueHook() = 0;
};

}  // namespace brim
