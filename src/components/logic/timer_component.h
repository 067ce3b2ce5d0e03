#pragma once

#include <vector>

#include "foundation/scheduling/routine_manager.h"
#include "level/model/component_definition.h"

namespace Korvel::Core::Components {

/// Fires output i when `_times[i]` seconds of physics time have passed since it was started; at most one a step.
class TimerData final : public WiredComponent {
public:
    enum Input { Restart = 0, Stop = 1, SetSingleTime = 2 };

    static void Describe(Fields<TimerData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    void StartTimer();

    bool startOnAwake = false;

private:
    void Tick(float elapsed);

    std::vector<float> _times{1.5f};
    RoutineManager::Routine _routine;
    std::size_t _index = 0;  ///< The next time to wait for.
};
using TimerComponent = ComponentDefinitionOf<TimerData>;

}  // namespace Korvel::Core::Components
