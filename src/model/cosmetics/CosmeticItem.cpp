/*
 * Turns the cosmetic data file into one process-wide catalogue and answers who may wear a piece,
 * what unlocks it and which sprite draws it. The loaders feed one another, from text to JSON to
 * rows, and the catalogue is replaced only once every row has passed. An unlock text is split at
 * its first underscore into a condition and a value, and the later checks work on those two parts.
 * Lookups hand out pointers and references into the catalogue, so loading must come first and a
 * reload ends their validity.
 */
#include "model/cosmetics/CosmeticItem.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/util/AmountMath.h"
#include "core/util/DataFiles.h"
#include "model/characters/DataRow.h"
#include "model/items/SaveFileView.h"

namespace brim {

namespace {

// Built on first use, so it is ready whatever the order in which other statics start.
std::vector<CosmeticItem>& Items() {
    static std::vector<CosmeticItem> items;
    return items;
}

// A row with any other key fails to load, so a new key must be added here as well as read in
// ReadRow.
constexpr std::array<std::string_view, 9> kRowKeys = {
    "id",
    "type",
    "gender",
    "has_back_piece",
    "allowed_for_customization",
    "can_only_be_used_by_restricted_class",
    "color",
    "class_restriction",
    "unlock_condition",
};

// Matched against the part before the underscore; the empty entry admits a piece with no
// condition.
constexpr std::array<std::string_view, 5> kConditions = {"", CosmeticItem::PURCHASE, CosmeticItem::DIMENSION,
                                                         CosmeticItem::GUILD, CosmeticItem::PERFECT_RELICS};

std::string Lower(std::string_view inText) {
    std::string lower(inText);
    // std::tolower is undefined for a negative char, hence the cast through unsigned char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string OptionalString(const DataRow& inRow, std::string_view inKey) {
    return inRow.Has(inKey) ? inRow.String(inKey) : std::string();
}

CosmeticItem ReadRow(const DataRow& inRow) {
    const std::int32_t id = inRow.Int32("id");
    const auto type = inRow.Read(
        "type", [&] { return EnumFromNameOrThrow<CosmeticItemType>(inRow.String("type"), "cosmetic type"); });
    const auto gender =
        inRow.Read("gender", [&] { return EnumFromNameOrThrow<Gender>(inRow.String("gender"), "gender"); });
    // Exactly "y" counts; "Y", "yes" or a missing key read as false.
    const auto yes = [&](std::string_view inKey) { return OptionalString(inRow, inKey) == "y"; };

    const std::string unlock = OptionalString(inRow, "unlock_condition");
    // Without an underscore the whole text is the condition: "guild" stays "guild", while "dim_3"
    // gives "dim".
    const std::string condition = unlock.substr(0, unlock.find('_'));
    if (std::find(kConditions.begin(), kConditions.end(), condition) == kConditions.end())
        inRow.Fail("unlock_condition", "no unlock condition is called '" + condition + "'");
    // The number is parsed here only to reject a bad row at load; RequiredNumber parses it again
    // when asked. "dim_3" passes; "dim", "dim_" and "dim_3x" fail, the last because parsing stops
    // before the x.
    if (condition == CosmeticItem::DIMENSION || condition == CosmeticItem::PERFECT_RELICS) {
        const auto at = unlock.find('_');
        std::int32_t number = 0;
        const std::string_view value =
            at == std::string::npos ? std::string_view() : std::string_view(unlock).substr(at + 1);
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (value.empty() || error != std::errc() || end != value.data() + value.size())
            inRow.Fail("unlock_condition", "'" + unlock + "' needs a number after '_'");
    }

    CosmeticItem item;
    item.SetBaseValues(id, type, gender, yes("has_back_piece"), yes("allowed_for_customization"), unlock,
                       OptionalString(inRow, "class_restriction"), yes("can_only_be_used_by_restricted_class"));
    // A row without a colour leaves the defined-colour mark unset, which GetSprite relies on to
    // tell tinted eyes from the rest.
    if (const std::string color = OptionalString(inRow, "color"); !color.empty())
        item.SetColor(inRow.Read("color", [&] {
            if (color.size() != 6) throw std::invalid_argument("a colour is six hexadecimal digits");
            return HexToColor(color);
        }));
    return item;
}

}  // namespace

void CosmeticItem::LoadDataFiles(const DataFiles& inFiles, std::string_view inPath) {
    LoadFromJsonText(inFiles.Read(inPath), inPath);
}

void CosmeticItem::LoadFromJsonText(std::string_view inJsonText, std::string_view inFileName) {
    // With exceptions off, a bad text comes back as a discarded value, so the error raised can
    // name the file.
    nlohmann::json file = nlohmann::json::parse(inJsonText, nullptr, false);
    if (file.is_discarded()) throw std::invalid_argument(std::string(inFileName) + ": not valid JSON");
    LoadFromJsonValue(file, inFileName);
}

void CosmeticItem::LoadFromJsonValue(const nlohmann::json& inFile, std::string_view inFileName) {
    const nlohmann::json& rows = DataFileRows(inFile, inFileName, "cosmetic_items");
    // Rows gather in a local list, so one that throws leaves the current catalogue as it was.
    std::vector<CosmeticItem> loaded;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        DataRow row(rows[i], inFileName, i);
        for (const auto& [key, value] : rows[i].items())
            if (std::find(kRowKeys.begin(), kRowKeys.end(), key) == kRowKeys.end())
                row.Fail(key, "not a key of a cosmetic row");
        if (row.Has("type") && row.Has("id") && row.Value("type").is_string())
            row.SetRowName(row.String("type") + " " + row.Value("id").dump());
        CosmeticItem item = ReadRow(row);
        // Ids are numbered within a type: hair 3 and skin 3 may both exist, a second hair 3 may
        // not.
        for (const CosmeticItem& earlier : loaded)
            if (earlier.id() == item.id() && earlier.type() == item.type())
                row.Fail("id", "this piece is listed twice");
        loaded.push_back(std::move(item));
    }
    Items() = std::move(loaded);
}

const std::vector<CosmeticItem>& CosmeticItem::items() { return Items(); }

const CosmeticItem* CosmeticItem::FindItem(std::int32_t inId, CosmeticItemType inType) {
    for (const CosmeticItem& item : Items())
        if (item._id == inId && item._type == inType) return &item;
    return nullptr;
}

const CosmeticItem& CosmeticItem::GetItem(std::int32_t inId, CosmeticItemType inType) {
    if (const CosmeticItem* item = FindItem(inId, inType)) return *item;
    throw std::out_of_range("Cosmetic item id " + std::to_string(inId) + " of type " + std::string(EnumName(inType)) +
                            " does not exist");
}

// Catalogue order is kept. A null file hides the relic pieces and those whose restricting class
// has to be found in the file; pieces waiting on a purchase, a dimension or a guild stay in the
// list.
std::vector<const CosmeticItem*> CosmeticItem::GetItemsOfTypeForClass(CosmeticItemType inType,
                                                                      std::string_view inClassId,
                                                                      const SaveFileView* inFile) {
    std::vector<const CosmeticItem*> offered;
    for (const CosmeticItem& item : Items()) {
        if (!item._allowedForCustomization || item._type != inType || !item.ClassCanUse(inClassId, inFile)) continue;
        if (item._unlockCondition == PERFECT_RELICS && !(inFile && item.UnlockConditionSatisfiedBySaveFile(*inFile)))
            continue;
        offered.push_back(&item);
    }
    return offered;
}

void CosmeticItem::SetBaseValues(std::int32_t inId, CosmeticItemType inType, Gender inGender, bool inHasBackPiece,
                                 bool inAllowedForCustomization, std::string_view inUnlockCondition,
                                 std::string inClassRestriction, bool inCanOnlyBeUsedByRestrictedClass) {
    _id = inId;
    _type = inType;
    _gender = inGender;
    _hasBackPiece = inHasBackPiece;
    _allowedForCustomization = inAllowedForCustomization;
    // "perfectrelics_10" becomes "perfectrelics" and "10"; "purchase" leaves the value empty.
    const auto at = inUnlockCondition.find('_');
    _unlockCondition = std::string(inUnlockCondition.substr(0, at));
    _unlockValue = at == std::string_view::npos ? std::string() : std::string(inUnlockCondition.substr(at + 1));
    _classRestriction = std::move(inClassRestriction);
    _canOnlyBeUsedByRestrictedClass = inCanOnlyBeUsedByRestrictedClass;
}

bool CosmeticItem::ClassCanUse(std::string_view inClassId, const SaveFileView* inFile) const {
    if (_classRestriction.empty()) return true;
    // An exclusive piece is settled by the class alone. For a shared one inClassId is not looked
    // at: the file decides, and without a file the answer is no.
    if (_canOnlyBeUsedByRestrictedClass) return inClassId == _classRestriction;
    return inFile && inFile->HasClassData(_classRestriction);
}

bool CosmeticItem::UnlockConditionSatisfiedBySaveFile(const SaveFileView& inFile) const {
    if (_unlockCondition.empty()) return true;
    if (_unlockCondition == PURCHASE) return inFile.HasPurchase(GetPurchaseId());
    if (_unlockCondition == DIMENSION) return inFile.CurDimension() >= GetRequiredDimension();
    if (_unlockCondition == GUILD) return inFile.HasEarnedCosmeticGuildReward(_type, _id);
    if (_unlockCondition == PERFECT_RELICS) return inFile.GetNumPerfectRelics() >= GetRequiredNumPerfectRelics();
    // Reached only by a condition set through the setters, since the loader refuses unknown ones.
    throw std::logic_error("cosmetic " + GetPurchaseId() + " does not know how to process unlock condition " +
                           _unlockCondition);
}

std::string CosmeticItem::GetPurchaseId() const { return std::string(EnumName(_type)) + "_" + std::to_string(_id); }

std::int32_t CosmeticItem::RequiredNumber(std::string_view inCondition, std::string_view inWhat) const {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(_unlockValue.data(), _unlockValue.data() + _unlockValue.size(), number);
    // The condition must match too, so asking a relic piece for its dimension throws rather than
    // returning its relic count.
    if (_unlockCondition != inCondition || _unlockValue.empty() || error != std::errc() ||
        end != _unlockValue.data() + _unlockValue.size())
        throw std::logic_error("tried to request required " + std::string(inWhat) + " for cosmetic " + GetPurchaseId() +
                               " but it has no such unlock condition");
    return number;
}

std::int32_t CosmeticItem::GetRequiredDimension() const { return RequiredNumber(DIMENSION, "dimension"); }

std::int32_t CosmeticItem::GetRequiredNumPerfectRelics() const {
    return RequiredNumber(PERFECT_RELICS, "perfect relics");
}

// A piece without a condition weighs 1, one of a dimension 2 whatever its number, and a purchase
// its next gold cost, so 500 gold weighs 500.
std::int32_t CosmeticItem::GetSortingWeight(const SaveFileView& inFile) const {
    if (_unlockCondition == PURCHASE) return AsInt(inFile.GetGoldCostForNextPurchaseLevel(GetPurchaseId()));
    if (_unlockCondition == DIMENSION) return 2;
    if (_unlockCondition == GUILD || _unlockCondition == PERFECT_RELICS)
        return std::numeric_limits<std::int32_t>::max();
    return 1;
}

std::string CosmeticItem::GetSprite() const {
    // Eyes without a colour of their own keep their numbered sprite, such as "eyes_2".
    if (_type == CosmeticItemType::EYES && _hasDefinedColor) return "eyes_1";
    return Lower(EnumName(_type)) + "_" + std::to_string(_id);
}

}  // namespace brim
