#pragma once

#include <optional>

#include "foundation/pools/prefab_cache.h"

namespace Korvel {

/// Carries a cache for templates of any class.
class CacheBehaviour final : public Component {
public:
    /// Starts a cache that hides its idle copies and remembers those it hands out.
    void Initialize() { cache.emplace(true, true); }

    std::optional<PrefabCache<Component>> cache;
};

}  // namespace Korvel
