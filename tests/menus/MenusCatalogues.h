#pragma once
// The catalogues a new save slot points into, built once per process.

namespace brim::test {

void BuildMenuCatalogues();

}  // namespace brim::test
