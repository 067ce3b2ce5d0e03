#pragma once

#include "animation/animation_state.h"
#include "kits/platformer/character/character_modules.h"

namespace Korvel::Platformer {

/// Walks by clamped forces towards a target speed, and plays idle, walk and landing animations. It always handles the
/// movement, so as the first move module it is the fallback.
class Side2DMove final : public Behaviour, public Character::BaseMoveModule {
public:
    /// Seconds that a lost ground contact stays valid while the probe finds nothing.
    static constexpr float GroundToleranceTime = 0.05f;

    static void Describe(Fields<Side2DMove>& fields);

    void SetEnabled(Character::Character2D&, bool) override {}
    bool UpdateModule(Character::Character2D& character, Character::GroundContact& groundContact,
                      Character::WalkMode walkMode) override;

    float groundForce = 30;
    float airForce = 15;
    float breakForce = 30;  ///< Added to the limit when stopping or turning.
    float walkSpeed = 10;   ///< At full input.
    float walkAnimMultiplayer = 1;
    int landingAnimation = -1;  ///< -1 for none.
    int walkAnimation = 1;      ///< Animation 0 is idle.

private:
    void Probe(Character::Character2D& character, Character::GroundContact& groundContact);
    void Animate(Character::Character2D& character, bool wasOnGround, float inputX, float speedX);

    float _lastGroundTime = 0;
    Animation::AnimationStateSafe _landingAnimState;
};

}  // namespace Korvel::Platformer
