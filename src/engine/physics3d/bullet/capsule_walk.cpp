/*
 * Moves a character's capsule through the scene by sweeping it, without the solver. A `Walk` works
 * on its own copy of the shape: it first pushes the copy out of what it overlaps, then goes up,
 * level and down, and reports the push apart from the travel. Each pass stops a skin's width short
 * of what it hits and lets a deflecting method turn the rest of the motion. Those methods also
 * record on which sides the capsule was blocked. One test of what counts as ground decides between
 * climbing, landing and sliding off.
 */
#include "engine/physics3d/bullet/capsule_walk.h"

#include "engine/core/world.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics3d/bullet/collider_space.h"
#include "engine/physics3d/bullet/simulation.h"

namespace Korvel {
namespace {

// Bounds the slides of one pass, and also the rounds of getting clear.
constexpr int MaxSlides = 4;
constexpr btScalar Negligible = 1e-6;
/// Ground this far below the skin still counts as underfoot.
constexpr btScalar GroundReach = 0.01;

const btVector3 Up(0, 1, 0);

btVector3 Level(const btVector3& v) {
    return {v.x(), 0, v.z()};
}

/// One move of a capsule in three passes: up, level, down. The capsule floats a skin's width above the ground, so the
/// level pass never meets the seams between flat pieces.
class Walk {
public:
    // The capsule must have a geometry at its present scale, or `value` throws. A slope limit of
    // 45 degrees asks for a normal with y of at least about 0.707. The floor of 0.01 keeps upright
    // walls from passing as ground when the limit is 90 or more.
    explicit Walk(const CharacterCapsule& capsule)
        : _capsule(capsule),
          _space(World::Get<Simulation3D>().SyncedSpace()),
          _solid(capsule.GeometryAt(capsule.GetTransform().LossyScale()).value(), ToBullet(capsule.GeometryPose())),
          _skin(std::max(capsule.skinWidth, 0.005f)),
          _leastGroundY(std::max(std::cos(capsule.slopeLimit * Math::Deg2Rad) - 1e-4f, 0.01f)) {}

    WalkResult Run(const btVector3& motion) {
        const btVector3 origin = Position();
        GetClear();
        btVector3 start = Position();
        if (motion.y() > 0) Slide(Up * motion.y(), &Walk::AlongCeiling);
        // Taken after the upward pass, so that only height gained on slopes and steps counts as
        // climbed.
        const btScalar height = Position().y();
        Slide(Level(motion), &Walk::AlongWallOrUphill);

        // What the level pass climbed is given back, down to the ground: 0.3 climbed with a motion
        // of -0.1 descends by 0.4. A rising capsule that climbed nothing skips this, or the reach
        // for ground would pull a jump back down.
        const btScalar climbed = Position().y() - height;
        if (motion.y() <= Negligible || climbed > 0) Descend(climbed + std::max(-motion.y(), 0.0));
        // Regaining the skin above level ground is no movement.
        if (climbed <= 0 && Position().y() > height) start += Up * (Position().y() - height);
        return {FromBullet(start - origin), FromBullet(Position() - start), _blocked};
    }

private:
    /// Turns what is left of a motion to follow the surface it met.
    using Deflect = btVector3 (Walk::*)(const btVector3& rest, const Impact& impact);

    btVector3& Position() { return _solid.transform.getOrigin(); }

    void ForEachObstacle(const btDbvtVolume& volume, FunctionRef<void(const Solid&)> visit) const {
        _space.ForEachNear(volume, PhysicsLayers::MaskOf(_capsule.GetSceneObject().Layer()),
                           [&](const PlacedCollider& placed) {
                               const Collider& other = *placed.collider;
                               // Colliders under the capsule's own object would otherwise block it
                               // at every move.
                               if (other.IsTrigger() || other.GetTransform().IsUnder(_capsule.GetTransform())) return;
                               if (_capsule.MayTouch(other)) visit(*placed.solid);
                           });
    }

    std::optional<Impact> Sweep(const btVector3& motion) const {
        btDbvtVolume volume = _solid.Volume();
        // Grows the box only towards the motion, so that it covers the whole way.
        volume.SignedExpand(motion);
        std::optional<Impact> nearest;
        ForEachObstacle(volume, [&](const Solid& obstacle) {
            const std::optional<Impact> impact = _solid.Sweep(motion, obstacle);
            if (impact && (!nearest || impact->fraction < nearest->fraction)) nearest = impact;
        });
        return nearest;
    }

    void GetClear() {
        for (int i = 0; i < MaxSlides; ++i) {
            const btVector3 before = Position();
            ForEachObstacle(_solid.Volume(), [&](const Solid& obstacle) {
                const btVector3 way = _solid.WayOutOf(obstacle);
                // Goes half a skin further than needed: with a skin of 0.02, a way out of 0.1
                // becomes 0.11. This can lead into another obstacle, so rounds go on until one
                // moves nothing.
                if (way.length() > Negligible) Position() += way + way.normalized() * (_skin / 2);
            });
            if (Position() == before) return;
        }
    }

    void Slide(btVector3 motion, Deflect deflect) {
        const btVector3 intended = motion;
        // A rest that points against the intended motion ends the pass, so that a corner can't
        // send the capsule back.
        for (int i = 0; i < MaxSlides && motion.length() > Negligible && motion.dot(intended) > 0; ++i) {
            const btScalar length = motion.length();
            const btVector3 direction = motion / length;
            const std::optional<Impact> impact = Sweep(direction * (length + _skin));
            // The sweep looks a skin's width ahead and the capsule stops that much short. With a
            // length of 1, a skin of 0.1 and a hit at 0.5, it goes 0.45. A hit within the skin
            // clamps to 0 and doesn't move it backwards.
            const btScalar free =
                impact ? std::clamp(impact->fraction * (length + _skin) - _skin, 0.0, length) : length;
            Position() += direction * free;
            if (!impact) return;
            motion = (this->*deflect)(direction * (length - free), *impact);
        }
    }

    btVector3 AlongCeiling(const btVector3& rest, const Impact& impact) {
        _blocked.above = true;
        // A ceiling as flat as walkable ground ends the rise, and along a steeper one the capsule
        // slides on.
        return -impact.normal.y() >= _leastGroundY ? btVector3(0, 0, 0)
                                                   : rest - impact.normal * rest.dot(impact.normal);
    }

    btVector3 AlongWallOrUphill(const btVector3& rest, const Impact& impact) {
        const btVector3 level = Level(rest);
        // Keeps the level part and adds the height that follows the slope. A level (1, 0, 0)
        // against the normal (-0.6, 0.8, 0) rises by 0.75.
        if (IsGround(impact)) return level - Up * (level.dot(impact.normal) / impact.normal.y());
        _blocked.sides = true;
        // Only the level part of the normal is used, as if the wall stood upright, so that pushing
        // against a steep slope doesn't lift the capsule.
        const btVector3 wall = Level(impact.normal).safeNormalize();
        return level - wall * level.dot(wall);
    }

    /// Lands on ground, and slides down anything steeper.
    void Descend(btScalar distance) {
        const btScalar reach = distance + _skin + GroundReach;
        const std::optional<Impact> impact = Sweep(-Up * reach);
        if (!impact) {
            Position() -= Up * distance;
        } else if (IsGround(*impact)) {
            // May be negative, and then lifts the capsule back to a full skin. With a reach of
            // 0.03 and a skin of 0.02, a hit at 0.5 raises it by 0.005.
            Position() -= Up * (impact->fraction * reach - _skin);
            _blocked.below = true;
        } else {
            Slide(-Up * distance, &Walk::Downhill);
        }
    }

    btVector3 Downhill(const btVector3& rest, const Impact& impact) {
        _blocked.below = IsGround(impact);
        // Gentle ground stops the fall. On a normal of (0.8, 0.6, 0), a rest of (0, -1, 0) turns
        // into (0.48, -0.64, 0).
        return _blocked.below ? btVector3(0, 0, 0) : rest - impact.normal * rest.dot(impact.normal);
    }

    /// Gentle ground, or the edge of a low step with such ground behind it.
    bool IsGround(const Impact& impact) const {
        if (impact.normal.y() >= _leastGroundY) return true;
        // The height above the ground that the skin floats over. With the capsule's bottom at 1.02
        // and a skin of 0.02, an edge at 1.3 is a step of 0.3.
        const btScalar rise = impact.point.y() - _solid.Volume().Mins().y() + _skin;
        if (impact.normal.y() < 0.1 || rise > _capsule.stepOffset + 1e-3) return false;

        // The round bottom meets an edge with a slanted normal that says nothing of the step's
        // top. A short ray just behind the edge finds the surface there and tests its slope
        // instead.
        const btVector3 behind = impact.point - Level(impact.normal).safeNormalize() * GroundReach;
        const btVector3 reach = Up * (3 * GroundReach);
        bool isStep = false;
        ForEachObstacle(btDbvtVolume::FromCR(behind, reach.y()), [&](const Solid& obstacle) {
            const std::optional<Impact> top = obstacle.Raycast(behind + reach, behind - reach);
            isStep |= top && top->normal.y() >= _leastGroundY;
        });
        return isStep;
    }

    const CharacterCapsule& _capsule;
    const ColliderSpace& _space;
    Solid _solid;
    btScalar _skin;
    btScalar _leastGroundY;
    CharacterCapsule::Blocked _blocked;
};

}  // namespace

WalkResult WalkCapsule(const CharacterCapsule& capsule, Vector3 motion) {
    return Walk(capsule).Run(ToBullet(motion));
}

}  // namespace Korvel
