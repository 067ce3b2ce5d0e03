#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/physics2d/rigid_body_2d.h"
#include "kits/platformer/character/character_2d.h"
#include "kits/register_types.h"
#include "support/test_world.h"

namespace Korvel::Testing {

/// A world with a long floor whose top is at y = 0, and characters made of a capsule, a walk and a jump.
class PlatformerWorld : public WorldTest {
protected:
    using Character2D = Platformer::Character::Character2D;

    PlatformerWorld() : WorldTest(RegisterKitTypes) {
        Spawn(R"({"RigidBody2D": {"bodyType": "Static"}, "BoxCollider2D": {"size": [200, 1]}})",
              {.position = Vector3(0, -0.5f, 0)});
    }

    static constexpr std::string_view WalkAndJump =
        R"("_moveModules": {"_objects": ["#:Side2DMove"]}, "_jumpModules": {"_objects": ["#:Side2DJump"]})";

    /// `fields` go to the character, each with a leading comma; `components` to its object, likewise.
    Character2D& SpawnCharacter(Vector3 position, std::string_view fields = "", std::string_view components = "",
                                std::string_view modules = WalkAndJump) {
        return *Spawn<Character2D>(fmt::format(R"({{"Character2D": {{"_body": ".", {}{}}},
                 "RigidBody2D": {{"constraints": "FreezeRotation"}},
                 "CapsuleCollider2D": {{"size": [1, 2], "offset": [0, 1]}},
                 "Side2DMove": {{}}, "Side2DJump": {{}}{}}})",
                                               modules, fields, components),
                                   {.position = position});
    }

    void StepPhysics(int steps = 1) { Step(steps, Time::FixedDelta()); }
    void RunPhysicsFor(float seconds) { RunFor(seconds, Time::FixedDelta()); }
};

}  // namespace Korvel::Testing
