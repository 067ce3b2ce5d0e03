#pragma once

#include <string>
#include <vector>

#include "engine/assets/scene_load.h"
#include "kits/platformer/character/character_modules.h"

namespace Korvel::UI {
class Text;
}

namespace Korvel::Samples {

/// Plays a platformer character the way a player would in the sample level: walks right, jumps where told, swings
/// at enemies in reach and shoots at those further ahead. The camera follows it. Once it has stood at its stop for a
/// while, it can start a scene afresh, so that the sample plays again.
class PlatformerPilot final : public Platformer::Character::AControlModule {
public:
    static void Describe(Fields<PlatformerPilot>& fields);

    void Initialize(Platformer::Character::Character2D& character) override;
    void UpdateModule(Platformer::Character::Character2D& character) override;

    float startAfter = 0;       ///< Seconds it stands still at first, so that the scene can be seen.
    std::vector<float> jumpAt;  ///< Positions along x where it jumps, once each.
    float jumpHold = 0.3f;      ///< Seconds it holds the button.
    float stopAt = 30;          ///< Where it stops walking.
    float meleeRange = 1.6f;
    float shootRange = 8;
    float shootInterval = 1.5f;  ///< Seconds between shots.
    bool cameraFollows = true;   ///< Makes the scene's side-view camera follow the character.
    std::string restartScene;    ///< Loaded once it has stood at `stopAt` for `restartAfter` seconds; empty for none.
    float restartAfter = 3;
    /// The scene object whose text tells its health and that of the enemy it last met, and then who won; empty for
    /// none.
    std::string healthText;

private:
    /// The nearest live enemy ahead, within `range`.
    Ref<Platformer::Character::Character2D> EnemyAhead(const Platformer::Character::Character2D& character,
                                                       float range) const;

    float _start = 0;
    int _nextJump = 0;
    float _jumpEnd = -1;
    float _nextShot = 0;
    float _restartAt = -1;  ///< When the scene starts again; negative until it has reached its stop.
    void ShowHealth(const Platformer::Character::Character2D& character);

    Ref<UI::Text> _healthText;
    Ref<Platformer::Character::Character2D> _foe;  ///< The last enemy met.
    float _shownOwn = -1, _shownFoe = -1;          ///< What the text tells, so that it changes only with them.
    SceneLoad _restart;
};

}  // namespace Korvel::Samples
