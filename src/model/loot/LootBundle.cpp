/*
 * Fills, empties and queries bundles of loot, and converts them to and from other forms. Additions
 * made here all end in the three-argument AddLoot, which merges or appends by the bundle's own
 * flags, so the same calls can give one entry or several. Quantity lookups stop at the first match
 * from the front, while RemoveItem works from the back; they meet the same entry when each type
 * and id appears once. The pool calls reset the flags on the way out and clear the entries on the
 * way back.
 */
#include "model/loot/LootBundle.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "base/Trace.h"
#include "core/ids/Currency.h"
#include "core/ids/ItemId.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "core/util/AmountMath.h"
#include "core/util/Chance.h"
#include "core/util/NumberFormat.h"
#include "model/characters/DataRow.h"
#include "model/items/Item.h"

namespace brim {

namespace {

// A 32-bit decimal number, blanks around it and a sign allowed; anything else throws.
std::int32_t ParseQuantity(std::string_view inText) {
    std::string_view digits = TrimText(inText);
    // from_chars accepts a minus but neither a plus nor leading blanks, so those are taken off
    // first.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing characters, as in "12x", and the error check refuses
    // overflow, as in "2147483648".
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("Not a 32-bit quantity: '" + std::string(inText) + "'");
    return value;
}

}  // namespace

void Loot::EnforceMaxQuantity() {
    if (_maxQuantity > 0 && quantity > BigInteger(_maxQuantity)) quantity = _maxQuantity;
}

std::string Loot::name() const { return RuleServices::Current().Texts().Get(_id); }

std::string Loot::ToString() const {
    switch (_lootType) {
        case LootType::ITEM:
            return Item::GetItem(_id).name();
        case LootType::CURRENCY: {
            return AmountText(_id, quantity, FormatBigInt(quantity, RuleServices::Current().Texts(), true, 5));
        }
        default:
            throw std::logic_error("no tostring method specified for loot type: " + std::string(EnumName(_lootType)));
    }
}

std::string Loot::AmountText(std::string_view inCurrencyId, const BigInteger& inQuantity, std::string_view inWritten) {
    // The saturated number only picks the plural form; the amount shown comes from inWritten, so
    // one beyond 64 bits is not cut down in the text.
    return RuleServices::Current().Texts().GetPlural("AMOUNT_" + std::string(inCurrencyId),
                                                     inQuantity.ToInt64Saturated(), {std::string(inWritten)});
}

LootBundle LootBundle::FromLootList(std::span<const Loot> inLoot) {
    LootBundle bundle;
    for (const Loot& entry : inLoot) bundle.AddLoot(entry);
    return bundle;
}

LootBundle LootBundle::FromDataString(std::string_view inText) {
    LootBundle bundle;
    for (const std::string& part : SplitText(inText, ',')) {
        const std::vector<std::string> fields = SplitText(part, ':');
        if (fields.size() != 3) continue;
        // The try sits inside the loop so that a bad part costs only itself: "G:0:5,X:0:1,E:0:2"
        // yields 5 gold and 2 essence.
        try {
            LootType type = LootType::CURRENCY;
            std::string id;
            // For the currency letters the middle field is not read: the letter alone names the
            // currency.
            if (fields[0] == "G")
                id = STR_CURRENCY_GOLD;
            else if (fields[0] == "E")
                id = STR_CURRENCY_ESSENCE;
            else if (fields[0] == "C")
                id = STR_CURRENCY_CAPS;
            else if (fields[0] == "B")
                id = STR_CURRENCY_BATTLE_CREDITS;
            else if (fields[0] == "I") {
                if (!ItemId::IsValid(fields[1]))
                    throw std::invalid_argument("Invalid item id encountered while parsing loot: " + fields[1]);
                type = LootType::ITEM;
                id = fields[1];
            } else {
                throw std::invalid_argument("Could not parse loot type from data string: " + fields[0]);
            }
            const std::int32_t quantity = ParseQuantity(fields[2]);
            // A gift is never a bill: a negative amount from outside would take from the player.
            if (quantity < 0) throw std::invalid_argument("Negative quantity in loot: " + part);
            bundle.AddLoot(type, id, quantity);
        } catch (const std::exception& error) {
            Trace::Format("could not parse loot bundle: {}", error.what());
        }
    }
    return bundle;
}

void LootBundle::AddLoot(LootType inType, std::string_view inId, const BigInteger& inQuantity) {
    // A merged entry stays in the list even at 0 or below: 5 plus -8 remains as -3. With merging
    // off, the same type and id may appear several times.
    if (condenseLootTypes) {
        for (Loot& entry : _loot) {
            if (entry.lootType() != inType || entry.id() != inId) continue;
            entry.quantity += inQuantity;
            if (enforceMaxQuantities) entry.EnforceMaxQuantity();
            return;
        }
    }
    Loot& added = _loot.emplace_back(inType, std::string(inId), inQuantity);
    if (enforceMaxQuantities) added.EnforceMaxQuantity();
}

void LootBundle::AddLoot(const Loot& inLoot) { AddLoot(inLoot.lootType(), inLoot.id(), inLoot.quantity); }

void LootBundle::AddCurrency(std::string_view inName, const BigInteger& inAmount) {
    // Zero passes and makes an entry, so AddGold(0) on an empty bundle gives the single zero entry
    // that IsConsideredFree looks for.
    if (inAmount.Sign() >= 0) AddLoot(LootType::CURRENCY, inName, inAmount);
}

void LootBundle::AddGold(const BigInteger& inAmount) { AddCurrency(STR_CURRENCY_GOLD, inAmount); }
void LootBundle::AddEssence(const BigInteger& inAmount) { AddCurrency(STR_CURRENCY_ESSENCE, inAmount); }
void LootBundle::AddCaps(const BigInteger& inAmount) { AddCurrency(STR_CURRENCY_CAPS, inAmount); }
void LootBundle::AddBattleCredits(const BigInteger& inAmount) { AddCurrency(STR_CURRENCY_BATTLE_CREDITS, inAmount); }

void LootBundle::RemoveItem(std::string_view inItemId, const BigInteger& inQuantity) {
    for (auto entry = _loot.rbegin(); entry != _loot.rend(); ++entry) {
        if (entry->lootType() != LootType::ITEM || entry->id() != inItemId) continue;
        entry->quantity -= inQuantity;
        // std::next(entry).base() is the forward iterator to this very element. Erasing
        // invalidates the loop's iterators, so the search must end here. A shortfall is dropped:
        // taking 5 from 3 removes the entry and leaves earlier ones of that id untouched.
        if (entry->quantity.Sign() <= 0) _loot.erase(std::next(entry).base());
        return;
    }
}

void LootBundle::CopyInto(LootBundle& inOther) const {
    if (&inOther == this) {
        // AddLoot can grow _loot when merging is off, which would break a loop over it, so copying
        // into itself walks a snapshot. With merging on, 5 gold becomes 10.
        const std::vector<Loot> copy = _loot;
        for (const Loot& entry : copy) inOther.AddLoot(entry);
        return;
    }
    for (const Loot& entry : _loot) inOther.AddLoot(entry);
}

void LootBundle::EmptyInto(LootBundle& inOther) {
    // Without this check the bundle would add its entries to itself and then clear them all.
    if (&inOther == this) return;
    CopyInto(inOther);
    Empty();
}

std::vector<std::shared_ptr<Item>> LootBundle::ToItemList() const {
    std::vector<std::shared_ptr<Item>> items;
    for (const Loot& entry : _loot) {
        if (entry.lootType() != LootType::ITEM) continue;
        // The item's quantity is 32-bit, so 3000000000 throws instead of wrapping, and no partial
        // list is returned.
        if (!entry.quantity.FitsInt64() || entry.quantity.ToInt64Saturated() > INT32_MAX ||
            entry.quantity.ToInt64Saturated() < INT32_MIN)
            throw std::overflow_error("The quantity of item '" + entry.id() + "' does not fit in 32 bits");
        std::shared_ptr<Item> item = Item::GetItem(entry.id()).GetCopy();
        item->quantity = static_cast<std::int32_t>(entry.quantity.ToInt64Saturated());
        items.push_back(std::move(item));
    }
    return items;
}

bool LootBundle::ContainsAnItem() const {
    return std::any_of(_loot.begin(), _loot.end(), [](const Loot& e) { return e.lootType() == LootType::ITEM; });
}

bool LootBundle::ContainsARareItem() const {
    return std::any_of(_loot.begin(), _loot.end(), [](const Loot& e) {
        return e.lootType() == LootType::ITEM && Item::GetItem(e.id()).rarity() == Rarity::RARE;
    });
}

bool LootBundle::ContainsACraftingRecipe() const {
    return std::any_of(_loot.begin(), _loot.end(),
                       [](const Loot& e) { return e.lootType() == LootType::CRAFTING_RECIPE; });
}

bool LootBundle::ContainsItem(std::string_view inItemId) const {
    return std::any_of(_loot.begin(), _loot.end(),
                       [&](const Loot& e) { return e.lootType() == LootType::ITEM && e.id() == inItemId; });
}

bool LootBundle::ContainsGold() const {
    return std::any_of(_loot.begin(), _loot.end(),
                       [](const Loot& e) { return e.lootType() == LootType::CURRENCY && e.id() == STR_CURRENCY_GOLD; });
}

// Entries are not summed: with merging off, later entries of the same id are left out.
std::int32_t LootBundle::GetItemQuantity(std::string_view inItemId) const {
    for (const Loot& entry : _loot)
        if (entry.lootType() == LootType::ITEM && entry.id() == inItemId) return AsInt(entry.quantity);
    return 0;
}

BigInteger LootBundle::GetCurrency(std::string_view inName) const {
    for (const Loot& entry : _loot)
        if (entry.lootType() == LootType::CURRENCY && entry.id() == inName) return entry.quantity;
    return 0;
}

// An empty bundle does not count as free; it takes exactly one entry, of whatever type, with
// quantity 0.
bool LootBundle::IsConsideredFree() const { return _loot.size() == 1 && _loot.front().quantity.IsZero(); }

void LootBundle::ShuffleContents(Random& inDice) { Shuffle(_loot, inDice); }

// A recipe entry makes Loot::ToString throw, so a bundle that holds one has no text.
std::string LootBundle::ToString() const {
    std::string text;
    for (const Loot& entry : _loot) text += entry.ToString() + ", ";
    // Cuts the separator after the last entry: "a, b, " shrinks from 6 characters to 4.
    if (text.size() >= 3) text.resize(text.size() - 2);
    return text;
}

// Sets the flags afresh because the last user may have changed them. Entries are not cleared here;
// that is left to DeactivateForPool.
void LootBundle::ActivateForPool() {
    enforceMaxQuantities = false;
    isActive = true;
    condenseLootTypes = true;
}

void LootBundle::DeactivateForPool() {
    isActive = false;
    Empty();
}

}  // namespace brim
