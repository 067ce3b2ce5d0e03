#pragma once

#include "engine/core/math/vector.h"
#include "engine/scene/behaviour.h"

namespace Korvel::HyperCasualSetup::BoxOpening {

/// Where the box opening lays its cards out.
class IItemLayout {
public:
    virtual ~IItemLayout() = default;
    virtual void SetItemCount(int count) = 0;
    /// Local to `Transform`.
    virtual Vector3 GetRelativePosition(int index) const = 0;
    virtual Transform& GetLayoutTransform() = 0;
};

/// Rows of at most `maxColumnCount` cards, each row centred on the origin and the first on top.
class GridItemLayout : public Behaviour, public IItemLayout {
public:
    static void Describe(Fields<GridItemLayout>& fields);

    void SetItemCount(int count) override { _itemCount = count; }
    Vector3 GetRelativePosition(int index) const override;
    Transform& GetLayoutTransform() override { return GetTransform(); }

    Vector2 space{50, 70};
    int maxColumnCount = 4;

private:
    int _itemCount = 0;
};

}  // namespace Korvel::HyperCasualSetup::BoxOpening
