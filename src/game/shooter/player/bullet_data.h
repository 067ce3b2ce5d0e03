#pragma once

namespace Korvel {
template <class T>
class Fields;
}

namespace Korvel::Shooter {

/// What every bullet of one gun deals and how it flies. The gun and its bullets in flight share one record, so an
/// upgrade also reaches the bullets already fired. Each value has a floor and no ceiling.
class BulletData {
public:
    static constexpr float MinDamage = 1;
    static constexpr float MinLifetime = 0.2f;
    static constexpr float MinSpeed = 0.2f;

    static void Describe(Fields<BulletData>& fields);

    float Damage() const;
    void SetDamage(float value);
    /// Seconds, which is the gun's range.
    float Lifetime() const;
    void SetLifetime(float value);
    /// Units per second along the road.
    float Speed() const;
    void SetSpeed(float value);

private:
    float _damage = 1;
    float _lifetime = 1;
    float _speed = 10;
};

}  // namespace Korvel::Shooter
