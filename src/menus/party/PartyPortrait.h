#pragma once
// The portrait of an adventurer on the party screens: the figure itself from the portrait renderer's
// capture when one stands (in the town), else his class's own painted bust.

namespace brim {

class CharacterPortraitRenderer;
class GameObject;
class PlayerCharacterData;

// Whether the renderer has a figure standing for this very record.
bool PortraitRendererShows(const CharacterPortraitRenderer* inRenderer, const PlayerCharacterData& inCharacter);

GameObject& AddPartyPortrait(GameObject& inParent, float inX, float inY, float inSize,
                             CharacterPortraitRenderer* inRenderer, const PlayerCharacterData& inCharacter);

// The same portrait seen through a round window of inWindow pixels across (a ring's inner disc): the bust
// or figure is cut to the window's own pixel steps, the ring drawn round it keeps its rim whole. Returns
// the window, which carries the portrait.
GameObject& AddRoundPartyPortrait(GameObject& inParent, float inX, float inY, float inSize, int inWindow,
                                  CharacterPortraitRenderer* inRenderer, const PlayerCharacterData& inCharacter);

}  // namespace brim
