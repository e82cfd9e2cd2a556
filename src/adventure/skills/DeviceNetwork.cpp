/*
 * Keeps one replaceable probe in a function-local static and calls it afresh for each query.
 */
#include "adventure/skills/DeviceNetwork.h"

#include <utility>

namespace brim {

namespace {
NetworkProbe& Probe() {
    static NetworkProbe probe;
    return probe;
}
}  // namespace

void SetNetworkProbe(NetworkProbe inProbe) { Probe() = std::move(inProbe); }

bool DeviceReportsNetwork() { return !Probe() || Probe()(); }

}  // namespace brim
