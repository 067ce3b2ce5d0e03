#pragma once

#include <climits>

#include "engine/scene/behaviour.h"
#include "foundation/scheduling/routine_manager.h"
#include "frame/forward.h"

namespace Korvel::UI {
class Button;
class Text;
}  // namespace Korvel::UI

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {

/// What a button that shows a rewarded ad looks like: its normal or its loading content, and how many of the ads
/// it asks for have been watched.
class RewardedButton {
public:
    enum class ButtonState { Normal = 0, Loading = 1, Downloading = 2 };

    static void Describe(Fields<RewardedButton>& fields);

    ButtonState State() const { return _state; }
    /// `Downloading` is drawn but not kept, so the next redraw shows the state before it.
    void SetState(ButtonState state);

    /// Shows no count: both sides of the slash read the largest `int`.
    void Configure(const Ref<FlowController>& manager) { Configure(manager, INT_MAX, INT_MAX); }
    void Configure(const Ref<FlowController>& manager, int currentRwCount, int targetRwCount);

    int CurrentRwCount() const { return _currentRwCount; }
    void SetCurrentRwCount(int count);
    int TargetRwCount() const { return _targetRwCount; }
    void SetTargetRwCount(int count);
    const Ref<Korvel::UI::Text>& Text() const { return rwCountText; }
    const Ref<Korvel::UI::Button>& Button() const { return button; }
    const Ref<FlowController>& Manager() const { return _manager; }
    /// Absent without a level.
    Ref<BaseLevelPlayer> Player() const;
    Ref<AGameContext> Context() const;

    /// A progress hook that nothing starts.
    void FUpdate(float /*progress*/, const Value& /*data*/) {}

    Ref<Korvel::UI::Button> button;
    Ref<SceneObject> res;         ///< Shown in `Normal`.
    Ref<SceneObject> loadingRes;  ///< Shown while the ad is on its way.
    Ref<Korvel::UI::Text> rwCountText;

private:
    void Redraw(ButtonState state) const;
    void RewriteText() const;

    ButtonState _state = ButtonState::Normal;
    ButtonState _realState = ButtonState::Normal;
    int _currentRwCount = INT_MAX;
    int _targetRwCount = INT_MAX;
    Ref<FlowController> _manager;
    RoutineManager::Routine _fUpdate;
};

/// Carries a `RewardedButton` on a widget, for lists whose elements each offer an ad.
class RewardedButtonAdapter : public Behaviour {
public:
    using ButtonState = RewardedButton::ButtonState;

    static void Describe(Fields<RewardedButtonAdapter>& fields);

    RewardedButton& GetRewardedButton() { return _button; }
    const Ref<Korvel::UI::Button>& Button() const { return _button.button; }
    void Configure(const Ref<FlowController>& manager) { _button.Configure(manager); }
    void Configure(const Ref<FlowController>& manager, int currentRwCount, int targetRwCount) {
        _button.Configure(manager, currentRwCount, targetRwCount);
    }
    void SetState(ButtonState state) { _button.SetState(state); }

private:
    RewardedButton _button;
};

}  // namespace Korvel::HyperCasualSetup::UI::CategorizedMarket
