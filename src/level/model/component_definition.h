#pragma once

#include "engine/assets/asset.h"
#include "level/model/base_component.h"

namespace Korvel::Core {

/// A kind of level component. Registering one by name makes that name a "type" for placed components.
class ComponentDefinition : public Asset {
public:
    /// The class of its data objects, a `BaseComponent`.
    virtual const ClassInfo& DataType() const = 0;
};

/// Most kinds are an alias of this; one with constants or look-ups of its own derives from it.
template <class T>
class ComponentDefinitionOf : public ComponentDefinition {
public:
    using Data = T;

    const ClassInfo& DataType() const override {
        static_assert(std::derived_from<T, BaseComponent>);
        return ClassOf<T>();
    }
};

}  // namespace Korvel::Core
