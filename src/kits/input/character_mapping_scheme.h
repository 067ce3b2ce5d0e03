#pragma once

#include <string>
#include <vector>

#include "engine/animator/state_id.h"
#include "engine/assets/asset.h"

namespace Korvel {

/// What a character's animation, attachment or module is known by. In text it is the name.
using MappingHash = StateId;

/// Lists the names that a kind of character has for its animations, attachments and state modules.
class CharacterMappingScheme final : public Asset {
public:
    class Mapping {
    public:
        static void Describe(Fields<Mapping>& fields);

        void EsureHash() { _hash = MappingHash(name); }
        MappingHash Hash() const { return _hash; }
        const std::string& ToString() const { return name; }

        std::string name;

    private:
        MappingHash _hash;
    };

    struct AnimationMapping : Mapping {
        static void Describe(Fields<AnimationMapping>& fields);

        std::vector<std::string> sectionNames;
    };
    struct AnimationAttachment : Mapping {};
    struct Module : Mapping {};

    static void Describe(Fields<CharacterMappingScheme>& fields);

    std::vector<AnimationMapping> animations;
    std::vector<AnimationAttachment> animationAttachments;
    std::vector<Module> modules;
};

/// Tells authoring tools from which list of the scheme a hash is picked; it has no effect at run time.
struct CharacterMappingAttribute {
    enum class Mapping { Animation, AnimationAttachment, Module };

    Mapping map = Mapping::Animation;
};

}  // namespace Korvel
