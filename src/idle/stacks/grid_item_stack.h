#pragma once

#include "engine/core/math.h"
#include "idle/stacks/base_item_stack.h"

namespace Korvel::IdleGame {

class ItemStackAnimator;

/// A stack that lays its items out in rows and layers, by id: a freed cell is the next one filled.
class GridItemStack final : public BaseItemStack {
public:
    static void Describe(Fields<GridItemStack>& fields);

    /// Throws, before taking the item, when there is no `itemParent`.
    bool AddItem(Item& item, int& id) override;
    using BaseItemStack::AddItem;

    /// (column, layer, row) of the cell for `index`.
    Vector3Int GetCoordinate(int index) const;
    /// The bottom layer is centred on the origin in x and z; layers rise along y from 0.
    Vector3 GetPosition(int index) const;
    Vector3 GetEuler(int /*index*/) const { return {}; }

    Vector2Int bottomItemCount{1, 1};  ///< Items per row, rows per layer; both at least 1.
    Vector3 gridDimension = Vector3::One();
    Ref<Transform> itemParent;
    Ref<ItemStackAnimator> animator;
};

}  // namespace Korvel::IdleGame
