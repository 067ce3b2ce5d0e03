#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace Korvel {

/// The bodies or joints that take part in a simulation, in the order they joined. Leaving costs a member nothing: it
/// changes its serial, and drops out at the next `Members`.
template <class T>
class Roster {
public:
    struct Member {
        Ref<T> component;
        std::uint64_t serial;
    };

    void Add(T& component) { _members.push_back({component, component.Serial()}); }

    const std::vector<Member>& Members() {
        std::erase_if(_members,
                      [](const Member& each) { return !each.component || each.component->Serial() != each.serial; });
        return _members;
    }

private:
    std::vector<Member> _members;
};

}  // namespace Korvel
