#pragma once
// Which picture stands for a purchasable in the shop's strip, and where it sits in its cell.

#include <string>

namespace brim {

class Purchasable;

struct ShopPicture {
    std::string atlas;
    std::string name;
    float y = 0;
    float scale = 1;
};

ShopPicture ShopPictureFor(const Purchasable& inPurchase);
bool IsMinorStructure(const std::string& inId);

}  // namespace brim
