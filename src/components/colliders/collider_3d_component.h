#pragma once

#include "components/colliders/collider_filter.h"
#include "components/colliders/collider_shapes.h"
#include "foundation/relays/contact_relays.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::Core::Components {

/// Makes a 3D collider at level start and turns what enters and leaves it into signals. It can also hear the solid
/// contacts of bodies that it asks for.
class Collider3DData final : public WiredComponent,
                             public ColliderFilter,
                             public IChild,
                             public IRotationOwner,
                             public TriggerListener,
                             public CollisionListerner {
public:
    enum Input { Enable = 0, Disable = 1, SetLayer = 2, SetLayerMask = 3 };
    /// Enters and exits carry the other collider's body. Output 2 asks for bodies whose contacts to hear as well.
    enum Output { Entered = 0, Exited = 1, AskForBodies = 2 };

    static void Describe(Fields<Collider3DData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    ElementReference Parent() const override { return _parent; }
    void SetParent(ElementReference parent) override { _parent = parent; }
    Quaternion Rotation() const override { return rotation; }
    void SetRotation(Quaternion value) override { rotation = value; }

    void TriggerBegan(TriggerCallbacks&, Korvel::Collider& other) override { Enter(other); }
    void TriggerEnded(TriggerCallbacks&, Korvel::Collider& other) override { Exit(other); }
    void CollisionBegan(CollisionCallbacks&, const Collision& collision) override { Enter(collision.other); }
    void CollisionEnded(CollisionCallbacks&, const Collision& collision) override { Exit(collision.other); }

    bool IsEmpty() const { return shape.IsEmpty(); }
    const Ref<Korvel::Collider>& Collider() const { return _collider; }

    Quaternion rotation;
    bool isTrigger = true;
    Ref<PhysicsMaterial> material;
    Collider3DShape shape;
    bool hasRigidbody = false;  ///< Gives the collider's object a kinematic body.

private:
    void ListenToBodies();
    void MakeCollider(const InitArgs& args);
    void Switch(bool on);
    void Enter(Korvel::Collider& other);
    void Exit(Korvel::Collider& other);

    bool _disabled = false;  ///< Starts with the collider off.
    ElementReference _parent = ElementReference::None;

    Ref<Korvel::Collider> _collider;
    std::vector<Ref<CollisionCallbacks>> _callbacks;  ///< Attached to the bodies from output 2.
};

struct Collider3DComponent final : ComponentDefinitionOf<Collider3DData> {
    static constexpr Collider3DShape DefaultShape() { return {}; }
};

}  // namespace Korvel::Core::Components
