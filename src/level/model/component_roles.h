#pragma once

#include "engine/core/math/quaternion.h"
#include "engine/core/ref.h"
#include "foundation/containers/element_reference.h"

// Roles that a level component may take; the level player and other components look for them.

namespace Korvel {
class AssetReference;
class Transform;
}  // namespace Korvel

namespace Korvel::Core {

/// Starts after its parent, under the parent's transform. `ElementReference::None` is no parent.
class IChild {
public:
    virtual ~IChild() = default;
    virtual ElementReference Parent() const = 0;
    virtual void SetParent(ElementReference parent) = 0;
};

class IParent {
public:
    virtual ~IParent() = default;
    /// What its children start under; while it is absent they start as roots.
    virtual Ref<Transform> GetTransform() const = 0;
};

/// Turns with its piece when it has no parent.
class IRotationOwner {
public:
    virtual ~IRotationOwner() = default;
    virtual Quaternion Rotation() const = 0;
    virtual void SetRotation(Quaternion rotation) = 0;
};

class IScaleOwner {
public:
    virtual ~IScaleOwner() = default;
    virtual Vector3 Scale() const = 0;
    virtual void SetScale(Vector3 scale) = 0;
};

/// Lists assets that are loaded with the level and released at its end.
class IResourceOwner {
public:
    virtual ~IResourceOwner() = default;
    virtual int ResourceCount() const = 0;
    virtual AssetReference& GetResource(int index) = 0;
};

}  // namespace Korvel::Core
