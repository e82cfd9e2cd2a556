#pragma once
// The screen shake that skill animations and boss deaths ask for. The shell passes it to the main
// camera: it shakes by inStrength and lowers the strength by inReduceAmount every inReduceInterval
// seconds until it is spent.

namespace brim {

class IScreenShaker {
public:
    virtual ~IScreenShaker() = default;
    virtual void ShakeScreen(float inStrength, float inReduceAmount, float inReduceInterval) = 0;
    // Stops any shake at once.
    virtual void CancelScreenShake() = 0;
};

}  // namespace brim
