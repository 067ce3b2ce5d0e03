/*
 * Fills in the character's CharacterMappings for callers that don't pass them, and pools state
 * modules by type. CacheModule adds a module and NewModule takes out the latest one, in whatever
 * state it was cached.
 */
#include "kits/platformer/character/state_module_data.h"

#include "engine/core/world.h"
#include "kits/input/character_mappings.h"
#include "kits/platformer/character/character_2d.h"

namespace Korvel::Platformer::Character {

void CollectableData::Describe(Fields<CollectableData>& fields) {
    fields.Add("mappingScheme", &CollectableData::mappingScheme);
}

void CollectableData::ApplyEffect(Character2D& character) {
    ApplyEffect(character, character.GetComponent<CharacterMappings>());
}

std::shared_ptr<Object> StateModuleData::GetModule(Character2D& character) {
    return GetModule(character, character.GetComponent<CharacterMappings>());
}

void StateModuleData::CacheModule(std::shared_ptr<Object> module) {
    // The key is the object's runtime type, not Object, so it matches the type NewModule asks for.
    // Null is ignored.
    if (module) ModuleCache()[typeid(*module)].push_back(std::move(module));
}

std::unordered_map<std::type_index, std::vector<std::shared_ptr<Object>>>& StateModuleData::ModuleCache() {
    // Kept per world, so that no module outlives the world whose objects it points at.
    return World::Get<std::unordered_map<std::type_index, std::vector<std::shared_ptr<Object>>>>();
}

}  // namespace Korvel::Platformer::Character
