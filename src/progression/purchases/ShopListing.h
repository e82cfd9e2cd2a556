#pragma once
// Which rows of the catalogue the shop shows a file: a row of the category, not the town's own tavern
// and portal, past its gates (the dialogue heard, the letter received, the quest claimed), and not one
// of the rows this build does not sell. The shop lists these; the simulated player buys from the same.

#include <memory>
#include <string_view>
#include <vector>

namespace brim {

class Purchasable;
class SaveFile;

namespace ShopListing {

// inHideMaxed leaves out what the file owns at its last level.
bool IsListed(const SaveFile& inFile, const Purchasable& inPurchase, std::string_view inCategory, bool inHideMaxed);
// The rows listed for the category, in catalogue order, with what the file has at its last level moved
// to the back.
std::vector<std::shared_ptr<const Purchasable>> ListFor(const SaveFile& inFile, std::string_view inCategory,
                                                        bool inHideMaxed);

}  // namespace ShopListing

}  // namespace brim
