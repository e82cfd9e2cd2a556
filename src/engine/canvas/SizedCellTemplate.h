#pragma once
// The template of a cell type whose cells are a plain child "Cell" of one size carrying the cell
// component, whose own Awake builds the rest. A cell put together outside its template (by hand, in a
// test) is given the same size by its Awake through SizeCellIfUnsized.

#include <glm/vec2.hpp>
#include <string>

#include "engine/canvas/CellView.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace brim {

inline void SizeCellIfUnsized(GameObject& ioCell, glm::vec2 inSize) {
    if (!ioCell.GetComponent<RectTransform>()) ioCell.AddComponent<RectTransform>().SetSizeDelta(inSize);
}

template <typename TCell>
CellTemplate SizedCellTemplate(std::string inName, glm::vec2 inSize) {
    return {std::move(inName), [inSize](GameObject& inParent) -> CellView& {
                GameObject& object = inParent.AddChild("Cell");
                object.AddComponent<RectTransform>().SetSizeDelta(inSize);
                return object.AddComponent<TCell>();
            }};
}

}  // namespace brim
