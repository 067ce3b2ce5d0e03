#pragma once

#include <vector>

#include "kits/platformer/character/character_modules.h"

namespace Korvel::Platformer {

class SurfaceFilter;

/// Pulls the character up onto a ledge when it hangs at the top of a wall, by the lowest setup that reaches it.
class ClimbFromCorner final : public Behaviour, public Character::BaseMoveModule {
public:
    struct ClimbSetup {
        static void Describe(Fields<ClimbSetup>& fields);

        int climbAnimation = 0;
        bool requireAir = false;
        Vector2 climbedOffset;  ///< From the hanging point to the standing one, for a character facing right.
        float maxHeight = 0;    ///< Above the character's position.
        float duration = 0.25f;
    };
    /// Both points are in the space of the climbed body.
    struct ClimbParams {
        Vector2 startPoint;
        Vector2 endPoint;
        Ref<RigidBody2D> targetBody;
    };
    enum class Mode { Disabled = 0, Climbing = 1, Climbed = 2 };

    static void Describe(Fields<ClimbFromCorner>& fields);

    void SetEnabled(Character::Character2D& character, bool enabled) override;
    bool UpdateModule(Character::Character2D& character, Character::GroundContact& groundContact,
                      Character::WalkMode walkMode) override;
    Mode CurrentMode() const { return _mode; }

    Ref<SurfaceFilter> groundFilter;
    std::vector<ClimbSetup> setups;  ///< Sorted by height at creation.

protected:
    void OnCreate() override;

private:
    bool TryStartClimb(Character::Character2D& character, Character::GroundContact& groundContact);
    /// True once the climb has ended.
    bool UpdateClimb(Character::Character2D& character, Character::GroundContact& groundContact);
    Vector2 ToWorld(Vector2 local) const;

    float _endClimbTime = 0;
    ClimbParams _climbParams;
    Mode _mode = Mode::Disabled;
};

}  // namespace Korvel::Platformer
