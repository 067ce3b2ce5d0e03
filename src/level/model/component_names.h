#pragma once

#include <unordered_map>

#include "engine/core/fields/text_node.h"

namespace Korvel::Core {

/// What the components of one piece are called in its text, for parents and connections to refer to.
class ComponentNames final : public TextScope {
public:
    /// False when the name is taken.
    bool Add(std::string name, int id) { return _ids.try_emplace(std::move(name), id).second; }

    std::optional<int> ResolveId(std::string_view name) const override {
        const auto found = _ids.find(std::string(name));
        return found == _ids.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::unordered_map<std::string, int> _ids;
};

}  // namespace Korvel::Core
