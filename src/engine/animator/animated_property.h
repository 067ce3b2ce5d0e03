#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math/vector.h"
#include "engine/core/ref.h"

namespace Korvel {

class Component;
class Transform;

/// Something about a scene object that a clip can key. Every value travels as up to four numbers.
struct AnimatedProperty {
    /// How values combine: with the pose beneath a relative track, and with each other in a cross-fade.
    enum class Kind { Offset, Angles, Factor, Switch };

    enum class Reach {
        Object,
        Subtree,  ///< The object and everything below it.
        Indexed,  ///< One of several on the object.
    };

    /// How to read and write the property on one class of component.
    struct Access {
        bool (*fits)(const Component& component);
        Vector4 (*get)(Component& component, int index);
        void (*set)(Component& component, int index, Vector4 value);
    };

    struct Target {
        Ref<Component> component;
        const Access* access = nullptr;
    };

    /// Null for an unknown name.
    static const AnimatedProperty* Find(std::string_view name);

    /// The components that carry this property for `object`.
    std::vector<Target> TargetsOn(Transform& object) const;
    Vector4 Combine(Vector4 beneath, Vector4 relative) const;
    Vector4 Mix(Vector4 from, Vector4 to, float weight) const;
    /// Equal but for what storing a value may round off.
    bool Same(Vector4 a, Vector4 b) const;

    std::string_view name;
    std::string_view axes;  ///< A letter for each of its numbers; empty for a single one.
    Kind kind;
    std::vector<Access> accesses;  ///< The first that fits a component of the object is used.
    Reach reach = Reach::Object;
};

}  // namespace Korvel
