/*
 * Runs a collider component from level start: `Start` settles the layer and switches, books the
 * request for bodies and builds the collider, after which the derived class passes contacts to
 * `Enter` and `Exit`. A contact must get past the switch, then the filter, then the activation
 * rule before it is fired as a signal. Inputs change the layer, the mask or the enabled state
 * while the level runs.
 */
#include "components/colliders/collider_component_base.h"

#include "engine/physics/collider_base.h"
#include "engine/scene/scene_object.h"
#include "level/model/level.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void ColliderComponentBase::Start(const InitArgs& args) {
    // Resolves a negative layer before `MakeCollider` copies it to the object.
    EnsureLayer(*args.player->level);
    if (_hasSwitches) _enterEnabled = _exitEnabled = !_disabled;
    if (_connections.GetConnectionCount(AskForBodies) > 0) {
        // The question waits on the fixed-step queue, because a component whose `Start` comes
        // after this one may not have its body yet.
        args.player->FixedActionManager().DoTimedAction(0, {}, Bind(this, [this](const Value&, bool completed) {
                                                            if (completed) ListenToBodies();
                                                        }));
    }
    if (HasShape()) MakeCollider(args);
}

Value ColliderComponentBase::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case Enable:
        case Disable: Switch(index == Enable); break;
        case SetLayer:
            layer = Math::ToInt(input.As<float>());
            // Without a collider only the field changes.
            if (_collider) _collider->GetSceneObject().SetLayer(layer);
            break;
        case SetLayerMask: layerMask = Math::ToInt(input.As<float>()); break;
    }
    return {};
}

void ColliderComponentBase::Enter(const ColliderBase& other) {
    // Filtering comes before counting, so a refused collider never alters `_itemCount`.
    if (!_enterEnabled || !Admits(other)) return;
    switch (activation) {
        case Activation::OneTime:
            // Only the enter switch closes here, which leaves the first exit free to be reported.
            if (_hasSwitches) _enterEnabled = false;
            if (_collider) _collider->SetEnabled(false);
            SilenceBodies();
            break;
        case Activation::CumulativeEnterExit:
            if (!CountIn()) return;
            break;
        default: break;
    }
    Fire(Entered, BodyOf(other));
}

void ColliderComponentBase::Exit(const ColliderBase& other) {
    if (!_exitEnabled || !Admits(other)) return;
    switch (activation) {
        case Activation::OneTime:
            if (_hasSwitches) _exitEnabled = false;
            break;
        case Activation::CumulativeEnterExit:
            if (!CountOut()) return;
            break;
        default: break;
    }
    Fire(Exited, BodyOf(other));
}

void ColliderComponentBase::ListenToBodies() {
    auto answers = _connections.Invoke(this, AskForBodies, {}, Siblings());
    while (answers.MoveNext()) ListenToBody(answers.Current());
}

void ColliderComponentBase::MakeCollider(const InitArgs& args) {
    SceneObject& object = SceneObject::Create(std::string(_objectName), args.parentTr);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalRotation(rotation);
    object.SetLayer(layer);
    ColliderBase& collider = AddCollider(object);
    collider.SetTrigger(isTrigger);
    collider.SetEnabled(!_disabled);
    collider.SetMaterial(material);
    // Inputs and `OneTime` reach the collider through this reference, which stays null when the
    // shape is `None`.
    _collider = collider;
    ListenTo(object, isTrigger);
}

void ColliderComponentBase::Switch(bool on) {
    if (_collider) _collider->SetEnabled(on);
    if (_hasSwitches) _enterEnabled = _exitEnabled = on;
    // Whatever was inside is forgotten with the collider, so that the next entrant counts as the first: a 3D
    // collider that is switched off reports no exits.
    if (!on) _itemCount = 0;
}

}  // namespace Korvel::Core::Components
