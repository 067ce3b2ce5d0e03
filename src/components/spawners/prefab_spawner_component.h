#pragma once

#include "engine/scene/scene_object.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::Core::Components {

/// A placed component that stands for one scene object: it carries the pose and answers signals about the instance.
class PrefabSpawnerBaseData : public BaseComponent, public IRotationOwner, public IScaleOwner, public IChild {
public:
    /// Any other input answers with the instance's transform.
    enum Input { GetRigidBody3D = 1, Activate = 2, Deactivate = 3, GetRigidBody2D = 4 };

    static void Describe(Fields<PrefabSpawnerBaseData>& fields);

    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    Quaternion Rotation() const override { return _rotation; }
    void SetRotation(Quaternion rotation) override { _rotation = rotation; }
    Vector3 Scale() const override { return _scale; }
    void SetScale(Vector3 scale) override { _scale = scale; }
    ElementReference Parent() const override { return _parent; }
    void SetParent(ElementReference parent) override { _parent = parent; }

protected:
    Quaternion _rotation;
    Vector3 _scale = Vector3::One();
    ElementReference _parent = ElementReference::None;
    Ref<Transform> _instance;
};

/// Places one copy of a template, and lets the first extension on its root join the level.
class PrefabSpawnerData : public PrefabSpawnerBaseData, public IParent {
public:
    static void Describe(Fields<PrefabSpawnerData>& fields);

    void Start(const InitArgs& args) override;
    Ref<Transform> PrefabReference() const override;
    Ref<Transform> GetTransform() const override { return _instance; }

    const Ref<Transform>& Instance() const { return _instance; }

    Ref<Component> res;  ///< A component on the template's root.
};

struct PrefabSpawnerComponent final : ComponentDefinitionOf<PrefabSpawnerData> {
    using BaseData = PrefabSpawnerBaseData;
};

/// Cancels the scale of `parent` in a position or scale given to one of its children.
Vector3 UnscaledBy(const Transform& parent, Vector3 vector);

}  // namespace Korvel::Core::Components
