#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Korvel {

/// One copy of a tree of objects, made on construction and silent until it is placed.
class TreeCloner {
public:
    enum class Into { Scene, Template };

    TreeCloner(const SceneObject& original, Into into);

    /// The copy of an object or component of the tree; anything else stands for itself.
    Object* Counterpart(const Object* original) const;

    /// Puts the copy into the scene and wakes it.
    SceneObject& Place(const Placement& placement);
    /// Hands the copy over as it is.
    std::unique_ptr<SceneObject> Release() { return std::move(_root); }

private:
    std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original, Into into);

    std::unordered_map<const Object*, Object*> _counterparts;
    std::vector<std::pair<Component*, Component*>> _components;  ///< Each original with its copy.
    std::unique_ptr<SceneObject> _root;
};

}  // namespace Korvel
