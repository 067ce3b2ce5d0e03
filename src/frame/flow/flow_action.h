#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/value.h"
#include "frame/forward.h"

namespace Korvel::HyperCasualSetup::UI {

/// One step of a transition of the flow.
struct FlowAction {
    enum class Operation { open, close, popUntil };
    /// What the operation works on. Opening `TimeScale` lets the game run and closing it pauses; `Null` is no menu.
    enum class Type {
        MainMenu,
        LevelSelect,
        Hud,
        Level,
        Market,
        Pause,
        TimeScale,
        Loading,
        Null,
        GameOver,
        Delay,
        CustomMenu,
        CustomAction,
    };

    static FlowAction Open(Type type, Value data = {}) { return {.type = type, .data = std::move(data)}; }
    static FlowAction Close(Type type, Value data = {}) {
        return {.operation = Operation::close, .type = type, .data = std::move(data)};
    }
    static FlowAction CloseAllMenus() { return {.operation = Operation::popUntil, .type = Type::Null}; }
    /// Waits in real time.
    static FlowAction DelayAction(float duration) { return {.type = Type::Delay, .param1 = duration}; }
    /// The flow waits until the callback, or something that it starts, calls `ConsumeQueue`.
    static FlowAction Custom(Callback<void(const FlowAction&)> customAction, Value data = {}) {
        return {.type = Type::CustomAction, .data = std::move(data), .customAction = std::move(customAction)};
    }

    /// The same without the menu's animation.
    FlowAction Immediately() const;
    std::string ToString() const;

    Operation operation = Operation::open;
    Type type = Type::Null;
    bool immediate = false;
    float param1 = 0;  ///< The seconds of a delay.
    Value data;        ///< A level's load parameters, or the custom menu.
    Callback<void(const FlowAction&)> customAction;
};

}  // namespace Korvel::HyperCasualSetup::UI
