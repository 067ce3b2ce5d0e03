#pragma once

#include <memory>

#include "engine/physics2d/box2d/actor.h"
#include "engine/physics2d/joint_2d.h"

namespace Korvel {

/// A `Joint2D`'s joint in Box2D's world. Its own body is Box2D's first, the connected one the second.
class Link2D {
public:
    using Actor = std::shared_ptr<Actor2D>;

    /// `connected` is the ground, which has no body, for a joint to the world.
    Link2D(Joint2D& joint, Actor own, Actor connected);
    ~Link2D();
    Link2D(const Link2D&) = delete;
    Link2D& operator=(const Link2D&) = delete;

    /// False when something has changed that Box2D can't change on a joint.
    bool Fits(const Actor& own, const Actor& connected) const;
    /// Before a step: hands Box2D the motor, the limits and the spring.
    void Push();
    /// After it: hands the joint its reaction.
    void Pull();

private:
    struct Layout {
        static Layout Of(const Joint2D& joint);
        bool operator==(const Layout&) const = default;

        Vector2 anchor;
        Vector2 connectedAnchor;
        bool collideConnected = false;
        float slideAngle = 0.0f;
        float springLength = 0.0f;
        bool isSpringy = false;
    };

    b2Joint* Create();
    template <class Definition>
    b2Joint* Create(Definition definition);
    void PushSpring(const SpringJoint2D& spring);

    Ref<Joint2D> _joint;
    Actor _own;
    Actor _connected;
    b2Joint* _link;
    Layout _layout;
};

}  // namespace Korvel
