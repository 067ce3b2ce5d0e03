/*
 * Drives a progress bar whose text jumps to a new percentage at once while the fill glides after
 * it frame by frame. Init hides the menu and resets the target, so SetEnabled has to come after
 * it.
 */
#include "game/end_sequence/runner_end_sequence_menu.h"

#include "engine/core/text_format.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "frame/levels/base_level_player.h"

namespace Korvel::Runner {
namespace {

/// The bar fills by this share of the remaining way in each second.
constexpr float FillRate = 5;
/// Nearer than this to full, it is full.
constexpr float FullEnough = 0.03f;

}  // namespace

void RunnerEndSequenceMenu::Describe(Fields<RunnerEndSequenceMenu>& fields) {
    fields.Add("progressBarFg", &RunnerEndSequenceMenu::progressBarFg)
        .Add("percentageText", &RunnerEndSequenceMenu::percentageText);
}

void RunnerEndSequenceMenu::Init(const Ref<HyperCasualSetup::BaseLevelPlayer>& player) {
    _player = player;
    _fillTarget = 0;
    SetDisabled();
}

void RunnerEndSequenceMenu::SetEnabled() {
    _isActive = true;
    GetSceneObject().SetActive(true);
    ShowText("%0");
}

void RunnerEndSequenceMenu::SetDisabled() {
    _isActive = false;
    GetSceneObject().SetActive(false);
}

void RunnerEndSequenceMenu::SetPercentage(float percentage) {
    _fillTarget = Math::Clamp01(percentage);
    ShowText("%" + TextFormat::Number(percentage * 100, "0.0"));
}

void RunnerEndSequenceMenu::OnFrame() {
    if (!_isActive || !progressBarFg) return;
    float& fill = progressBarFg->fillAmount;
    // From 0 towards 0.5, a frame of 0.02 s covers a tenth of the way, to 0.05.
    fill = Math::Lerp(fill, _fillTarget, Time::Delta() * FillRate);
    // The easing alone would only creep towards full. Once full, the bar stops moving until
    // SetEnabled is called again; targets of 0.97 or less don't lead here from below.
    if (std::abs(fill - 1) < FullEnough) {
        fill = 1;
        _isActive = false;
    }
}

void RunnerEndSequenceMenu::ShowText(std::string text) const {
    if (percentageText) percentageText->SetText(std::move(text));
}

}  // namespace Korvel::Runner
