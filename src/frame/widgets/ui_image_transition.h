#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "foundation/scheduling/action_manager.h"

namespace Korvel {
class Sprite;
class SpriteRenderer;
}  // namespace Korvel

namespace Korvel::UI {

class RectTransform;

/// Flies pooled sprites from one rectangle to another, on unscaled time. They are children of this object, so the
/// bounds are best given in its space.
class UIImageTransition final : public Behaviour {
public:
    /// Where a flight ends: at fixed bounds, or on a rectangle wherever that has got to.
    class Endpoint {
    public:
        Endpoint() = default;
        explicit Endpoint(const Bounds& localBounds) : _lastBounds(localBounds) {}
        Endpoint(const Ref<Transform>& parent, const Ref<RectTransform>& rect);

        /// From the space of `parent` to the world, and back.
        static Bounds TransformBounds(const Bounds& bounds, const Transform& parent);
        static Bounds InverseTransformBounds(const Bounds& bounds, const Transform& parent);

        /// In the space of `parent`, or of the world with none. Once the rectangle is gone, where it last was.
        Bounds GetBounds(const Ref<Transform>& parent);
        Bounds CalculateBounds(const Ref<Transform>& parent) const;

    private:
        Ref<RectTransform> _transform;
        Bounds _lastBounds;
    };

    struct TransitionParameters {
        Bounds source;
        Endpoint target;
        Ref<Transform> simulationParent;  ///< Whose space the bounds are in.
        Ref<Sprite> sprite;
        bool fitInFrame = false;  ///< Keeps the sprite's proportions.
        Value data;
        Callback<void(const Value& data)> onComplete;  ///< Not called for a flight that was stopped.
        float time = 0;
    };

    /// A flight, or between flights a hidden sprite.
    struct Pointer {
        explicit Pointer(Transform& parent);
        Pointer(TransitionParameters parameters, Transform& parent);

        void Begin(TransitionParameters parameters);
        void ApplyBounds(const Bounds& bounds) const;
        void Reset();

        TransitionParameters value;
        Ref<SpriteRenderer> instance;
    };

    static Bounds Lerp(const Bounds& a, const Bounds& b, float progress);

    ActionManager::Action TranslateImage(TransitionParameters parameters);

protected:
    void OnFrame() override { _actionManager.Update(Time::UnscaledDelta()); }

private:
    std::shared_ptr<Pointer> TakePointer();
    void Finish(const std::shared_ptr<Pointer>& pointer, bool completed);

    std::vector<std::shared_ptr<Pointer>> _parameterPool;
    ActionManager _actionManager;
};

}  // namespace Korvel::UI
