/*
 * Converts a component between a live object and its stored bytes, with the definition's data type
 * setting the layout both ways.
 */
#include "level/model/level_component_data.h"

namespace Korvel::Core {

void LevelComponentData::Describe(Fields<LevelComponentData>& fields) {
    fields.Add("data", &LevelComponentData::data).Add("definition", &LevelComponentData::definition);
}

LevelComponentData::LevelComponentData(Ref<ComponentDefinition> definition, const BaseComponent& object)
    : definition(std::move(definition)) {
    SetObject(object);
}

void LevelComponentData::SetObject(const BaseComponent& object) {
    const TypeInfo& type = definition->DataType().type();
    // The match is exact: even a subclass of the data type is refused, since the bytes are written
    // by the definition's field table.
    if (typeid(object) != type.id) throw InvalidCast(typeid(object), type.id);
    data = Serialization::BinaryObjectData::Of(type, dynamic_cast<const void*>(&object));
}

std::shared_ptr<BaseComponent> LevelComponentData::GetObject() const {
    const ClassInfo& dataType = definition->DataType();
    const std::shared_ptr<Object> object = dataType.create();
    data.UpdateValues(dataType.type(), ClassInfo::RecordOf(*object));
    // Shares ownership with `object` but points to its `BaseComponent` part, so the whole object
    // lives as long as the result.
    return {object, Ref<Object>(object).Cast<BaseComponent>().Get()};
}

}  // namespace Korvel::Core
