#include "game/shooter/player/bullet.h"

#include "effects/visual/particle_effect.h"
#include "effects/visual/trail_effect.h"
#include "engine/physics3d/collider.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {

void Bullet::Describe(Fields<Bullet>& fields) {
    fields.Add("bulletStopEffect", &Bullet::bulletStopEffect)
        .Add("_trailEffect", &Bullet::_trailEffect)
        .Add("_bulletType", &Bullet::_bulletType);
}

Ref<Bullet> Bullet::TryGet(const Collider& collider) {
    const SceneObject& object = collider.GetSceneObject();
    return object.HasTag(c_tag) ? object.GetComponentInParent<Bullet>() : nullptr;
}

void Bullet::SetData(std::shared_ptr<BulletData> data, Core::LevelPlayer& player) {
    _data = std::move(data);
    _player = player;
}

void Bullet::Stop() {
    if (bulletStopEffect) {
        // The effect leaves the bullet to play on where the bullet stopped, so it must be brought to this stop each
        // time: after the first, it no longer moves with the bullet.
        if (_player) bulletStopEffect->GetTransform().SetParent(_player->GetTransform(), Keep::WorldPose);
        bulletStopEffect->GetTransform().SetPosition(GetTransform().Position());
        bulletStopEffect->Play();
    }
    StopImmediately();
}

void Bullet::StopImmediately() {
    _isActive = false;
    GetSceneObject().SetActive(false);
}

void Bullet::OnCreate() {
    GetSceneObject().SetTag(std::string(c_tag));
}

void Bullet::OnPlay() {
    _currentTime = 0;
    _isActive = true;
    GetSceneObject().SetActive(true);
}

void Bullet::OnFrame() {
    if (!_isActive) return;
    _currentTime += Time::Delta();
    if (_currentTime > (_data ? _data->Lifetime() : BulletData::MinLifetime)) Stop();
}

}  // namespace Korvel::Shooter
