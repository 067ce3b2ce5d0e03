#pragma once

#include <memory>

#include "foundation/reuse/a_reusable_item.h"
#include "game/shooter/player/bullet_data.h"
#include "game/shooter/player/upgrade_types.h"

namespace Korvel {
class Collider;
class ParticleEffect;
class TrailEffect;
}  // namespace Korvel

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::Shooter {

/// One shot of a gun: a pooled item, tagged "Bullet", that lives for its data's `Lifetime`. The road carries it forward
/// through its `TrackerExtension`; whatever it hits stops it.
class Bullet final : public AReusableItem {
public:
    static constexpr std::string_view c_tag = "Bullet";

    static void Describe(Fields<Bullet>& fields);

    /// The bullet whose object `collider` belongs to; absent for any other collider.
    static Ref<Bullet> TryGet(const Collider& collider);

    /// Shares the gun's record, which may change while the bullet flies.
    void SetData(std::shared_ptr<BulletData> data, Core::LevelPlayer& player);
    const std::shared_ptr<BulletData>& Data() const { return _data; }
    /// At least 1, also before the gun has given it data.
    float Damage() const { return _data ? _data->Damage() : BulletData::MinDamage; }

    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override { return _isActive; }

    Ref<ParticleEffect> bulletStopEffect;
    Ref<TrailEffect> _trailEffect;
    BulletType _bulletType = BulletType::Zorvex;

protected:
    void OnCreate() override;
    void OnPlay() override;
    void OnFrame() override;

private:
    std::shared_ptr<BulletData> _data;
    Ref<Core::LevelPlayer> _player;
    bool _isActive = false;
    float _currentTime = 0;
};

}  // namespace Korvel::Shooter
