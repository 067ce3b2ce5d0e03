#pragma once

#include "engine/scene/behaviour.h"

namespace Korvel {
class CapsuleCollider;
class CharacterCapsule;
class NavMeshAgent;
}  // namespace Korvel

namespace Korvel::Navigation {

/// How a navigation character moves: toward a world target, or by a two-axis input where x turns and y walks
/// forward.
class AMoveModule : public Behaviour {
public:
    static void Describe(Fields<AMoveModule>& fields);

    virtual float Radius() const = 0;
    virtual Vector3 CurrentVelocity() const = 0;
    virtual bool IsNavigating() const = 0;
    virtual bool NavigationEnabled() const = 0;
    virtual void SetNavigationEnabled(bool enabled) = 0;
    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual bool Navigate(Vector3 worldTarget) = 0;
    virtual void StopNavigating() = 0;

    /// Steers the turn input toward a world direction; the forward input stays.
    void Turn(Vector3 worldDirection);
    /// Turns toward `input` and walks at its length.
    void SetWorldInput(Vector3 input);

    /// The sideways part of `direction` seen from `forward`, from -1 to 1, and a full turn for anything behind.
    static float CalculateTurnInput(Vector3 direction, Vector3 forward);
    /// The input that walks toward `target` this step: slower while turning sharply, and never past the target.
    Vector2 CalculateSimpleNavigateInput(Vector3 target, float stoppingDistance, float speed, float dt,
                                         bool& needsMoving) const;

    Vector2 Input;  ///< x turns, positive to the right; y walks forward.
};

/// Walks a character capsule straight at its target, or by its input.
///
/// Navigating holds on to the target: it walks back if pushed away, and only `StopNavigating` or disabling navigation
/// ends it.
class MoveModule final : public AMoveModule {
public:
    static void Describe(Fields<MoveModule>& fields);

    float Radius() const override;
    Vector3 CurrentVelocity() const override;
    bool IsNavigating() const override { return _isNavigating; }
    bool NavigationEnabled() const override { return _navigationEnabled; }
    void SetNavigationEnabled(bool enabled) override { _navigationEnabled = enabled; }
    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }
    bool Navigate(Vector3 worldTarget) override;
    void StopNavigating() override { _isNavigating = false; }

    float speed = 8;
    float turnSpeed = 540;  ///< Degrees per second at full turn input.
    float stoppingDistance = 0.2f;

protected:
    void OnFrame() override;

private:
    CharacterCapsule& Controller() const;
    void MoveWith(Vector2 input, float dt);

    mutable Ref<CharacterCapsule> _controller;
    Vector3 _navigationTarget;
    bool _isNavigating = false;
    bool _navigationEnabled = true;
};

/// Walks through the navigation agent on its object, or by its input when it has nowhere to go.
class NavMeshMoveModule final : public AMoveModule {
public:
    float Radius() const override;
    Vector3 CurrentVelocity() const override;
    /// Also for a physics step and a half after a new destination or the end of a path.
    bool IsNavigating() const override;
    bool NavigationEnabled() const override;
    void SetNavigationEnabled(bool enabled) override;
    float Speed() const override;
    void SetSpeed(float speed) override;
    bool Navigate(Vector3 worldTarget) override;
    void StopNavigating() override;

    float TurnSpeed() const;
    int AreaMask() const;
    bool IsOnNavMesh() const;
    Vector3 Destination() const;
    void Teleport(const Pose& pose);

protected:
    void OnFrame() override;

private:
    NavMeshAgent& Agent() const;
    void StartGrace();

    mutable Ref<NavMeshAgent> _navMeshAgent;
    float _navigatingEnabledTime = -Math::Infinity;  ///< Fixed time.
    bool _navigating = false;
};

/// Stands still for good.
class StationaryMoveModule final : public AMoveModule {
public:
    static void Describe(Fields<StationaryMoveModule>& fields);

    float Radius() const override;
    Vector3 CurrentVelocity() const override { return {}; }
    bool IsNavigating() const override { return false; }
    bool NavigationEnabled() const override { return false; }
    void SetNavigationEnabled(bool) override {}
    float Speed() const override { return 0; }
    void SetSpeed(float) override {}
    bool Navigate(Vector3) override { return false; }
    void StopNavigating() override {}

    Ref<CapsuleCollider> collider;
};

}  // namespace Korvel::Navigation
