#pragma once

#include "engine/physics2d/rigid_body_2d.h"
#include "level/model/component_definition.h"

namespace Korvel::Core::Components {

/// A range of floats to draw from.
struct IntervalF {
    static void Describe(Fields<IntervalF>& fields);

    /// Uniform in [min, max].
    float NextRandom() const;

    float min = 0.0f;
    float max = 0.0f;
};

/// Throws bodies copied from a few templates. Each template has a ring of instances, and the oldest is reused.
class Rigidbody2DInstantiaterData final : public Wired<BaseComponent> {
public:
    enum Input { SpawnAt = 1, SetSpawnVelocity = 2 };
    enum Output { Spawned = 0 };
    enum class SpawnMode { Ordered = 0, Random = 1 };

    struct Pool {
        static void Describe(Fields<Pool>& fields);

        Ref<RigidBody2D> body;  ///< The template.
        int _nextIndex = 0;
        std::vector<Ref<RigidBody2D>> _bodies;
    };

    static void Describe(Fields<Rigidbody2DInstantiaterData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
    Ref<Transform> PrefabReference() const override;

    /// At its own position.
    Ref<RigidBody2D> Spawn();
    Ref<RigidBody2D> Spawn(Vector2 at);

    Vector2 spawnVelocity;
    IntervalF spawnAngle;  ///< Degrees.
    IntervalF spawnAngularVelocity;
    int maxCount = 8;  ///< Of each template's ring.
    bool cacheObjectsOnStart = true;
    std::vector<Pool> bodies;
    SpawnMode mode = SpawnMode::Ordered;

private:
    int NextTemplate();
    Ref<RigidBody2D> Place(Pool& pool, Vector3 at);

    InitArgs _initArgs;
    Vector2 _spawnVelocity;
    int _nextObject = -1;
};
using Rigidbody2DInstantiaterComponent = ComponentDefinitionOf<Rigidbody2DInstantiaterData>;

/// Reads and sets the position and velocity of one 2D body on signal.
class Rigidbody2DOperationsData final : public Wired<BaseComponent> {
public:
    enum Input { GetPosition = 1, SetPosition = 2, MoveTo = 3, SetVelocity = 4 };
    enum Output { AskForBody = 0 };

    static void Describe(Fields<Rigidbody2DOperationsData>& fields);

    void Start(const InitArgs& args) override;
    /// Any other input makes the value, a 2D body or nothing, the body operated on.
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    const Ref<RigidBody2D>& Body() const { return _rb; }

private:
    void AskForMissingBody(const Value& data, bool completed);
    RigidBody2D& Operated() const;

    Ref<RigidBody2D> _rb;
};
using Rigidbody2DOperationsComponent = ComponentDefinitionOf<Rigidbody2DOperationsData>;

}  // namespace Korvel::Core::Components
