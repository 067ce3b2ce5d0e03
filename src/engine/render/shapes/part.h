#pragma once

#include <optional>
#include <string>

#include "engine/core/fields/fields.h"
#include "engine/render/shapes/primitive.h"

namespace Korvel::Shapes {

/// One entry of a model: the settings of its primitive, and how that, or whatever stands in its place, is shaped,
/// placed, painted and copied.
struct Part : Primitive {
    struct Repeat {
        static void Describe(Fields<Repeat>& fields);

        int count = 1;
        // From each copy to the next, about the origin of the enclosing part.
        Vector3 offset;
        Quaternion rotate;
        Vector3 scale = Vector3::One();
    };

    static void Describe(Fields<Part>& fields);

    /// Takes `surface` from the origin to its finished state.
    void Finish(Surface& surface) const;

    Vector2 taper = Vector2::One();
    Vector2 lean;
    bool flat = false;
    Vector2 tile = Vector2::One();

    std::optional<Vector3> pivot;  ///< From -1 to 1 across the bounds.
    Vector3 scale = Vector3::One();
    Quaternion rotate;
    Vector3 at;

    std::optional<Color> color;
    std::optional<Color> topColor;
    std::optional<int> subMesh;

    Repeat repeat;
    std::string mirror;  ///< Any of the letters x, y and z.

private:
    void Shape(Surface& surface) const;
    void Place(Surface& surface) const;
    void Paint(Surface& surface) const;
    void Copy(Surface& surface) const;
};

}  // namespace Korvel::Shapes
