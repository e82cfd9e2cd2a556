#include "engine/assets/MissingAssets.h"

#include "base/Trace.h"

namespace brim {

void MissingAssets::Record(std::string_view inBundle, std::string_view inAsset) {
    if (!seen.emplace(inBundle, inAsset).second) return;
    Trace::Format("Missing asset '{}' in '{}'", inAsset, inBundle);
    entries.push_back(MissingAsset{.bundle = std::string(inBundle), .asset = std::string(inAsset)});
    // The listener may clear the list; hand it a copy.
    const MissingAsset missing = entries.back();
    onMissing.Emit(missing);
}

}  // namespace brim
