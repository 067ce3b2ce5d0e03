/*
 * Switches a button between its normal and loading content and writes its ad count as text.
 * Configure stores the flow controller and both counts and draws everything; later SetState
 * redraws only the content, and the count setters rewrite only the text. The scene references are
 * optional when drawing.
 */
#include "economy/market/rewarded_button.h"

#include "engine/core/text_format.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {

void RewardedButton::Describe(Fields<RewardedButton>& fields) {
    fields.Add("button", &RewardedButton::button)
        .Add("res", &RewardedButton::res)
        .Add("loadingRes", &RewardedButton::loadingRes)
        .Add("rwCountText", &RewardedButton::rwCountText);
}

void RewardedButton::SetState(ButtonState state) {
    if (state == _state) return;
    // `_state` never holds Downloading, so the early return above cannot stop a request to draw
    // it.
    if (state != ButtonState::Downloading) _state = state;
    _realState = state;
    Redraw(state);
}

void RewardedButton::Configure(const Ref<FlowController>& manager, int currentRwCount, int targetRwCount) {
    _manager = manager;
    _state = _realState = ButtonState::Normal;
    _currentRwCount = currentRwCount;
    _targetRwCount = targetRwCount;
    // Drawn directly, because SetState(Normal) would return early on a button already in Normal
    // and leave its content undrawn.
    Redraw(_state);
    RewriteText();
}

void RewardedButton::SetCurrentRwCount(int count) {
    _currentRwCount = count;
    RewriteText();
}

void RewardedButton::SetTargetRwCount(int count) {
    _targetRwCount = count;
    RewriteText();
}

Ref<BaseLevelPlayer> RewardedButton::Player() const {
    return _manager ? _manager->CurrentPlayer() : nullptr;
}

Ref<AGameContext> RewardedButton::Context() const {
    return _manager ? _manager->Context() : nullptr;
}

void RewardedButton::Redraw(ButtonState state) const {
    const bool loading = state == ButtonState::Loading || state == ButtonState::Downloading;
    if (!loading && state != ButtonState::Normal) return;
    if (res) res->SetActive(!loading);
    if (loadingRes) loadingRes->SetActive(loading);
}

void RewardedButton::RewriteText() const {
    // Counts are printed unclamped: 1 of 3 reads "1/3", and 4 of 3 reads "4/3".
    if (rwCountText) rwCountText->SetText(TextFormat::Format("{0}/{1}", _currentRwCount, _targetRwCount));
}

void RewardedButtonAdapter::Describe(Fields<RewardedButtonAdapter>& fields) {
    fields.Add("_button", &RewardedButtonAdapter::_button);
}

}  // namespace Korvel::HyperCasualSetup::UI::CategorizedMarket
