#pragma once
// A baked asset file that is missing or does not say what the format promises. It names the file and
// what was expected there; start-up ends with it as the one clear message.

#include <stdexcept>
#include <string>

namespace brim {

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace brim
