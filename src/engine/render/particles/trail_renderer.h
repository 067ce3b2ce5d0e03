#pragma once

#include <deque>
#include <optional>

#include "engine/core/math/gradient.h"
#include "engine/core/math/keyframe_curve.h"
#include "engine/render/particles/effect_renderer.h"

namespace Korvel {

/// A ribbon, turned to the camera, along the way that its object came. Hiding the object clears it, and while there
/// is neither a ribbon nor emission it counts as not visible.
class TrailRenderer final : public EffectRenderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    /// Once it is off, the ribbon runs out by itself.
    void SetEmitting(bool emitting);
    void Clear();

    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;

    float time = 0.3f;  ///< Seconds for which a point of the ribbon lasts.
    float width = 0.2f;
    float minDistance = 0.1f;                    ///< Between its points.
    std::optional<KeyframeCurve> widthOverLife;  ///< Absent: narrows to nothing.
    std::optional<Gradient> colorOverLife;       ///< Absent: fades out.
    BlendMode blend = BlendMode::Alpha;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool Advance() override;

private:
    struct Point {
        Vector3 position;
        float birthTime = 0;
        bool joined = false;  ///< To the point before it; not so after a pause in emission.
    };

    void FollowObject();
    void TrimTail();
    bool IsInUse() const { return IsActiveAndEnabled() && (_emitting || !_points.empty()); }
    void UpdateListing();
    float LifeOf(const Point& point) const;
    float WidthAt(float life) const;

    bool _emitting = true;
    bool _strokeOpen = false;
    std::deque<Point> _points;  ///< Oldest first. While a stroke is open, the last one follows the object.
};

}  // namespace Korvel
