/*
 * Wires the services together in the order the members are declared: the locale's callbacks read
 * dataFiles through this, and installation comes last, once services is filled.
 */
#include "core/services/StandaloneRuleServices.h"

namespace brim {

StandaloneRuleServices::StandaloneRuleServices(std::uint64_t inSeed, std::vector<std::filesystem::path> inDataRoots)
    : dice(inSeed),
      dataFiles(std::move(inDataRoots)),
      locale([this](std::string_view inPath) { return dataFiles.Read(inPath); }, &bus,
             [this](std::string_view inFolder) { return dataFiles.List(inFolder); }),
      services{&dice, &clock, &bus, &locale, nullptr},
      installation(services) {}

}  // namespace brim
