/*
 * Moves the character onto a ledge by setting its position rather than by forces. An update with
 * no climb running looks for a wall ahead and a ledge within a setup's reach; a match snaps the
 * character to a hanging point, where later updates hold it until the end time and then put it on
 * the ledge. The mode runs from Disabled through Climbing to Climbed, and SetEnabled(false) must
 * bring it back before another climb can start.
 */
#include "kits/platformer/movement/climb_from_corner.h"

#include <algorithm>

#include "animation/a_animation.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/scene/transform.h"
#include "kits/platformer/character/character_2d.h"
#include "kits/platformer/movement/surface_filter.h"

namespace Korvel::Platformer {

using Character::Character2D;
using Character::GroundContact;
using Character::WalkMode;

void ClimbFromCorner::ClimbSetup::Describe(Fields<ClimbSetup>& fields) {
    fields.Add("climbAnimation", &ClimbSetup::climbAnimation)
        .Add("requireAir", &ClimbSetup::requireAir)
        .Add("climbedOffset", &ClimbSetup::climbedOffset)
        .Add("maxHeight", &ClimbSetup::maxHeight)
        .Add("duration", &ClimbSetup::duration);
}

void ClimbFromCorner::Describe(Fields<ClimbFromCorner>& fields) {
    fields.Add("groundFilter", &ClimbFromCorner::groundFilter).Add("setups", &ClimbFromCorner::setups);
}

void ClimbFromCorner::OnCreate() {
    // TryStartClimb takes the first setup that fits, so ascending order lets the lowest win; equal
    // heights keep their given order.
    std::ranges::stable_sort(setups, {}, &ClimbSetup::maxHeight);
}

void ClimbFromCorner::SetEnabled(Character2D&, bool enabled) {
    if (!enabled) {
        _mode = Mode::Disabled;
    } else if (_mode == Mode::Disabled) {
        _mode = Mode::Climbing;
    }
}

bool ClimbFromCorner::UpdateModule(Character2D& character, GroundContact& groundContact, WalkMode walkMode) {
    if (walkMode != WalkMode::Normal) return false;
    switch (_mode) {
        case Mode::Climbing:
            if (UpdateClimb(character, groundContact)) _mode = Mode::Climbed;
            return true;
        case Mode::Climbed: return false;
        case Mode::Disabled: return TryStartClimb(character, groundContact);
    }
    return false;
}

bool ClimbFromCorner::TryStartClimb(Character2D& character, GroundContact& groundContact) {
    if (character.CurrentVelocity().y > 0) return false;
    Vector2 wallPoint, wallNormal;
    const Ref<RigidBody2D> wall = character.FindWallTop(wallPoint, wallNormal);
    // A wall ahead has a normal against the facing: facing right (1) with a normal x of -1 gives
    // -1 and passes, while a wall behind gives a positive product.
    if (!wall || wallNormal.x * character.Direction() > 0) return false;
    const Vector2 position = character.Position().XY();
    const float facing = character.Direction() < 0 ? -1.0f : 1.0f;
    for (const ClimbSetup& setup : setups) {
        const float topY = position.y + setup.maxHeight;
        if (wallPoint.y >= topY) continue;
        const float dx = setup.climbedOffset.x * facing;
        RayHit2D hit;
        if (!character.FindGroundAtPosition({position.x + dx, topY}, setup.maxHeight, hit)) continue;
        groundContact = {wall, wallNormal};
        if (const Ref<Animation::AAnimation>& animation = character.Animation()) {
            if (const auto state = animation->PlayAnimation(setup.climbAnimation, false)) {
                // A clip of 1 s with a setup duration of 0.25 plays at speed 4, so it ends
                // together with the climb.
                state->SetSpeed(state->Duration() / setup.duration);
            }
        }
        _endClimbTime = Time::FixedNow() + setup.duration;
        const Transform& wallTransform = wall->GetTransform();
        // With the character at y 2, a maxHeight of 1.5 probes from 3.5; a hit distance of 0.5
        // puts the ledge at 3, and a climbedOffset.y of 1.2 hangs the character at 1.8.
        const Vector2 start{position.x, topY - hit.distance - setup.climbedOffset.y};
        const Vector2 end{position.x + dx, topY - hit.distance};
        // Held in the wall's space, both points follow a wall that moves or turns during the
        // climb.
        _climbParams = {wallTransform.InverseTransformPoint({start.x, start.y, 0}).XY(),
                        wallTransform.InverseTransformPoint({end.x, end.y, 0}).XY(), wall};
        character.SetPosition({start.x, start.y, character.Position().z});
        _mode = Mode::Climbing;
        return true;
    }
    return false;
}

Vector2 ClimbFromCorner::ToWorld(Vector2 local) const {
    return _climbParams.targetBody->GetTransform().TransformPoint({local.x, local.y, 0}).XY();
}

bool ClimbFromCorner::UpdateClimb(Character2D& character, GroundContact& groundContact) {
    // Without a body to climb, the climb ends where the character is, and the ground contact stays
    // untouched.
    if (!_climbParams.targetBody) return true;
    const float z = character.Position().z;
    if (Time::FixedNow() < _endClimbTime) {
        const Vector2 start = ToWorld(_climbParams.startPoint);
        character.SetPosition({start.x, start.y, z});
        return false;
    }
    const Vector2 end = ToWorld(_climbParams.endPoint);
    character.SetPosition({end.x, end.y, z});
    if (const Ref<Animation::AAnimation>& animation = character.Animation()) animation->PlayAnimation(0, true);
    groundContact = {_climbParams.targetBody, {0, 1}};
    return true;
}

}  // namespace Korvel::Platformer
