#pragma once
// Liquidator: selling off surplus items in one go. For a save file it works out how many of each owned
// item to sell, keeping per base item the number the options set for its item class (equipped copies
// always kept, and the highest levels kept first), and what the sale brings; then it carries it out and
// keeps the file's records of it. The blacksmith's liquidate button and the simulated player both sell
// through Liquidate, so a sale counts the same whoever makes it.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/BigInteger.h"
#include "model/items/Item.h"

namespace brim {

class SaveFile;

class Liquidator {
public:
    explicit Liquidator(SaveFile& inFile);

    void CalculateLiquidateValue();
    const BigInteger& GetLiquidateValue() const { return liquidateValue; }
    std::int64_t GetTotalQuantityOfLiquidatedItems() const;
    // How many of each full item id are sold, in the order the items were examined.
    const std::vector<std::pair<std::string, std::int32_t>>& liquidatedQuantities() const { return quantities; }
    void EnactLiquidation();
    // The sale as the player makes it: the last calculation enacted and, when it brought any gold, the
    // units sold, one more liquidation and the best sale so far recorded in the file's statistics.
    // Returns the gold it brought (0 for a sale of nothing of value, which records nothing).
    BigInteger Liquidate();
    void Cleanup();

    static bool IdIsInList(const std::string& inId, const std::vector<std::string>& inIds);
    // The higher level first.
    static bool CompareLevel(const Item& a, const Item& b) { return a.level() > b.level(); }

private:
    SaveFile* targetSaveFile;
    Item::List* itemListToLiquidate;
    BigInteger liquidateValue;
    std::vector<std::pair<std::string, std::int32_t>> quantities;
};

}  // namespace brim
