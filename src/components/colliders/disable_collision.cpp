/*
 * Waits for the fixed-step queue, asks for bodies through output 0, gathers their 2D colliders in
 * one list and makes the pairs in it ignore each other. This runs once per start, so a collider
 * that a body gains later is not included.
 */
#include "components/colliders/disable_collision.h"

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void DisableCollisionData::Start(const InitArgs& args) {
    args.player->FixedActionManager().DoTimedAction(0, {}, Bind(this, [this](const Value&, bool completed) {
                                                        if (completed) IgnoreCollisions();
                                                    }));
}

void DisableCollisionData::IgnoreCollisions() {
    std::vector<Ref<Collider2D>> colliders;
    auto answers = _connections.Invoke(this, AskForBodies, {}, Siblings());
    while (answers.MoveNext()) {
        const Ref<RigidBody2D> body = answers.Current().AsRef<RigidBody2D>();
        if (!body) continue;
        const std::vector<Ref<Collider2D>> own = body->Colliders();
        // A body with 40 colliders gives its first 32.
        colliders.insert(colliders.end(), own.begin(),
                         own.begin() + std::min<std::ptrdiff_t>(std::ssize(own), c_maxCollidersPerBody));
    }
    for (std::size_t first = 0; first < colliders.size(); ++first) {
        // Starting after `first` visits each pair of positions once: 4 colliders make 6 calls.
        for (std::size_t second = first + 1; second < colliders.size(); ++second) {
            colliders[first]->IgnoreCollision(*colliders[second]);
        }
    }
}

}  // namespace Korvel::Core::Components
