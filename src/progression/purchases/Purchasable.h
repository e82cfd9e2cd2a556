#pragma once
// Purchasable: one row of the shop's catalogue — a tavern or town upgrade, a nectar that unlocks a
// class, a structure, a blacksmith upgrade, a pet, a cosmetic, a structure theme, a piece of town
// scenery or tavern decor, or an oddity — with the price of each of its levels and the gates that keep
// it out of the shop until the story reaches it. A save file's purchase is a copy of its row that keeps
// only the id, the levels bought and the on/off toggle, and takes everything else back from the row
// after loading. Every object is an Upgrade, the one concrete kind. The 262 rows are built once at
// start-up and never change; a copy shares its row's price list.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/BigInteger.h"
#include "core/ids/Currency.h"
#include "progression/guild/GuildRewardType.h"
#include "progression/purchases/PurchaseLevelRequirement.h"

namespace brim::persist {
class ArchiveWriter;
class ArchiveReader;
}  // namespace brim::persist

namespace brim {

class Upgrade;

class Purchasable {
public:
    static constexpr std::string_view kStoredName = "Brimhold.Purchasable";

    // Builds the catalogue.
    static void CreatePurchasables();
    // The catalogue, in creation order.
    static const std::vector<std::shared_ptr<Purchasable>>& GetAllPurchasables();
    // An id without a row raises std::out_of_range "Tried to retrieve non-existant purchase '" + id + "'".
    static const Purchasable& GetPurchasable(std::string_view inId);
    static bool PurchasableExists(std::string_view inId);
    // The rows of a category, in creation order.
    static std::vector<std::shared_ptr<const Purchasable>> GetPurchasablesFromCategory(std::string_view inCategory);

    // Builder: a new row appended to the catalogue, level 0 and no levels yet.
    static Upgrade& CreateNewUpgrade(std::string inId, std::string inCategory, bool inCanBeToggled);
    // Builder: one single-level row per id, not toggleable, at the gold price, with the caps
    // max-out price when it is not 0.
    static void CreateSeriesOfUpgradesForSameGoldCostAndCapsCost(std::int64_t inGoldCost, std::int32_t inCapsCost,
                                                                 std::string_view inCategory,
                                                                 std::initializer_list<std::string_view> inPurchaseIds);

    Purchasable() { Init(); }
    virtual ~Purchasable() = default;

    // No gates.
    void Init();
    // A new owned copy of this row: level 0, switched off.
    virtual std::shared_ptr<Purchasable> GetCopy() const = 0;
    // Everything but the id, level and toggle goes into the instance.
    virtual void CopyPrototypeValuesToInstance(Purchasable& inInstance) const;
    // Refills everything but the id, level and toggle from the catalogue.
    virtual void ExpandFromPrototype();
    // The save reader's after-load hook.
    void OnDeserialized() { ExpandFromPrototype(); }

    const std::string& id() const { return _id; }
    std::int32_t level() const { return _level; }
    bool isActive() const { return _isActive; }
    const std::string& category() const { return _category; }
    bool canBeToggled() const { return _canBeToggled; }
    std::int32_t capsMaxOutCost() const { return _capsMaxOutCost; }
    std::int32_t dialogueRequirement() const { return _dialogueRequirement; }
    std::int32_t questCompletionRequirement() const { return _questCompletionRequirement; }
    std::int32_t mailRequirement() const { return _mailRequirement; }
    GuildRewardType guildRewardTypeRequirement() const { return _guildRewardTypeRequirement; }
    const std::string& guildRewardValueRequirement() const { return _guildRewardValueRequirement; }
    const std::vector<PurchaseLevelRequirement>& levelRequirements() const;

    std::int32_t maxLevel() const;
    bool hasMultipleLevels() const { return maxLevel() > 1; }
    bool hasDialogueRequirement() const { return _dialogueRequirement > 0; }
    bool hasQuestCompletionRequirement() const { return _questCompletionRequirement > 0; }
    bool hasMailRequirement() const { return _mailRequirement > 0; }
    bool hasGuildRewardRequirement() const { return !_guildRewardValueRequirement.empty(); }
    // A guild-gated row shows its theme's name; the others the text of id + "_NAME".
    std::string name() const;
    std::string description() const;

    // The price of the next level. At the last level there is none: ask IsAtMaxLevel first.
    const PurchaseLevelRequirement& GetNextLevelRequirement() const;
    // The gold of level inLevel, counted from 1; above the last level raises std::out_of_range.
    BigInteger GetCostForLevel(std::int32_t inLevel) const;
    // 0 at the last level.
    BigInteger GetGoldCostForNextLevel() const;
    bool IsAtMaxLevel() const { return _level == maxLevel(); }
    bool AnyLevelRequiresItem(std::string_view inId) const;
    void SetActive(bool inActive) { _isActive = inActive; }
    // One level up, unless at the last.
    void LevelUp();
    void MaxOut() { _level = maxLevel(); }
    // The save reader's repair of a stored level; play moves it only by LevelUp and MaxOut.
    void SetLevel(std::int32_t inLevel) { _level = inLevel; }
    // Nectars are bought again in each dimension.
    bool IsLostDuringSoftReset() const;

    // Builders.
    void SetId(std::string inId) { _id = std::move(inId); }
    void SetBaseValues(std::string inCategory, bool inCanBeToggled);
    void SetDialogueRequirement(std::int32_t inId) { _dialogueRequirement = inId; }
    void SetQuestCompletionRequirement(std::int32_t inId) { _questCompletionRequirement = inId; }
    void SetMailRequirement(std::int32_t inNumber) { _mailRequirement = inNumber; }
    void SetCapsMaxOutCost(std::int32_t inCost) { _capsMaxOutCost = inCost; }
    void SetGuildRewardRequirement(GuildRewardType inType, std::string inValue);
    PurchaseLevelRequirement& AddLevel(Currency inCurrency, BigInteger inAmount);

    // Stored form: a save file's purchases are Upgrades.
    virtual std::string_view StoredName() const { return kStoredName; }
    static std::shared_ptr<Purchasable> CreateStored(std::string_view inClassName);
    virtual void PersistWith(persist::ArchiveWriter& a);
    virtual void PersistWith(persist::ArchiveReader& a);
    template <typename A>
    void Persist(A& a) {
        a.Field("_id", _id);
        a.Field("_level", _level);
        a.Field("_isActive", _isActive);
    }

protected:
    static std::vector<std::shared_ptr<Purchasable>>& MutableCatalogue();

    std::string _id;
    std::int32_t _level = 0;
    bool _isActive = false;
    std::string _category;
    bool _canBeToggled = false;
    std::shared_ptr<std::vector<PurchaseLevelRequirement>> _levelRequirements;
    std::int32_t _dialogueRequirement = -1;
    std::int32_t _questCompletionRequirement = -1;
    std::int32_t _mailRequirement = -1;
    std::int32_t _capsMaxOutCost = 0;
    GuildRewardType _guildRewardTypeRequirement = GuildRewardType::RECIPE;
    std::string _guildRewardValueRequirement;
};

// The one concrete purchasable.
class Upgrade final : public Purchasable {
public:
    static constexpr std::string_view kStoredName = "Brimhold.Upgrade";

    std::shared_ptr<Purchasable> GetCopy() const override;

    std::string_view StoredName() const override { return kStoredName; }
    void PersistWith(persist::ArchiveWriter& a) override;
    void PersistWith(persist::ArchiveReader& a) override;
    template <typename A>
    void Persist(A& a) {
        a.Base(static_cast<Purchasable&>(*this));
    }
};

}  // namespace brim
