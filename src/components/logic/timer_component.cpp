/*
 * A fixed routine compares the time since the start with a list of times, and fires the output
 * whose turn has come. `_index` marks the progress through the list.
 */
#include "components/logic/timer_component.h"

#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void TimerData::Describe(Fields<TimerData>& fields) {
    fields.Base<WiredComponent>().Add("_times", &TimerData::_times).Add("startOnAwake", &TimerData::startOnAwake);
}

void TimerData::Start(const InitArgs&) {
    if (startOnAwake) StartTimer();
}

Value TimerData::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case Restart: StartTimer(); break;
        case Stop: _routine.Stop(); break;
        // Neither restarts the timer nor resets `_index`. If the first output has already fired,
        // the next tick finds no time left and stops.
        case SetSingleTime: _times.assign(1, input.As<float>()); break;
    }
    return {};
}

void TimerData::StartTimer() {
    _routine.Stop();
    _index = 0;
    _routine = GetLevelPlayer()->FixedRoutineManager().DoRoutine(Bind(this, &TimerData::Tick));
}

void TimerData::Tick(float elapsed) {
    if (_index >= _times.size()) return _routine.Stop();
    // Times count from the start, not from each other: {1, 3} fires at 1 s and 3 s.
    if (elapsed < _times[_index]) return;
    // Stopped before it fires, so that the last output may restart it.
    const int output = static_cast<int>(_index++);
    if (_index == _times.size()) _routine.Stop();
    Fire(output);
}

}  // namespace Korvel::Core::Components
