#pragma once
// The record of every asset that was asked for and not found, each once however often it is asked for.
// The player sees nothing for it; a scripted run listens here (or reads the list at its end) and fails.

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Signal.h"

namespace brim {

struct MissingAsset {
    std::string bundle;
    std::string asset;
    friend bool operator==(const MissingAsset&, const MissingAsset&) = default;
};

class MissingAssets {
public:
    void Record(std::string_view inBundle, std::string_view inAsset);
    const std::vector<MissingAsset>& Entries() const { return entries; }
    bool Empty() const { return entries.empty(); }
    void Clear() {
        entries.clear();
        seen.clear();
    }

    Signal<const MissingAsset&> onMissing;

private:
    std::vector<MissingAsset> entries;
    std::set<std::pair<std::string, std::string>> seen;
};

}  // namespace brim
