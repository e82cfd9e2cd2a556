#pragma once
// A bundle of assets loaded from the build's files under one id. Assets are read when first asked for
// and kept until the bundle is flushed; a flush forgets them and reads the bundle's index again, but
// every asset a caller still holds stays whole until the last holder lets go.

#include <string>

namespace brim {

class AssetBundle {
public:
    virtual ~AssetBundle() = default;

    const std::string& Id() const { return id; }
    // Forgets every loaded asset and reads the index again. Throws AssetError when the index is gone.
    virtual void Flush() = 0;
    // How many assets are loaded and kept by the bundle itself.
    virtual std::size_t LoadedCount() const = 0;

protected:
    explicit AssetBundle(std::string inId) : id(std::move(inId)) {}

private:
    std::string id;
};

}  // namespace brim
