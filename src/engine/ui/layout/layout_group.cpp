/*
 * Gathers the children that take part, measures them together as a block, aligns the block in the
 * padded area and places each child in it. The same measuring answers `PreferredSize`, so a group
 * can be fitted to its children. `Items` refills one shared list, which is why the arranging code
 * gathers once and hands the list or its length on.
 */
#include "engine/ui/layout/layout_group.h"

namespace Korvel::UI {

void LayoutItem::Describe(Fields<LayoutItem>& fields) {
    fields.Add("flex", &LayoutItem::flex).Add("ignore", &LayoutItem::ignore);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::padding)
        .Add("spacing", &LayoutGroup::spacing)
        .Add("alignment", &LayoutGroup::alignment);
}

const std::vector<LayoutGroup::Item>& LayoutGroup::Items() {
    std::vector<Item>& items = _items;
    items.clear();
    const Transform& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const SceneObject& child = transform.GetChild(i).GetSceneObject();
        if (static_cast<std::size_t>(i) >= _children.size()) _children.resize(static_cast<std::size_t>(i) + 1);
        Child& kept = _children[static_cast<std::size_t>(i)];
        const Ref<RectTransform> rect = kept.rect.Of(child);
        const Ref<LayoutItem> options = kept.options.Of(child);
        if (!rect || !child.IsActiveSelf() || (options && options->ignore)) continue;

        // A child that followed the group's size would feed back into the size of a group that fits its children.
        const Vector2 size = rect->Size();
        if (rect->AnchorMin() != rect->AnchorMax()) {
            // The size was read before this because it depends on the anchors. A child stretched
            // to 180 by a parent of 200 and a delta of -20 ends with equal anchors and a delta of
            // 180.
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetSizeDelta(size);
        }
        items.push_back({rect, options ? std::max(options->flex, 0.0f) : 0});
    }
    return items;
}

Rect LayoutGroup::Align(Vector2 size, const Rect& area) const {
    // A size of 40 in 100 at a fraction of 0.5 starts at 30. A size larger than the area gives a
    // negative offset and sticks out.
    return {area.Min() + (area.Size() - size) * FractionOf(alignment), size};
}

void StackLayout::Describe(Fields<StackLayout>& fields) {
    fields.Base<LayoutGroup>().Add("stretch", &StackLayout::stretch);
}

Vector2 StackLayout::ContentSize() {
    return ContentSize(Items());
}

Vector2 StackLayout::ContentSize(const std::vector<Item>& items) const {
    Vector2 size;
    float gap = 0;
    for (const Item& item : items) {
        const Vector2 own = item.rect->Size();
        // The gap is 0 before the first child and `spacing` before each later one. Flexible
        // children count as 0 here, since they share what is left.
        size[_along] += std::exchange(gap, spacing) + (item.flex > 0 ? 0 : own[_along]);
        size[_across] = std::max(size[_across], own[_across]);
    }
    return size;
}

void StackLayout::Arrange(const Rect& area) {
    const std::vector<Item>& items = Items();
    float totalFlex = 0;
    for (const Item& item : items) totalFlex += item.flex;

    Vector2 content = ContentSize(items);
    // Children of 50 and 30 with a flexible one between them and a spacing of 10 need 100; in an
    // area of 300, the flexible one gets 200.
    const float spare = totalFlex > 0 ? std::max(0.0f, area.Size()[_along] - content[_along]) : 0;
    content[_along] += spare;
    const Rect block = Align(content, area);

    float used = 0;
    for (const Item& item : items) {
        Vector2 size = item.rect->Size();
        if (item.flex > 0) size[_along] = spare * item.flex / totalFlex;
        // A thickness claimed by a `SizeFitter` stays, or the two would keep overwriting each
        // other.
        if (stretch && !item.rect->IsSizeClaimed(_across)) size[_across] = area.Size()[_across];

        Vector2 corner = Align(size, area).Min();
        // With y pointing up, a column starts at the block's top, and a child's lower corner lies
        // its own height further down.
        corner[_along] = _along == 0 ? block.XMin() + used : block.YMax() - used - size.y;
        item.rect->SetRectInParent({corner, size});
        used += size[_along] + spacing;
    }
}

void Grid::Describe(Fields<Grid>& fields) {
    fields.Base<LayoutGroup>().Add("cellSize", &Grid::cellSize).Add("columns", &Grid::columns);
}

int Grid::ColumnCount() {
    if (columns > 0) return columns;
    const float width = GetRectTransform().Size().x - padding.Total().x;
    // One more `spacing` on the width makes up for the last column having no gap: 320 with cells
    // of 100 and a spacing of 10 is 330 / 110, so 3. The small addition keeps rounding from losing
    // a column that just fits.
    return std::max(1, Math::FloorToInt((width + spacing + 0.001f) / (cellSize.x + spacing)));
}

Vector2 Grid::ContentSize() {
    return ContentSize(static_cast<int>(Items().size()));
}

Vector2 Grid::ContentSize(int count) {
    if (count == 0) return {};
    const int across = std::min(count, ColumnCount());
    const Vector2 gaps(spacing, spacing);
    // Rows are rounded up: 7 cells in 3 columns take 3 rows. The gap after the last row and column
    // is taken off again.
    return Vector2(across, (count + across - 1) / across) * (cellSize + gaps) - gaps;
}

void Grid::Arrange(const Rect& area) {
    const std::vector<Item>& items = Items();
    const Rect block = Align(ContentSize(static_cast<int>(items.size())), area);
    const Vector2 first(block.XMin(), block.YMax() - cellSize.y);
    const Vector2 pitch = cellSize + Vector2(spacing, spacing);
    const int across = ColumnCount();
    int index = 0;
    for (const Item& item : items) {
        // In 3 columns, index 4 goes one pitch right and one down.
        item.rect->SetRectInParent({first + Vector2(index % across, -(index / across)) * pitch, cellSize});
        ++index;
    }
}

}  // namespace Korvel::UI
