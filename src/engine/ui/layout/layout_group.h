#pragma once

#include "engine/scene/kept_component.h"
#include "engine/ui/alignment.h"
#include "engine/ui/layout/insets.h"
#include "engine/ui/layout/layout.h"

namespace Korvel::UI {

/// How a layout group treats the object that carries it.
class LayoutItem final : public Component {
public:
    static void Describe(Fields<LayoutItem>& fields);

    float flex = 0;       ///< Above 0: its share of the length that the others leave in a row or column.
    bool ignore = false;  ///< Leaves it where its anchors put it.
};

/// Base of what arranges the active children of its object. Call `SetDirty` after changing a field.
class LayoutGroup : public LayoutController, public ILayoutContent {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    void SetLayoutHorizontal() override { Arrange(padding.Shrink(GetRectTransform().GetRect())); }
    /// Heights may have followed the widths that the first pass gave out.
    void SetLayoutVertical() override { SetLayoutHorizontal(); }
    float PreferredSize(int axis) override { return (ContentSize() + padding.Total())[axis]; }

    Insets padding;
    float spacing = 0;
    Alignment alignment = Alignment::Center;

protected:
    struct Item {
        Ref<RectTransform> rect;
        float flex = 0;
    };

    virtual Vector2 ContentSize() = 0;
    virtual void Arrange(const Rect& area) = 0;

    /// The children that it arranges, as they are now. The storage is reused, so each call replaces what the last
    /// one gave.
    const std::vector<Item>& Items();
    /// Where something of this size goes in `area`.
    Rect Align(Vector2 size, const Rect& area) const;

private:
    /// What a child carries, kept while its components stay the same.
    struct Child {
        KeptComponent<RectTransform> rect;
        KeptComponent<LayoutItem> options;
    };

    std::vector<Item> _items;
    std::vector<Child> _children;  ///< By the children's places.
};

/// Puts children one after another, each at its own size.
class StackLayout : public LayoutGroup {
public:
    static void Describe(Fields<StackLayout>& fields);

    bool stretch = false;  ///< Makes the children as thick as the stack.

protected:
    explicit StackLayout(int axis) : _along(axis), _across(1 - axis) {}

private:
    Vector2 ContentSize() override;
    Vector2 ContentSize(const std::vector<Item>& items) const;
    void Arrange(const Rect& area) override;

    int _along;
    int _across;
};

/// From left to right.
class Row final : public StackLayout {
public:
    Row() : StackLayout(0) {}
};

/// From top to bottom.
class Column final : public StackLayout {
public:
    Column() : StackLayout(1) {}
};

/// Equal cells, in reading order.
class Grid final : public LayoutGroup {
public:
    static void Describe(Fields<Grid>& fields);

    Vector2 cellSize{100, 100};
    int columns = 0;  ///< 0: as many as fit.

private:
    Vector2 ContentSize() override;
    Vector2 ContentSize(int count);
    void Arrange(const Rect& area) override;
    int ColumnCount();
};

}  // namespace Korvel::UI
