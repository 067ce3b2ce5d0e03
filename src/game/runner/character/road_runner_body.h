#pragma once

#include "engine/core/math/pose.h"
#include "engine/core/ref.h"

namespace Korvel {
class CharacterCapsule;
}

namespace Korvel::Character3D {
class CharacterBody;
}

namespace Korvel::Runner {

/// What a road runner character moves: a body driven by forces, or a character capsule.
class IRoadRunnerBody {
public:
    virtual ~IRoadRunnerBody() = default;

    virtual Vector3 Position() const = 0;
    virtual void SetPosition(Vector3 position) = 0;
    virtual Quaternion Rotation() const = 0;
    virtual Vector3 Velocity() const = 0;
    virtual void SetVelocity(Vector3 velocity) = 0;
    virtual bool UseGravity() const = 0;
    virtual void SetUseGravity(bool use) = 0;
    /// Heads for `target` with at most `maxForce`.
    virtual void MoveTo(Vector3 target, float maxForce) = 0;
    virtual void RotateTo(Quaternion target, float maxTorque) = 0;
    virtual void Look(Quaternion rotation) = 0;
    virtual void Stop() = 0;
    virtual bool OnGround() const = 0;
    virtual Vector3 GroundNormal() const = 0;
    /// Whether it must be moved in physics steps.
    virtual bool RequiredFixedUpdate() const = 0;
};

/// A rigid body with its own ground probe.
class CharacterBodyWrapper final : public IRoadRunnerBody {
public:
    explicit CharacterBodyWrapper(Ref<Character3D::CharacterBody> body) : _body(std::move(body)) {}

    Vector3 Position() const override;
    void SetPosition(Vector3 position) override;
    Quaternion Rotation() const override;
    Vector3 Velocity() const override;
    void SetVelocity(Vector3 velocity) override;
    bool UseGravity() const override;
    void SetUseGravity(bool use) override;
    void MoveTo(Vector3 target, float maxForce) override;
    /// The body turns as fast as it needs to; the torque limit doesn't apply.
    void RotateTo(Quaternion target, float) override { Look(target); }
    void Look(Quaternion rotation) override;
    void Stop() override;
    bool OnGround() const override;
    Vector3 GroundNormal() const override;
    bool RequiredFixedUpdate() const override { return true; }

private:
    Ref<Character3D::CharacterBody> _body;
};

/// A character capsule, moved once a frame with the speed it would have under a limited force.
class CharacterControllerWrapper final : public IRoadRunnerBody {
public:
    explicit CharacterControllerWrapper(Ref<CharacterCapsule> controller) : _controller(std::move(controller)) {}

    Vector3 Position() const override;
    void SetPosition(Vector3 position) override;
    Quaternion Rotation() const override;
    /// The capsule's, with any change set since its last move.
    Vector3 Velocity() const override;
    void SetVelocity(Vector3 velocity) override;
    bool UseGravity() const override { return _useGravity; }
    void SetUseGravity(bool use) override { _useGravity = use; }
    void MoveTo(Vector3 target, float maxForce) override;
    void RotateTo(Quaternion target, float) override { Look(target); }
    void Look(Quaternion rotation) override;
    void Stop() override {}
    bool OnGround() const override;
    Vector3 GroundNormal() const override { return Vector3::Up(); }
    bool RequiredFixedUpdate() const override { return false; }

private:
    Ref<CharacterCapsule> _controller;
    Vector3 _velocityDelta;
    bool _useGravity = true;
};

}  // namespace Korvel::Runner
