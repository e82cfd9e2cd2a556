#pragma once
// The catalogues a new save slot points into, built once per process.

namespace brim::testing {

void BuildMenuCatalogues();

}  // namespace brim::testing
