#pragma once

#include <memory>

#include "level/model/base_component.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel {

class BezierPath3D;
class Line3D;
class Material;
class Mesh;
class RigidBody;

/// What the lines of one level have in common: the kinematic body that they all hang under.
class Line3DShared final : public Object {
public:
    static constexpr const char* c_lineData = "l3ddt";  ///< Its key among the level's extras.

    /// Made on first use.
    static Line3DShared& GetForPlayer(Core::LevelPlayer& player);

    Ref<RigidBody> rigidbody;
};

/// Places a mesh bent along a path in a level. Any input answers with this component.
class Line3DComponentData final : public Core::BaseComponent, public Core::IRotationOwner {
public:
    static void Describe(Fields<Line3DComponentData>& fields);

    void Start(const InitArgs& args) override;

    Line3D& CreateLine(const Ref<Transform>& parent) const;
    /// Hands the settings to `line`, if there is one; `forced` rebuilds it even when none of them differs.
    void UpdateVisuals(const Ref<Line3D>& line, bool forced) const;

    Quaternion Rotation() const override { return _rotation; }
    void SetRotation(Quaternion rotation) override { _rotation = rotation; }

    Ref<Material> material;
    std::shared_ptr<BezierPath3D> path;
    Ref<Mesh> referenceMesh;
    Vector3 meshScale = Vector3::One();
    bool hasCollider = false;
    Vector3 scale = Vector3::One();

private:
    Quaternion _rotation;
};
struct Line3DComponent final : Core::ComponentDefinitionOf<Line3DComponentData> {
    using Line3DShared = Korvel::Line3DShared;
    static constexpr const char* c_lineData = Line3DShared::c_lineData;
};

}  // namespace Korvel
