#pragma once

#include "engine/scene/component.h"
#include "level/model/base_component.h"

namespace Korvel::Core::Components {

/// A scene component through which a spawned object joins the level. It gets its spawner's start arguments.
class IComponentExtension {
public:
    using InitArgs = Core::InitArgs;

    virtual ~IComponentExtension() = default;
    virtual void Start(const InitArgs& args) = 0;
};

/// Starts several extensions in order, since a spawner starts only one.
class ComponentExtensionGroup final : public Component, public IComponentExtension {
public:
    static void Describe(Fields<ComponentExtensionGroup>& fields);

    void Start(const InitArgs& args) override;

    std::vector<Ref<IComponentExtension>> componentExtensions;
};

}  // namespace Korvel::Core::Components
