#pragma once

#include "engine/core/ref.h"

// Through these, authoring tools find what an id, a state or a parameter field refers to.

namespace Korvel {
class Animator;
class AnimatorController;
}  // namespace Korvel

namespace Korvel::Animation {

class AAnimation;

class IAnimationOwner {
public:
    virtual ~IAnimationOwner() = default;
    virtual Ref<AAnimation> GetAnimation() const = 0;
};

class IAnimatorOwner {
public:
    virtual ~IAnimatorOwner() = default;
    virtual Ref<Animator> GetAnimator() const = 0;
};

class IAnimatorControllerOwner {
public:
    virtual ~IAnimatorControllerOwner() = default;
    virtual Ref<AnimatorController> GetAnimatorController() const = 0;
};

}  // namespace Korvel::Animation
