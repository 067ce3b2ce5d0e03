#include "level/serialization/binary_object_data.h"

#include "level/serialization/binary_deserializer.h"
#include "level/serialization/binary_serializer.h"

namespace Korvel::Serialization {

void BinaryObjectData::Describe(Fields<BinaryObjectData>& fields) {
    fields.Add("data", &BinaryObjectData::data).Add("targets", &BinaryObjectData::targets);
}

BinaryObjectData BinaryObjectData::Of(const TypeInfo& type, const void* value, const Formatter& formatter) {
    return BinarySerializer::Instance().Serialize(type, value, formatter);
}

// Each read has a deserializer of its own, so that an `AfterRead` hook may decode a blob in turn.

void BinaryObjectData::GetObject(const TypeInfo& type, void* value, const Formatter& formatter) const {
    BinaryDeserializer().Deserialize(*this, type, value, formatter);
}

void BinaryObjectData::UpdateValues(const TypeInfo& type, void* target, const Formatter& formatter) const {
    BinaryDeserializer().DeserializeTo(*this, type, target, formatter);
}

}  // namespace Korvel::Serialization
