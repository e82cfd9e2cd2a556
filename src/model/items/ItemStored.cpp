// The stored family of items: a save file's item list holds plain and plated items side by side.

#include "model/items/EnhancedItem.h"
#include "persistence/nrbf/Archive.h"

namespace brim {

BRIM_STORED_VIRTUAL_IMPL(Item)
BRIM_STORED_VIRTUAL_IMPL(EnhancedItem)

std::shared_ptr<Item> Item::CreateStored(std::string_view inClassName) {
    if (inClassName == Item::kStoredName) return std::make_shared<Item>();
    if (inClassName == EnhancedItem::kStoredName) return std::make_shared<EnhancedItem>();
    return nullptr;
}

}  // namespace brim
