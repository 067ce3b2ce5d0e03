#pragma once

#include "components/colliders/collider_filter.h"
#include "components/colliders/collider_shapes.h"
#include "foundation/relays/contact_relays_2d.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::Core::Components {

/// Makes a 2D collider at level start and turns what enters and leaves it into signals. It can also hear the solid
/// contacts of bodies that it asks for.
class ColliderData final : public WiredComponent,
                           public ColliderFilter,
                           public IChild,
                           public IRotationOwner,
                           public Trigger2DListener,
                           public Collision2DListerner {
public:
    enum Input { Enable = 0, Disable = 1, SetLayer = 2, SetLayerMask = 3 };
    /// Enters and exits carry the other collider's body. Output 2 asks for bodies whose contacts to hear as well.
    enum Output { Entered = 0, Exited = 1, AskForBodies = 2 };

    static void Describe(Fields<ColliderData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    ElementReference Parent() const override { return _parent; }
    void SetParent(ElementReference parent) override { _parent = parent; }
    Quaternion Rotation() const override { return rotation; }
    void SetRotation(Quaternion value) override { rotation = value; }

    void TriggerBegan2D(Trigger2DCallbacks&, Collider2D& other) override { Enter(other); }
    void TriggerEnded2D(Trigger2DCallbacks&, Collider2D& other) override { Exit(other); }
    void CollisionBegan2D(Collision2DCallbacks&, const Collision2D& collision) override { Enter(collision.other); }
    void CollisionEnded2D(Collision2DCallbacks&, const Collision2D& collision) override { Exit(collision.other); }

    bool IsEmpty() const { return shape.IsEmpty(); }
    const std::vector<Vector2>& Points() const { return points; }
    const Ref<Collider2D>& Collider() const { return _collider; }

    Collider2DShape shape;
    Quaternion rotation;
    bool isTrigger = true;
    std::vector<Vector2> points;  ///< For the level's authors; the collider's form is `shape`.
    Ref<PhysicsMaterial> material;

private:
    void ListenToBodies();
    void MakeCollider(const InitArgs& args);
    void Switch(bool on);
    void Enter(Collider2D& other);
    void Exit(Collider2D& other);

    ElementReference _parent = ElementReference::None;
    bool _disabled = false;  ///< Starts with the collider and its reports off.

    Ref<Collider2D> _collider;
    Ref<Collision2DCallbacks> _callbacks;  ///< The last one attached to a body from output 2.
    bool _enterEnabled = true;
    bool _exitEnabled = true;
};

struct ColliderComponent final : ComponentDefinitionOf<ColliderData> {
    using FilterMode = ColliderFilter::FilterMode;
    using Activation = ColliderFilter::Activation;
    static constexpr Collider2DShape DefaultShape() { return {}; }
};

}  // namespace Korvel::Core::Components
