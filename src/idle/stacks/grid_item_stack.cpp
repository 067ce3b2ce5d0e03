/*
 * Takes an item into the base stack first and uses the id it gets there to choose the cell, so the
 * position follows from the id and the grid settings alone. The item then goes under `itemParent`,
 * by way of the animator if there is one.
 */
#include "idle/stacks/grid_item_stack.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "idle/stacks/item_stack_animator.h"

namespace Korvel::IdleGame {

void GridItemStack::Describe(Fields<GridItemStack>& fields) {
    fields.Base<BaseItemStack>()
        .Add("bottomItemCount", &GridItemStack::bottomItemCount)
        .Add("gridDimension", &GridItemStack::gridDimension)
        .Add("itemParent", &GridItemStack::itemParent)
        .Add("animator", &GridItemStack::animator);
}

bool GridItemStack::AddItem(Item& item, int& id) {
    if (!itemParent) {
        id = -1;
        throw InvalidOperation(fmt::format("{}: item parent must be set.", Name()));
    }
    if (!BaseItemStack::AddItem(item, id)) return false;
    const Vector3 cell = GetPosition(id);
    // Done before `Animate`, which samples the local pose as its start; keeping the world pose
    // makes the slide begin where the item was.
    item.GetTransform().SetParent(itemParent, Keep::WorldPose);
    if (animator) {
        animator->Animate({item, *this, cell, GetEuler(id)});
    } else {
        item.GetTransform().SetLocalPosition(cell);
    }
    return true;
}

// With 3 per row and 2 rows a layer holds 6, so index 10 is 4 within layer 1: column 1, row 1.
Vector3Int GridItemStack::GetCoordinate(int index) const {
    const int perRow = std::max(bottomItemCount.x, 1);
    const int perLayer = perRow * std::max(bottomItemCount.y, 1);
    const int inLayer = index % perLayer;
    return {inLayer % perRow, index / perLayer, inLayer / perRow};
}

Vector3 GridItemStack::GetPosition(int index) const {
    const Vector3Int cell = GetCoordinate(index);
    // Three columns give 1 here, and so column offsets of -1, 0 and 1.
    const float middleX = static_cast<float>(std::max(bottomItemCount.x - 1, 0)) * 0.5f;
    const float middleZ = static_cast<float>(std::max(bottomItemCount.y - 1, 0)) * 0.5f;
    return {gridDimension.x * (static_cast<float>(cell.x) - middleX), gridDimension.y * static_cast<float>(cell.y),
            gridDimension.z * (static_cast<float>(cell.z) - middleZ)};
}

}  // namespace Korvel::IdleGame
