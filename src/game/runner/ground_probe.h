#pragma once

#include "engine/physics3d/physics3d.h"
#include "engine/scene/transform.h"

namespace Korvel::Runner {

/// The default layer alone.
inline constexpr int DefaultGroundLayers = 1;

/// The nearest solid collider along `ray` that isn't part of `character`.
std::optional<RayHit> ProbeGround(const Transform& character, const Ray& ray, float distance, int layerMask);

}  // namespace Korvel::Runner
