#include "presentation/backdrop/ViewColors.h"

#include "engine/render/MaterialRegistry.h"
#include "presentation/ViewServices.h"

namespace brim {

std::shared_ptr<Material> SharedMaterial(std::string_view inName) {
    return ViewServices::materials ? ViewServices::materials->Find(inName) : nullptr;
}

}  // namespace brim
