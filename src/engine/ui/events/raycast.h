#pragma once

#include <vector>

#include "engine/core/math/vector.h"
#include "engine/core/ref.h"

namespace Korvel {
class SceneObject;
}

namespace Korvel::UI {

/// For a component that decides where its object, and everything below, catches pointers.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 pixel) = 0;
};

/// The objects whose graphics catch a pointer at `pixel`, the topmost first.
std::vector<Ref<SceneObject>> RaycastAll(Vector2 pixel);

}  // namespace Korvel::UI
