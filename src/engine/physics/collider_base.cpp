/*
 * Holds what decides whether two colliders may touch, and who could hear of it. Serials mark each
 * stay in the simulation, MayTouch filters pairs by body, layer and ignore list, and Audience
 * caches a fingerprint that the contact ledger compares from step to step.
 */
#include "engine/physics/collider_base.h"

#include "engine/core/fields/fields.h"
#include "engine/core/world.h"
#include "engine/physics/body_base.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/scene_object.h"

namespace Korvel {
namespace {

struct SerialCounter {
    std::uint64_t last = 0;
};

}  // namespace

std::uint64_t NextPhysicsSerial() {
    // Incrementing first makes 1 the first serial, leaving 0 to mean switched off.
    return ++World::Get<SerialCounter>().last;
}

void ColliderBase::Describe(Fields<ColliderBase>& fields) {
    fields.Add("_isTrigger", &ColliderBase::_isTrigger).Add("_material", &ColliderBase::_material);
}

void ColliderBase::IgnoreCollision(ColliderBase& other, bool ignore) {
    // Both sides store the pair, since MayTouch reads just the list of the collider it is called
    // on.
    for (const auto& [one, another] : {std::pair(this, &other), std::pair(&other, this)}) {
        const Ref<ColliderBase> partner = another;
        // Removing the old entry first prevents duplicates when a pair is ignored twice, and drops
        // destroyed colliders too.
        std::erase_if(one->_ignored, [&](const Ref<ColliderBase>& each) { return !each || each == partner; });
        if (ignore) one->_ignored.push_back(partner);
        one->Changed();
    }
}

bool ColliderBase::MayTouch(const ColliderBase& other) const {
    // The null test matters: two static colliders both have no body, and would otherwise count as
    // parts of the same one.
    if (&GetSceneObject() == &other.GetSceneObject() || (_body && _body == other._body)) return false;
    return PhysicsLayers::Meet(GetSceneObject().Layer(), other.GetSceneObject().Layer()) &&
           std::ranges::none_of(_ignored, [&](const Ref<ColliderBase>& each) { return each.Get() == &other; });
}

void ColliderBase::OnEnable() {
    _serial = NextPhysicsSerial();
}

void ColliderBase::OnDisable() {
    _serial = 0;
}

std::uint64_t ColliderBase::Audience() const {
    const SceneObject* const bodyObject = _body ? &_body->GetSceneObject() : nullptr;
    const AudienceSource source{GetSceneObject().ComponentsRevision(), bodyObject ? bodyObject->InstanceId() : 0,
                                bodyObject ? bodyObject->ComponentsRevision() : 0};
    if (std::exchange(_audienceSource, source) == source) return _audience;
    // The sum refers to the cached field, so adding to it fills the cache. Instance ids 12 and 15
    // give 27 in whichever order they are found.
    std::uint64_t& sum = _audience = 0;
    const auto add = [&](const Component& component) {
        sum += component.InstanceId();
        return false;
    };
    GetSceneObject().FindComponent(add);
    if (bodyObject) bodyObject->FindComponent(add);
    return sum;
}

}  // namespace Korvel
