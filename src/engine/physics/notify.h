#pragma once

#include "engine/physics/body_base.h"
#include "engine/physics/collider_base.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

/// Calls each `Handler` on the object for as long as the object is shown, and logs what they throw. False when there
/// is none.
template <class Handler, class Argument>
bool NotifyHandlers(const Ref<SceneObject>& object, void (Handler::*method)(Argument),
                    std::type_identity_t<Argument> argument) {
    bool found = false;
    if (!object) return found;
    object->FindComponent([&](Component& component) {
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && object && object->IsActiveInHierarchy()) {
            found = true;
            component.Guard([&] { (handler->*method)(argument); });
        }
        return false;
    });
    return found;
}

template <class Handler, class Argument>
bool ColliderBase::Notify(void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
    const Ref<SceneObject> own = GetSceneObject();
    const Ref<SceneObject> ofBody = _body ? &_body->GetSceneObject() : nullptr;
    const bool found = NotifyHandlers(own, method, argument);
    return (ofBody != own && NotifyHandlers(ofBody, method, argument)) || found;
}

}  // namespace Korvel
