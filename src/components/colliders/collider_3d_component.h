#pragma once

#include "components/colliders/collider_component_base.h"
#include "components/colliders/collider_shapes.h"
#include "foundation/relays/contact_relays.h"

namespace Korvel::Core::Components {

/// Makes a 3D collider at level start and turns what enters and leaves it into signals. It can also hear the solid
/// contacts of bodies that it asks for.
class Collider3DData final : public ColliderComponentBase, public TriggerListener, public CollisionListerner {
public:
    static void Describe(Fields<Collider3DData>& fields);

    Collider3DData() : ColliderComponentBase("trigger3D", false) {}

    void TriggerBegan(TriggerCallbacks&, Korvel::Collider& other) override;
    void TriggerEnded(TriggerCallbacks&, Korvel::Collider& other) override;
    void CollisionBegan(CollisionCallbacks&, const Collision& collision) override;
    void CollisionEnded(CollisionCallbacks&, const Collision& collision) override;

    bool IsEmpty() const { return shape.IsEmpty(); }
    Ref<Korvel::Collider> Collider() const;

    Collider3DShape shape;
    bool hasRigidbody = false;  ///< Gives the collider's object a kinematic body.

private:
    bool HasShape() const override { return shape.shape != Collider3DShape::Shape::None; }
    ColliderBase& AddCollider(SceneObject& object) override;
    void ListenTo(SceneObject& object, bool triggers) override;
    void ListenToBody(const Value& answer) override;
    Value BodyOf(const ColliderBase& other) const override;
    /// Every body from output 2 falls silent, not only the last one.
    void SilenceBodies() override;

    std::vector<Ref<CollisionCallbacks>> _callbacks;  ///< Attached to the bodies from output 2.
};

struct Collider3DComponent final : ComponentDefinitionOf<Collider3DData> {
    static constexpr Collider3DShape DefaultShape() { return {}; }
};

}  // namespace Korvel::Core::Components
