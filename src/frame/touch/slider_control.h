#pragma once

#include "animation/animation_owners.h"
#include "engine/animator/state_id.h"
#include "frame/touch/single_pointer_control.h"

namespace Korvel::UI {

/// Maps a finger's place along a rectangle to a value from -1 to 1, and shows it by scrubbing an animator state. It
/// returns to 0 when let go.
class SliderControl final : public Behaviour,
                            public Animation::IAnimatorOwner,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IDragHandler {
public:
    enum class Direction { Horizontal, Vertical };

    static void Describe(Fields<SliderControl>& fields);

    float GetValue() const { return _value; }
    void SetValue(float value) { _value = value; }
    bool Pressed() const { return _pressedId != c_noPointerId; }

    /// Its group's `interactable`, not the component's own flag.
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void Release();

    /// Sets the value from a fraction of the slider's length.
    void UpdateRatio(float ratio);
    void UpdateProgress(const PointerEvent& event);
    /// The finger's fraction of the length, shifted so that `offsetRatio` is the middle.
    float ToRatio(const PointerEvent& event, float offsetRatio);

    Ref<Canvas> GetCanvas();
    Ref<Animator> GetAnimator() const override { return animator; }

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    Ref<RectTransform> limits;
    Ref<Animator> animator;
    StateId dragProgressAnimation;
    Ref<CanvasGroup> group;
    Direction direction = Direction::Horizontal;
    bool offsetRelativeToTouchDown = false;  ///< Wherever the finger lands counts as the middle.

protected:
    void OnFrame() override { UpdateAnimation(); }

private:
    static constexpr float Middle = 0.5f;

    void UpdateAnimation();

    int _pressedId = c_noPointerId;
    float _startRatio = 0;
    float _value = 0;
    Ref<Canvas> _canvas;
};

}  // namespace Korvel::UI
