#pragma once

#include "engine/core/math.h"

namespace Korvel {

template <class T>
class Fields;

// In text, each of these is also an array of its numbers. One number fills a whole vector, three make a rotation from
// Euler angles, and a colour may be "#rrggbb" or "#rrggbbaa".
void Describe(Fields<Vector2>& fields);
void Describe(Fields<Vector3>& fields);
void Describe(Fields<Vector4>& fields);
void Describe(Fields<Vector2Int>& fields);
void Describe(Fields<Vector3Int>& fields);
void Describe(Fields<Quaternion>& fields);
void Describe(Fields<Matrix4x4>& fields);
void Describe(Fields<Pose>& fields);
void Describe(Fields<Color>& fields);
void Describe(Fields<Color32>& fields);
void Describe(Fields<Rect>& fields);
void Describe(Fields<RectInt>& fields);
void Describe(Fields<Bounds>& fields);

}  // namespace Korvel
