/*
 * Two components for 2D bodies. The first throws bodies from templates: an input reaches Spawn,
 * which picks a template, takes an instance from that template's ring, sets it moving and fires
 * Spawned. The second applies position and velocity inputs to a single body, which is stored with
 * it, given by input or asked for after the start.
 */
#include "components/bodies/rigidbody_2d_instantiater_component.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void IntervalF::Describe(Fields<IntervalF>& fields) {
    fields.Add("min", &IntervalF::min).Add("max", &IntervalF::max);
}

float IntervalF::NextRandom() const {
    return Random::Range(min, max);
}

void Rigidbody2DInstantiaterData::Pool::Describe(Fields<Pool>& fields) {
    fields.Add("body", &Pool::body);
}

void Rigidbody2DInstantiaterData::Describe(Fields<Rigidbody2DInstantiaterData>& fields) {
    fields.Base<BaseComponent>()
        .Add("_connections", &Rigidbody2DInstantiaterData::_connections)
        .Add("spawnVelocity", &Rigidbody2DInstantiaterData::spawnVelocity)
        .Add("spawnAngle", &Rigidbody2DInstantiaterData::spawnAngle)
        .Add("spawnAngularVelocity", &Rigidbody2DInstantiaterData::spawnAngularVelocity)
        .Add("maxCount", &Rigidbody2DInstantiaterData::maxCount)
        .Add("cacheObjectsOnStart", &Rigidbody2DInstantiaterData::cacheObjectsOnStart)
        .Add("bodies", &Rigidbody2DInstantiaterData::bodies)
        .Add("mode", &Rigidbody2DInstantiaterData::mode);
}

void Rigidbody2DInstantiaterData::Start(const InitArgs& args) {
    // NextTemplate takes a remainder by the number of templates and Place one by maxCount, so
    // neither may be zero.
    if (bodies.empty() || maxCount < 1)
        throw InvalidOperation("A body thrower needs a template and a ring of at least one instance.");
    _initArgs = args;
    // Input changes this working copy, so the stored spawnVelocity stays as it was and applies
    // again at the next Start.
    _spawnVelocity = spawnVelocity;
    for (Pool& pool : bodies) {
        pool._nextIndex = 0;
        // Each template has a ring of its own: 3 templates with a maxCount of 5 can come to 15
        // instances. An empty slot is filled by Place when its turn comes.
        pool._bodies.assign(static_cast<std::size_t>(maxCount), nullptr);
        if (!cacheObjectsOnStart) continue;
        for (Ref<RigidBody2D>& slot : pool._bodies) {
            // Made inactive, to be switched on by Place. These go under args.parentTr, while
            // instances that Place makes go under the player.
            slot = Instantiate(pool.body, {.parent = args.parentTr, .active = false});
        }
    }
}

Value Rigidbody2DInstantiaterData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& input) {
    switch (index) {
        case SpawnAt: Spawn(input.As<Vector3>().XY()); break;
        case SetSpawnVelocity: _spawnVelocity = input.As<Vector3>().XY(); break;
        // Any other index throws from the component's own position, whatever the input holds.
        default: Spawn(); break;
    }
    return {};
}

Ref<Transform> Rigidbody2DInstantiaterData::PrefabReference() const {
    // Speaks for the first template alone, even when there are several.
    if (bodies.empty() || !bodies.front().body) return {};
    return &bodies.front().body->GetTransform();
}

Ref<RigidBody2D> Rigidbody2DInstantiaterData::Spawn() {
    return Spawn(position.XY());
}

Ref<RigidBody2D> Rigidbody2DInstantiaterData::Spawn(Vector2 at) {
    Ref<RigidBody2D> body = Place(bodies.at(static_cast<std::size_t>(NextTemplate())), Vector3(at, 0));
    // Motion is set after Place, so a reused body starts afresh instead of keeping the spin and
    // velocity of its last throw.
    body->SetRotation(spawnAngle.NextRandom());
    body->SetAngularVelocity(spawnAngularVelocity.NextRandom());
    body->SetVelocity(_spawnVelocity);
    // Fired last, so receivers get a body that is already placed and moving.
    Fire(Spawned, body);
    return body;
}

int Rigidbody2DInstantiaterData::NextTemplate() {
    const int count = static_cast<int>(bodies.size());
    if (mode == SpawnMode::Random) return _nextObject = Random::Range(0, count);
    // Steps before it returns, so _nextObject is the template just used. With 3 templates, 2 is
    // followed by (2 + 1) % 3 = 0.
    return _nextObject = (_nextObject + 1) % count;
}

// Takes the slots in turn without asking whether an instance is still in use: with a maxCount of
// 3, the fourth throw from a template takes back the body of its first.
Ref<RigidBody2D> Rigidbody2DInstantiaterData::Place(Pool& pool, Vector3 at) {
    Ref<RigidBody2D>& slot = pool._bodies.at(static_cast<std::size_t>(pool._nextIndex));
    pool._nextIndex = (pool._nextIndex + 1) % maxCount;
    if (!slot) {
        // A new instance is made at its place, so it skips the restart below.
        slot = Instantiate(pool.body, {.parent = &_initArgs.player->GetTransform(), .position = at});
        return slot;
    }
    // Going out and in again restarts whatever the instance runs.
    SceneObject& object = slot->GetSceneObject();
    object.SetActive(false);
    // Moved while inactive, so whatever starts on activation finds the new position. Instances
    // cached at the start are first switched on here too.
    slot->GetTransform().SetPosition(at);
    object.SetActive(true);
    return slot;
}

void Rigidbody2DOperationsData::Describe(Fields<Rigidbody2DOperationsData>& fields) {
    fields.Base<BaseComponent>()
        .Add("_connections", &Rigidbody2DOperationsData::_connections)
        .Add("_rb", &Rigidbody2DOperationsData::_rb);
}

void Rigidbody2DOperationsData::Start(const InitArgs& args) {
    // Put off so that the question isn't fired in the middle of Start.
    args.player->FixedActionManager().DoTimedAction(0, {}, Bind(this, &Rigidbody2DOperationsData::AskForMissingBody));
}

void Rigidbody2DOperationsData::AskForMissingBody(const Value& /*data*/, bool completed) {
    // A body that was stored, or set by input in the meantime, takes precedence, and AskForBody
    // isn't fired.
    if (completed && !_rb) _rb = Fire(AskForBody).AsRef<RigidBody2D>();
}

Value Rigidbody2DOperationsData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& input) {
    switch (index) {
        case GetPosition: return Vector3(Operated().Position(), 0);
        case SetPosition: Operated().SetPosition(input.As<Vector3>().XY()); break;
        case MoveTo: {
            RigidBody2D& body = Operated();
            // The velocity that covers the distance in one physics step: from x = 1 to 1.5 with a
            // step of 0.02 s it is 25. Nothing here resets it afterwards, so the body keeps it
            // until something else changes it.
            body.SetVelocity((input.As<Vector3>().XY() - body.Position()) / Time::FixedDelta());
            break;
        }
        case SetVelocity: Operated().SetVelocity(input.As<Vector3>().XY()); break;
        // Any index not listed above replaces the operated body with the input.
        default: _rb = input.CastRef<RigidBody2D>(); break;
    }
    return {};
}

RigidBody2D& Rigidbody2DOperationsData::Operated() const {
    // Reached when a position or velocity input comes before a body has been stored, given or
    // found.
    if (!_rb) throw InvalidOperation("No 2D body to operate on yet.");
    return *_rb;
}

}  // namespace Korvel::Core::Components
