#pragma once

#include <string>
#include <vector>

#include "level/model/component_names.h"
#include "level/model/level_component_data.h"

namespace Korvel::Core {

/// The "components" of a piece as they are written by hand. Ids follow the order of writing.
class PlacedComponentsText {
public:
    explicit PlacedComponentsText(const TextNode& text);

    ComponentNames Names() const;
    /// Where each component is written, in the order of their ids: "/components/gate1", "/components/1" in a list,
    /// or for a member of a group "/components/stacks/each/s0".
    std::vector<std::string> Places() const;
    /// Reads every component and encodes it into its blob, in the order of their ids.
    std::vector<LevelComponentData> Encode() const;

private:
    struct Entry {
        std::string name;             ///< Empty when nothing can refer to it.
        std::string place;            ///< Where it is written, for messages.
        TextNode shared;              ///< Has the kind, and the fields of a single component or of a whole group.
        std::optional<TextNode> own;  ///< What a member of a group adds.
    };

    static LevelComponentData Encode(const Entry& entry, ComponentNames& names);

    std::vector<Entry> _entries;
};

}  // namespace Korvel::Core
