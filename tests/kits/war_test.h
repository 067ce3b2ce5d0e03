/*
 * Plays a level with one war manager and builds characters in it for the war tests. The
 * constructor registers the kit types, starts the level and keeps the manager; Spawned then puts a
 * character under the player's transform, and Started also runs a step, in which the character
 * revives itself. Tests that look at the state before revival take Spawned, the others Started.
 */
#pragma once

#include "kits/register_types.h"
#include "kits/war/character.h"
#include "support/level_test.h"

namespace Korvel::War {

/// A level with a war manager whose teams aren't their own enemies, and four team colours.
class WarTest : public Testing::LevelTest {
protected:
    WarTest() : LevelTest(RegisterKitTypes) {
        Play(R"({"war": {"type": "WarManagerComponent",
            "gameSetup": {"type": "GameSetup", "teamSetup": {"teams": ["a", "b", "c"], "friendlyFire": false}},
            "teamMaterials": {"materials": [{"type": "Material"}, {"type": "Material"}, {"type": "Material"},
                                            {"type": "Material"}]}}})");
        manager = WarManagerComponent::Get(*player);
    }

    // The stored team, 3, doesn't survive spawning, and the 1.5 length of the die state times the
    // disposal tests. The ai has an animator of its own on Brain, apart from the one that plays
    // the body's states.
    static constexpr const char* Soldier = R"({
        "CharacterCapsule": {"radius": 0.4, "height": 1.8}, "MoveModule": {},
        "Animator": {"controller": {"states": {"idle": {"loop": true}, "walk": {"loop": true}, "die": {"length": 1.5}}}},
        "BaseNavigationCharacter": {"moveModule": ".", "animationModule": {"animator": "."}},
        "StateAI": {"animator": "#Brain"},
        "WarCharacter": {"navigationModule": ".", "ai": ".", "deathAnimation": "die", "_team": 3,
                         "healthBarModule": {"mainRenderer": "#Body"},
                         "teamMaterialModule": {"materialPointers": [{"renderer": "#Body"}]}},
        "children": {"Body": {"MeshRenderer": {"mesh": {"box": 1}}},
                     "Brain": {"Animator": {"controller": {"states": {"off": {}, "on": {}}}}}}})";

    Ref<Character> Spawned(Vector3 position = {}) {
        return Spawn<Character>(Soldier, {.parent = player->GetTransform(), .position = position});
    }
    /// Started, and so revived.
    Ref<Character> Started(Vector3 position = {}) {
        const auto character = Spawned(position);
        Step(1, 0);
        return character;
    }

    Ref<WarManagerComponentData> manager;
    // Filled by the handlers that a test sets, so that the order of callbacks can be checked.
    std::vector<std::string> heard;
};

}  // namespace Korvel::War
