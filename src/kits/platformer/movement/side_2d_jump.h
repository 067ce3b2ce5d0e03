#pragma once

#include "kits/platformer/character/character_modules.h"

namespace Korvel::Platformer {

/// Jumps that rise higher the longer the button is held, with a limited number of jumps in the air. Drives the jump
/// animation by the vertical speed.
class Side2DJump final : public Behaviour, public Character::BaseJumpModule {
public:
    static void Describe(Fields<Side2DJump>& fields);

    void SetEnabled(Character::Character2D&, bool) override {}
    bool UpdateModule(Character::Character2D& character, int& usedAirJumps, Character::WalkMode walkMode) override;

    /// Shows the jump animation's first frame while rising at `jumpStartVelocity`, its last while falling at it.
    static void UpdateJumpAnim(Character::Character2D& character, float jumpStartVelocity, int jumpAnimation, int track,
                               float limitAngularVelocity);

    float jumpInputTime = 0.3f;  ///< Seconds that holding the button keeps raising the jump.
    float jumpStartVelocity = 6;
    float jumpEndVelocity = 1;
    float maxJumpImpulse = 40;  ///< Largest speed change per step while holding.
    int airJumpCount = 1;
    int jumpAnimation = 0;

private:
    void StartJump(Character::Character2D& character);
    void UpdateJump(Character::Character2D& character, bool firstTime);

    bool _continueJump = false;
    float _jumpStartTime = 0;
};

}  // namespace Korvel::Platformer
