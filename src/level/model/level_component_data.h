#pragma once

#include "level/model/component_definition.h"
#include "level/serialization/binary_object_data.h"

namespace Korvel::Core {

/// One placed component: its kind, and its data object's fields in the binary format.
struct LevelComponentData {
    static void Describe(Fields<LevelComponentData>& fields);

    LevelComponentData() = default;
    LevelComponentData(Ref<ComponentDefinition> definition, const BaseComponent& object);

    /// `object` must be of the definition's data type.
    void SetObject(const BaseComponent& object);
    /// Decodes a new data object.
    std::shared_ptr<BaseComponent> GetObject() const;
    template <class T>
    std::shared_ptr<T> GetObject() const {
        const std::shared_ptr<BaseComponent> object = GetObject();
        return {object, Ref<BaseComponent>(object).Cast<T>().Get()};
    }

    const Ref<ComponentDefinition>& Definition() const { return definition; }
    int Size() const { return static_cast<int>(data.data.size()); }
    int ReferenceCount() const { return static_cast<int>(data.targets.size()); }

    Serialization::BinaryObjectData data;
    Ref<ComponentDefinition> definition;
};

}  // namespace Korvel::Core
