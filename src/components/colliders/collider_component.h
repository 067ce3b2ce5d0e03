#pragma once

#include "components/colliders/collider_component_base.h"
#include "components/colliders/collider_shapes.h"
#include "foundation/relays/contact_relays_2d.h"

namespace Korvel::Core::Components {

/// Makes a 2D collider at level start and turns what enters and leaves it into signals. It can also hear the solid
/// contacts of bodies that it asks for.
class ColliderData final : public ColliderComponentBase, public Trigger2DListener, public Collision2DListerner {
public:
    static void Describe(Fields<ColliderData>& fields);

    ColliderData() : ColliderComponentBase("trigger", true) {}

    void TriggerBegan2D(Trigger2DCallbacks&, Collider2D& other) override;
    void TriggerEnded2D(Trigger2DCallbacks&, Collider2D& other) override;
    void CollisionBegan2D(Collision2DCallbacks&, const Collision2D& collision) override;
    void CollisionEnded2D(Collision2DCallbacks&, const Collision2D& collision) override;

    bool IsEmpty() const { return shape.IsEmpty(); }
    const std::vector<Vector2>& Points() const { return points; }
    Ref<Collider2D> Collider() const;

    Collider2DShape shape;
    std::vector<Vector2> points;  ///< For the level's authors; the collider's form is `shape`.

private:
    bool HasShape() const override { return shape.shape != Collider2DShape::Shape::None; }
    ColliderBase& AddCollider(SceneObject& object) override;
    void ListenTo(SceneObject& object, bool triggers) override;
    void ListenToBody(const Value& answer) override;
    Value BodyOf(const ColliderBase& other) const override;
};

struct ColliderComponent final : ComponentDefinitionOf<ColliderData> {
    using FilterMode = ColliderFilter::FilterMode;
    using Activation = ColliderFilter::Activation;
    static constexpr Collider2DShape DefaultShape() { return {}; }
};

}  // namespace Korvel::Core::Components
