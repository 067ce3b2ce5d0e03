/*
 * Starting a spawner copies the template in an inactive state, poses the copy, switches it on and
 * then starts the extension on its root, if there is one. The base class keeps a reference to that
 * copy, and signals are answered from it, so one that arrives before Start gets an empty value.
 */
#include "components/spawners/prefab_spawner_component.h"

#include "engine/physics2d/rigid_body_2d.h"
#include "engine/physics3d/rigid_body.h"
#include "level/model/component_attributes.h"
#include "level/model/component_extension.h"

namespace Korvel::Core::Components {

void PrefabSpawnerBaseData::Describe(Fields<PrefabSpawnerBaseData>& fields) {
    fields.Base<BaseComponent>()
        .Add("_rotation", &PrefabSpawnerBaseData::_rotation)
        .Add("_scale", &PrefabSpawnerBaseData::_scale)
        .Add("_parent", &PrefabSpawnerBaseData::_parent);
}

Value PrefabSpawnerBaseData::HandleInput(ILogicComponent*, int index, const Value&) {
    if (!_instance) return {};
    switch (index) {
        case GetRigidBody3D: return _instance->GetComponent<RigidBody>();
        case GetRigidBody2D: return _instance->GetComponent<RigidBody2D>();
        case Activate:
        // Both signals share this branch: index == Activate is true for 1 and false for 2.
        case Deactivate: _instance->GetSceneObject().SetActive(index == Activate); return {};
        default: return _instance;
    }
}

void PrefabSpawnerData::Describe(Fields<PrefabSpawnerData>& fields) {
    fields.Base<PrefabSpawnerBaseData>().Add("res", &PrefabSpawnerData::res);
}

void PrefabSpawnerData::Start(const InitArgs& args) {
    // The copy stays inactive until its pose is set, so it is never active at the template's pose.
    // `res` and `args.parentTr` must be set, as both are dereferenced.
    SceneObject& object = Instantiate(res->GetSceneObject(), {.parent = args.parentTr, .active = false});
    _instance = object.GetTransform();
    _instance->SetLocalPosition(UnscaledBy(*args.parentTr, position));
    _instance->SetLocalRotation(_rotation);
    _instance->SetLocalScale(UnscaledBy(*args.parentTr, _scale));
    object.SetActive(true);
    if (const auto extension = object.GetComponent<IComponentExtension>()) extension->Start(args);
}

Ref<Transform> PrefabSpawnerData::PrefabReference() const {
    // A template whose component is a HiddenOnEditorAttribute gives no reference, just like an
    // unset one.
    if (!res || dynamic_cast<HiddenOnEditorAttribute*>(res.Get())) return {};
    return res->GetTransform();
}

Vector3 UnscaledBy(const Transform& parent, Vector3 vector) {
    // Only the parent's own local scale counts, not that of its ancestors. With a parent scale of
    // (2, 4, 1), (6, 8, 3) becomes (3, 2, 3).
    const Vector3 scale = parent.LocalScale();
    return {vector.x / scale.x, vector.y / scale.y, vector.z / scale.z};
}

}  // namespace Korvel::Core::Components
