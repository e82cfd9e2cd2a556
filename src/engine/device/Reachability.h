#pragma once
// Whether the device could reach a network at all: some interface other than the loopback is up,
// running and has an address. It says nothing about whether a particular server answers.

#include <span>
#include <string>
#include <vector>

namespace brim {

class Reachability {
public:
    struct Interface {
        std::string name;
        bool up = false;
        bool running = false;
        bool loopback = false;
        bool hasAddress = false;  // an IPv4 or IPv6 address
    };

    static bool NetworkIsReachable();

    // The decision alone, on a list of interfaces as the operating system reports them.
    static bool AnyReaches(std::span<const Interface> inInterfaces);
    static std::vector<Interface> ListInterfaces();
};

}  // namespace brim
