#pragma once
// Whether the device reports any network at all, for the rules that care (a phone call hits harder
// with a signal). The rules may not ask the device themselves, so whoever starts the game installs the
// device's own answer here. Without one the rules take it that there is a network: a test or a
// simulated trip then plays the same on every machine.

#include <functional>

namespace brim {

using NetworkProbe = std::function<bool()>;

// An empty probe puts back the default of "there is a network".
void SetNetworkProbe(NetworkProbe inProbe);
bool DeviceReportsNetwork();

}  // namespace brim
