/*
 * Turns a card's index into an offset from the grid's centre; the item count must be set first, as
 * it decides the row count and how full the last row is.
 */
#include "economy/boxes/grid_item_layout.h"

#include <algorithm>

namespace Korvel::HyperCasualSetup::BoxOpening {

void GridItemLayout::Describe(Fields<GridItemLayout>& fields) {
    fields.Add("space", &GridItemLayout::space).Add("maxColumnCount", &GridItemLayout::maxColumnCount);
}

Vector3 GridItemLayout::GetRelativePosition(int index) const {
    const int columns = std::max(1, maxColumnCount);
    const int lastRow = std::max(0, _itemCount - 1) / columns;
    const int row = index / columns;
    const int column = index % columns;
    // With 6 cards in 4 columns, index 5 is column 1 in a last row of 2: x = 25, y = -35 at
    // default spacing.
    int inRow = columns;
    if (row == lastRow && _itemCount % columns != 0) inRow = _itemCount % columns;
    const float x = inRow == 1 ? 0 : (static_cast<float>(1 - inRow) / 2 + static_cast<float>(column)) * space.x;
    const float y = (static_cast<float>(lastRow) / 2 - static_cast<float>(row)) * space.y;
    return {x, y, 0};
}

}  // namespace Korvel::HyperCasualSetup::BoxOpening
