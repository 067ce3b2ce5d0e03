#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace Korvel {

class BodyBase;
struct ContactReport;

/// Counts up from 1 in each world. Everything in physics is ordered by these numbers.
std::uint64_t NextPhysicsSerial();

/// What 2D and 3D colliders share. A collider belongs to the nearest body at or above its object, or is static.
class ColliderBase : public Component {
public:
    static void Describe(Fields<ColliderBase>& fields);

    /// A trigger reports what overlaps it, and stops nothing.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { Change(_isTrigger, isTrigger); }

    const Ref<PhysicsMaterial>& GetMaterial() const { return _material; }
    void SetMaterial(const Ref<PhysicsMaterial>& material) { Change(_material, material); }
    float Friction() const {
        return _material ? std::max(_material->friction, 0.0f) : PhysicsMaterial::DefaultFriction;
    }
    float Bounciness() const { return _material ? _material->bounciness : 0.0f; }

    /// Lets the two pass through each other unreported, until this is undone.
    void IgnoreCollision(ColliderBase& other, bool ignore = true);
    /// Whether bodies, layers and `IgnoreCollision` allow a contact between the two.
    bool MayTouch(const ColliderBase& other) const;

    /// Whether it belonged to `body` when the simulation last looked.
    bool IsPartOf(const BodyBase& body) const { return _body.Get() == &body; }

    /// New each time it is enabled or shown, which is what makes a pooled object enter afresh; 0 while it is off.
    std::uint64_t Serial() const { return _serial; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override { ++_hierarchyRevision; }

    /// Has the simulation look at it again.
    void Changed() {
        ++_revision;
        OnChanged();
    }
    /// Tells its simulation, which looks only at the colliders it was told of.
    virtual void OnChanged() {}
    void ChangedForm() {
        ++_formRevision;
        Changed();
    }
    /// Sets a field that the collider's form depends on.
    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) ChangedForm();
    }

    /// Passes a contact on to its handlers; false when it has none for it.
    virtual bool Hear(const ContactReport& report) = 0;
    /// Calls each `Handler` on this object and on its body's, enabled or not; false when there is none.
    template <class Handler, class Argument>
    bool Notify(void (Handler::*method)(Argument), std::type_identity_t<Argument> argument);

private:
    friend class BodyBase;
    friend class ColliderWatch;
    friend class ContactLedger;

    /// A fingerprint of the components that could hear it, worked out again only when they may have changed.
    std::uint64_t Audience() const;

    bool _isTrigger = false;
    Ref<PhysicsMaterial> _material;
    std::vector<Ref<ColliderBase>> _ignored;
    std::uint64_t _serial = 0;
    Ref<BodyBase> _body;  ///< As of the simulation's last look.
    int _revision = 0;
    int _formRevision = 0;
    int _hierarchyRevision = 0;
    /// What the audience was worked out from: the revisions of its object's components and of its body's.
    struct AudienceSource {
        int ownRevision = -1;
        std::uint64_t bodyObject = 0;
        int bodyRevision = 0;

        bool operator==(const AudienceSource&) const = default;
    };
    mutable AudienceSource _audienceSource;
    mutable std::uint64_t _audience = 0;
};

}  // namespace Korvel
