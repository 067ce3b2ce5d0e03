#pragma once

#include <optional>
#include <vector>

#include "engine/render/shapes/surface.h"

namespace Korvel::Shapes {

/// One simple shape about the origin. See docs/reference/models.md for what each kind makes of the settings.
struct Primitive {
    enum class Kind { Box, Sphere, Dome, Capsule, Cylinder, Cone, Torus, Lathe, Extrude, Star, Tube, Plane, Quad };

    /// A point of a profile, an outline or a tube.
    struct Point {
        Vector3 position;
        std::optional<float> own;  ///< Its own `round`; on a tube, its own `thickness`.
    };

    /// Throws `std::invalid_argument` for settings that make no shape.
    Surface Build() const;

    Kind kind = Kind::Box;
    Vector3 size = Vector3::One();  ///< Kinds with two measures use x and y.
    std::vector<Point> path;

    float round = 0;
    std::optional<float> corner;  ///< Of an extruded outline; `round` if absent.
    std::optional<float> top;     ///< Diameter at the top of a cylinder or cone.
    float depth = 0.2f;
    float thickness = 0.1f;
    float arc = 360;
    int points = 5;
    std::optional<bool> closed;
    bool caps = true;

    float detail = 1;
    std::optional<int> sides;
    int slices = 1;
    int columns = 1;
};

}  // namespace Korvel::Shapes
