#pragma once

#include "engine/scene/scene_object.h"

namespace Korvel::UI {

/// Calls `visit` with each enabled component of `object` that is a `T`, a class or an interface.
template <class T, class F>
void ForEachEnabled(const SceneObject& object, const F& visit) {
    object.FindComponent([&](Component& each) {
        if (T* found = each.Enabled() ? dynamic_cast<T*>(&each) : nullptr) visit(*found);
        return false;
    });
}

/// The nearest enabled `T` at or above `object` that passes `test`; null when there is none.
template <class T, class F>
Component* FindEnabledAbove(const SceneObject& object, const F& test) {
    return object.FindComponentAbove([&](Component& each) {
        T* found = each.Enabled() ? dynamic_cast<T*>(&each) : nullptr;
        return found && test(*found);
    });
}

}  // namespace Korvel::UI
