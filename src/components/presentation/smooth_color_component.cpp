/*
 * Turns a received colour into a fade and sends each step out through `Show`, which also records
 * it. That record is where the next fade begins.
 */
#include "components/presentation/smooth_color_component.h"

#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void SmoothColorComponentData::Describe(Fields<SmoothColorComponentData>& fields) {
    fields.Base<WiredComponent>()
        .Add("smoothTime", &SmoothColorComponentData::smoothTime)
        .Add("startColor", &SmoothColorComponentData::startColor)
        .Add("fireOnAwake", &SmoothColorComponentData::fireOnAwake);
}

void SmoothColorComponentData::Start(const InitArgs& args) {
    // Set even when nothing is fired, so that the first fade has a colour to start from.
    _currentColor = startColor;
    if (!fireOnAwake) return;
    args.player->FixedRoutineManager().DoAction(Bind(this, [this](bool completed) {
        if (completed) Show(_currentColor);
    }));
}

Value SmoothColorComponentData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& input) {
    // Comes first, so that an old fade cannot write over the new colour.
    _swapAction.Stop();
    if (index == SetAtOnce || !(smoothTime > 0)) {
        Show(input.As<Color>());
        return {};
    }
    // A fade from 0 to 1 that is interrupted at 0.4 goes on from 0.4, without a jump.
    _startColor = _currentColor;
    _targetColor = input.As<Color>();
    const auto fade = [this](float progress) { Show(Color::LerpUnclamped(_startColor, _targetColor, progress)); };
    _swapAction = GetLevelPlayer()->FixedRoutineManager().DoRoutine(Bind(this, fade), smoothTime);
    return {};
}

void SmoothColorComponentData::Show(Color color) {
    // Stored before firing, so that an input that comes back during `Fire` starts from this
    // colour.
    _currentColor = color;
    Fire(0, color);
}

}  // namespace Korvel::Core::Components
