#pragma once
// EnhancedItem: a level-10 weapon, shield or armour plated with one of the fourteen plating materials.
// It keeps the level-10 stats, adds the plating's boost, stands at level 11 and can no longer be sold.
// A plated item is unique: it exists only in its save file, with quantity 1, and never in the item
// catalogue. Its id is the base id, "_e_", the material's item id, "_" and a number its file hands
// out once ("12_e_9_3").

#include <cstdint>
#include <string>
#include <string_view>

#include "model/items/Item.h"

namespace brim {

class EnhancedItem : public Item {
public:
    static constexpr std::string_view kStoredName = "Brimhold.EnhancedItem";

    EnhancedItem() { Init(); }
    // An unplated copy of the item, every field of it kept (Item::GetEnhancedCopy makes one and changes
    // what plating changes).
    explicit EnhancedItem(const Item& inItem) : Item(inItem) {}

    // The base name and the material's icon; plated items carry no level.
    std::string name() const override;
    const Stats& stats() const override { return _enhancedStats; }
    void Init() override;
    bool IsPlated() const override { return true; }
    void ExpandFromPrototype() override;

    // Stores the plating and recomputes the stats. Every plating is made with amount 1.
    void SetPlating(std::string inPlatingType, std::int32_t inPlatingAmt);
    // The base stats plus the plating's boost.
    void CalculateEnhancedStats();

    const std::string& platingType() const { return _platingType; }
    std::int32_t platingAmt() const { return _platingAmt; }

    std::string_view StoredName() const override { return kStoredName; }
    void PersistWith(persist::ArchiveWriter& a) override;
    void PersistWith(persist::ArchiveReader& a) override;
    template <typename A>
    void Persist(A& a) {
        a.Field("_platingType", _platingType);
        a.Field("_platingAmt", _platingAmt);
        a.Base(static_cast<Item&>(*this));
    }

private:
    std::string _platingType;
    std::int32_t _platingAmt = 0;
    Stats _enhancedStats;
};

}  // namespace brim
