/*
 * Registers the fields of the mapping scheme, so that its named entries can be read from data.
 */
#include "kits/input/character_mapping_scheme.h"

#include "engine/core/fields/fields.h"

namespace Korvel {

void CharacterMappingScheme::Mapping::Describe(Fields<Mapping>& fields) {
    // The hash is computed again from the name after reading, so a stored hash that no longer fits
    // a renamed entry is replaced.
    fields.Add("name", &Mapping::name).Add("_hash", &Mapping::_hash).AfterRead(&Mapping::EsureHash);
}

void CharacterMappingScheme::AnimationMapping::Describe(Fields<AnimationMapping>& fields) {
    fields.Base<Mapping>().Add("sectionNames", &AnimationMapping::sectionNames);
}

void CharacterMappingScheme::Describe(Fields<CharacterMappingScheme>& fields) {
    fields.Add("animations", &CharacterMappingScheme::animations)
        .Add("animationAttachments", &CharacterMappingScheme::animationAttachments)
        .Add("modules", &CharacterMappingScheme::modules);
}

}  // namespace Korvel
