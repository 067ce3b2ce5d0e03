#pragma once

#include <string_view>

#include "components/colliders/collider_filter.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::Core::Components {

/// What the 2D and 3D collider components share: the collider object made at level start, the inputs, and the reports
/// of what enters and leaves. Each keeps its own field table, whose order stored levels depend on.
///
/// A 2D one also has enter and exit switches: `OneTime` closes them, and switching it on reopens them. A 3D one has
/// none: `OneTime` switches its collider off and silences the bodies it listens to, and it reports every exit.
class ColliderComponentBase : public WiredComponent, public ColliderFilter, public IChild, public IRotationOwner {
public:
    enum Input { Enable = 0, Disable = 1, SetLayer = 2, SetLayerMask = 3 };
    /// Enters and exits carry the other collider's body. Output 2 asks for bodies whose contacts to hear as well.
    enum Output { Entered = 0, Exited = 1, AskForBodies = 2 };

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    ElementReference Parent() const override { return _parent; }
    void SetParent(ElementReference parent) override { _parent = parent; }
    Quaternion Rotation() const override { return rotation; }
    void SetRotation(Quaternion value) override { rotation = value; }

    Quaternion rotation;
    bool isTrigger = true;
    Ref<PhysicsMaterial> material;

protected:
    /// `objectName` names the collider's object.
    ColliderComponentBase(std::string_view objectName, bool hasSwitches)
        : _objectName(objectName), _hasSwitches(hasSwitches) {}

    /// Whether the shape makes a collider of its own.
    virtual bool HasShape() const = 0;
    /// Adds the shape's collider to `object`, with whatever else the collider's object needs.
    virtual ColliderBase& AddCollider(SceneObject& object) = 0;
    /// Has the trigger or the collision contacts of `object` reported here.
    virtual void ListenTo(SceneObject& object, bool triggers) = 0;
    /// Has the collision contacts of an answer of output 2 reported here, when it is a body of the right kind.
    virtual void ListenToBody(const Value& answer) = 0;
    /// Silences the bodies from output 2 after a `OneTime` enter; a 2D one's switches do that already.
    virtual void SilenceBodies() {}
    /// The body of `other`, a collider of this component's own kind, which its enter and exit carry. Looked up only
    /// for a report that is sent.
    virtual Value BodyOf(const ColliderBase& other) const = 0;

    void Enter(const ColliderBase& other);
    void Exit(const ColliderBase& other);

    const Ref<ColliderBase>& OwnCollider() const { return _collider; }

    ElementReference _parent = ElementReference::None;
    bool _disabled = false;  ///< Starts with the collider, and a 2D one's switches, off.

private:
    void ListenToBodies();
    void MakeCollider(const InitArgs& args);
    void Switch(bool on);

    std::string_view _objectName;
    bool _hasSwitches;
    Ref<ColliderBase> _collider;
    bool _enterEnabled = true;
    bool _exitEnabled = true;
};

}  // namespace Korvel::Core::Components
