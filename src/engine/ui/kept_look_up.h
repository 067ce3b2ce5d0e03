#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Korvel::UI {

/// A component that a search up the hierarchy found for its owner, kept until the owner forgets it, which it does
/// when it hears that the hierarchy above it changed. So a look-up asked for every frame searches only after a change.
template <class T>
class KeptLookUp {
public:
    template <class Search>
    Ref<T> Get(const Component& owner, const Search& search) {
        // Until the owner is created it hears of no change. What was found and has since been destroyed may leave
        // another to find.
        if (!owner.IsCreated() || !_found || _found->IsDestroyed()) _found = search();
        return *_found;
    }

    void Forget() { _found.reset(); }

private:
    std::optional<Ref<T>> _found;
};

}  // namespace Korvel::UI
