/*
 * Plays a platformer character by writing to its input: it runs right, fights enemies in its way,
 * jumps at set places and stops at `stopAt`, after which it can load a scene. `Initialize` resets
 * all the run's state, and `UpdateModule` then decides moves, attacks, jumps and the restart from
 * the character's position and the fixed clock. The last enemy met is kept in `_foe` for the
 * health text.
 */
#include "samples/platformer_pilot.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/ui/text/text.h"
#include "kits/platformer/camera/side_2d_camera.h"
#include "kits/platformer/character/character_2d.h"

namespace Korvel::Samples {

using Platformer::Character::Character2D;

namespace {

constexpr int MeleeAction = 0;
constexpr int RangedAction = 1;

}  // namespace

void PlatformerPilot::Describe(Fields<PlatformerPilot>& fields) {
    fields.Add("startAfter", &PlatformerPilot::startAfter)
        .Add("jumpAt", &PlatformerPilot::jumpAt)
        .Add("jumpHold", &PlatformerPilot::jumpHold)
        .Add("stopAt", &PlatformerPilot::stopAt)
        .Add("meleeRange", &PlatformerPilot::meleeRange)
        .Add("shootRange", &PlatformerPilot::shootRange)
        .Add("shootInterval", &PlatformerPilot::shootInterval)
        .Add("cameraFollows", &PlatformerPilot::cameraFollows)
        .Add("restartScene", &PlatformerPilot::restartScene)
        .Add("restartAfter", &PlatformerPilot::restartAfter)
        .Add("healthText", &PlatformerPilot::healthText);
}

void PlatformerPilot::Initialize(Character2D& character) {
    if (cameraFollows) {
        if (const Ref<Side2DCamera> rig = Scene::FindComponent<Side2DCamera>(Search::IncludeInactive)) {
            rig->SetTargetCharacter(character);
        }
    }
    _start = Time::FixedNow() + startAfter;
    _nextJump = 0;
    _jumpEnd = -1;
    _nextShot = 0;
    _restartAt = -1;
    _foe = nullptr;
    // No health rounds up to -1 while it is at least 0, so the first call writes the text.
    _shownOwn = _shownFoe = -1;
    const Ref<SceneObject> text = healthText.empty() ? nullptr : Scene::FindObject(healthText);
    _healthText = text ? text->GetComponentInChildren<UI::Text>() : nullptr;
    ShowHealth(character);
}

void PlatformerPilot::ShowHealth(const Character2D& character) {
    if (!_healthText) return;
    // Rounded up, so that a fighter with 0.2 left shows 1 and not 0.
    const float own = std::ceil(character.Health());
    const float foe = _foe ? std::ceil(_foe->Health()) : -1;
    // Writes only when a rounded number changes, not at each update.
    if (own == _shownOwn && foe == _shownFoe) return;
    _shownOwn = own;
    _shownFoe = foe;
    const std::string& name = character.GetSceneObject().Name();
    if (!_foe) return _healthText->SetText(fmt::format("{} {}", name, own));
    const std::string& other = _foe->GetSceneObject().Name();
    if (!character.Alive() || !_foe->Alive()) {
        return _healthText->SetText(fmt::format("{} wins", character.Alive() ? name : other));
    }
    _healthText->SetText(fmt::format("{} {}  vs  {} {}", name, own, other, foe));
}

Ref<Character2D> PlatformerPilot::EnemyAhead(const Character2D& character, float range) const {
    Ref<Character2D> nearest;
    float nearestDistance = range;
    const float x = character.Position().x;
    for (const Ref<Character2D>& other : Scene::FindComponents<Character2D>()) {
        if (other.Get() == &character || !character.IsEnemy(*other)) continue;
        const float distance = other->Position().x - x;
        // Only enemies level with the character or to its right count. The limit shrinks to the
        // nearest found so far: with a range of 6, one at 4 is taken and one at 5 then fails.
        if (distance >= 0 && distance <= nearestDistance &&
            std::abs(other->Position().y - character.Position().y) < 3) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void PlatformerPilot::UpdateModule(Character2D& character) {
    CharacterInput& input = character.Input();
    const float now = Time::FixedNow();
    const float x = character.Position().x;
    if (now < _start) return;

    const Ref<Character2D> close = EnemyAhead(character, meleeRange);
    // Stands still to fight as well as at the end of the run, and walks on once nobody is within
    // melee range.
    input.MoveInput = {close || x >= stopAt ? 0.0f : 1.0f, 0};
    // A fresh press for each swing, so the combo goes on while the enemy stands.
    input.UpdateAction(MeleeAction, close && !input.Actions()[MeleeAction].Value());

    const Ref<Character2D> far = close ? nullptr : EnemyAhead(character, shootRange);
    // Not cleared when nobody is in range, so the text can still name the winner after a fight.
    if (close || far) _foe = close ? close : far;
    ShowHealth(character);
    // True for a single update per interval; the next one releases the button, which makes every
    // shot a new press.
    const bool shoot = far && now >= _nextShot;
    if (shoot) {
        input.SetTarget(far);
        _nextShot = now + shootInterval;
    }
    input.UpdateAction(RangedAction, shoot);

    // Places are taken in list order, one per update, so they should ascend: with 5 before 3, the
    // jump at 3 waits until 5 is passed.
    if (_nextJump < static_cast<int>(jumpAt.size()) && x >= jumpAt[_nextJump]) {
        ++_nextJump;
        // Jump stays pressed until this time; with a hold of 0.2 s, a jump begun at 10 is released
        // at 10.2.
        _jumpEnd = now + jumpHold;
    }
    input.UpdateJump(now < _jumpEnd);

    if (restartScene.empty() || x < stopAt) return;
    // Negative means that no restart is due yet, so the delay starts once, on first reaching
    // `stopAt`.
    if (_restartAt < 0) _restartAt = now + restartAfter;
    // The load replaces this character with the rest of the scene, so it waits for the frame's completions.
    if (now >= _restartAt && !_restart.IsLoaded()) {
        _restart = SceneLoad(restartScene, SceneLoad::Activation::Automatic);
        // Infinity keeps the load from being asked for again, and, not being negative, keeps the
        // delay from starting anew.
        _restartAt = Math::Infinity;
    }
}

}  // namespace Korvel::Samples
