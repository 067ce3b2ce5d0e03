#pragma once

#include <span>

#include "engine/render/shapes/contour.h"
#include "engine/render/shapes/surface.h"

// The three ways of making a solid that every primitive comes down to.

namespace Korvel::Shapes {

struct LatheOptions {
    int sides = 16;  ///< Of a whole turn.
    float arc = 360;
    bool caps = true;  ///< Closes the cuts of a partial turn.
};

/// Spins a profile of (radius, height) points about the y axis. A partial turn is centred on +z.
Surface Lathe(const Contour& profile, const LatheOptions& options);

struct ExtrudeOptions {
    float depth = 1;
    float bevel = 0;  ///< Radius of the edges between the wall and the caps.
    int steps = 2;    ///< Of that rounding.
    int slices = 1;
    bool caps = true;
};

/// Draws an outline in the xy plane out along z, by half the depth to each side.
Surface Extrude(const Contour& outline, const ExtrudeOptions& options);

/// A place on the centre line of a tube.
struct SpinePoint {
    Vector3 position;
    Vector3 tangent;  ///< Of unit length.
    float radius = 0;
};

struct TubeOptions {
    int sides = 8;
    int capSteps = 2;  ///< Rings of each rounded end; 0 leaves the ends open.
};

/// Carries a circle along at least two spine points, with as little twist as possible.
Surface Tube(std::span<const SpinePoint> spine, const TubeOptions& options);

}  // namespace Korvel::Shapes
