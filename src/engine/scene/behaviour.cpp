/*
 * Hands behaviours' tasks to the coroutine runner, or returns an empty handle if destroyed or
 * hidden, and forwards frame membership to the scene.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/scene.h"

namespace Korvel {

Coroutine Behaviour::StartCoroutine(Task task) {
    if (IsDestroyed() || !GetSceneObject().IsActiveInHierarchy()) return {};
    return World::Get<CoroutineRunner>().Start(*this, std::move(task));
}

void Behaviour::JoinFrame() {
    Scene::Current().Join(*this);
}

void Behaviour::LeaveFrame() {
    Scene::Current().Leave(*this);
}

}  // namespace Korvel
