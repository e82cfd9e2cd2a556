#pragma once
// IHireHost: who performs a hire that the hire card asks for. The town is the host when it stands (it
// plays the coins, thanks the player and announces the hire with the patron on screen); without one the
// card hires through the same tavern rules and announces it itself.

#include <memory>

namespace brim {

class GameObject;
class PlayerCharacterData;

class IHireHost {
public:
    virtual ~IHireHost() = default;
    // The refusals end in an OK dialog; a hire announces "CHAR_HIRED" with the class id.
    virtual void AttemptToHire(GameObject* inCharacterOnScreen, const std::shared_ptr<PlayerCharacterData>& inData,
                               bool inUseClassLoadout) = 0;
};

// The host of the card when no town is given: the tavern's rules, the coins or the burp, the event.
IHireHost& DefaultHireHost();

}  // namespace brim
