#include "core/services/StandaloneRuleServices.h"

namespace brim {

StandaloneRuleServices::StandaloneRuleServices(std::uint64_t inSeed, std::vector<std::filesystem::path> inDataRoots)
    : dice(inSeed),
      dataFiles(std::move(inDataRoots)),
      locale([this](std::string_view inPath) { return dataFiles.Read(inPath); }, &bus),
      services{&dice, &clock, &bus, &locale, nullptr},
      installation(services) {}

}  // namespace brim
