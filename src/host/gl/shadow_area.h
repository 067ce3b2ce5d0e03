#pragma once

#include "engine/core/math.h"

namespace Korvel {
struct RenderView;
}

namespace Korvel::Host::Gl {

/// The part of the shadow map that a picture may read: round the part of the view that shadows reach, widened by as
/// far as sampling reads beyond a point. Texels outside it go unread, so casters that cover none of it shadow nothing
/// on show.
class ShadowArea {
public:
    /// The view must have shadows.
    explicit ShadowArea(const RenderView& view);

    bool Overlaps(const Bounds& bounds) const;
    /// The texels of the map, whole ones round the area.
    RectInt Texels() const;

private:
    Matrix4x4 _worldToShadow;  ///< To the map's clip space.
    Rect _area;                ///< In the map's clip space, from -1 to 1.
};

}  // namespace Korvel::Host::Gl
