/*
 * Turns names in text into hashed ids, and keeps the spellings in a table shared through the world
 * so that ToString can show them.
 */
#include "engine/animator/state_id.h"

#include <unordered_map>

#include "engine/core/fields/text_node.h"
#include "engine/core/world.h"

namespace Korvel {
namespace {

struct SpelledNames {
    std::unordered_map<int, std::string> byHash;
};

void ReadName(StateId& id, const TextNode& text) {
    if (text.IsNull() || (text.IsNumber() && text.As<float>() == 0)) {
        id = {};
        return;
    }
    id = StateId(text.String());
    // The first spelling of a hash stays. An id built in code adds nothing here, so ToString gives
    // its number unless content spells the same name.
    World::Get<SpelledNames>().byHash.try_emplace(id.Hash(), text.String());
}

}  // namespace

void StateId::Describe(Fields<StateId>& fields) {
    fields.Add("_hash", &StateId::_hash).ReadWith(ReadName);
}

std::string StateId::ToString() const {
    const auto& names = World::Get<SpelledNames>().byHash;
    const auto found = names.find(_hash);
    return found == names.end() ? std::to_string(_hash) : found->second;
}

}  // namespace Korvel
