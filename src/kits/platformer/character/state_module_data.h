#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "kits/input/character_mapping_scheme.h"
#include "kits/platformer/character/character_modules.h"

namespace Korvel {
class CharacterMappings;
}

namespace Korvel::Platformer::Character {

/// Something a character picks up that acts on it.
class CollectableData : public Asset {
public:
    static void Describe(Fields<CollectableData>& fields);

    virtual void ApplyEffect(Character2D& character, const Ref<CharacterMappings>& mappings) = 0;
    void ApplyEffect(Character2D& character);

    Ref<CharacterMappingScheme> mappingScheme;
};

/// Data that provides a state module for a character. A module that is no component is an `Object` held by the
/// result; the character keeps it alive while it uses it.
class StateModuleData : public CollectableData {
public:
    void ApplyEffect(Character2D&, const Ref<CharacterMappings>&) override {}

    /// Null when this data provides no module.
    virtual std::shared_ptr<Object> GetModule(Character2D& character, const Ref<CharacterMappings>& mappings) = 0;
    std::shared_ptr<Object> GetModule(Character2D& character);

    /// A cached module of type `T`, or a new one.
    template <std::derived_from<Object> T>
    static std::shared_ptr<T> NewModule() {
        auto& stack = ModuleCache()[typeid(T)];
        if (stack.empty()) return std::make_shared<T>();
        auto module = std::static_pointer_cast<T>(std::move(stack.back()));
        stack.pop_back();
        return module;
    }
    static void CacheModule(std::shared_ptr<Object> module);

private:
    static std::unordered_map<std::type_index, std::vector<std::shared_ptr<Object>>>& ModuleCache();
};

}  // namespace Korvel::Platformer::Character
