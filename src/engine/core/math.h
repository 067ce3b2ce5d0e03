#pragma once

// The engine's maths: 32-bit floats, angles in degrees, and a left-handed frame with x right, y up and z forward.

#include "engine/core/math/bounds.h"
#include "engine/core/math/color.h"
#include "engine/core/math/matrix.h"
#include "engine/core/math/pose.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/ray.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/scalar.h"
#include "engine/core/math/vector.h"
