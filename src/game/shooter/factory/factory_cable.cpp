/*
 * Turns laser contacts into one of three cable states: powered, shortcut or outside. Each state
 * switches the cable's material, the effects on cable and player, and a set of flags, and the
 * shortcut and outside states also raise an event for listeners. While the cable is powered, the
 * frame update runs a clock that raises the spawn event and adds money. Start must come before
 * Init, which looks up the player through it, and nothing is produced until Init has run.
 */
#include "game/shooter/factory/factory_cable.h"

#include "effects/haptics/advanced_haptic_effect.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/text/text.h"
#include "game/shooter/factory/battery_factory_menu.h"
#include "game/shooter/factory/battery_particle.h"
#include "game/shooter/game/game_component.h"
#include "game/shooter/player/player.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {
namespace {

/// Haptic effects never report active, so each call plays one.
void Vibrate(const Ref<HapticsSupport::AdvancedHapticEffect>& effect) {
    if (effect && !effect->IsActive()) effect->Play();
}

/// Leaves an effect that is already playing alone, so that a looping one runs on rather than starting over.
template <class Effect>
void StartUnlessPlaying(const Ref<Effect>& effect) {
    if (effect && !effect->IsPlaying()) effect->Play();
}

}  // namespace

void FactoryCable::Describe(Fields<FactoryCable>& fields) {
    fields.Add("shortcutSprite", &FactoryCable::shortcutSprite)
        .Add("_shortcutVibEffect", &FactoryCable::_shortcutVibEffect)
        .Add("_insideCableVibEffect", &FactoryCable::_insideCableVibEffect)
        .Add("_shortcutCableEffect", &FactoryCable::_shortcutCableEffect)
        .Add("_insideCableEffect", &FactoryCable::_insideCableEffect)
        .Add("_cableActiveMat", &FactoryCable::_cableActiveMat)
        .Add("_cableShortcutMat", &FactoryCable::_cableShortcutMat)
        .Add("_cableDeactiveMat", &FactoryCable::_cableDeactiveMat)
        .Add("_cableRenderer", &FactoryCable::_cableRenderer)
        .Add("_levelTextCylinderStart", &FactoryCable::_levelTextCylinderStart)
        .Add("_levelTextCylinderEnd", &FactoryCable::_levelTextCylinderEnd)
        .Add("requirement", &FactoryCable::requirement)
        .Add("_levelTextStart", &FactoryCable::_levelTextStart)
        .Add("_levelTextEnd", &FactoryCable::_levelTextEnd)
        .Add("_cableColliders", &FactoryCable::_cableColliders)
        .Add("_rigidbody", &FactoryCable::_rigidbody)
        .Add("_particleSpeedChange", &FactoryCable::_particleSpeedChange)
        .Add("_insideCableVibrationDelay", &FactoryCable::_insideCableVibrationDelay)
        .Add("_shortcutVibrationDelay", &FactoryCable::_shortcutVibrationDelay)
        .Add("effect", &FactoryCable::effect)
        .Add("_parent", &FactoryCable::_parent);
}

void FactoryCable::Start(const InitArgs& args) {
    _player = args.player;
}

void FactoryCable::Init(DamageIndicator& damageIndicator) {
    _damageIndicator = damageIndicator;
    _isFactoryStarted = true;
    // Stays empty if Start has not supplied a player; the cable then works without the player's
    // battery effects.
    if (_player) _playerObject = Player::GetForPlayer(*_player);
    if (IsShortcut() && shortcutSprite) shortcutSprite->SetActive(true);
}

void FactoryCable::OnStart() {
    const std::string label = TextFormat::Format("LV{0}", requirement);
    if (_levelTextStart) _levelTextStart->SetText(label);
    if (_levelTextEnd) _levelTextEnd->SetText(label);
    // Inactive sparks are collected too, so one that is switched on later still follows the cable.
    // Until this runs the list is empty, and playing, stopping or changing speed does nothing.
    _batteryParticles = GetSceneObject().GetComponentsInChildren<BatteryParticle>(Search::IncludeInactive);
}

void FactoryCable::OnTriggerBegan(Collider& other) {
    if (!other.GetSceneObject().HasTag(LaserTag)) return;
    if (IsShortcut()) {
        // The sparks of a shortcut begin with the next step's stay.
        OutsideCable();
        if (_damageIndicator) _damageIndicator->ActivateShortcut();
    } else {
        PlayParticles();
        InsideCable();
        if (_damageIndicator) _damageIndicator->DeactivateShortcut();
    }
}

// Asks IsShortcut() again on every step, so a cable whose answer changes while the laser rests on
// it switches state without a new contact. The state methods therefore have to bear being called
// repeatedly.
void FactoryCable::OnTriggerContinued(Collider& other) {
    if (!other.GetSceneObject().HasTag(LaserTag)) return;
    if (IsShortcut()) {
        InsideShortcut();
        if (_damageIndicator) _damageIndicator->ActivateShortcut();
    } else {
        PlayParticles();
        InsideCable();
        if (_damageIndicator) _damageIndicator->DeactivateShortcut();
    }
}

// Clears sparks, state and warning without asking IsShortcut(), as the answer may have changed
// since the contact began.
void FactoryCable::OnTriggerEnded(Collider& other) {
    if (!other.GetSceneObject().HasTag(LaserTag)) return;
    StopParticles();
    OutsideCable();
    if (_damageIndicator) _damageIndicator->DeactivateShortcut();
}

// Each of the three state methods sets its own flag and clears the other two, so just one of them
// holds afterwards. A new state has to keep to this, or the material checks and the production
// clock go wrong.
void FactoryCable::InsideCable() {
    StartUnlessPlaying(_insideCableEffect);
    Vibrate(_insideCableVibEffect);
    if (_playerObject) {
        if (_playerObject->shortcutBatteryEffect) _playerObject->shortcutBatteryEffect->Stop();
        if (_playerObject->defaultBatteryEffect) _playerObject->defaultBatteryEffect->Stop();
        StartUnlessPlaying(_playerObject->successBatteryEffect);
    }
    // The flag still holds the previous state here, so the material is swapped only on the change
    // and not on every step of the contact.
    if (!_isInsideCable) SetMaterial(_cableActiveMat);
    _isInsideCable = true;
    isPlayerInCable = true;
    _isOutsideCable = false;
    _isShortcutCable = false;
    _isPlayerInShortcut = false;
}

void FactoryCable::InsideShortcut() {
    StartUnlessPlaying(_shortcutCableEffect);
    if (_playerObject) {
        if (_playerObject->defaultBatteryEffect) _playerObject->defaultBatteryEffect->Stop();
        if (_playerObject->successBatteryEffect) _playerObject->successBatteryEffect->Stop();
        StartUnlessPlaying(_playerObject->shortcutBatteryEffect);
    }
    Vibrate(_shortcutVibEffect);
    if (_insideCableVibEffect) _insideCableVibEffect->Stop();
    // Raised on every step that the laser stays on the shortcut, not once per contact, so
    // listeners must expect a stream of calls.
    batteryShortcut();
    if (_insideCableEffect) _insideCableEffect->Stop();
    if (!_isShortcutCable) SetMaterial(_cableShortcutMat);
    _isShortcutCable = true;
    _isPlayerInShortcut = true;
    _isInsideCable = false;
    _isOutsideCable = false;
    // Halts the production clock, since OnFrame ticks only while this is true.
    isPlayerInCable = false;
}

void FactoryCable::OutsideCable() {
    // Stands outside the check below, so listeners hear it on every call, including the first
    // touch of a shortcut.
    batteryExit();
    if (_shortcutCableEffect) _shortcutCableEffect->Stop();
    if (_insideCableEffect) _insideCableEffect->Stop();
    // A cable that is already outside leaves the player's effects alone, as another cable may be
    // driving them.
    if (!_isOutsideCable) {
        if (_playerObject) {
            StartUnlessPlaying(_playerObject->defaultBatteryEffect);
            if (_playerObject->shortcutBatteryEffect) _playerObject->shortcutBatteryEffect->Stop();
            if (_playerObject->successBatteryEffect) _playerObject->successBatteryEffect->Stop();
        }
        SetMaterial(_cableDeactiveMat);
    }
    _isOutsideCable = true;
    _isInsideCable = false;
    _isShortcutCable = false;
    isPlayerInCable = false;
    _isPlayerInShortcut = false;
    Log::Info("laser exit from cable");
}

void FactoryCable::PlayParticles() {
    for (const Ref<BatteryParticle>& particle : _batteryParticles) particle->Play();
}

void FactoryCable::StopParticles() {
    for (const Ref<BatteryParticle>& particle : _batteryParticles) particle->Stop();
}

void FactoryCable::SpeedUpParticles() {
    ChangeParticleSpeed(_particleSpeedChange);
}

void FactoryCable::SlowdownParticles() {
    ChangeParticleSpeed(-_particleSpeedChange);
}

void FactoryCable::OnFrame() {
    if (_isFactoryStarted && isPlayerInCable) Tick();
}

// The cable and the cylinders behind its two labels change together, so the whole line shows one
// state.
void FactoryCable::SetMaterial(const Ref<Material>& material) const {
    for (const Ref<Renderer>& renderer : {_cableRenderer, _levelTextCylinderStart, _levelTextCylinderEnd}) {
        if (renderer) renderer->SetMaterial(material);
    }
}

// SetSpeed stops at 0, so a slowdown is not always undone by an equal speed-up: a spark at 2
// slowed by 3 stands at 0, and speeding up by 3 brings it to 3.
void FactoryCable::ChangeParticleSpeed(float change) {
    for (const Ref<BatteryParticle>& particle : _batteryParticles) particle->SetSpeed(particle->Speed() + change);
}

// Runs only while the cable is powered, and drives two separate clocks: one repeats the vibration,
// the other produces.
void FactoryCable::Tick() {
    _vibrationTime += Time::Delta();
    if (_isInsideCable && _vibrationTime > _insideCableVibrationDelay) {
        _vibrationTime = 0;
        Vibrate(_insideCableVibEffect);
    }
    // The clock is the cable's own, and keeps its value while the laser is elsewhere.
    _currentCooldown += Time::Delta();
    // The product is the wait in seconds, so a larger multiplier makes production slower: 0.5
    // times 0.8 spawns after more than 0.4 seconds. A product of 0 spawns on every frame in which
    // time advances.
    if (_currentCooldown <= powerData.progressSpeed * moneyPercentageData.speedMultiplier) return;
    spawned(powerData.progressIncrease);
    if (_player) {
        if (const Ref<GameComponentData> game = GameComponent::GetForPlayer(*_player)) {
            // Without a player object the money is reported at the world origin.
            const Vector3 at = _playerObject ? _playerObject->GetTransform().Position() : Vector3::Zero();
            game->UpdateMoney(1, at, powerData.progressIncrease, false);
        }
    }
    // Starts again from 0 and drops any overshoot: firing at 0.41 with a wait of 0.4 does not
    // carry 0.01 over. A long frame therefore yields one spawn, not several.
    _currentCooldown = 0;
}

}  // namespace Korvel::Shooter
