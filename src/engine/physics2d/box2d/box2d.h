/*
 * Converts vectors and transforms to Box2D's types, turning degrees into the radians it uses, and
 * vectors back again.
 */
#pragma once

// Private to this folder.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace Korvel {

inline b2Vec2 ToBox2D(Vector2 v) {
    return {v.x, v.y};
}
inline b2Transform ToBox2D(Vector2 position, float degrees) {
    return {ToBox2D(position), b2Rot(degrees * Math::Deg2Rad)};
}
inline Vector2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace Korvel
