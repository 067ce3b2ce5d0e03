/*
 * Turns bullet damage into light and, when health runs out, into a money pickup. Start records the
 * initial light and health, which Hit needs to work out how far each bullet moves the light. The
 * last hit goes on to FullLight, which ends the reaction to bullets and drops the money.
 */
#include "game/shooter/gates/lamb.h"

#include <algorithm>

#include "engine/animator/animator.h"
#include "engine/core/math.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigid_body.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "foundation/reuse/reusable_group.h"
#include "game/shooter/money/money.h"
#include "game/shooter/player/bullet.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {
namespace {

constexpr float MoneyDropImpulse = 3;

}  // namespace

void Lamb::Describe(Fields<Lamb>& fields) {
    fields.Add("darkAreaObj", &Lamb::darkAreaObj)
        .Add("fullLightEffects", &Lamb::fullLightEffects)
        .Add("animator", &Lamb::animator)
        .Add("lambHit", &Lamb::lambHit)
        .Add("health", &Lamb::health)
        .Add("moneyRef", &Lamb::moneyRef)
        .Add("fakelightRenderer", &Lamb::fakelightRenderer)
        .Add("moneySpawnPoint", &Lamb::moneySpawnPoint)
        .Add("_blendTarget", &Lamb::_blendTarget);
}

void Lamb::Start(const InitArgs& args) {
    _player = args.player;
    _intensityStart = LightWeight();
    _blendDiff = _blendTarget - _intensityStart;
    // Kept apart from health, which falls with each hit, so that equal damage always adds an equal
    // share of light.
    _totalHealth = health;
}

float Lamb::LightWeight() const {
    return fakelightRenderer ? fakelightRenderer->BlendShapeWeight(0) : 0;
}

void Lamb::Hit(Collider& other) {
    if (!_isActive) return;
    const auto bullet = Bullet::TryGet(other);
    if (!bullet) return;
    const float damage = bullet->Damage();
    bullet->Stop();
    health -= damage;
    if (fakelightRenderer && _totalHealth > 0) {
        // With 10 health, a starting weight of 20 and a target of 100, a bullet of 2 damage adds
        // 0.2 * 80 = 16, giving 36. The cap below keeps the weight from passing the target.
        const float step = Math::Clamp01(damage / _totalHealth) * _blendDiff;
        fakelightRenderer->SetBlendShapeWeight(0, std::min(LightWeight() + step, _blendTarget));
    }
    if (animator) animator->Play(lambHit, 0, 0.0f);
    if (health <= 0) FullLight();
}

void Lamb::FullLight() {
    if (fullLightEffects) fullLightEffects->Play();
    if (darkAreaObj) darkAreaObj->SetActive(false);
    _isActive = false;
    // The light and effects have already changed by now; without a pickup template or a player,
    // only the drop is left out.
    if (!moneyRef || !_player) return;
    const Vector3 spot = moneySpawnPoint ? moneySpawnPoint->Position() : GetTransform().Position();
    const Ref<Farlisk::Money> money = Instantiate(moneyRef, {.parent = _player->GetTransform(), .position = spot});
    if (const auto body = money->GetComponent<RigidBody>()) {
        body->AddForce(Vector3::Back() * MoneyDropImpulse, ForceMode::Impulse);
    }
    money->Init(*_player, /*levelEnd=*/false);
}

}  // namespace Korvel::Shooter
