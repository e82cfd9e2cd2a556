#pragma once
// CosmeticItem: one customisable piece of a human sprite — a hair style, an accessory, a pair of eyes
// or a skin — with its number within its type, whom it is drawn for, which class may wear it and what
// unlocks it (a purchase, a dimension reached, a guild reward or a number of perfect relics). The
// catalogue is read from "data/cosmetic_item_data" at start-up; a save file records each class's
// chosen pieces by number.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Color.h"
#include "model/cosmetics/CosmeticItemType.h"

namespace brim {

class DataFiles;
class SaveFileView;

class CosmeticItem {
public:
    static constexpr std::string_view DATA_FILE = "data/cosmetic_item_data";
    static constexpr std::string_view PURCHASE = "purchase";
    static constexpr std::string_view DIMENSION = "dim";
    static constexpr std::string_view GUILD = "guild";
    static constexpr std::string_view PERFECT_RELICS = "perfectrelics";

    // The catalogue. A bad row raises std::invalid_argument naming the file, the row and the key.
    static void LoadDataFiles(const DataFiles& inFiles, std::string_view inPath = DATA_FILE);
    static void LoadFromJsonText(std::string_view inJsonText, std::string_view inFileName);
    static void LoadFromJsonValue(const nlohmann::json& inFile, std::string_view inFileName);
    static const std::vector<CosmeticItem>& items();
    // An unknown piece raises std::out_of_range "Cosmetic item id " + id + " of type " + type + " does not exist".
    static const CosmeticItem& GetItem(std::int32_t inId, CosmeticItemType inType);
    // The piece, or nothing for an id the catalogue lacks: hair and headwear 0 or -1 mean none worn.
    static const CosmeticItem* FindItem(std::int32_t inId, CosmeticItemType inType);
    // The pieces a class may choose from: offered for customisation, of the type, usable by the class,
    // and — for those unlocked by perfect relics — already unlocked. The rest show while locked.
    static std::vector<const CosmeticItem*> GetItemsOfTypeForClass(CosmeticItemType inType, std::string_view inClassId,
                                                                   const SaveFileView* inFile);

    void SetBaseValues(std::int32_t inId, CosmeticItemType inType, Gender inGender, bool inHasBackPiece,
                       bool inAllowedForCustomization, std::string_view inUnlockCondition,
                       std::string inClassRestriction, bool inCanOnlyBeUsedByRestrictedClass);

    // Unrestricted pieces, the restricting class itself, and — unless the piece is that class's
    // alone — any class once the file has unlocked the restricting one.
    bool ClassCanUse(std::string_view inClassId, const SaveFileView* inFile) const;
    // Any other condition raises std::logic_error.
    bool UnlockConditionSatisfiedBySaveFile(const SaveFileView& inFile) const;
    // The shop purchasable that unlocks the piece: type name, "_" and id ("HAIR_11").
    std::string GetPurchaseId() const;
    std::int32_t GetRequiredDimension() const;
    std::int32_t GetRequiredNumPerfectRelics() const;
    // Cheaper purchases first, then pieces of a dimension, then the rest; guild and relic pieces last.
    std::int32_t GetSortingWeight(const SaveFileView& inFile) const;
    // In the "character" atlas ("hair_3"); coloured eyes are the one pupil sprite, tinted.
    std::string GetSprite() const;
    std::string_view name() const { return "NO NAME"; }

    std::int32_t id() const { return _id; }
    CosmeticItemType type() const { return _type; }
    Gender gender() const { return _gender; }
    bool hasBackPiece() const { return _hasBackPiece; }
    bool hasDefinedColor() const { return _hasDefinedColor; }
    const Rgba& color() const { return _color; }
    bool allowedForCustomization() const { return _allowedForCustomization; }
    const std::string& unlockCondition() const { return _unlockCondition; }
    const std::string& unlockValue() const { return _unlockValue; }
    const std::string& classRestriction() const { return _classRestriction; }
    bool canOnlyBeUsedByRestrictedClass() const { return _canOnlyBeUsedByRestrictedClass; }
    void SetId(std::int32_t inId) { _id = inId; }
    void SetType(CosmeticItemType inType) { _type = inType; }
    void SetGender(Gender inGender) { _gender = inGender; }
    void SetHasBackPiece(bool inHas) { _hasBackPiece = inHas; }
    void SetColor(Rgba inColor) {
        _color = inColor;
        _hasDefinedColor = true;
    }
    void SetUnlockCondition(std::string inCondition) { _unlockCondition = std::move(inCondition); }
    void SetUnlockValue(std::string inValue) { _unlockValue = std::move(inValue); }

private:
    std::int32_t RequiredNumber(std::string_view inCondition, std::string_view inWhat) const;

    std::int32_t _id = 0;
    CosmeticItemType _type = CosmeticItemType::HAIR;
    Gender _gender = Gender::UNISEX;
    bool _hasBackPiece = false;
    bool _hasDefinedColor = false;
    Rgba _color;
    bool _allowedForCustomization = false;
    std::string _unlockCondition;
    std::string _unlockValue;
    std::string _classRestriction;
    bool _canOnlyBeUsedByRestrictedClass = false;
};

}  // namespace brim
