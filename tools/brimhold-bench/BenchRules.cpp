/*
 * Opens the rule services on one data folder and seed, and sets the language before the catalogues
 * are built from them.
 */
#include "brimhold-bench/BenchRules.h"

#include "adventure/adventure/RuleCatalogues.h"
#include "core/locale/Language.h"

namespace brim::bench {

std::string DefaultDataDir() { return BRIMHOLD_SOURCE_DATA; }

BenchRules::BenchRules(const std::string& inDataDir, std::uint64_t inSeed) : services(inSeed, {inDataDir}) {
    services.locale.SetLanguage(Language::EN);
    BuildRuleCatalogues(services.dataFiles);
}

}  // namespace brim::bench
