/*
 * Holds the shop's rows in one function-local list and puts the purchase rules on top of them. The
 * builders append a row and then fill it through the reference they return; lookups scan the list
 * from the front, so the first row with an id is the one found. A purchase read from a save knows
 * its id, level and toggle and fetches the rest by that id, so the catalogue has to be built
 * before a purchase is expanded. Levels are counted from 0 bought, while prices sit in a list
 * whose index 0 is level 1.
 */
#include "progression/purchases/Purchasable.h"

#include <algorithm>
#include <stdexcept>

#include "core/context/GameContext.h"
#include "core/ids/PurchaseCategory.h"
#include "core/ids/VisualTheme.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "model/catalogue/RowInstance.h"
#include "persistence/nrbf/Archive.h"

namespace brim {

namespace {

// Gives levelRequirements() an empty list to refer to when a row has no price list; being static,
// it outlives the call that returns it.
const std::vector<PurchaseLevelRequirement>& NoLevels() {
    static const std::vector<PurchaseLevelRequirement> none;
    return none;
}

}  // namespace

std::vector<std::shared_ptr<Purchasable>>& Purchasable::MutableCatalogue() {
    static std::vector<std::shared_ptr<Purchasable>> catalogue;
    return catalogue;
}

BRIM_STORED_VIRTUAL_IMPL(Purchasable)
BRIM_STORED_VIRTUAL_IMPL(Upgrade)

std::shared_ptr<Purchasable> Purchasable::CreateStored(std::string_view inClassName) {
    // Purchasable is abstract, so its own stored name yields null just as an unknown one does.
    if (inClassName == Upgrade::kStoredName) return std::make_shared<Upgrade>();
    return nullptr;
}

PurchaseLevelRequirement& PurchaseLevelRequirement::AddItem(std::string_view inId, std::int32_t inQuantity) {
    // The bundle is made with the first item, so a gold-only price keeps a null loot, which
    // AnyLevelRequiresItem tests before asking.
    if (!loot) loot = std::make_shared<LootBundle>();
    if (loot->ContainsItem(inId))
        throw std::logic_error("tried to add the same item requirement twice to purchasable item: " +
                               std::string(inId));
    loot->AddLoot(LootType::ITEM, inId, BigInteger(std::int64_t{inQuantity}));
    return *this;
}

const std::vector<std::shared_ptr<Purchasable>>& Purchasable::GetAllPurchasables() { return MutableCatalogue(); }

const Purchasable& Purchasable::GetPurchasable(std::string_view inId) {
    for (const auto& row : MutableCatalogue())
        if (row->_id == inId) return *row;
    throw std::out_of_range("Tried to retrieve non-existant purchase '" + std::string(inId) + "'");
}

bool Purchasable::PurchasableExists(std::string_view inId) {
    return std::ranges::any_of(MutableCatalogue(), [&](const auto& row) { return row->_id == inId; });
}

std::vector<std::shared_ptr<const Purchasable>> Purchasable::GetPurchasablesFromCategory(std::string_view inCategory) {
    std::vector<std::shared_ptr<const Purchasable>> rows;
    for (const auto& row : MutableCatalogue())
        if (row->_category == inCategory) rows.push_back(row);
    return rows;
}

void Purchasable::Init() {
    _dialogueRequirement = -1;
    _questCompletionRequirement = -1;
    _mailRequirement = -1;
}

void Purchasable::CopyPrototypeValuesToInstance(Purchasable& inInstance) const {
    inInstance._category = _category;
    inInstance._canBeToggled = _canBeToggled;
    // Copies the pointer, not the prices: a later AddLevel on the instance would lengthen the
    // row's own list and that of every copy sharing it.
    inInstance._levelRequirements = _levelRequirements;
    inInstance._dialogueRequirement = _dialogueRequirement;
    inInstance._questCompletionRequirement = _questCompletionRequirement;
    inInstance._mailRequirement = _mailRequirement;
    inInstance._capsMaxOutCost = _capsMaxOutCost;
    inInstance._guildRewardTypeRequirement = _guildRewardTypeRequirement;
    inInstance._guildRewardValueRequirement = _guildRewardValueRequirement;
}

// An id the catalogue lacks raises std::out_of_range here, and so out of the after-load hook too.
void Purchasable::ExpandFromPrototype() { RefillFromRow(*this, GetPurchasable(_id)); }

const std::vector<PurchaseLevelRequirement>& Purchasable::levelRequirements() const {
    return _levelRequirements ? *_levelRequirements : NoLevels();
}

std::int32_t Purchasable::maxLevel() const { return static_cast<std::int32_t>(levelRequirements().size()); }

std::string Purchasable::name() const {
    const Locale& texts = RuleServices::Current().Texts();
    if (hasGuildRewardRequirement()) return VisualTheme::GetName(texts, _guildRewardValueRequirement);
    return texts.Get(_id + "_NAME");
}

std::string Purchasable::description() const {
    const Locale& texts = RuleServices::Current().Texts();
    if (_id == "KITCHEN")
        return texts.Get(_id + "_DESC", {std::to_string(GameContext::KITCHEN_PERCENT_BOOST_PER_LEVEL)});
    return texts.Get(_id + "_DESC");
}

const PurchaseLevelRequirement& Purchasable::GetNextLevelRequirement() const {
    // The number of levels bought is the index of the next price: at level 0, index 0 holds level
    // 1. At the last level at() raises std::out_of_range.
    return levelRequirements().at(static_cast<std::size_t>(_level));
}

BigInteger Purchasable::GetCostForLevel(std::int32_t inLevel) const {
    if (inLevel > maxLevel() || inLevel < 1)
        throw std::out_of_range("Requested upgrade cost (" + name() + ") was too high in level (" +
                                std::to_string(inLevel) + ")");
    return levelRequirements()[static_cast<std::size_t>(inLevel - 1)].amount;
}

BigInteger Purchasable::GetGoldCostForNextLevel() const {
    if (_level >= maxLevel()) return BigInteger(std::int64_t{0});
    // STOOLS at level 2 asks for level 3, which is read from index 2: 20 gold. At level 10, its
    // last, the line above has already answered 0.
    return GetCostForLevel(_level + 1);
}

bool Purchasable::AnyLevelRequiresItem(std::string_view inId) const {
    return std::ranges::any_of(levelRequirements(), [&](const PurchaseLevelRequirement& price) {
        return price.loot && price.loot->ContainsItem(inId);
    });
}

void Purchasable::LevelUp() {
    if (_level < maxLevel()) ++_level;
}

bool Purchasable::IsLostDuringSoftReset() const { return _category == PurchaseCategory::NECTAR; }

void Purchasable::SetBaseValues(std::string inCategory, bool inCanBeToggled) {
    _category = std::move(inCategory);
    _canBeToggled = inCanBeToggled;
}

void Purchasable::SetGuildRewardRequirement(GuildRewardType inType, std::string inValue) {
    _guildRewardTypeRequirement = inType;
    _guildRewardValueRequirement = std::move(inValue);
}

// The returned reference points into the price vector, and the next AddLevel can move its
// elements, so a caller must finish with one level before adding another.
PurchaseLevelRequirement& Purchasable::AddLevel(Currency inCurrency, BigInteger inAmount) {
    if (!_levelRequirements) _levelRequirements = std::make_shared<std::vector<PurchaseLevelRequirement>>();
    return _levelRequirements->emplace_back(inCurrency, std::move(inAmount));
}

Upgrade& Purchasable::CreateNewUpgrade(std::string inId, std::string inCategory, bool inCanBeToggled) {
    auto row = std::make_shared<Upgrade>();
    row->SetId(std::move(inId));
    row->SetBaseValues(std::move(inCategory), inCanBeToggled);
    // Taken before the move empties row. It stays good as the catalogue grows, because the vector
    // moves shared pointers and not the rows themselves.
    Upgrade& created = *row;
    MutableCatalogue().push_back(std::move(row));
    return created;
}

void Purchasable::CreateSeriesOfUpgradesForSameGoldCostAndCapsCost(
    std::int64_t inGoldCost, std::int32_t inCapsCost, std::string_view inCategory,
    std::initializer_list<std::string_view> inPurchaseIds) {
    for (std::string_view id : inPurchaseIds) {
        Upgrade& row = CreateNewUpgrade(std::string(id), std::string(inCategory), false);
        row.AddLevel(Currency::GOLD, BigInteger(inGoldCost));
        if (inCapsCost != 0) row.SetCapsMaxOutCost(inCapsCost);
    }
}

std::shared_ptr<Purchasable> Upgrade::GetCopy() const { return NewSharedInstanceOf<Upgrade>(*this); }

}  // namespace brim
