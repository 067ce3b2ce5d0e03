#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/kept_look_up.h"

namespace Korvel::UI {

class LayoutController;

/// For a component that wants to know when the rectangle on its object, or on its parent, changes its size.
class IResizeHandler {
public:
    virtual ~IResizeHandler() = default;
    virtual void OnResized() = 0;
};

/// A rectangle fastened to the rectangle of its parent object. It keeps the object's local x and y at its pivot.
///
/// The anchors are two points of the parent, as fractions of it. The size is their span plus `SizeDelta`, and the pivot
/// lies `AnchoredPosition` away from the matching point between them. Moving the transform moves that position too.
class RectTransform final : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// The rectangle on a component's object. An object without one is given one that fills its parent.
    static RectTransform& Of(Component& component);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _size; }
    void SetSizeDelta(Vector2 size);

    /// In the object's own space, whose origin is the pivot.
    Rect GetRect() const;
    Vector2 Size() const;
    /// Keeps the anchors. Axis 0 is the width, 1 the height.
    void SetSize(int axis, float size);
    /// Moves and sizes it to cover `area` of its parent's space, keeping the anchors.
    void SetRectInParent(const Rect& area);
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    /// Whether it lies under a pixel of the screen, as its canvas shows it.
    bool CoversPixel(Vector2 pixel) const;

    /// Absent when the parent object has no rectangle.
    Ref<RectTransform> ParentRect() const;
    /// Whether a `SizeClaim` holds this axis, which layout groups then leave alone.
    bool IsSizeClaimed(int axis) const { return _claims.at(axis) > 0; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

private:
    friend class Layout;
    friend class LayoutController;
    friend class SizeClaim;

    static void ReadText(RectTransform& rect, const TextNode& text);
    void ReadAnchor(const TextNode& text);
    void ReadMargin(const TextNode& text);

    Rect ParentArea() const;
    Vector2 AnchorPoint(const Rect& parentArea) const;
    void Change(Vector2& property, Vector2 value);
    /// Sets the transform's local x and y to where the pivot lies in `parentArea`.
    void Place(const Rect& parentArea);
    /// Brings the transform, and after a change of size everything below, up to date.
    void Refresh();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _position;
    Vector2 _size;
    Vector2 _placedAt;  ///< The local position that stood for `_position`. Stored, so that a clone agrees with itself.
    std::pair<Rect, Rect> _announced;  ///< This rectangle and its parent's, as handlers last heard of them.
    Ref<RectTransform> _lastParent;
    mutable KeptLookUp<RectTransform> _parentRect;    ///< Sizes and places ask for it many times in a layout pass.
    std::vector<Ref<LayoutController>> _controllers;  ///< Those on its object, in the order they were created.
    std::array<int, 2> _claims{};
};

/// The record of the axes of a rectangle whose size a component drives.
class SizeClaim {
public:
    SizeClaim() = default;
    SizeClaim(const SizeClaim&) = delete;
    SizeClaim& operator=(const SizeClaim&) = delete;
    ~SizeClaim() { Clear(); }

    void Add(RectTransform& rect, int axis);
    void Clear();

private:
    std::array<Ref<RectTransform>, 2> _axes;
};

}  // namespace Korvel::UI
