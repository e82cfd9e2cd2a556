#pragma once
// A loot icon that belongs to the card it stands on rather than to the shared pool. The quest card and
// the letter keep theirs for their whole life and go with their menu, also when a change of screen
// destroys every menu at once; a pooled icon parented under such a menu would die with it and leave the
// pool holding nothing.

namespace brim {

class GameObject;
class UIIconLoot;

// A new icon under inParent at (inX, inY), ready as if just handed out.
UIIconLoot& AddOwnedLootIcon(GameObject& inParent, float inX, float inY);

}  // namespace brim
