/*
 * Asks the system for its interfaces, folds the entries by name and checks whether one of them
 * could carry traffic. The decision is separate from the listing, so it can run on a made-up list.
 */
#include "engine/device/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>

namespace brim {

// One interface must meet all four conditions by itself; an empty list gives false.
bool Reachability::AnyReaches(std::span<const Interface> inInterfaces) {
    return std::any_of(inInterfaces.begin(), inInterfaces.end(), [](const Interface& inInterface) {
        return inInterface.up && inInterface.running && !inInterface.loopback && inInterface.hasAddress;
    });
}

std::vector<Reachability::Interface> Reachability::ListInterfaces() {
    std::vector<Interface> interfaces;
    ifaddrs* list = nullptr;
    // A failure yields an empty list, which NetworkIsReachable reports as unreachable.
    if (::getifaddrs(&list) != 0) return interfaces;
    // getifaddrs gives one entry per address; fold them into one per interface.
    for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        auto found = std::find_if(interfaces.begin(), interfaces.end(),
                                  [&](const Interface& inKnown) { return inKnown.name == entry->ifa_name; });
        if (found == interfaces.end()) {
            interfaces.push_back(Interface{.name = entry->ifa_name});
            // push_back may move the elements, so the iterator is taken again.
            found = interfaces.end() - 1;
        }
        found->up = (entry->ifa_flags & IFF_UP) != 0;
        found->running = (entry->ifa_flags & IFF_RUNNING) != 0;
        found->loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        // An entry may have no address at all.
        const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Accumulates over the entries, so a later one of another family does not erase an address
        // already seen.
        found->hasAddress = found->hasAddress || family == AF_INET || family == AF_INET6;
    }
    ::freeifaddrs(list);
    return interfaces;
}

bool Reachability::NetworkIsReachable() {
    std::vector<Interface> interfaces = ListInterfaces();
    return AnyReaches(interfaces);
}

}  // namespace brim
